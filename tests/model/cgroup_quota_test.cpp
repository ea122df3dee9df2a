// The CPU quota read from a cgroup v2 tree laid out in a scratch folder as the kernel lays it out:
// the process's line in its cgroup file, and a cpu.max in each folder from its cgroup up.

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/fast_shuffle/cgroup_quota.h"

namespace {

namespace fs = std::filesystem;

struct quota_case {
    const char* what;
    std::string cgroup_lines;
    // Folder below the root, and what its cpu.max holds.
    std::vector<std::pair<std::string, std::string>> limits;
    int cores;
};

// A case is named by what it shows: the names CTest runs the cases by must be the same from one
// run of the program to the next, which the bytes of the case (pointers among them) are not.
void PrintTo(const quota_case& c, std::ostream* out) {
    *out << c.what;
}

std::string case_name(const ::testing::TestParamInfo<quota_case>& info) {
    std::string name = info.param.what;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return name;
}

class CgroupQuota : public ::testing::TestWithParam<quota_case> {
protected:
    // A folder of the test's own: cases of several test processes run at once.
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "cube-cgroup-XXXXXX").string();
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root_ = name;
    }
    void TearDown() override { fs::remove_all(root_); }

    static void write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    fs::path root_;
};

TEST_P(CgroupQuota, TheFewestCoresOnTheWayUp) {
    const quota_case& c = GetParam();
    write(root_ / "proc-cgroup", c.cgroup_lines);
    for (const auto& [folder, limit] : c.limits) {
        write(root_ / "tree" / folder / "cpu.max", limit);
    }
    EXPECT_EQ(cgroup_quota_cores((root_ / "proc-cgroup").string(), (root_ / "tree").string()),
              c.cores)
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Trees, CgroupQuota,
    testing::Values(
        quota_case{"no quota",
                   "0::/app.slice/game\n",
                   {{"app.slice/game", "max 100000\n"}, {"app.slice", "max 100000\n"}},
                   0},
        quota_case{
            "one and a half cores rounds up", "0::/game\n", {{"game", "150000 100000\n"}}, 2},
        quota_case{"half a core is one", "0::/game\n", {{"game", "50000 100000\n"}}, 1},
        quota_case{"the parent's quota",
                   "0::/box/game\n",
                   {{"box/game", "max 100000\n"}, {"box", "300000 100000\n"}},
                   3},
        quota_case{"the smaller of parent and child",
                   "0::/box/game\n",
                   {{"box/game", "400000 100000\n"}, {"box", "100000 100000\n"}},
                   1},
        quota_case{"another period", "0::/game\n", {{"game", "7000 1000\n"}}, 7},
        quota_case{"cgroup v1 alone",
                   "4:cpu,cpuacct:/game\n1:memory:/game\n",
                   {{"game", "100000 100000\n"}},
                   0},
        quota_case{"the root cgroup", "0::/\n", {}, 0},
        quota_case{"no cpu.max files", "0::/game\n", {}, 0},
        quota_case{"an unreadable quota", "0::/game\n", {{"game", "lots 100000\n"}}, 0}),
    case_name);

TEST(CgroupQuotaFile, MissingGivesNoQuota) {
    EXPECT_EQ(cgroup_quota_cores("/nonexistent/cgroup", "/nonexistent"), 0);
}

} // namespace
