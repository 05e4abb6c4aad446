/*
 * Measures the cost of processes: runProcess runs another program to its end and reports its real
 * time and peak memory, while the other two functions read this process's memory from /proc.
 */
#include "bench/Process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "bench/Samples.h"

namespace {

double statusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The field includes its colon, and the kernel gives the value in KiB: "VmRSS: 204800 kB"
        // yields 200.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("the system does not tell " + field);
}

}  // namespace

ProcessCost runProcess(std::vector<std::string> words, std::vector<std::string> variables) {
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    // Started before the fork, so that starting the program counts too.
    Stopwatch watch;
    const pid_t child = fork();
    if (child == 0) {
        for (std::string& variable : variables) {
            putenv(variable.data());
        }
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this child alone, not a sum over earlier ones. A status other
    // than 0 covers both a failing exit code and a signal.
    if (wait4(child, &status, 0, &usage) != child || status != 0)
        throw std::runtime_error(words[0] + " failed");
    return {watch.lap(), usage.ru_maxrss / 1024.0};
}

double residentMiB() {
    return statusMiB("VmRSS:");
}

double peakResidentMiB() {
    return statusMiB("VmHWM:");
}
