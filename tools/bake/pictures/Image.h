#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "support/Files.h"
#include "support/Geometry.h"

namespace bake {

/// A Cairo image, transparent at first. Copies share their pixels.
class Image {
public:
    using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

    Image(int width, int height);
    [[nodiscard]] static Image load(const fs::path& png);

    [[nodiscard]] int width() const { return cairo_image_surface_get_width(surface()); }
    [[nodiscard]] int height() const { return cairo_image_surface_get_height(surface()); }
    [[nodiscard]] cairo_surface_t* surface() const { return surface_.get(); }
    [[nodiscard]] Context context() { return {cairo_create(surface()), cairo_destroy}; }

    /// Premultiplied 0xAARRGGBB.
    [[nodiscard]] const uint32_t* row(int y) const;
    /// The bounds of the pixels that are not wholly transparent; empty if there are none.
    [[nodiscard]] Rect ink() const;

    void draw(const Image& other, Point at, double scale = 1);

    /// A PNG file in 8-bit RGBA with straight alpha.
    [[nodiscard]] std::string encoded() const;

private:
    explicit Image(cairo_surface_t* surface);

    std::shared_ptr<cairo_surface_t> surface_;
};

}  // namespace bake
