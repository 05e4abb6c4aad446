/*
 * Bakes the pictures of all the tables into the output. The tables are read first and their
 * families split into batches, which then run in parallel, sharing the art, the output and the
 * problems. A BatchBaker makes a painter for each member and one key for them all, and renders
 * only if some file cannot be kept under that key. Work on a picture goes through
 * problems.attempt, so that a failure is reported under its table and path.
 */
#include "pictures/Pictures.h"

#include "pictures/Painter.h"
#include "support/Parallel.h"

namespace bake {
namespace {

/// Pictures that are baked together, because they share their size.
struct Batch {
    // Includes the "pictures/" prefix, and serves to name the source in messages.
    std::string table;
    std::vector<PictureRecipe> recipes;
};

/// Bakes one batch. A member that fails is reported, and the others are made without it.
class BatchBaker {
public:
    // Members point into batch.recipes, so the batch must outlive the baker. One whose painter
    // cannot be made does not enter members_, and adds nothing to the key.
    BatchBaker(const Batch& batch, const ArtFolder& art, Output& output, Problems& problems)
        : table_(batch.table), output_(output), problems_(problems) {
        for (const PictureRecipe& recipe : batch.recipes) {
            problems_.attempt(table_ + ": " + recipe.path, [&] {
                members_.push_back({&recipe, Painter(recipe, art)});
            });
        }
        for (const auto& [recipe, painter] : members_) {
            const Rect box = recipe->box.value_or(Rect{});
            const Point fit = recipe->fit.value_or(Point{});
            // One key covers the whole batch, since the common window and the size of blanks
            // depend on the other members. A change to one therefore bakes them all again.
            key_ += recipe->path + painter.key();
            for (const double value :
                 {box.x, box.y, box.width, box.height, fit.x, fit.y, recipe->margin, recipe->scale}) {
                key_ += concat(' ', value);
            }
            // A blank's painter has no layers and so an empty viewBox, which leaves the place free
            // for a later member.
            if (viewBox_.empty()) viewBox_ = painter.viewBox();
        }
        key_ = fingerprint(key_);
    }

    void bake() {
        // Also true when no member is left, so front() below has one to return. A single file that
        // cannot be kept causes all to be written again.
        if (std::ranges::all_of(members_,
                                [&](const Member& each) { return output_.keep(each.recipe->path, key_); }))
            return;
        // The first can speak for all: their values may differ, but they come from the same entry,
        // so "fit" and "box" are present for all or for none.
        const PictureRecipe& first = *members_.front().recipe;
        // Tested before the box, because with both given the box only limits what is fitted.
        if (first.fit) {
            forEachMember([&](const Member& member) { bakeFitted(member); });
        } else if (first.box) {
            forEachMember([&](const Member& member) { bakeBoxed(member); });
        } else {
            bakeCropped();
        }
    }

private:
    struct Member {
        const PictureRecipe* recipe;
        Painter painter;

        [[nodiscard]] bool blank() const { return recipe->layers.empty(); }
    };

    void forEachMember(const auto& work) {
        for (const Member& member : members_) {
            problems_.attempt(table_ + ": " + member.recipe->path, [&] { work(member); });
        }
    }

    // A blank one becomes a transparent image, centred where the sheet is.
    void bakeFitted(const Member& member) {
        const PictureRecipe& recipe = *member.recipe;
        const Point size = *recipe.fit;
        const auto [image, ink] = member.blank()
                                      ? std::pair(Image(int(size.x), int(size.y)), viewBox_)
                                      : member.painter.paintFitted(size, recipe.margin, recipe.box);
        // The recipe's scale affects only the position here, not the size. With ink centred on
        // (50, 30), a scale of 2 and a fit of 40 x 40, the window starts at (100 - 20, 60 - 20) =
        // (80, 40).
        const Point centre = ink.scaled(recipe.scale).centre();
        save(member, {image, {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}});
    }

    void bakeBoxed(const Member& member) {
        const PictureRecipe& recipe = *member.recipe;
        const Patch patch = member.painter.paint(recipe.box->scaled(recipe.scale), recipe.scale);
        // A blank picture has nothing to draw, and is saved as a transparent image of the box's
        // size.
        if (!member.blank() && patch.ink().empty()) throw Error("nothing is drawn inside the box");
        save(member, patch);
    }

