#pragma once
// A film encoded on a thread of its own, so that whoever makes the frames
// (the window's pump, the headless tool's renderer) keeps its pace while the
// encoder keeps up. Frames wait in a queue of QueueLength pictures; a frame
// is never dropped: when the queue is full, AddFrame waits for a place.
// QImage copies share their pixels, so queueing a picture copies nothing.
// Implemented in FilmRecorder.cpp.

#include <QImage>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "FilmWriter.h"

class tFilmRecorder {
 public:
  // Eight frames of 1280 x 800 are 32 MiB: enough to ride out a slow
  // frame of the encoder, small enough to stay near real time.
  static constexpr size_t QueueLength = 8;

  // Opens the film (tFilmWriter: errors are thrown here, at once) and
  // starts the encoding thread.
  tFilmRecorder(const std::string& path, const tFilmOptions& options);
  // Stops the thread; a film not finished is discarded.
  ~tFilmRecorder();
  tFilmRecorder(const tFilmRecorder&) = delete;
  tFilmRecorder& operator=(const tFilmRecorder&) = delete;

  // Queues the next frame; waits while the queue is full. Throws the
  // encoder's tFilmError when it failed earlier: the film is then discarded
  // and every later call throws the same.
  void AddFrame(const QImage& picture, tRowOrder order = tRowOrder::TopFirst);
  // Waits until every queued frame is encoded, then completes the file (for
  // a GIF, its second pass). Throws tFilmError; the film is then discarded.
  void Finish();

  const tFilmWriter& Writer() const { return *writer_; }
  size_t FramesAdded() const { return added_; }
  // How often AddFrame had to wait for a place in the queue.
  size_t Waits() const { return waits_; }

 private:
  void Work();
  void ThrowIfFailed();  // with the lock held

  std::unique_ptr<tFilmWriter> writer_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::pair<QImage, tRowOrder>> queue_;
  bool busy_ = false;  // the thread encodes a frame taken from the queue
  bool stopping_ = false;
  std::string error_;  // the first failure's message
  size_t added_ = 0, waits_ = 0;
  std::thread thread_;
};
