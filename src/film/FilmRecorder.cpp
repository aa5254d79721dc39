/*
 * Hands pictures from the caller to one encoding thread through a bounded queue. One mutex guards
 * the queue and flags, and one condition variable serves both sides, hence notify_all. A failure
 * in the thread is kept as text and thrown from the caller's next call.
 */
#include "FilmRecorder.h"

// thread_ is declared last, so Work() starts with all other members built.
tFilmRecorder::tFilmRecorder(const std::string& path, const tFilmOptions& options)
    : writer_(std::make_unique<tFilmWriter>(path, options)), thread_([this] { Work(); }) {}

tFilmRecorder::~tFilmRecorder() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Waiting frames are dropped; one already being encoded is completed before the join returns.
    queue_.clear();
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void tFilmRecorder::ThrowIfFailed() {
  if (!error_.empty()) throw tFilmError(error_);
}

void tFilmRecorder::AddFrame(const QImage& picture, tRowOrder order) {
  std::unique_lock lock(mutex_);
  ThrowIfFailed();
  if (queue_.size() >= QueueLength) {
    ++waits_;
    changed_.wait(lock, [this] { return queue_.size() < QueueLength || !error_.empty(); });
    ThrowIfFailed();
  }
  queue_.emplace_back(picture, order);
  ++added_;
  lock.unlock();
  changed_.notify_all();
}

void tFilmRecorder::Finish() {
  {
    std::unique_lock lock(mutex_);
    // busy_ covers the frame that has left the queue but is still being encoded.
    changed_.wait(lock, [this] { return (queue_.empty() && !busy_) || !error_.empty(); });
    ThrowIfFailed();
    stopping_ = true;
  }
  changed_.notify_all();
  // After the join no other thread touches the writer, so it can be finished here without the
  // lock.
  thread_.join();
  try {
    writer_->Finish();
  } catch (const tFilmError& error) {
    error_ = error.what();
    throw;
  }
}

void tFilmRecorder::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !queue_.empty() || stopping_; });
    if (queue_.empty()) return;  // stopping, nothing left
    auto [picture, order] = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    changed_.notify_all();  // a place is free
    std::string failure;
    try {
      writer_->AddFrame(picture, order);
    } catch (const tFilmError& error) {
      failure = error.what();
    } catch (const std::bad_alloc&) {
      failure = FilmText(VELMORA_TEXT("Film", "Nicht genug Arbeitsspeicher für den Film."));
    }
    // Releases the pixels now, not while waiting for the next frame.
    picture = QImage();
    lock.lock();
    busy_ = false;
    if (!failure.empty()) {
      error_ = failure;
      queue_.clear();
    }
    changed_.notify_all();
    if (!error_.empty()) return;
  }
}
