#pragma once

#include <functional>
#include <system_error>

#include "common/Design.h"
#include "engine/scene/RenderTexture.h"

namespace boutique {

/// Captures the scene, writes the capture to the file that the host names, and has the host pass it on.
class PrintScreenManager : public engine::Singleton<PrintScreenManager> {
public:
    enum SaveMode { kToAlbum = 1, kByMail };

    SaveMode saveMode = kToAlbum;

    /// Captures the scene alone, without bar, popups or effects. Every capture goes into the same texture.
    std::shared_ptr<engine::RenderTexture> printScreen();

    /// Writes the capture unless that has been done, and a moment later calls `savePrintScreening`.
    /// A picture that could not be written is named in one line with the reason, and then
    /// `onPictureNotWritten` hears of it; the bridge hears nothing, and the next tap tries again.
    void beginSavePrintScreen();
    /// Asks the host to do with the file what `saveMode` says.
    void savePrintScreening();

    void savePrintScreen();
    void sendEmailPrintScreen();

    /// Set by a host that tells the player of a picture that it named and that could not be written.
    std::function<void(const std::string& file, std::error_code failure)> onPictureNotWritten;

private:
    [[nodiscard]] bool writeCapture() const;

    std::shared_ptr<engine::RenderTexture> renderTexture;
    /// The current capture is in its file.
    bool saved = false;
};

}  // namespace boutique
