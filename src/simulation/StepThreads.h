#pragma once
// A small pool of threads for the time step, owned by whoever steps a tank
// (the window's pump, the headless tool, a test): the step splits the grid
// into strips of rows and works them side by side. No pool is shared between
// owners and none is global. ("Strips", so as not to be confused with the
// damping band at the tank's border.) Implemented in StepThreads.cpp.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

// Fewer rows than this per strip cost more in handing out and joining than
// they save; smaller grids run in fewer strips (down to one). Below 128 rows
// the step runs on one thread: a classic step of 100 x 100 cells takes some
// tens of microseconds, and waking and joining threads for it gained a
// quarter at best here, unloaded, and cost more than that on a busy machine.
inline constexpr int32_t MinRowsPerStrip = 64;

// The most threads a pool has (more than the grids' strips of
// MinRowsPerStrip, for measuring only).
inline constexpr int32_t MaxStepThreads = 64;

// Rows first..end-1 of a grid.
struct tRowStrip {
  int32_t first, end;
};

// `count` threads in all: the calling thread and count - 1 workers, which
// start here, wait between jobs and are joined by the destructor. A count
// below 1 counts as 1 (no workers: every strip runs on the caller), one above
// MaxStepThreads as MaxStepThreads.
//
// ForEachStrip is a fork-join: work(b) once for each b = 0..strips-1, strip 0
// on the calling thread, the others on whichever thread takes them first. The
// strips are handed out one at a time from a counter: each worker takes the
// next strip nobody has taken, and the caller, once its own strip is done,
// takes all that are left. So the join waits only for strips that a worker
// has begun, never for a worker the system has not run yet (on a busy or
// pinned machine that may take milliseconds). It returns when every strip has
// finished. Whatever the caller wrote before ForEachStrip is visible to every
// strip, and whatever a strip wrote is visible to the caller afterwards (see
// StepThreads.cpp for the memory order). Strips run concurrently, so the
// caller must give each strip memory that no other strip writes (the steps
// do: see TankStep.cpp and FaithfulStep.cpp); which thread runs a strip is
// not fixed. One ForEachStrip at a time per pool; `work` must not throw.
//
// A worker that finds no strip left watches for the next job for SpinTime,
// yielding its processor to any other thread that wants it, before it sleeps
// on a condition variable; the caller waits as long for strips still running
// before it sleeps. Steps come in runs of jobs (the faithful step hands out one
// per substep, fast-forward runs steps back to back), and waking a sleeping
// thread takes 10 to 20 microseconds here. Yielding keeps a watching thread
// from taking a processor that the caller or a worker with a strip needs (one
// processor for all, or processors busy with other programs). Between the
// pump's ticks the workers sleep.
class tStepThreads {
 public:
  explicit tStepThreads(int32_t count);
  ~tStepThreads();
  tStepThreads(const tStepThreads&) = delete;
  tStepThreads& operator=(const tStepThreads&) = delete;

  int32_t Count() const { return static_cast<int32_t>(workers_.size()) + 1; }

  // `strips` is clamped to 1..Count().
  template <typename Work>
  void ForEachStrip(int32_t strips, Work&& work) {
    using tWork = std::remove_reference_t<Work>;
    Run(
        strips, [](void* w, int32_t strip) { (*static_cast<tWork*>(w))(strip); }, &work);
  }

 private:
  using tCall = void (*)(void* work, int32_t strip);
  static constexpr auto SpinTime = std::chrono::microseconds(50);

  void Run(int32_t strips, tCall call, void* work);
  void Serve();                      // a worker's loop
  uint64_t AwaitJob(uint64_t seen);  // the word of a job other than `seen`'s (or the end)
  void WorkStrips(uint64_t job);     // takes and works strips of `job` while there are any
  void AwaitStrips();                // until `unfinished_` is 0

  // The job word: its serial number (bits 16 and up), its strip count (bits 8
  // to 15) and the next strip to hand out (bits 0 to 7), so that taking a
  // strip is one compare-and-swap that fails for a job that has ended.
  static constexpr int StripsShift = 8, SerialShift = 16;
  static_assert(MaxStepThreads < (1 << StripsShift));
  alignas(64) std::atomic<uint64_t> job_ = 0;
  alignas(64) std::atomic<int32_t> unfinished_ = 0;  // strips of the job not yet done
  std::atomic<int32_t> sleepers_ = 0;                // workers asleep on `started_`
  std::atomic<bool> callerSleeps_ = false;           // the caller is asleep on `finished_`
  std::atomic<bool> stopping_ = false;
  tCall call_ = nullptr;  // of the current job: written before `job_`, read after it
  void* work_ = nullptr;
  std::mutex mutex_;
  std::condition_variable started_;   // a new job (or the end) for sleeping workers
  std::condition_variable finished_;  // the last strip of a job is done
  std::vector<std::thread> workers_;
};

// How many strips a step of `rows` rows runs in: one per thread of `threads`
// (none: one), but at most one per MinRowsPerStrip rows, and at least one.
int32_t StepStripCount(const tStepThreads* threads, int32_t rows);

// The rows of strip `strip` of `strips` over `rows` rows: consecutive, in
// order, together covering 0..rows-1, sizes differing by at most one.
tRowStrip StepStripRows(int32_t strip, int32_t strips, int32_t rows);

// work(b) for b = 0..strips-1: on the pool when there is one and more than
// one strip, otherwise on the calling thread.
template <typename Work>
void RunStepStrips(tStepThreads* threads, int32_t strips, Work&& work) {
  if (threads == nullptr || strips <= 1) {
    for (int32_t strip = 0; strip < strips; ++strip) work(strip);
    return;
  }
  threads->ForEachStrip(strips, work);
}
