#pragma once

#include <map>

#include "engine/actions/Timeline.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// One of the pictures of an atlas.
struct AtlasPart {
    TexturePtr texture;
    /// Fractions of the texture, from its bottom-left corner.
    Rect uv;
    /// Where it is drawn, with its pivot at (0, 0).
    Rect box;
};

/// A joint of an armature. It turns and grows about its origin, where it shows its part, if it has one.
class Bone : public Node {
public:
    struct Pose {
        Vec2 position;
        float rotation;
        Vec2 scale;
        int opacity;
        bool visible;
    };

    Bone(const std::string& name, Pose rest, AtlasPart part);

    void takeRestPose();

protected:
    void draw(Renderer& renderer, const Appearance& own) override;

private:
    Pose rest_;
    AtlasPart part_;
};

/// An armature's animations by name, as its file gives them.
using Animations = std::map<std::string, std::shared_ptr<const Keyframes>, std::less<>>;

/// A figure of bones, which are its descendants. An ArmatureFactory builds it.
class Armature : public Node {
public:
    static constexpr int kForever = 0;

    explicit Armature(std::shared_ptr<const Animations> animations) : animations_(std::move(animations)) {}

    /// Plays an animation from the rest pose, in place of any other, and stays in its last pose. False, with
    /// a report, when there is none of that name.
    bool play(const std::string& animation, int times);

private:
    std::shared_ptr<const Animations> animations_;
};

}  // namespace engine
