#pragma once

#include <filesystem>

#include "support/Game.h"

namespace boutique {

/// The folder that a tour writes its numbered pictures to.
class Album {
public:
    explicit Album(std::filesystem::path folder);

    /// Adds what the window shows now.
    void add(const std::string& name) { add(name, Game::snapshot()); }
    void add(const std::string& name, const engine::Image& picture);
    [[nodiscard]] int count() const { return count_; }

private:
    std::filesystem::path folder_;
    int count_ = 0;
};

}  // namespace boutique
