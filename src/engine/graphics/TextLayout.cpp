/*
 * Lays out text with Pango and draws it with Cairo into an image of straight, not premultiplied,
 * colours. A background thread opens the fonts and makes one context, and a layout's constructor
 * waits for it. Without Pango the context is null, the layout stays empty, and the measuring and
 * drawing methods check for that. A picture is the text plus a margin on every side, and it can be
 * rendered in horizontal bands, so that a tall text need not be held in one image.
 */
#include "engine/graphics/TextLayout.h"

#include <pango/pangocairo.h>

#include <functional>
#include <future>
#include <utility>

#include "engine/core/Library.h"
#include "engine/core/Report.h"
#include "engine/core/Singleton.h"

namespace engine {
namespace {

/// Pango, Cairo and the GLib under them are loaded with the fonts, after the first frame. Linked in, they
/// and the libraries that they bring slowed the launch, and so did every library that the renderer loaded
/// after them, which had all of theirs to look through.
struct Pango {
    // Members are initialised in the order of their declaration, so the libraries must stand above
    // the imports that name them.
    Library glib{"libglib-2.0.so.0"};
    Library gobject{"libgobject-2.0.so.0"};
    Library cairo{"libcairo.so.2"};
    Library pango{"libpango-1.0.so.0"};
    Library pangoCairo{"libpangocairo-1.0.so.0"};
    ENGINE_IMPORT(glib, g_utf8_make_valid);
    ENGINE_IMPORT(glib, g_free);
    ENGINE_IMPORT(gobject, g_object_unref);
    ENGINE_IMPORT(cairo, cairo_create);
    ENGINE_IMPORT(cairo, cairo_destroy);
    ENGINE_IMPORT(cairo, cairo_image_surface_create_for_data);
    ENGINE_IMPORT(cairo, cairo_surface_destroy);
    ENGINE_IMPORT(cairo, cairo_scale);
    ENGINE_IMPORT(cairo, cairo_translate);
    ENGINE_IMPORT(cairo, cairo_move_to);
    ENGINE_IMPORT(cairo, cairo_set_source_rgba);
    ENGINE_IMPORT(cairo, cairo_set_line_width);
    ENGINE_IMPORT(cairo, cairo_set_line_join);
    ENGINE_IMPORT(cairo, cairo_stroke);
    ENGINE_IMPORT(cairo, cairo_font_options_create);
    ENGINE_IMPORT(cairo, cairo_font_options_destroy);
    ENGINE_IMPORT(cairo, cairo_font_options_set_antialias);
    ENGINE_IMPORT(cairo, cairo_font_options_set_hint_style);
    ENGINE_IMPORT(pango, pango_font_description_new);
    ENGINE_IMPORT(pango, pango_font_description_free);
    ENGINE_IMPORT(pango, pango_font_description_set_family_static);
    ENGINE_IMPORT(pango, pango_font_description_set_weight);
    ENGINE_IMPORT(pango, pango_font_description_set_absolute_size);
    ENGINE_IMPORT(pango, pango_font_map_create_context);
    ENGINE_IMPORT(pango, pango_layout_new);
    ENGINE_IMPORT(pango, pango_layout_set_font_description);
    ENGINE_IMPORT(pango, pango_layout_set_text);
    ENGINE_IMPORT(pango, pango_layout_set_width);
    ENGINE_IMPORT(pango, pango_layout_set_height);
    ENGINE_IMPORT(pango, pango_layout_set_wrap);
    ENGINE_IMPORT(pango, pango_layout_set_alignment);
    ENGINE_IMPORT(pango, pango_layout_set_ellipsize);
    ENGINE_IMPORT(pango, pango_layout_set_single_paragraph_mode);
    ENGINE_IMPORT(pango, pango_layout_get_line_count);
    ENGINE_IMPORT(pango, pango_layout_get_pixel_extents);
    ENGINE_IMPORT(pango, pango_layout_get_unknown_glyphs_count);
    ENGINE_IMPORT(pango, pango_layout_get_iter);
    ENGINE_IMPORT(pango, pango_layout_iter_free);
    ENGINE_IMPORT(pango, pango_layout_iter_next_line);
    ENGINE_IMPORT(pango, pango_layout_iter_get_line_extents);
    ENGINE_IMPORT(pango, pango_layout_iter_get_line_readonly);
    ENGINE_IMPORT(pango, pango_layout_iter_get_baseline);
    ENGINE_IMPORT(pango, pango_units_to_double);
    ENGINE_IMPORT(pango, pango_units_from_double);
    ENGINE_IMPORT(pangoCairo, pango_cairo_font_map_new);
    ENGINE_IMPORT(pangoCairo, pango_cairo_context_set_font_options);
    ENGINE_IMPORT(pangoCairo, pango_cairo_layout_line_path);
    ENGINE_IMPORT(pangoCairo, pango_cairo_show_layout_line);

