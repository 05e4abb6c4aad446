/*
 * Keeps one picture of the main layer and passes it on in two steps: the picture is written to a
 * file, then the host is asked to save or mail it. A capture must come first when the host names a
 * file, or nothing is passed on.
 */
#include "shell/PrintScreenManager.h"

#include "engine/core/Report.h"
#include "promotion/AdView.h"
#include "shell/Layers.h"

namespace boutique {

using namespace engine;

std::shared_ptr<RenderTexture> PrintScreenManager::printScreen() {
    // The file still holds the previous picture, so the new one has to be written again.
    saved = false;
    if (!renderTexture) renderTexture = create<RenderTexture>(windowSize());
    renderTexture->capture(MainLayer::getInstance());
    return renderTexture;
}

bool PrintScreenManager::writeCapture() const {
    const std::optional<std::string> file = adView::ask("getSDPictures");
    // A host without that method wants no file.
    if (!file) return true;
    // The host says why it names none.
    if (file->empty() || !renderTexture) return false;
    std::error_code failure;
    if (renderTexture->image().save(*file, failure)) return true;
    report("photo " + *file + " could not be kept: " + failure.message());
    if (onPictureNotWritten) onPictureNotWritten(*file, failure);
    return false;
}

void PrintScreenManager::beginSavePrintScreen() {
    // After one success the write is skipped: a tap on save and then on mail writes the file once
    // but calls the host twice.
    saved = saved || writeCapture();
    if (!saved) return;
    // The other button may be tapped while this call waits.
    stage().scene().runAfter(0.3f, [this, mode = saveMode] {
        saveMode = mode;
        savePrintScreening();
    });
}

void PrintScreenManager::savePrintScreening() {
    adView::call(saveMode == kToAlbum ? "savePrintScreen" : "sendEmailPrintScreen");
}

void PrintScreenManager::savePrintScreen() {
    // The mode must be set first, because beginSavePrintScreen copies it into the delayed call.
    saveMode = kToAlbum;
    beginSavePrintScreen();
}

void PrintScreenManager::sendEmailPrintScreen() {
    saveMode = kByMail;
    beginSavePrintScreen();
}

}  // namespace boutique