    // Works in two rounds, because the size is known only when all the ink has been found. The
    // first paints each member and unites the bounds, and the second puts each into an image of
    // the common window, so that the family lines up.
    void bakeCropped() {
        std::map<const Member*, Patch> patches;
        Rect window;
        forEachMember([&](const Member& member) {
            if (member.blank()) return;
            const Patch patch = member.painter.paintAll(member.recipe->scale);
            // The margin is added for each member before uniting. Rounding outwards keeps the
            // offsets between windows at whole pixels.
            window = window.united(patch.ink().grown(member.recipe->margin).roundedOut());
            patches.emplace(&member, patch);
        });
        forEachMember([&](const Member& member) {
            const auto patch = patches.find(&member);
            // This member failed in the first round, where that was reported.
            if (patch == patches.end() && !member.blank()) return;
            if (window.empty()) throw Error("no member of the family gives this blank picture a size");
            Image image(int(window.width), int(window.height));
            if (patch != patches.end()) {
                const auto& [part, partWindow] = patch->second;
                // A part whose window starts at x = -10 goes to 4 in a common window that starts
                // at -14. Where the offset is negative, only the clear edge of the part is lost.
                image.draw(part, {partWindow.x - window.x, partWindow.y - window.y});
            }
            save(member, {image, window});
        });
    }

    void save(const Member& member, const Patch& patch) {
        const Rect sheet =
            (member.blank() ? viewBox_ : member.painter.viewBox()).scaled(member.recipe->scale);
        const double width = patch.image.width(), height = patch.image.height();
        // Measured from the lower left corner of the sheet with y up, while windows have y down.
        // On a sheet from 0 to 100, a window at y = 20 with a height of 30 gets 100 - 20 - 30 =
        // 50.
        const Rect place{patch.window.x - sheet.x, sheet.maxY() - patch.window.y - height, width, height};
        output_.write(member.recipe->path, patch.image.encoded(), {key_, place});
    }

    std::string table_;
    Output& output_;
    Problems& problems_;
    std::vector<Member> members_;
    std::string key_;
    /// That of the first member that draws something, for the blank ones.
    Rect viewBox_;
};

void addBatches(const std::string& table, const std::vector<PictureRecipe>& family,
                std::vector<Batch>& batches) {
    const bool sizeIsGiven = family.front().box || family.front().fit;
    const bool hasBlanks =
        std::ranges::any_of(family, [](const PictureRecipe& each) { return each.layers.empty(); });
    // Cropped members need each other for the common window, and blanks need the viewBox of one
    // that draws. Otherwise the pictures are independent, and each gets a batch, so that it can
    // run and be kept by itself.
    if (!sizeIsGiven || hasBlanks) {
        batches.push_back({table, family});
        return;
    }
    for (const PictureRecipe& recipe : family) {
        batches.push_back({table, {recipe}});
    }
}

std::vector<Batch> readTables(const fs::path& folder, Output& output, Problems& problems) {
    std::vector<Batch> batches;
    for (const std::string& name : filesUnder(folder, ".json")) {
        const std::string table = "pictures/" + name;
        problems.attempt(table, [&] {
            const json::Document entries = json::parse(readFile(folder / name));
            for (const json::Value& entry : json::array(entries, "a picture table")) {
                // Looked up before the entry is checked, only to name the picture in messages. It
                // is still the raw pattern here, such as "a{n}.png".
                const json::Value* out = json::find(entry, "out");
                problems.attempt(out && out->IsString() ? table + ": " + out->GetString() : table, [&] {
                    const std::vector<PictureRecipe> family = readFamily(entry);
                    for (const PictureRecipe& recipe : family) {
                        output.claim(recipe.path, table);
                    }
                    // Comes last, so that an entry that throws earlier adds no batch.
                    addBatches(table, family, batches);
                });
            }
        });
    }
    return batches;
}

}  // namespace

void bakePictures(const fs::path& sources, Output& output, Problems& problems) {
    const ArtFolder art(sources / "art", output.workFolder() / "art", problems);
    std::vector<Batch> batches = readTables(sources / "pictures", output, problems);
    // Long jobs first, so that the threads end together.
    std::ranges::stable_sort(batches, std::greater{},
                             [](const Batch& batch) { return batch.recipes.size(); });
    // Each batch has a baker of its own, used by a single thread. The batches outlive the call, as
    // the bakers' pointers into them require.
    forEachInParallel(batches, [&](const Batch& batch) { BatchBaker(batch, art, output, problems).bake(); });
}

}  // namespace bake
