// The cores the process may run on. On Linux: the CPU affinity, bounded by the CPU quota of the
// process's cgroup (cgroup_quota.cpp). On Windows: the process's affinity mask.

#include <algorithm>
#include <thread>

#include "model/fast_shuffle/shuffle_threads.h"

#if defined(__linux__)
#include <sched.h>

#include <cstddef>

#include "model/fast_shuffle/cgroup_quota.h"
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

int counted() {
    const int affinity = affinity_cores();
    const int quota = cgroup_quota_cores("/proc/self/cgroup", "/sys/fs/cgroup");
    return quota > 0 ? std::min(affinity, quota) : affinity;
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
