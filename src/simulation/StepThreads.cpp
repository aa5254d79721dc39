#include "StepThreads.h"

#include <algorithm>

namespace {

// Tells the processor that this thread is spinning (frees its resources for
// the other thread of the core, saves power).
inline void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// Spins while `busy()` holds, at most SpinTime; true when `busy()` ended.
template <typename Busy>
bool SpinWhile(Busy busy, std::chrono::microseconds spinTime) {
  const auto until = std::chrono::steady_clock::now() + spinTime;
  for (uint32_t i = 1; busy(); ++i) {
    if (i % 64 == 0 && std::chrono::steady_clock::now() > until) return false;
    Pause();
  }
  return true;
}

}  // namespace

tStepThreads::tStepThreads(int32_t count) {
  const int32_t workers = std::clamp(count, 1, MaxStepThreads) - 1;
  workers_.reserve(static_cast<size_t>(workers));
  for (int32_t strip = 1; strip <= workers; ++strip)
    workers_.emplace_back([this, strip] { Serve(strip); });
}

tStepThreads::~tStepThreads() {
  {
    std::lock_guard lock(mutex_);
    stopping_.store(true, std::memory_order_release);
  }
  started_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void tStepThreads::Run(int32_t strips, tCall call, void* work) {
  strips = std::clamp(strips, 1, Count());
  if (strips == 1) {
    call(work, 0);
    return;
  }
  // No worker reads these now: the last job's workers are done (AwaitWorkers).
  call_ = call;
  work_ = work;
  running_.store(strips - 1, std::memory_order_relaxed);
  {
    std::lock_guard lock(mutex_);
    const uint64_t serial = job_.load(std::memory_order_relaxed) / JobSerial + 1;
    job_.store(serial * JobSerial + static_cast<uint64_t>(strips), std::memory_order_release);
  }
  started_.notify_all();
  call(work, 0);
  AwaitWorkers();
}

void tStepThreads::AwaitWorkers() {
  const auto busy = [this] { return running_.load(std::memory_order_acquire) != 0; };
  if (SpinWhile(busy, SpinTime)) return;
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return !busy(); });
}

uint64_t tStepThreads::AwaitJob(uint64_t seen) {
  const auto idle = [&] {
    return job_.load(std::memory_order_acquire) == seen &&
           !stopping_.load(std::memory_order_acquire);
  };
  if (!SpinWhile(idle, SpinTime)) {
    std::unique_lock lock(mutex_);
    started_.wait(lock, [&] { return !idle(); });
  }
  return job_.load(std::memory_order_acquire);
}

void tStepThreads::Serve(int32_t strip) {
  uint64_t seen = 0;
  for (;;) {
    seen = AwaitJob(seen);
    if (stopping_.load(std::memory_order_acquire)) return;
    if (strip >= static_cast<int32_t>(seen % JobSerial)) continue;  // not in this job
    call_(work_, strip);
    if (running_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      // The caller is spinning, or checks `running_` under the lock before it
      // sleeps: taking the lock once here means the notification cannot come
      // between its check and its sleep.
      { std::lock_guard lock(mutex_); }
      finished_.notify_one();
    }
  }
}

int32_t StepStripCount(const tStepThreads* threads, int32_t rows) {
  const int32_t threadCount = threads != nullptr ? threads->Count() : 1;
  return std::clamp(rows / MinRowsPerStrip, 1, threadCount);
}

tRowStrip StepStripRows(int32_t strip, int32_t strips, int32_t rows) {
  const auto at = [&](int32_t s) {
    return static_cast<int32_t>(static_cast<int64_t>(rows) * s / strips);
  };
  return {at(strip), at(strip + 1)};
}

int32_t StepThreadsForThisMachine() {
  const unsigned cores = std::thread::hardware_concurrency();  // 0 when unknown
  return static_cast<int32_t>(std::clamp(cores, 1u, 4u));
}
