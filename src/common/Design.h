#pragma once

#include "engine/Engine.h"

namespace boutique {

/// What scenes and popups are laid out for.
constexpr engine::Size kDesignSize{680, 1210};
/// What the promotion views and a few small popups are laid out for.
constexpr engine::Size kShortDesignSize{680, 1024};

/// Window units a design unit, when the design is fitted into the window.
[[nodiscard]] float smallScale();
/// The scales at which `design` fits into the window (the smaller of the two full scales), covers it (the
/// larger), or fills its width or its height.
[[nodiscard]] float smallScale(engine::Size design);
[[nodiscard]] float bigScale(engine::Size design);
[[nodiscard]] float fullScaleX(float width);
[[nodiscard]] float fullScaleY(float height);
[[nodiscard]] engine::Size windowSize();
/// The band at the window's top edge that a notch hides, in whole units.
[[nodiscard]] float topInset();

/// The path of picture `number` of a family.
[[nodiscard]] std::string numberedPicture(std::string_view prefix, int number);

/// A sprite at the window's centre, stretched over the whole window.
[[nodiscard]] std::shared_ptr<engine::Sprite> stretchedOverWindow(const std::string& picture);
/// A sprite at the window's centre, at the scale at which `design` covers the window.
[[nodiscard]] std::shared_ptr<engine::Sprite> coveringWindow(const std::string& picture,
                                                             engine::Size design = kDesignSize);

/// Gives a layer its `getInstance()`.
template <class T>
class SingletonNode {
public:
    static T& getInstance() { return *engine::singleton<Holder>().node; }

private:
    struct Holder {
        std::shared_ptr<T> node = engine::create<T>();
    };
};

}  // namespace boutique
