#pragma once

#include "engine/media/VideoPlayer.h"
#include "promotion/views/Conventions.h"

namespace boutique {

/// A popup with the current advert's card. A tap on the card opens the advert; only the close button ends it.
class AdvertPopup : public promotion::BannerlessPopup {
protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    [[nodiscard]] virtual engine::Node& card() const = 0;
    [[nodiscard]] virtual engine::Node& closeButton() const = 0;
    virtual void addExitAction() = 0;
    /// Brings `part` in from beyond the left edge.
    void addComeAction(engine::Node& part);
};

/// A picture advert.
class NXADView : public AdvertPopup {
protected:
    void onRun() override;
    [[nodiscard]] engine::Node& card() const override { return ui().child("chaye"); }
    [[nodiscard]] engine::Node& closeButton() const override { return ui().child("close"); }
    void addExitAction() override;

private:
    void replacePlaceholder(engine::TexturePtr picture);
};

/// A video advert. Its card comes when the video has played to its end.
class NXADVideoView : public AdvertPopup {
protected:
    void onRun() override;
    [[nodiscard]] engine::Node& card() const override { return child("ad"); }
    [[nodiscard]] engine::Node& closeButton() const override { return child("ad/close"); }
    void addExitAction() override;

private:
    void addCard();
    void addVideoCallback(engine::Node* sender, engine::VideoEvent event);
};

}  // namespace boutique
