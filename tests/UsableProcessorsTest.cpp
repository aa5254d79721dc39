// How many threads the step's pool gets: from the processors of the affinity
// mask and the cgroup's CPU quota (a table of both), from the files that give
// the quota, and for a real mask set on the test's thread.

#include <gtest/gtest.h>
#include <sched.h>

#include <optional>
#include <ostream>
#include <thread>
#include <vector>

#include "StepThreads.h"
#include "UsableProcessors.h"

struct tCountCase {
  int32_t allowed;
  std::optional<double> quota;
  int32_t threads;
};

void PrintTo(const tCountCase& c, std::ostream* os) {
  *os << c.allowed << " processors, quota " << (c.quota ? std::to_string(*c.quota) : "none");
}

class StepThreadCounts : public ::testing::TestWithParam<tCountCase> {};

TEST_P(StepThreadCounts, FollowTheMaskAndTheQuotaUpToFour) {
  const tCountCase c = GetParam();
  EXPECT_EQ(StepThreadCount(c.allowed, c.quota), c.threads);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StepThreadCounts,
    ::testing::Values(tCountCase{1, std::nullopt, 1}, tCountCase{2, std::nullopt, 2},
                      tCountCase{3, std::nullopt, 3}, tCountCase{15, std::nullopt, 4},
                      tCountCase{0, std::nullopt, 1},  // an empty count still steps
                      tCountCase{15, 1.0, 1}, tCountCase{15, 1.5, 2}, tCountCase{15, 2.0, 2},
                      tCountCase{15, 0.2, 1},  // a fifth of a processor: one thread
                      tCountCase{2, 8.0, 2},   // a quota above the mask
                      tCountCase{15, 64.0, 4}, tCountCase{3, 0.0, 3}));  // 0: no quota

TEST(CgroupQuota, ReadsTheFilesOfBothVersions) {
  struct tFile {
    const char* cpuMax;
    std::optional<double> quota;
  };
  for (const tFile& f :
       {tFile{"max 100000\n", std::nullopt}, tFile{"150000 100000\n", 1.5},
        tFile{"50000 100000", 0.5}, tFile{"200000 50000\n", 4.0}, tFile{"", std::nullopt},
        tFile{"max", std::nullopt}, tFile{"-5 100000", std::nullopt},
        tFile{"100000 0", std::nullopt}, tFile{"1e5 100000", std::nullopt}})
    EXPECT_EQ(CgroupV2Quota(f.cpuMax), f.quota) << '"' << f.cpuMax << '"';
  EXPECT_EQ(CgroupV1Quota("-1\n", "100000\n"), std::nullopt);
  EXPECT_EQ(CgroupV1Quota("250000\n", "100000\n"), 2.5);
  EXPECT_EQ(CgroupV1Quota("250000\n", "x"), std::nullopt);
}

TEST(CgroupQuota, FindsTheCgroupOfEachVersion) {
  const tCgroupPaths hybrid = ParseCgroupPaths(
      "9:name=systemd:/\n4:memory:/box/77b5\n2:cpu,cpuacct:/user.slice/app\n0::/unified/x\n");
  EXPECT_EQ(hybrid.V1Cpu, "/user.slice/app");
  EXPECT_EQ(hybrid.V2, "/unified/x");
  const tCgroupPaths v2 = ParseCgroupPaths("0::/system.slice/a:b.service\n");
  EXPECT_EQ(v2.V2, "/system.slice/a:b.service");
  EXPECT_EQ(v2.V1Cpu, "");
  const tCgroupPaths cpuacctOnly = ParseCgroupPaths("3:cpuacct:/a\nbroken line\n");
  EXPECT_EQ(cpuacctOnly.V1Cpu, "");
  EXPECT_EQ(cpuacctOnly.V2, "");
}

namespace {

// The processors of a mask in order.
std::vector<int> ProcessorsOf(const cpu_set_t& mask) {
  std::vector<int> processors;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &mask)) processors.push_back(cpu);
  return processors;
}

}  // namespace

TEST(StepThreadCounts, FollowTheMaskOfTheThreadThatMakesThePool) {
  // As under "taskset -c N": the machine's processor count no longer counts.
  cpu_set_t original;
  ASSERT_EQ(sched_getaffinity(0, sizeof original, &original), 0);
  const std::vector<int> processors = ProcessorsOf(original);
  ASSERT_FALSE(processors.empty());
  const auto restrictTo = [&](size_t count) {
    cpu_set_t mask;
    CPU_ZERO(&mask);
    for (size_t i = 0; i < count; ++i) CPU_SET(processors[i], &mask);
    return sched_setaffinity(0, sizeof mask, &mask) == 0;
  };
  ASSERT_TRUE(restrictTo(1));
  EXPECT_EQ(AllowedProcessors(), 1);
  EXPECT_EQ(StepThreadsForThisProcess(), 1);
  EXPECT_EQ(tStepThreads(StepThreadsForThisProcess()).Count(), 1);
  if (processors.size() >= 2) {
    ASSERT_TRUE(restrictTo(2));
    EXPECT_EQ(AllowedProcessors(), 2);
    EXPECT_EQ(StepThreadsForThisProcess(), StepThreadCount(2, CgroupCpuQuota()));
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof original, &original), 0);
  EXPECT_EQ(AllowedProcessors(), static_cast<int32_t>(processors.size()));
}