    // To be asked before any of the imported functions is called, as `openFonts` does: one
    // incomplete library is enough to leave the game without text.
    [[nodiscard]] bool isComplete() const {
        return glib.isComplete() && gobject.isComplete() && cairo.isComplete() && pango.isComplete() &&
               pangoCairo.isComplete();
    }
};

Pango& pango() {
    return singleton<Pango>();
}

// Pango tries the families in this order for each character. The description keeps this pointer
// without a copy, so the string must be static.
constexpr const char* kFonts = "Comfortaa, Noto Sans, WenQuanYi Micro Hei";
// Beyond these a text is cut off, so that an endless one can neither stall the game nor exhaust the memory.
constexpr size_t kMostBytes = 256 << 10;
constexpr float kWidest = 2048;

void setFont(PangoLayout* layout, const TextStyle& style) {
    PangoFontDescription* font = pango().pango_font_description_new();
    pango().pango_font_description_set_family_static(font, kFonts);
    pango().pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is not scaled by the screen's resolution, as points would be. Pango counts
    // in 1024ths: a font size of 20 becomes 20480.
    pango().pango_font_description_set_absolute_size(font, style.fontSize * PANGO_SCALE);
    pango().pango_layout_set_font_description(layout, font);
    // The layout has made its own copy.
    pango().pango_font_description_free(font);
}

PangoContext* makeContext() {
    PangoFontMap* fonts = pango().pango_cairo_font_map_new();
    PangoContext* context = pango().pango_font_map_create_context(fonts);
    // The context holds its own reference to the font map, so this one can go.
    pango().g_object_unref(fonts);

    // Text is scaled with its scene, so it must not be fitted to a pixel grid or tinted for subpixels.
    cairo_font_options_t* options = pango().cairo_font_options_create();
    pango().cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango().cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango().pango_cairo_context_set_font_options(context, options);
    pango().cairo_font_options_destroy(options);

    // The first text has the system's fonts listed and opened, which is what takes the time.
    PangoLayout* first = pango().pango_layout_new(context);
    setFont(first, {.bold = true});
    pango().pango_layout_set_text(first, "0", -1);
    // Pango lays text out only when something is asked of it. Without this question the fonts
    // would be opened by the first real text instead.
    pango().pango_layout_get_line_count(first);
    pango().g_object_unref(first);
    return context;
}

/// Null, with a report, without Pango: then no text shows.
PangoContext* openFonts() {
    if (pango().isComplete()) return makeContext();
    report("cannot show text: Pango is missing");
    return nullptr;
}

struct Fonts {
    PangoContext* context = openFonts();
};

/// Unlike a singleton this is destroyed at exit, which waits for the thread instead of leaving it running.
const std::shared_future<PangoContext*>& sharedContext() {
    // The first call starts the thread and later ones get the same future. It is shared because
    // each layout calls `get` on it, which a plain future allows once.
    static const std::shared_future<PangoContext*> context =
        std::async(std::launch::async, [] { return singleton<Fonts>().context; });
    return context;
}

// Cairo takes straight colours from 0 to 1 and premultiplies them itself.
void setSource(cairo_t* cairo, Color color) {
    pango().cairo_set_source_rgba(cairo, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
}

PangoRectangle linesOf(PangoLayout* layout) {
    PangoRectangle lines;
    pango().pango_layout_get_pixel_extents(layout, nullptr, &lines);
    return lines;
}

/// Hands `draw` each line that reaches between the two depths, with the pen at its start.
void drawLines(cairo_t* cairo, PangoLayout* layout, float top, float bottom,
               void (*draw)(cairo_t*, PangoLayoutLine*)) {
    PangoLayoutIter* line = pango().pango_layout_get_iter(layout);
    do {
        PangoRectangle box;
        pango().pango_layout_iter_get_line_extents(line, nullptr, &box);
        // Lines come from top to bottom, so none after this one can reach the band.
        if (pango().pango_units_to_double(box.y) > bottom) break;
        // In a do-while loop `continue` still runs the condition, which moves on to the next line.
        if (pango().pango_units_to_double(box.y) + pango().pango_units_to_double(box.height) < top) continue;
        // Cairo places a line of text by its baseline, not its top. The x is the line's own, which
        // keeps centred lines centred.
        pango().cairo_move_to(cairo, pango().pango_units_to_double(box.x),
                              pango().pango_units_to_double(pango().pango_layout_iter_get_baseline(line)));
        draw(cairo, pango().pango_layout_iter_get_line_readonly(line));
    } while (pango().pango_layout_iter_next_line(line));
    pango().pango_layout_iter_free(line);
}

}  // namespace

// Returns at once; whoever makes a layout before the fonts are open waits for them.
void TextLayout::prepareFonts() {
    sharedContext();
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, float wrapWidth) : style_(style) {
    PangoContext* const context = sharedContext().get();
    if (!context) return;
    layout_ = {pango().pango_layout_new(context), pango().g_object_unref};
    setFont(layout_.get(), style);
    pango().pango_layout_set_width(layout_.get(),
                                   wrapWidth > 0 ? pango().pango_units_from_double(wrapWidth) : -1);
    pango().pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
    pango().pango_layout_set_alignment(layout_.get(), style.centered ? PANGO_ALIGN_CENTER : PANGO_ALIGN_LEFT);
    if (style.mostLines > 0) {
        // A negative height counts lines, a positive one would be a measure: -2 allows two lines,
        // the second ending in an ellipsis if more text follows.
        pango().pango_layout_set_height(layout_.get(), -style.mostLines);
        pango().pango_layout_set_ellipsize(layout_.get(), PANGO_ELLIPSIZE_END);
        // The limit holds for each paragraph.
        pango().pango_layout_set_single_paragraph_mode(layout_.get(), true);
    }

    // The cut may fall inside a character of several bytes. What is left of it is then invalid
    // UTF-8, which the next call replaces.
    text = text.substr(0, kMostBytes);
    // An empty view may hold a null pointer, which GLib does not accept.
    char* valid =
        pango().g_utf8_make_valid(text.empty() ? "" : text.data(), static_cast<gssize>(text.size()));
    pango().pango_layout_set_text(layout_.get(), valid, -1);
    pango().g_free(valid);
}

Size TextLayout::size() const {
    if (!layout_) return {};
    const PangoRectangle lines = linesOf(layout_.get());
    return {std::clamp<float>(lines.width, 0, kWidest), std::max<float>(lines.height, 0)};
}

int TextLayout::missingGlyphs() const {
    if (!layout_) return 0;
    return pango().pango_layout_get_unknown_glyphs_count(layout_.get());
}

// Rounded up to whole units: an outline of 3 and a font size of 20 give 3 + 5 = 8.
float TextLayout::margin() const {
    // Accents and vowel marks may reach out of their line.
    return std::ceil(style_.outlineWidth + style_.fontSize / 4);
}

Size TextLayout::pictureSize() const {
    return {size().width + 2 * margin(), size().height + 2 * margin()};
}

// Draws the band of the picture that starts at `top`, measured down from the picture's upper edge,
// with `density` pixels a unit.
Image TextLayout::render(float top, float height, int density) const {
    Image image(static_cast<int>(pictureSize().width) * density, static_cast<int>(height) * density);
    if (!layout_) return image;
    // Cairo draws straight into the image's pixels without owning them, so the image must outlive
    // the surface.
    cairo_surface_t* surface = pango().cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.pixels().data()), CAIRO_FORMAT_ARGB32, image.width(),
        image.height(), image.pitch());
    cairo_t* cairo = pango().cairo_create(surface);
    pango().cairo_scale(cairo, density, density);
    // Follows the scaling, so it is in units, not pixels. Taking off the lines' x puts the text's
    // left edge at the margin, however it is aligned.
    pango().cairo_translate(cairo, margin() - linesOf(layout_.get()).x, margin() - top);
    // The band shows layout depths from `top - margin()` to `top + height - margin()`. A margin
    // more at both ends takes in lines whose accents or outline reach into it: with a margin of 8,
    // a top of 100 and a height of 50, it shows 92 to 142 and draws lines that touch 84 to 150.
    const auto drawBand = std::bind_front(drawLines, cairo, layout_.get(), top - 2 * margin(), top + height);
    if (style_.outlineWidth > 0) {
        drawBand(pango().pango_cairo_layout_line_path);
        setSource(cairo, style_.outline);
        // A stroke lies half inside the letter's edge, where the filling is drawn over it, so
        // twice the width leaves the wanted outline outside.
        pango().cairo_set_line_width(cairo, 2 * style_.outlineWidth);
        // Mitred corners could stick out further than the margin allows for.
        pango().cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        pango().cairo_stroke(cairo);
    }
    setSource(cairo, style_.color);
    // Filled after all outlines are stroked, so no outline covers a neighbouring letter.
    drawBand(pango().pango_cairo_show_layout_line);
    pango().cairo_destroy(cairo);
    // The surface is finished before the pixels are read and changed below.
    pango().cairo_surface_destroy(surface);

    for (Color& pixel : image.pixels()) {
        // On a little-endian machine Cairo's pixels lie in memory as blue, green, red, alpha, and
        // premultiplied. Half-transparent red is 0, 0, 128, 128: swapped it is 128, 0, 0, 128, and
        // then 255, 0, 0, 128.
        std::swap(pixel.r, pixel.b);
        pixel = pixel.unpremultiplied();
    }
    return image;
}

}  // namespace engine
