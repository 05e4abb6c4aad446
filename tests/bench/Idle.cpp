/*
 * Measures how much processor time a program uses when left alone. idleShare starts a virtual X
 * server, gives the program that display and an empty home, lets it settle, and compares its CPU
 * time with real time over ten seconds. Both processes are started by start and ended by stop.
 */
#include "bench/Idle.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/TemporaryFolder.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kSettling = 20s;
constexpr auto kMeasured = 10s;

/// Starts a program with `variables` added to its environment, its output thrown away; or, with `out`,
/// its output sent there.
pid_t start(std::vector<std::string> words, std::vector<std::string> variables, int out = -1) {
    // The words and variables are taken by value, because execvp wants writable strings and putenv
    // keeps the pointer it is given instead of a copy.
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        for (std::string& variable : variables) {
            putenv(variable.data());
        }
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(out >= 0 ? out : nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        // Reached when the program cannot be run. Unlike exit, _exit does not flush buffers or run
        // handlers that the child has inherited from its parent.
        _exit(127);
    }
    if (child < 0) throw std::runtime_error("cannot start " + words[0]);
    return child;
}

void stop(pid_t child) {
    kill(child, SIGTERM);
    // Waiting also reaps the child, so that it does not stay behind as a zombie.
    waitpid(child, nullptr, 0);
}

/// User and system time of all the process's threads.
double cpuSeconds(pid_t process) {
    std::ifstream file("/proc/" + std::to_string(process) + "/stat");
    const std::string line(std::istreambuf_iterator<char>(file), {});
    // The name, in parentheses, may hold spaces; the fields after it are numbered from 3.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::vector<std::string> values(std::istream_iterator<std::string>(fields), {});
    if (values.size() < 13) throw std::runtime_error("the process has ended");
    // values[0] is field 3, so 11 and 12 are fields 14 and 15, user and system time in clock
    // ticks. At 100 ticks a second, 40 + 10 ticks are 0.5 s.
    return (std::stod(values[11]) + std::stod(values[12])) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// An X server whose screen holds a window of 680 × 1210 whole.
class Display {
public:
    Display() {
        int pipe[2];
        if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
        server_ =
            start({"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0", "1920x1440x24"}, {}, -1);
        // The server has its own copy of this end. Were ours left open, the read below would never
        // see the end of the pipe if the server died.
        close(pipe[1]);
        std::string number;
        // The server writes its display number and a newline once it is ready, so this also waits
        // for it.
        for (char digit = 0; read(pipe[0], &digit, 1) == 1 && digit != '\n';) {
            number += digit;
        }
        close(pipe[0]);
        if (number.empty()) {
            // The destructor does not run when the constructor throws.
            stop(server_);
            throw std::runtime_error("Xvfb did not start");
        }
        variable_ = "DISPLAY=:" + number;
    }
    // A copy would stop the same server twice.
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display() { stop(server_); }

    [[nodiscard]] const std::string& variable() const { return variable_; }

private:
    pid_t server_;
    std::string variable_;
};

}  // namespace

double idleShare(const std::string& program, const std::vector<std::string>& variables) {
    // Declared before the child is started and destroyed after it is stopped, so that the program
    // has its display and home throughout.
    const Display display;
    const TemporaryFolder home;
    std::vector<std::string> environment = variables;
    // These come last and so replace variables of the same name from the caller.
    environment.insert(environment.end(),
                       {display.variable(), "HOME=" + home.path().string(), "SDL_AUDIODRIVER=dummy"});
    const pid_t child = start({program}, environment);
    std::this_thread::sleep_for(kSettling);
    const auto before = std::chrono::steady_clock::now();
    const double spentBefore = cpuSeconds(child);
    std::this_thread::sleep_for(kMeasured);
    const double spent = cpuSeconds(child) - spentBefore;
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - before;
    stop(child);
    // Half a second of CPU time in 10 s gives 0.05; several busy threads can exceed 1.
    return spent / wall.count();
}
