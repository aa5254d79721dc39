// The step's pool of threads: the fork-join itself, how the rows are split
// into strips, and the step on several threads against the step on one, bit
// for bit, in both modes.
//
// Races: ForEachStrip hands out and collects each job through the pool's
// atomics (StepThreads.cpp gives the memory order), so the caller's writes
// before a job happen before every strip and every strip's writes happen
// before the caller goes on. Inside a job the strips
// write disjoint memory: their own counters here; in the steps their own rows
// of the tank, their own rows of the faithful step's padded grid (copy) and
// their own a/t1/t2 rows (sweeps), while everything they share is only read
// during that job (TankStep.cpp and FaithfulStep.cpp say which rows and why).

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <future>
#include <memory>
#include <ostream>
#include <thread>
#include <vector>

#include "FaithfulScheme.h"
#include "StepThreads.h"
#include "UTarvoRippleTankProcedures.h"
#include "support/BusyScene.h"
#include "support/TankFixture.h"

// ---- The pool ----

namespace {

using namespace std::chrono_literals;

// Waits until `count` reaches `target`, at most 10 s (a broken pool fails the
// test instead of hanging it); true when it did.
bool AwaitCount(const std::atomic<int>& count, int target) {
  const auto until = std::chrono::steady_clock::now() + 10s;
  while (count.load() < target) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::yield();
  }
  return true;
}

// Runs a job of `strips` strips on `threads` whose strips each wait until all
// have begun, so that each runs on a thread of its own; returns who ran which.
std::vector<pthread_t> RunSideBySide(tStepThreads& threads, int strips) {
  std::vector<pthread_t> who(static_cast<size_t>(strips));
  std::atomic<int> begun = 0;
  threads.ForEachStrip(strips, [&](int32_t strip) {
    who[static_cast<size_t>(strip)] = pthread_self();
    ++begun;
    EXPECT_TRUE(AwaitCount(begun, strips)) << "strip " << strip << " waited in vain";
  });
  return who;
}

}  // namespace

TEST(StepThreads, RunsEveryStripOnceWithStripZeroOnTheCaller) {
  // More threads than strips too: the pool's spare workers take no part.
  for (const int count : {3, 8}) {
    tStepThreads threads(count);
    EXPECT_EQ(threads.Count(), count);
    std::vector<int> runs(3, 0);  // each strip writes only its own entry
    // Many jobs with changing strip counts: each job sees the previous one's
    // writes, and a strip beyond a job's count is not run by it.
    for (int job = 0; job < 300; ++job) {
      const int strips = 1 + job % 3;
      std::thread::id first;
      threads.ForEachStrip(strips, [&](int32_t strip) {
        ++runs[strip];
        if (strip == 0) first = std::this_thread::get_id();
      });
      ASSERT_EQ(first, std::this_thread::get_id()) << "job " << job;
    }
    EXPECT_EQ(runs, (std::vector<int>{300, 200, 100}));
  }
}

TEST(StepThreads, WorkersTakeStripsWhileTheCallerWorksItsOwn) {
  // Strip 0 cannot end before strips 1 and 2 have begun: two workers must
  // take them side by side.
  tStepThreads threads(3);
  for (int job = 0; job < 20; ++job) {
    const std::vector<pthread_t> who = RunSideBySide(threads, 3);
    EXPECT_TRUE(pthread_equal(who[0], pthread_self()));
    EXPECT_FALSE(pthread_equal(who[1], pthread_self()));
    EXPECT_FALSE(pthread_equal(who[2], pthread_self()));
    EXPECT_FALSE(pthread_equal(who[1], who[2]));
  }
}

namespace {

// A worker that the system does not run: SIGUSR1 holds the thread it hits in
// its handler until the test lets it go (read and write are safe there).
int frozenPipe[2] = {-1, -1};  // the handler reads a byte from [0] to go on
std::atomic<int> frozen = 0;

extern "C" void HoldThread(int) {
  ++frozen;
  char byte;
  while (read(frozenPipe[0], &byte, 1) < 0 && errno == EINTR) {
  }
  --frozen;
}

}  // namespace

