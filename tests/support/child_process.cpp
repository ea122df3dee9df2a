#include "child_process.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const child_options& options) {
    pid_ = fork();
    if (pid_ != 0) {
        return;
    }
    if (options.closed_in_child >= 0) {
        close(options.closed_in_child);
    }
    if (options.display.empty()) {
        unsetenv("DISPLAY");
    } else {
        setenv("DISPLAY", options.display.c_str(), 1);
    }
    for (const std::string& pair : options.environment) {
        putenv(const_cast<char*>(pair.c_str()));
    }
    const char* out = options.output.empty() ? "/dev/null" : options.output.c_str();
    const int fd = open(out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        dup2(fd, STDOUT_FILENO);
        dup2(fd, STDERR_FILENO);
        close(fd);
    }
    std::vector<char*> args;
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

ChildProcess::~ChildProcess() {
    if (pid_ <= 0 || !Running()) {
        return;
    }
    kill(pid_, SIGTERM);
    if (!Wait(5s)) {
        kill(pid_, SIGKILL);
        Wait(5s);
    }
}

bool ChildProcess::Running() {
    // A failed fork leaves no process; waitpid(-1) would reap another child of ours.
    if (status_ || pid_ <= 0) {
        return false;
    }
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return false;
    }
    return true;
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (Running() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(20ms);
    }
    return status_;
}

std::optional<std::string> output_of(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return std::nullopt;
    }
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        out += buffer;
    }
    return pclose(pipe) == 0 ? std::optional(out) : std::nullopt;
}
