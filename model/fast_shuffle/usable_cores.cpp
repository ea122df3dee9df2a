// The cores the process may run on. On Linux: the CPU affinity, bounded by the CPU quota
// (cpu.max) of the process's cgroup and of every cgroup above it, as a container sets them. On
// Windows: the process's affinity mask.

#include <algorithm>
#include <thread>

#include "model/fast_shuffle/shuffle_threads.h"

#if defined(__linux__)
#include <sched.h>

#include <climits>
#include <cstddef>
#include <fstream>
#include <string>
#elif defined(_WIN32)
#include <windows.h>

#include <bit>
#endif

namespace {

#if defined(__linux__)

// The CPUs of the affinity mask: a set as large as the kernel's, however many CPUs it has.
int affinity_cores() {
    for (int cpus = 1024; cpus <= (1 << 20); cpus *= 2) {
        cpu_set_t* set = CPU_ALLOC(cpus);
        if (set == nullptr) {
            break;
        }
        const std::size_t size = CPU_ALLOC_SIZE(cpus);
        const int got = sched_getaffinity(0, size, set);
        const int count = got == 0 ? CPU_COUNT_S(size, set) : 0;
        CPU_FREE(set);
        if (got == 0) {
            return count;
        }
    }
    return static_cast<int>(std::thread::hardware_concurrency());
}

// The quota of cgroup v2 folder `folder`, in whole cores rounded up; INT_MAX where it sets none.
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

// The smallest quota on the way from the process's cgroup up to the root; INT_MAX without
// cgroup v2.
int cgroup_cores() {
    std::ifstream file("/proc/self/cgroup");
    std::string line;
    std::string path;
    while (std::getline(file, line)) {
        if (line.rfind("0::", 0) == 0) {
            path = line.substr(3);
        }
    }
    if (path.empty() || path[0] != '/') {
        return INT_MAX;
    }
    int cores = INT_MAX;
    for (;;) {
        cores = std::min(cores, quota_cores("/sys/fs/cgroup" + path));
        if (path.size() <= 1) {
            break;
        }
        path.erase(std::max<std::size_t>(path.rfind('/'), 1));
    }
    return cores;
}

int counted() {
    return std::min(affinity_cores(), cgroup_cores());
}

#elif defined(_WIN32)

int counted() {
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) == 0) {
        return static_cast<int>(std::thread::hardware_concurrency());
    }
    return std::popcount(static_cast<unsigned long long>(process));
}

#else

int counted() {
    return static_cast<int>(std::thread::hardware_concurrency());
}

#endif

} // namespace

int usable_cores() {
    // Asked once: the first long scramble pays for the look.
    static const int cores = std::max(1, counted());
    return cores;
}
