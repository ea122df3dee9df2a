#pragma once
// A process that a test or benchmark starts, ended by its own id when it is done with it; and the
// output of a shell command run to its end.

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

struct child_options {
    std::string display;                  // DISPLAY for the child; empty: unset
    std::vector<std::string> environment; // NAME=value pairs added to the parent's own
    std::string output;                   // file for its standard output and error; empty: none
    int closed_in_child = -1;             // a descriptor of ours the child must not hold
};

class ChildProcess {
public:
    // argv[0] is looked up on PATH when it names no folder.
    ChildProcess(const std::vector<std::string>& argv, const child_options& options);
    // Ends the process with SIGTERM, then SIGKILL after a grace period, and reaps it.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return pid_; }
    bool Running();
    // The exit status once the process has ended within `limit`: the exit code, or 128 plus the
    // signal that ended it.
    std::optional<int> Wait(std::chrono::milliseconds limit);

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Standard output of a shell command, or nothing when it fails.
std::optional<std::string> output_of(const std::string& command);
