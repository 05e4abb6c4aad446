#include "engine/actions/Timeline.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

struct Key {
    float time;
    Vec2 value;  ///< a single number or a flag lies in x
    Easing easing;
};

class Track {
public:
    explicit Track(Json source)
        : path_(source["node"].text()),
          property_(source["property"].text()),
          repeats_(source["repeat"].flag()) {
        for (const Json key : source["keys"]) {
            const Json value = key.at(1);
            keys_.push_back({key.at(0).number(), value.point({value.flag() ? 1.f : 0.f, 0}),
                             ease::named(key.at(2).text())});
        }
    }

    void begin(Node& root) {
        Node& node = root.child(path_);
        node_ = &node;
        home_ = node.position();
    }

    void show(float time) const {
        Node* node = node_.get();
        if (!node || keys_.empty()) return;
        const Vec2 value = valueAt(time);
        if (property_ == "position") node->setPosition(value);
        if (property_ == "offset") node->setPosition(home_ + value);
        if (property_ == "scale") node->setScale(value);
        if (property_ == "rotation") node->setRotation(value.x);
        if (property_ == "opacity") node->setOpacity(static_cast<int>(std::lround(value.x)));
        if (property_ == "visible") node->setVisible(value.x != 0);
    }

private:
    [[nodiscard]] Vec2 valueAt(float time) const {
        if (repeats_ && keys_.back().time > 0) time = std::fmod(time, keys_.back().time);
        const auto next = std::ranges::find_if(keys_, [time](const Key& key) { return key.time > time; });
        if (next == keys_.begin()) return next->value;
        const Key& last = next[-1];
        if (next == keys_.end() || property_ == "visible") return last.value;
        return lerp(last.value, next->value, next->easing((time - last.time) / (next->time - last.time)));
    }

    std::string path_;
    std::string property_;
    bool repeats_;
    std::vector<Key> keys_;
    Weak<Node> node_;
    Vec2 home_;
};

}  // namespace

Action timeline(Json source) {
    const float duration = source["duration"].number();
    auto tracks = std::make_shared<std::vector<Track>>();
    for (const Json track : source["tracks"]) {
        tracks->emplace_back(track);
    }
    // Tracks find their nodes in the first round only, so that offsets do not add up in a loop.
    return tween(duration, [tracks, duration, hasBegun = false](Node& root) mutable {
        for (Track& track : *tracks) {
            if (!hasBegun) track.begin(root);
        }
        hasBegun = true;
        return [tracks, duration](float fraction) {
            for (const Track& track : *tracks) {
                track.show(fraction * duration);
            }
        };
    });
}

}  // namespace engine
