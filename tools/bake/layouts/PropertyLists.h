#pragma once

#include "support/Output.h"

namespace bake {

/// Throws unless `source` is a valid particle file whose textures have been baked.
void checkParticles(const std::string& source, const Output& output);

/// Throws unless `source` is an array of texts, each with its own id.
void checkTexts(const std::string& source);

}  // namespace bake
