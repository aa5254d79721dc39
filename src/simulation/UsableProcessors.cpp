#include "UsableProcessors.h"

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace {

// A whole number of microseconds (no sign, nothing after it but a newline).
std::optional<double> Microseconds(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
  if (text.empty() || text.size() > 18) return std::nullopt;
  double value = 0.0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10.0 + (c - '0');
  }
  return value;
}

std::optional<double> Quota(std::optional<double> quota, std::optional<double> period) {
  if (!quota || !period || *quota <= 0.0 || *period <= 0.0) return std::nullopt;
  return *quota / *period;
}

std::optional<std::string> ReadSmallFile(const std::string& path) {
  std::ifstream file(path);
  if (!file) return std::nullopt;
  std::string text;
  std::getline(file, text);
  return text;
}

// The smaller of two quotas, where either may be missing.
std::optional<double> Smaller(std::optional<double> a, std::optional<double> b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

// `read(dir)` for the cgroup `path` under `mount` and every cgroup above it,
// the smallest quota of all. In a container the path names the cgroup as the
// host sees it while the mount shows the container's own: folders that do not
// exist give no quota, and the mount itself is read last.
template <typename Read>
std::optional<double> SmallestAlong(const std::string& mount, std::string path, Read read) {
  std::optional<double> smallest;
  for (;;) {
    smallest = Smaller(smallest, read(mount + path));
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || path.empty()) return smallest;
    path.resize(slash);
  }
}

}  // namespace

int32_t StepThreadCount(int32_t allowed, std::optional<double> quota) {
  int32_t threads = std::clamp(allowed, 1, DefaultMaxStepThreads);
  if (quota && *quota > 0.0 && *quota < threads) threads = static_cast<int32_t>(std::ceil(*quota));
  return std::max(threads, 1);
}

std::optional<double> CgroupV2Quota(std::string_view cpuMax) {
  const size_t space = cpuMax.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  return Quota(Microseconds(cpuMax.substr(0, space)), Microseconds(cpuMax.substr(space + 1)));
}

std::optional<double> CgroupV1Quota(std::string_view quotaUs, std::string_view periodUs) {
  return Quota(Microseconds(quotaUs), Microseconds(periodUs));  // -1 is no number here
}

tCgroupPaths ParseCgroupPaths(std::string_view text) {
  tCgroupPaths paths;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    // ID:CONTROLLERS:PATH, and the path may hold colons.
    const size_t first = line.find(':');
    const size_t second = first == std::string::npos ? first : line.find(':', first + 1);
    if (second == std::string::npos) continue;
    const std::string id = line.substr(0, first);
    const std::string controllers = line.substr(first + 1, second - first - 1);
    const std::string path = line.substr(second + 1);
    if (id == "0" && controllers.empty()) paths.V2 = path;
    std::istringstream names(controllers);
    for (std::string name; std::getline(names, name, ',');)
      if (name == "cpu") paths.V1Cpu = path;
  }
  return paths;
}

int32_t AllowedProcessors() {
#if defined(__linux__)
  cpu_set_t mask;
  CPU_ZERO(&mask);
  if (sched_getaffinity(0, sizeof mask, &mask) == 0) return std::max(CPU_COUNT(&mask), 1);
#endif
  // More processors than a cpu_set_t holds, or a system without affinity
  // masks: the machine's count.
  return static_cast<int32_t>(std::max(std::thread::hardware_concurrency(), 1u));
}

std::optional<double> CgroupCpuQuota() {
  std::ifstream file("/proc/self/cgroup");
  if (!file) return std::nullopt;
  const tCgroupPaths paths = ParseCgroupPaths(
      std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
  std::optional<double> quota;
  if (!paths.V2.empty()) {
    quota = SmallestAlong("/sys/fs/cgroup", paths.V2, [](const std::string& dir) {
      const std::optional<std::string> text = ReadSmallFile(dir + "/cpu.max");
      return text ? CgroupV2Quota(*text) : std::nullopt;
    });
  }
  if (!paths.V1Cpu.empty()) {
    // The cpu controller's hierarchy is mounted under one of these names.
    for (const char* mount :
         {"/sys/fs/cgroup/cpu", "/sys/fs/cgroup/cpu,cpuacct", "/sys/fs/cgroup/cpuacct,cpu"}) {
      quota = Smaller(quota, SmallestAlong(mount, paths.V1Cpu, [](const std::string& dir) {
                        const auto us = ReadSmallFile(dir + "/cpu.cfs_quota_us");
                        const auto period = ReadSmallFile(dir + "/cpu.cfs_period_us");
                        return us && period ? CgroupV1Quota(*us, *period) : std::nullopt;
                      }));
    }
  }
  return quota;
}

int32_t StepThreadsForThisProcess() {
  return StepThreadCount(AllowedProcessors(), CgroupCpuQuota());
}
