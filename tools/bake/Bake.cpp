#include "Bake.h"

#include <future>

#include "layouts/PropertyLists.h"
#include "layouts/SceneFiles.h"
#include "pictures/Pictures.h"
#include "sound/Sounds.h"

namespace bake {

Report bakeAssets(const fs::path& sources, const fs::path& out, const std::string& version) {
    if (!fs::is_directory(sources)) throw Error(sources.string() + " is not a folder");
    Output output(out, version);
    Problems problems;

    const auto copyChecked = [&](const std::string& folder, const auto& check) {
        for (const std::string& name : filesUnder(sources / folder)) {
            const std::string source = folder + '/' + name;
            problems.attempt(source, [&] {
                output.claim(name, source);
                const std::string content = readFile(sources / source);
                check(content);
                output.write(name, content);
            });
        }
    };

    // The music is one long job, so the sounds are made alongside the rest, which never names them.
    auto sounds = std::async(std::launch::async, [&] { bakeSounds(sources, output, problems); });

    // Each step may name what the earlier ones have made.
    copyChecked("texts", checkTexts);
    bakePictures(sources, output, problems);
    bakeDataFiles(sources, output, problems);
    copyChecked("particles", [&](const std::string& content) { checkParticles(content, output); });
    bakeSceneFiles(sources, output, problems);

    sounds.get();
    output.finish();
    return {output.fileCount(), output.writtenCount(), problems.lines()};
}

}  // namespace bake
