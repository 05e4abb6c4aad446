/*
 * Poses and draws the bones of a figure, and plays animations on them by name. An animation runs
 * as a tagged action on the armature, and the tag is how the next call to play finds and stops it.
 */
#include "engine/skeleton/Armature.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Timeline.h"
#include "engine/core/Report.h"
#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

constexpr int kAnimationTag = -1;

// Goes on below children that are not bones, so that bones hanging from them are reset too.
void restAll(const Node& parent) {
    for (Node& child : parent.children()) {
        if (auto* bone = dynamic_cast<Bone*>(&child)) bone->takeRestPose();
        restAll(child);
    }
}

}  // namespace

Bone::Bone(const std::string& name, Pose rest, AtlasPart part) : rest_(rest), part_(std::move(part)) {
    setName(name);
    takeRestPose();
}

void Bone::takeRestPose() {
    setPosition(rest_.position);
    setRotation(rest_.rotation);
    setScale(rest_.scale);
    setOpacity(rest_.opacity);
    setVisible(rest_.visible);
}

void Bone::draw(Renderer& renderer, const Appearance& own) {
    if (!part_.texture) return;
    renderer.drawPicture(*part_.texture, own.toWorld, part_.box, Color{}.faded(own.opacity), part_.uv);
}

bool Armature::play(const std::string& animation, int times) {
    const auto known = animations_->find(animation);
    if (known == animations_->end()) {
        report("unknown animation " + animation);
        return false;
    }
    // An unknown name has returned by now and leaves the present animation running. The reset
    // matters for bones that the new animation does not move, which would otherwise keep the old
    // one's pose.
    stopActions(kAnimationTag);
    restAll(*this);
    Action once = timeline(known->second);
    // A count of zero or less repeats without end.
    Action all = times > kForever ? repeat(times, std::move(once)) : repeatForever(std::move(once));
    run(std::move(all).tagged(kAnimationTag));
    return true;
}

}  // namespace engine
