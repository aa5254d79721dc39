#pragma once
// How many processors this process may use, for sizing the step's pool
// (StepThreads.h): the processors of its affinity mask (taskset, a container's
// cpuset), fewer where its cgroup has a CPU quota (a container or a systemd
// slice given "1.5 CPUs"). Neither says how busy those processors are; the
// pool copes with that itself. Implemented in UsableProcessors.cpp.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The most threads a pool gets by default: a grid of 500 rows in more strips
// gains little, the step is bound by memory then (bench_step).
inline constexpr int32_t DefaultMaxStepThreads = 4;

// The threads of a step pool for `allowed` processors in the affinity mask and
// a CPU quota of `quota` processors (none: no quota): the fewer of both, a
// part of a processor counting as one (1.5 give 2), at least 1 and at most
// DefaultMaxStepThreads.
int32_t StepThreadCount(int32_t allowed, std::optional<double> quota);

// The quota of a cgroup v2 "cpu.max" file ("QUOTA PERIOD" in microseconds, or
// "max PERIOD"), in processors; none for "max" and for text of another form.
std::optional<double> CgroupV2Quota(std::string_view cpuMax);

// The same from cgroup v1's "cpu.cfs_quota_us" and "cpu.cfs_period_us"; a
// quota of -1 means none.
std::optional<double> CgroupV1Quota(std::string_view quotaUs, std::string_view periodUs);

// The cgroup paths of one "/proc/self/cgroup" text: the cgroup v2 one (line
// "0::PATH") and the one of the v1 hierarchy holding the "cpu" controller;
// empty where the text has none.
struct tCgroupPaths {
  std::string V2, V1Cpu;
};
tCgroupPaths ParseCgroupPaths(std::string_view procSelfCgroup);

// The processors in the calling thread's affinity mask, at least 1. Threads
// inherit the mask of the thread that starts them, so the pool's workers have
// the one of the thread that makes the pool.
int32_t AllowedProcessors();

// The smallest CPU quota set on this process's cgroup or any above it, in
// processors; none when none is set or the files cannot be read.
std::optional<double> CgroupCpuQuota();

// StepThreadCount for this process and the calling thread.
int32_t StepThreadsForThisProcess();
