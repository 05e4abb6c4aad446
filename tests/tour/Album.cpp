/*
 * Saves pictures as PNG files whose names start with a running number, so a folder listing follows
 * the tour.
 */
#include "tour/Album.h"

namespace boutique {

using namespace engine;

Album::Album(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

void Album::add(const std::string& name, const Image& picture) {
    // Picture 8 gives 1008, cut to "008".
    const std::string number = std::to_string(1000 + ++count_).substr(1);
    const std::string file = folder_ / (number + '-' + name + ".png");
    if (!picture.save(file)) throw std::runtime_error("cannot write " + file);
}

}  // namespace boutique
