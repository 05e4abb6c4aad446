// Draws baked scene files, pictures and particle files on top of one another, for whoever is laying them out.

#include <cstdio>

#include "engine/Engine.h"
#include "engine/files/Folders.h"
#include "engine/loader/SceneFile.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/scene/ParticleSystem.h"

namespace {

using namespace engine;

/// Backdrops cover the window and everything else is fitted into it, about its centre.
NodePtr load(const std::string& path) {
    // Pictures and particle files return early, without the scaling and centre anchor that scenes
    // get.
    if (path.ends_with(".png")) return create<Sprite>(path);
    if (path.ends_with(".plist")) return create<ParticleSystem>(path);
    NodePtr node = loadScene(path);
    // An empty size would make the divisions below divide by zero.
    if (node->size().empty()) return node;
    const float across = stage().size().width / node->size().width;
    const float down = stage().size().height / node->size().height;
    // The larger ratio covers and the smaller one fits. On a 680 by 1210 stage, a 340 by 1210
    // scene has ratios 2 and 1, so a backdrop is doubled and any other scene keeps its size.
    node->setScale(path.ends_with("_bj.csb") ? std::max(across, down) : std::min(across, down));
    node->setAnchor(kCenter);
    return node;
}

}  // namespace

int main(int count, char** arguments) {
    std::vector<std::string> paths;
    std::vector<std::string> hidden;
    std::string out;
    Size size{680, 1210};
    // A negative time means that none was given: no timeline is run.
    float time = -1;
    for (int index = 1; index < count; ++index) {
        const std::string word = arguments[index];
        // Only a word with another after it is taken as an option, so reading its value stays
        // inside the array.
        if (!word.starts_with("--") || index + 1 == count) {
            paths.push_back(word);
            continue;
        }
        const char* value = arguments[++index];
        if (word == "--out") out = value;
        if (word == "--hide") hidden.emplace_back(value);
        if (word == "--time") std::sscanf(value, "%f", &time);
        if (word == "--size") std::sscanf(value, "%fx%f", &size.width, &size.height);
    }
    if (paths.empty() || out.empty()) {
        std::fputs(
            "usage: boutique-preview FILE... --out PNG [--size WxH] [--time SECONDS] [--hide NODE]...\n",
            stderr);
        // The exit code is 2 for wrong usage, 1 when set-up or saving fails, and 0 once the
        // picture is saved.
        return 2;
    }
    if (!setUpPlatform({.assetFolder = assetFolderOfExecutable()})) return 1;
    if (!Window::open({.stageSize = size, .offscreen = true})) return 1;

    for (const std::string& path : paths) {
        Node& node = stage().scene().add(load(path));
        node.setPosition(size.center());
        if (time >= 0 && path.ends_with(".csb")) node.run(loadTimeline(path, false));
        // Names are looked up within each loaded file in turn, and a name that a file lacks is
        // passed over.
        for (const std::string& name : hidden) {
            if (Node* found = node.find(name)) found->setVisible(false);
        }
    }
    // One step takes the whole stage to the requested moment; the clamp turns the -1 default into
    // 0.
    stage().advance(toDuration(std::max(time, 0.f)));
    return Window::current()->snapshot().save(out) ? 0 : 1;
}
