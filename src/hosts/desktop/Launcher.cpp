/*
 * Starts a program as a child process and leaves the waiting to a detached thread, so that the
 * caller goes on at once.
 */
#include "hosts/desktop/Launcher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "engine/core/Report.h"

namespace boutique {

using namespace engine;

bool launch(std::string program, std::vector<std::string> arguments) {
    // These pointers lead into the function's own copies of the strings, which outlive the spawn
    // call; posix_spawnp needs the closing null to find the end.
    std::vector<char*> words{program.data()};
    for (std::string& argument : arguments) {
        words.push_back(argument.data());
    }
    words.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, words.data(), environ) != 0) {
        engine::report("cannot start " + program);
        return false;
    }
    // A child that nobody waits for stays in the process table.
    std::thread([child] {
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace boutique
