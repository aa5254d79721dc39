#include "StepThreads.h"

#include <algorithm>

// The memory order. A job is published by storing its word into `job_`
// after `call_`, `work_` and `unfinished_` are written; a strip is taken by a
// compare-and-swap on `job_` (acquire), so whoever takes a strip sees them and
// everything the caller wrote before ForEachStrip. A strip's end is a
// decrement of `unfinished_` (release); the caller reads 0 there (acquire)
// and so sees every strip's writes, since all decrements of one job form one
// release sequence. The caller writes `call_` and `work_` again only after
// that, so a worker never reads them while they change, and a worker late for
// a job cannot take one of its strips: the word then carries another serial.
//
// Sleeping: a worker counts itself in `sleepers_` before it checks for a job
// under `mutex_` and sleeps; the caller stores the job before it reads
// `sleepers_`. Both are sequentially consistent, so either the worker sees
// the job or the caller sees the sleeper and notifies it, after taking the
// mutex once (so that the notification cannot fall between the worker's
// check and its sleep). The caller's sleep at the join and the last strip's
// decrement pair up the same way through `callerSleeps_`.

namespace {

// Tells the processor that this thread is spinning (frees its resources for
// the other thread of the core, saves power).
inline void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// Waits while `busy()` holds, at most `spinTime`; true when `busy()` ended.
// Every few rounds it yields its processor to any other thread ready to run
// there: the caller, or a worker with a strip, when they share it (on a
// processor nobody else wants sched_yield returns at once).
template <typename Busy>
bool SpinWhile(Busy busy, std::chrono::microseconds spinTime) {
  const auto until = std::chrono::steady_clock::now() + spinTime;
  for (uint32_t i = 1; busy(); ++i) {
    if (i % 32 != 0) {
      Pause();
      continue;
    }
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::yield();
  }
  return true;
}

}  // namespace

tStepThreads::tStepThreads(int32_t count) {
  const int32_t workers = std::clamp(count, 1, MaxStepThreads) - 1;
  workers_.reserve(static_cast<size_t>(workers));
  for (int32_t i = 0; i < workers; ++i) workers_.emplace_back([this] { Serve(); });
}

tStepThreads::~tStepThreads() {
  {
    std::lock_guard lock(mutex_);
    stopping_.store(true);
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
  // No worker reads these now: every strip of the last job is done.
  call_ = call;
  work_ = work;
  unfinished_.store(strips - 1, std::memory_order_relaxed);  // strip 0 is the caller's
  const uint64_t serial = (job_.load(std::memory_order_relaxed) >> SerialShift) + 1;
  const uint64_t job = serial << SerialShift | static_cast<uint64_t>(strips) << StripsShift | 1;
  job_.store(job);
  if (const int32_t sleeping = sleepers_.load(); sleeping > 0) {
    { std::lock_guard lock(mutex_); }
    if (strips - 1 >= sleeping) {
      started_.notify_all();
    } else {
      for (int32_t i = 1; i < strips; ++i) started_.notify_one();
    }
  }
  call(work, 0);
  WorkStrips(job);
  AwaitStrips();
}

void tStepThreads::WorkStrips(uint64_t job) {
  constexpr uint64_t Field = (1 << StripsShift) - 1;
  for (;;) {
    uint64_t word = job_.load(std::memory_order_acquire);
    do {
      const bool sameJob = word >> SerialShift == job >> SerialShift;
      if (!sameJob || (word & Field) >= (word >> StripsShift & Field)) return;
    } while (!job_.compare_exchange_weak(word, word + 1, std::memory_order_acq_rel,
                                         std::memory_order_acquire));
    call_(work_, static_cast<int32_t>(word & Field));
    if (unfinished_.fetch_sub(1) == 1 && callerSleeps_.load()) {
      { std::lock_guard lock(mutex_); }
      finished_.notify_one();
    }
  }
}

void tStepThreads::AwaitStrips() {
  const auto running = [this] { return unfinished_.load() != 0; };
  if (SpinWhile(running, SpinTime)) return;
  std::unique_lock lock(mutex_);
  callerSleeps_.store(true);
  finished_.wait(lock, [&] { return !running(); });
  callerSleeps_.store(false, std::memory_order_relaxed);
}

uint64_t tStepThreads::AwaitJob(uint64_t seen) {
  const auto idle = [&] {
    return job_.load() >> SerialShift == seen >> SerialShift && !stopping_.load();
  };
  if (!SpinWhile(idle, SpinTime)) {
    std::unique_lock lock(mutex_);
    sleepers_.fetch_add(1);
    started_.wait(lock, [&] { return !idle(); });
    sleepers_.fetch_sub(1, std::memory_order_relaxed);
  }
  return job_.load(std::memory_order_acquire);
}

void tStepThreads::Serve() {
  uint64_t seen = 0;  // serial 0: before the first job
  for (;;) {
    seen = AwaitJob(seen);
    if (stopping_.load()) return;
    WorkStrips(seen);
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
