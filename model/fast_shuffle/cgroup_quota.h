#pragma once
// The CPU quota of a Linux process's cgroup v2: the cpu.max of its cgroup and of every cgroup
// above it, as a container or a service manager sets them.

#include <string>

// The fewest whole cores (rounded up) that any of those quotas gives, or 0 where none sets one.
// cgroup_file: the process's /proc/<pid>/cgroup; root: where the cgroup v2 tree is mounted.
int cgroup_quota_cores(const std::string& cgroup_file, const std::string& root);
