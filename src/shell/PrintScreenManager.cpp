#include "shell/PrintScreenManager.h"

#include "promotion/AdView.h"
#include "shell/Layers.h"

namespace boutique {

using namespace engine;

std::shared_ptr<RenderTexture> PrintScreenManager::printScreen() {
    saved = false;
    if (!renderTexture) renderTexture = create<RenderTexture>(windowSize());
    renderTexture->capture(MainLayer::getInstance());
    return renderTexture;
}

bool PrintScreenManager::writeCapture() const {
    const std::optional<std::string> file = adView::ask("getSDPictures");
    // A host without that method wants no file.
    if (!file) return true;
    return !file->empty() && renderTexture && renderTexture->image().save(*file);
}

void PrintScreenManager::beginSavePrintScreen() {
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
    saveMode = kToAlbum;
    beginSavePrintScreen();
}

void PrintScreenManager::sendEmailPrintScreen() {
    saveMode = kByMail;
    beginSavePrintScreen();
}

}  // namespace boutique