TEST(StepThreads, NeverWaitsForAWorkerThatDoesNotRun) {
  // The old pool gave strip b to worker b and waited for it: on a processor
  // that other threads keep busy the join waited for as long as the system
  // did not run that worker. Here the workers are held (asleep, between two
  // jobs, holding nothing), and every job must still end, all on the caller.
  ASSERT_EQ(pipe(frozenPipe), 0);
  struct sigaction hold = {}, previous = {};
  hold.sa_handler = HoldThread;
  ASSERT_EQ(sigaction(SIGUSR1, &hold, &previous), 0);
  {
    tStepThreads threads(4);
    const std::vector<pthread_t> who = RunSideBySide(threads, 4);  // the three workers
    std::this_thread::sleep_for(20ms);  // until they sleep (they watch for 50 us)
    for (int worker = 1; worker < 4; ++worker) ASSERT_EQ(pthread_kill(who[worker], SIGUSR1), 0);
    ASSERT_TRUE(AwaitCount(frozen, 3));

    std::atomic<int> onCaller = 0, elsewhere = 0;
    auto jobs = std::async(std::launch::async, [&] {
      const pthread_t caller = pthread_self();
      for (int job = 0; job < 200; ++job)
        threads.ForEachStrip(
            4, [&](int32_t) { ++(pthread_equal(pthread_self(), caller) ? onCaller : elsewhere); });
    });
    const bool ended = jobs.wait_for(10s) == std::future_status::ready;
    const char letGo[3] = {};
    ASSERT_EQ(write(frozenPipe[1], letGo, 3), 3);  // before any assertion can leave
    jobs.wait();
    EXPECT_TRUE(ended) << "the jobs waited for the held workers";
    EXPECT_EQ(onCaller, 800);
    EXPECT_EQ(elsewhere, 0);
    // Let go, the workers take part again.
    const std::vector<pthread_t> after = RunSideBySide(threads, 4);
    EXPECT_FALSE(pthread_equal(after[3], pthread_self()));
  }
  sigaction(SIGUSR1, &previous, nullptr);
  close(frozenPipe[0]);
  close(frozenPipe[1]);
}

TEST(StepThreads, WakesSleepingWorkersAndWaitsForSlowStrips) {
  // Pauses longer than the pool's spinning: the workers fall asleep between
  // jobs, and the caller falls asleep waiting for a slow strip.
  tStepThreads threads(2);
  std::vector<int> runs(2, 0);
  for (int job = 0; job < 5; ++job) {
    std::this_thread::sleep_for(2ms);
    threads.ForEachStrip(2, [&](int32_t strip) {
      if (strip == 1) std::this_thread::sleep_for(2ms);
      ++runs[strip];
    });
    ASSERT_EQ(runs, (std::vector<int>{job + 1, job + 1}));
  }
}

TEST(StepThreads, ClampsCountsAndStripsToWhatItHas) {
  tStepThreads none(0);  // counts as 1: everything on the caller
  EXPECT_EQ(none.Count(), 1);
  std::atomic<int> runs = 0;
  none.ForEachStrip(4, [&](int32_t strip) {
    EXPECT_EQ(strip, 0);
    ++runs;
  });
  tStepThreads two(2);
  two.ForEachStrip(5, [&](int32_t) { ++runs; });  // two strips
  two.ForEachStrip(0, [&](int32_t) { ++runs; });  // one strip
  EXPECT_EQ(runs, 4);
}

struct tStripCase {
  int32_t threads;  // 0: no pool
  int32_t rows;
  int32_t strips;
};

void PrintTo(const tStripCase& c, std::ostream* os) {
  *os << c.threads << " threads, " << c.rows << " rows";
}

class StepStrips : public ::testing::TestWithParam<tStripCase> {};

