/*
 * Turns the layers of a recipe into SVG markup once, then renders windows onto them with librsvg.
 * A window has to be chosen before the extent of the ink is known, so paintAround paints, measures
 * and widens until there is a clear edge. A coarse pass of that kind gives roughInk, from which
 * paintAll and paintFitted set up their final rendering.
 */
#include "pictures/Painter.h"

#include <librsvg/rsvg.h>

namespace bake {
namespace {

/// The longer side, in pixels, of the renderings that only serve to find the ink.
constexpr double kProbeSize = 400;
/// How far beyond its viewBox, in units, a drawing is searched at least.
constexpr double kSearchReach = 700;
// In pixels. It also bounds the growth of the window in paintAround, since paint throws beyond it.
constexpr double kLargestSide = 8192;
constexpr const char* kBlank = "nothing is drawn (is the element hidden, in <defs>, or outside the box?)";

// The base is the name of a file that need not exist: relative references are resolved against the
// folder it would be in.
void render(const std::string& svg, const fs::path& importFolder, Image& image) {
    g_autoptr(GError) error = nullptr;
    g_autoptr(GFile) base = g_file_new_for_path((importFolder / "excerpt").c_str());
    g_autoptr(GInputStream) stream =
        g_memory_input_stream_new_from_data(svg.data(), gssize(svg.size()), nullptr);
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, double(image.width()), double(image.height())};
    if (!handle || !rsvg_handle_render_document(handle.get(), image.context().get(), &viewport, &error)) {
        throw Error(error->message);
    }
}

}  // namespace

Rect Patch::ink() const {
    const Rect found = image.ink();
    return {window.x + found.x, window.y + found.y, found.width, found.height};
}

Painter::Painter(const PictureRecipe& recipe, const ArtFolder& art) : importFolder_(art.importFolder()) {
    for (const Layer& layer : recipe.layers) {
        const Excerpt excerpt = art.excerpt(layer.element, layer.style, recipe.variables);
        // SVG applies the list from right to left: the layer is scaled first, then turned, then
        // moved.
        const std::string group =
            concat("<g opacity='", layer.opacity, "' transform='translate(", layer.move.x, ' ', layer.move.y,
                   ") rotate(", layer.rotation, ") scale(", layer.scale.x, ' ', layer.scale.y, ")'>");
        if (layers_.empty()) viewBox_ = excerpt.viewBox;
        layers_.push_back(group + excerpt.markup + "</g>");
        // The group holds the placing and the fingerprint the content, so a change of either
        // changes the key.
        key_ += group + art.fingerprintOf(excerpt);

        // The larger factor is used for both directions, without its sign, as a mirrored layer has
        // a negative one. The reach is 700 for a longer side of 1000 units, and 1000 for one of
        // 2000.
        Rect area = excerpt.viewBox.scaled(std::max(std::abs(layer.scale.x), std::abs(layer.scale.y)));
        area.x += layer.move.x;
        area.y += layer.move.y;
        searchArea_ = searchArea_.united(area.grown(std::max(kSearchReach, area.longerSide() / 2)));
    }
}

Patch Painter::paint(const Rect& window, double scale) const {
    if (window.longerSide() > kLargestSide) throw Error("the picture is too large");
    Image image(std::max(1L, std::lround(window.width)), std::max(1L, std::lround(window.height)));
    // librsvg sizes the surfaces of groups and filters by the document, so the document is just the window.
    const std::string opening =
        concat("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='",
               image.width(), "' height='", image.height(), "'><g transform='translate(", -window.x, ' ',
               -window.y, ") scale(", scale, ")'>");
    // Each layer is a document of its own, so that its ids and style rules cannot touch another's.
    // They are drawn over each other in the same image.
    for (const std::string& layer : layers_) {
        render(opening + layer + "</g></svg>", importFolder_, image);
    }
    return {image, window};
}

Patch Painter::paintAround(const Rect& area, double scale) const {
    Rect window = area.scaled(scale).grown(2).roundedOut();
    for (;;) {
        Patch patch = paint(window, scale);
        const Rect ink = patch.ink();
        if (ink.empty()) throw Error(kBlank);
        // One clear pixel around the ink shows that nothing was cut off.
        if (window.united(ink.grown(1)) == window) return patch;
        // The ink reaches the edge, so there may be more beyond it.
        window = window.united(ink.grown(window.longerSide() / 4)).roundedOut();
    }
}

// At 400 pixels for 2000 units, a pixel covers 5 units. The extra pixel on each side makes up for
// that coarseness.
Rect Painter::roughInk() const {
    const double scale = kProbeSize / searchArea_.longerSide();
    return paintAround(searchArea_, scale).ink().grown(1).scaled(1 / scale);
}

Patch Painter::paintAll(double scale) const {
    return paintAround(roughInk(), scale);
}

std::pair<Image, Rect> Painter::paintFitted(Point size, double margin, const std::optional<Rect>& box) const {
    const Rect area = box ? *box : roughInk();
    // The probe is about twice the wanted size, so its whole pixels give finer bounds than the
    // result needs.
    const double probeScale = 2 * std::max(size.x, size.y) / area.longerSide();
    // With a box the window is fixed, and ink outside it does not count.
    const Patch probe = box ? paint(area.scaled(probeScale), probeScale) : paintAround(area, probeScale);
    const Rect ink = probe.ink().scaled(1 / probeScale);
    if (ink.empty()) throw Error(kBlank);

    // The tighter side decides. For a size of 100 x 100, a margin of 2 and ink of 48 x 24, it is
    // min(96 / 48, 96 / 24) = 2.
    const double scale = std::min((size.x - 2 * margin) / ink.width, (size.y - 2 * margin) / ink.height);
    const Rect fitted = ink.scaled(scale);
    // Whole pixels, so that the painted part is copied without being resampled.
    const Point inset{std::round((size.x - fitted.width) / 2), std::round((size.y - fitted.height) / 2)};
    Image image(int(size.x), int(size.y));
    image.draw(paint(fitted, scale).image, inset);
    return {image, ink};
}

}  // namespace bake
