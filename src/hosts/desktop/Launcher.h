#pragma once

#include <string>
#include <vector>

namespace boutique {

/// Starts a program of the user's PATH and does not wait for it. No shell is involved, so each argument
/// arrives as it stands. False, with a report, when the program could not be started.
bool launch(std::string program, std::vector<std::string> arguments);

}  // namespace boutique