TEST_P(StepStrips, CoverTheRowsInOrderWithNearlyEqualSizes) {
  const tStripCase c = GetParam();
  std::unique_ptr<tStepThreads> threads;
  if (c.threads > 0) threads = std::make_unique<tStepThreads>(c.threads);
  const int32_t strips = StepStripCount(threads.get(), c.rows);
  ASSERT_EQ(strips, c.strips);
  int32_t next = 0, smallest = c.rows, largest = 0;
  for (int32_t strip = 0; strip < strips; ++strip) {
    const tRowStrip rows = StepStripRows(strip, strips, c.rows);
    ASSERT_EQ(rows.first, next) << "strip " << strip;
    smallest = std::min(smallest, rows.end - rows.first);
    largest = std::max(largest, rows.end - rows.first);
    next = rows.end;
  }
  EXPECT_EQ(next, c.rows);
  EXPECT_LE(largest - smallest, 1);
  if (strips > 1) {
    EXPECT_GE(smallest, MinRowsPerStrip);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StepStrips,
                         ::testing::Values(tStripCase{0, 500, 1}, tStripCase{1, 500, 1},
                                           tStripCase{2, 500, 2}, tStripCase{3, 500, 3},
                                           tStripCase{3, 100, 1}, tStripCase{3, 128, 2},
                                           tStripCase{2, 127, 1}, tStripCase{2, 7, 1},
                                           tStripCase{3, 1, 1}, tStripCase{8, 137, 2},
                                           tStripCase{8, 300, 4}, tStripCase{64, 500, 7}));

// ---- The step on several threads ----

namespace {

struct tThreadCase {
  int32_t size;
  int32_t threads;
  tPhysicsMode mode;
  bool swallowing = false;  // a swallowing wall across the strips too
};

void PrintTo(const tThreadCase& c, std::ostream* os) {
  *os << "N " << c.size << ", " << c.threads << " threads, "
      << (c.mode == tPhysicsMode::Classic ? "classic" : "faithful")
      << (c.swallowing ? ", swallowing wall" : "");
}

struct tRun {
  std::unique_ptr<tRippleTank> tank;
  tObjectTable objects;
  tManualClock clock{1000000};
  tRandomGenerator random{42};
};

// The busy scene (every exciter, a slit wall across the middle row, a slow
// region, the damping band) with a fast region that takes the faithful step to
// two substeps, and water moving in every cell from the start, so that every
// strip edge carries waves in the first step.
tRun BusyRun(const tThreadCase& c) {
  tRun run;
  run.tank = MakeTank(c.size);
  run.tank->PhysicsMode = c.mode;
  MakeBusyScene(*run.tank, run.objects);
  if (c.swallowing) AddSwallowingWall(*run.tank);
  const int n = c.size;
  for (int x = n / 10; x <= n * 3 / 10; ++x)
    for (int y = n * 6 / 10; y <= n * 8 / 10; ++y) run.tank->SpeedMap[x][y] = 12.0f;
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y)
      run.tank->Height[x][y] = static_cast<float>(((x * 37 + y * 91) % 23) - 11) * 100.0f;
  return run;
}

// A step and the surface a frame builds after it.
void Step(tRun& run, tStepThreads* threads) {
  run.clock.Advance(26);
  StepTank(*run.tank, run.objects, {run.clock, run.random}, threads);
  UpdateSurfaceIfStale(*run.tank);
}

}  // namespace

class StepOnThreads : public ::testing::TestWithParam<tThreadCase> {};

TEST_P(StepOnThreads, GivesTheBitsOfOneThreadEveryStep) {
  const tThreadCase c = GetParam();
  tRun one = BusyRun(c), many = BusyRun(c);
  // From 100 cells on the fast region takes more than one substep (9 at 500).
  if (c.mode == tPhysicsMode::Faithful && c.size >= 100) {
    ASSERT_GE(FaithfulSubsteps(*one.tank), 2);
  }
  tStepThreads threads(c.threads);
  for (int i = 0; i < 12; ++i) {
    Step(one, nullptr);
    Step(many, &threads);
    ASSERT_TRUE(SameBits(one.tank->Velocity, many.tank->Velocity)) << "step " << i;
    ASSERT_TRUE(SameBits(one.tank->Height, many.tank->Height)) << "step " << i;
    ASSERT_TRUE(SameBits(one.tank->Vertices, many.tank->Vertices)) << "step " << i;
  }
  // The field part alone (no exciters, no surface) goes the same way too.
  StepField(*one.tank);
  StepField(*many.tank, &threads);
  EXPECT_TRUE(SameBits(one.tank->Velocity, many.tank->Velocity));
  EXPECT_TRUE(SameBits(one.tank->Height, many.tank->Height));
}

INSTANTIATE_TEST_SUITE_P(Cases, StepOnThreads, ::testing::ValuesIn([] {
                           std::vector<tThreadCase> cases;
                           for (tPhysicsMode mode : {tPhysicsMode::Classic, tPhysicsMode::Faithful})
                             for (int32_t size : {1, 7, 100, 137, 200, 500})
                               for (int32_t threads : {1, 2, 3})
                                 cases.push_back({size, threads, mode});
                           for (tPhysicsMode mode : {tPhysicsMode::Classic, tPhysicsMode::Faithful})
                             for (int32_t size : {7, 100, 200})
                               for (int32_t threads : {2, 3})
                                 cases.push_back({size, threads, mode, true});
                           return cases;
                         }()));

TEST(StepOnThreads, ChangingThePoolBetweenStepsChangesNothing) {
  // The faithful step lays its rows out again for more strips; whatever the
  // last step left in them must not reach the next.
  for (tPhysicsMode mode : {tPhysicsMode::Classic, tPhysicsMode::Faithful}) {
    const tThreadCase c{150, 3, mode};
    tRun alone = BusyRun(c), changing = BusyRun(c);
    tStepThreads two(2), three(3);
    tStepThreads* pools[] = {&two, nullptr, &three, &two, &three, nullptr};
    for (tStepThreads* pool : pools) {
      Step(alone, nullptr);
      Step(changing, pool);
    }
    EXPECT_TRUE(SameBits(alone.tank->Velocity, changing.tank->Velocity));
    EXPECT_TRUE(SameBits(alone.tank->Height, changing.tank->Height));
    EXPECT_TRUE(SameBits(alone.tank->Vertices, changing.tank->Vertices));
  }
}
