// cpu.max holds "<quota> <period>" in microseconds, or "max <period>" for no quota.

#include "model/fast_shuffle/cgroup_quota.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <exception>
#include <fstream>

namespace {

// The quota of one cgroup folder in whole cores rounded up; INT_MAX where it sets none.
int quota_cores(const std::string& folder) {
    std::ifstream file(folder + "/cpu.max");
    std::string quota;
    long long period = 0;
    if (!(file >> quota >> period) || quota == "max" || period <= 0) {
        return INT_MAX;
    }
    try {
        const long long q = std::stoll(quota);
        return q > 0 ? static_cast<int>(std::min<long long>((q + period - 1) / period, INT_MAX))
                     : INT_MAX;
    } catch (const std::exception&) {
        return INT_MAX;
    }
}

} // namespace

int cgroup_quota_cores(const std::string& cgroup_file, const std::string& root) {
    std::ifstream file(cgroup_file);
    std::string line;
    std::string path;
    // The unified hierarchy's line: "0::<path>".
    while (std::getline(file, line)) {
        if (line.rfind("0::", 0) == 0) {
            path = line.substr(3);
        }
    }
    if (path.empty() || path[0] != '/') {
        return 0;
    }
    int cores = INT_MAX;
    for (;;) {
        cores = std::min(cores, quota_cores(root + (path == "/" ? "" : path)));
        if (path == "/") {
            break;
        }
        path.erase(std::max<std::size_t>(path.rfind('/'), 1));
    }
    return cores == INT_MAX ? 0 : cores;
}
