#pragma once
// A small pool of threads for the time step, owned by whoever steps a tank
// (the window's pump, the headless tool, a test): the step splits the grid
// into strips of rows and works them side by side. No pool is shared between
// owners and none is global. ("Strips", so as not to be confused with the
// damping band at the tank's border.) Implemented in StepThreads.cpp.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

// Fewer rows than this per strip cost more in handing out and joining than
// they save; smaller grids run in fewer strips (down to one).
inline constexpr int32_t MinRowsPerStrip = 32;

// Rows first..end-1 of a grid.
struct tRowStrip {
  int32_t first, end;
};

// `count` threads in all: the calling thread and count - 1 workers, which
// start here, sleep between jobs and are joined by the destructor. A count
// below 1 counts as 1 (no workers: every strip runs on the caller).
//
// ForEachStrip is a fork-join: work(b) for b = 0..strips-1, strip 0 on the
// calling thread and strip b on worker b. It returns when every strip has
// finished. The mutex orders memory both ways: whatever the caller wrote
// before ForEachStrip is visible to every strip, and whatever a strip wrote is
// visible to the caller afterwards. Strips run concurrently, so the caller
// must give each strip memory that no other strip writes (the steps do: see
// TankStep.cpp and FaithfulStep.cpp). One ForEachStrip at a time per pool;
// `work` must not throw.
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

  void Run(int32_t strips, tCall call, void* work);
  void Serve(int32_t strip);  // the loop of worker `strip`

  std::mutex mutex_;
  std::condition_variable started_;   // a new job (or the end) for the workers
  std::condition_variable finished_;  // the last worker of a job is done
  uint64_t job_ = 0;                  // counts the jobs handed out
  int32_t strips_ = 0;                // of the current job
  int32_t running_ = 0;               // workers still working on the current job
  tCall call_ = nullptr;
  void* work_ = nullptr;
  bool stopping_ = false;
  std::vector<std::thread> workers_;  // worker i - 1 works strip i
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
