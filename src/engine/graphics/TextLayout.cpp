#include "engine/graphics/TextLayout.h"

#include <pango/pangocairo.h>

#include <functional>
#include <future>
#include <utility>

#include "engine/platform/Singleton.h"

namespace engine {
namespace {

constexpr const char* kFonts = "Comfortaa, Noto Sans, WenQuanYi Micro Hei";
// Beyond these a text is cut off, so that an endless one can neither stall the game nor exhaust the memory.
constexpr size_t kMostBytes = 256 << 10;
constexpr float kWidest = 2048;

void setFont(PangoLayout* layout, const TextStyle& style) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, kFonts);
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, style.fontSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

PangoContext* makeContext() {
    PangoFontMap* fonts = pango_cairo_font_map_new();
    PangoContext* context = pango_font_map_create_context(fonts);
    g_object_unref(fonts);

    // Text is scaled with its scene, so it must not be fitted to a pixel grid or tinted for subpixels.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);

    // The first text has the system's fonts listed and opened, which is what takes the time.
    PangoLayout* first = pango_layout_new(context);
    setFont(first, {.bold = true});
    pango_layout_set_text(first, "0", -1);
    pango_layout_get_line_count(first);
    g_object_unref(first);
    return context;
}

struct Fonts {
    PangoContext* context = makeContext();
};

/// Unlike a singleton this is destroyed at exit, which waits for the thread instead of leaving it running.
const std::shared_future<PangoContext*>& sharedContext() {
    static const std::shared_future<PangoContext*> context =
        std::async(std::launch::async, [] { return singleton<Fonts>().context; });
    return context;
}

void setSource(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
}

PangoRectangle linesOf(PangoLayout* layout) {
    PangoRectangle lines;
    pango_layout_get_pixel_extents(layout, nullptr, &lines);
    return lines;
}

/// Hands `draw` each line that reaches between the two depths, with the pen at its start.
void drawLines(cairo_t* cairo, PangoLayout* layout, float top, float bottom,
               void (*draw)(cairo_t*, PangoLayoutLine*)) {
    PangoLayoutIter* line = pango_layout_get_iter(layout);
    do {
        PangoRectangle box;
        pango_layout_iter_get_line_extents(line, nullptr, &box);
        if (pango_units_to_double(box.y) > bottom) break;
        if (pango_units_to_double(box.y) + pango_units_to_double(box.height) < top) continue;
        cairo_move_to(cairo, pango_units_to_double(box.x),
                      pango_units_to_double(pango_layout_iter_get_baseline(line)));
        draw(cairo, pango_layout_iter_get_line_readonly(line));
    } while (pango_layout_iter_next_line(line));
    pango_layout_iter_free(line);
}

}  // namespace

void TextLayout::prepareFonts() {
    sharedContext();
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, float wrapWidth)
    : style_(style), layout_(pango_layout_new(sharedContext().get()), g_object_unref) {
    setFont(layout_.get(), style);
    pango_layout_set_width(layout_.get(), wrapWidth > 0 ? pango_units_from_double(wrapWidth) : -1);
    pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout_.get(), style.centered ? PANGO_ALIGN_CENTER : PANGO_ALIGN_LEFT);
    if (style.mostLines > 0) {
        pango_layout_set_height(layout_.get(), -style.mostLines);
        pango_layout_set_ellipsize(layout_.get(), PANGO_ELLIPSIZE_END);
        // The limit holds for each paragraph.
        pango_layout_set_single_paragraph_mode(layout_.get(), true);
    }

    text = text.substr(0, kMostBytes);
    char* valid = g_utf8_make_valid(text.empty() ? "" : text.data(), static_cast<gssize>(text.size()));
    pango_layout_set_text(layout_.get(), valid, -1);
    g_free(valid);
}

Size TextLayout::size() const {
    const PangoRectangle lines = linesOf(layout_.get());
    return {std::clamp<float>(lines.width, 0, kWidest), std::max<float>(lines.height, 0)};
}

int TextLayout::missingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(layout_.get());
}

float TextLayout::margin() const {
    // Accents and vowel marks may reach out of their line.
    return std::ceil(style_.outlineWidth + style_.fontSize / 4);
}

Size TextLayout::pictureSize() const {
    return {size().width + 2 * margin(), size().height + 2 * margin()};
}

Image TextLayout::render(float top, float height, int density) const {
    Image image(static_cast<int>(pictureSize().width) * density, static_cast<int>(height) * density);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.pixels().data()), CAIRO_FORMAT_ARGB32, image.width(),
        image.height(), image.pitch());
    cairo_t* cairo = cairo_create(surface);
    cairo_scale(cairo, density, density);
    cairo_translate(cairo, margin() - linesOf(layout_.get()).x, margin() - top);
    const auto drawBand = std::bind_front(drawLines, cairo, layout_.get(), top - 2 * margin(), top + height);
    if (style_.outlineWidth > 0) {
        drawBand(pango_cairo_layout_line_path);
        setSource(cairo, style_.outline);
        cairo_set_line_width(cairo, 2 * style_.outlineWidth);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cairo);
    }
    setSource(cairo, style_.color);
    drawBand(pango_cairo_show_layout_line);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);

    for (Color& pixel : image.pixels()) {
        std::swap(pixel.r, pixel.b);
        pixel = pixel.unpremultiplied();
    }
    return image;
}

}  // namespace engine
