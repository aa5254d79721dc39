#include "StepThreads.h"

#include <algorithm>

tStepThreads::tStepThreads(int32_t count) {
  const int32_t workers = std::max(count, 1) - 1;
  workers_.reserve(static_cast<size_t>(workers));
  for (int32_t strip = 1; strip <= workers; ++strip)
    workers_.emplace_back([this, strip] { Serve(strip); });
}

tStepThreads::~tStepThreads() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  started_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void tStepThreads::Run(int32_t strips, tCall call, void* work) {
  strips = std::clamp(strips, 1, Count());
  if (strips > 1) {
    std::lock_guard lock(mutex_);
    ++job_;
    strips_ = strips;
    running_ = strips - 1;
    call_ = call;
    work_ = work;
  }
  if (strips > 1) started_.notify_all();
  call(work, 0);
  if (strips > 1) {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return running_ == 0; });
  }
}

void tStepThreads::Serve(int32_t strip) {
  uint64_t seen = 0;
  for (;;) {
    tCall call = nullptr;
    void* work = nullptr;
    {
      std::unique_lock lock(mutex_);
      started_.wait(lock, [&] { return stopping_ || (job_ != seen && strip < strips_); });
      if (stopping_) return;
      seen = job_;
      call = call_;
      work = work_;
    }
    call(work, strip);
    bool last = false;
    {
      std::lock_guard lock(mutex_);
      last = --running_ == 0;
    }
    if (last) finished_.notify_one();
  }
}

int32_t StepStripCount(const tStepThreads* threads, int32_t rows) {
  const int32_t threadCount = threads != nullptr ? threads->Count() : 1;
  return std::clamp(rows / MinRowsPerStrip, 1, threadCount);
}

tRowStrip StepStripRows(int32_t strip, int32_t strips, int32_t rows) {
  const auto at = [&](int32_t b) {
    return static_cast<int32_t>(static_cast<int64_t>(rows) * b / strips);
  };
  return {at(strip), at(strip + 1)};
}
