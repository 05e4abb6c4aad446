/*
 * Holds pictures as Cairo surfaces in memory, draws them onto each other, and turns them into PNG
 * files with libpng. Both ink and encoded read the pixels through row, which deals with Cairo's
 * memory layout.
 */
#include "pictures/Image.h"

#include <png.h>

#include <vector>

#include "support/Problems.h"

namespace bake {

// Takes over the caller's reference. Cairo reports failure through the status of the surface it
// returns, not with null, and surface_ releases that one too when this throws.
Image::Image(cairo_surface_t* surface) : surface_(surface, cairo_surface_destroy) {
    if (const cairo_status_t status = cairo_surface_status(surface))
        throw Error(cairo_status_to_string(status));
}

Image::Image(int width, int height) : Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Image Image::load(const fs::path& png) {
    return Image(cairo_image_surface_create_from_png(png.c_str()));
}

// Cairo needs the flush before its pixels are read directly. The stride is in bytes and may exceed
// 4 * width, hence the sum on a byte pointer.
const uint32_t* Image::row(int y) const {
    cairo_surface_flush(surface());
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface()) +
                                             y * cairo_image_surface_get_stride(surface()));
}

Rect Image::ink() const {
    Rect bounds;
    for (int y = 0; y < height(); ++y) {
        const uint32_t* pixels = row(y);
        // The right end is exclusive: ink in columns 3 to 5 gives left 3, right 6 and a width of
        // 3.
        int left = 0, right = width();
        while (left < right && pixels[left] >> 24 == 0) {
            ++left;
        }
        while (left < right && pixels[right - 1] >> 24 == 0) {
            --right;
        }
        if (left < right) bounds = bounds.united({double(left), double(y), double(right - left), 1});
    }
    return bounds;
}

void Image::draw(const Image& other, Point at, double scale) {
    const Context cairo = context();
    cairo_translate(cairo.get(), at.x, at.y);
    cairo_scale(cairo.get(), scale, scale);
    cairo_set_source_surface(cairo.get(), other.surface(), 0, 0);
    cairo_paint(cairo.get());
}

std::string Image::encoded() const {
    const int columns = width(), rows = height();
    // Starts as zeros, so wholly transparent pixels can be skipped below.
    std::vector<uint8_t> rgba(size_t{4} * columns * rows);
    uint8_t* out = rgba.data();
    for (int y = 0; y < rows; ++y) {
        const uint32_t* pixels = row(y);
        for (int x = 0; x < columns; ++x, out += 4) {
            const uint32_t alpha = pixels[x] >> 24;
            if (alpha == 0) continue;
            for (int channel = 0; channel < 3; ++channel) {
                const uint32_t value = pixels[x] >> (16 - 8 * channel) & 0xff;
                // Undoes the premultiplying, rounded to nearest: value 64 at alpha 128 gives
                // (16320 + 64) / 128 = 128.
                out[channel] = alpha == 255 ? value : std::min(255U, (value * 255 + alpha / 2) / alpha);
            }
            out[3] = alpha;
        }
    }

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = columns;
    png.height = rows;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the file. The write sets it to the true size, to which the string is then
    // cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&png, file.data(), &size, 0, rgba.data(), 0, nullptr))
        throw Error(png.message);
    file.resize(size);
    return file;
}

}  // namespace bake
