/*
 * Starts a program as a child whose stdout and stderr share one file in memory, so the parent can
 * read its words at any time without a pipe that could fill up. Waiting is polling: exitCode and
 * the destructor ask isRunning through waitUntil, and isRunning collects the exit status and keeps
 * it in status_.
 */
#include "Process.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/files/Assets.h"

namespace outside {
namespace {

// The pointers borrow the words' characters, so the words must outlive the result.
std::vector<char*> asArguments(const std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (const std::string& word : words) {
        pointers.push_back(const_cast<char*>(word.c_str()));
    }
    // execvpe finds the end of either list by this null.
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

bool waitUntil(const std::function<bool()>& condition) {
    using namespace std::chrono;
    for (const auto giveUp = steady_clock::now() + 3min; !condition(); std::this_thread::sleep_for(100ms)) {
        if (steady_clock::now() > giveUp) return false;
    }
    return true;
}

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment)
    : output_(memfd_create("output", MFD_CLOEXEC)) {
    const std::vector<char*> arguments = asArguments(command);
    const std::vector<char*> variables = asArguments(environment);
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start " + command[0]);
    if (id_ > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(output_, STDOUT_FILENO);
    dup2(output_, STDERR_FILENO);
    // Reached by the child alone; a failed chdir or execvpe falls through to _exit, which skips
    // the test's own exit handlers.
    if (chdir("/") == 0) execvpe(arguments[0], arguments.data(), variables.data());
    _exit(127);
}

Process::~Process() {
    // Asked first, so that an X server takes its socket away.
    if (isRunning()) kill(id_, SIGTERM);
    if (!waitUntil([this] { return !isRunning(); })) kill(id_, SIGKILL);
    close(output_);
}

bool Process::isRunning() {
    // A collected child is not asked for again, since its id may by then belong to another
    // process.
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
    return !status_;
}

std::optional<int> Process::exitCode() {
    // A child ended by a signal has no exit code either.
    if (!waitUntil([this] { return !isRunning(); }) || !WIFEXITED(*status_)) return std::nullopt;
    return WEXITSTATUS(*status_);
}

std::string Process::output() const {
    return engine::readFile("/proc/self/fd/" + std::to_string(output_)).value_or("");
}

long Process::wakeUps() const {
    long total = 0;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/" + std::to_string(id_) + "/task")) {
        std::ifstream status(thread.path() / "status");
        for (std::string word; status >> word;) {
            // The ending matches both the voluntary and the nonvoluntary count.
            if (long count = 0; word.ends_with("ctxt_switches:") && status >> count) total += count;
        }
    }
    return total;
}

}  // namespace outside
