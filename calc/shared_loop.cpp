// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/shared_loop.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "calc/extended.h"

namespace calc {

namespace {

using Work = std::function<void(std::size_t, std::size_t)>;

// A loop shared out in chunks.
class SharedLoop {
 public:
  SharedLoop(std::size_t count, std::size_t chunk, const Work& work)
      : count_(count), chunk_(chunk), work_(work) {}

  // Takes the next chunk while any is left.
  void takeChunks() {
    for (;;) {
      const std::size_t begin = next_.fetch_add(chunk_, std::memory_order_relaxed);
      if (begin >= count_) {
        return;
      }
      work_(begin, std::min(begin + chunk_, count_));
    }
  }

 private:
  std::size_t count_;
  std::size_t chunk_;
  const Work& work_;
  std::atomic<std::size_t> next_{0};
};

}  // namespace

// One thread that joins the loops handed to it. A loop is posted; the helper claims it when it
// wakes, unless the caller, done with every chunk first, has taken the post back.
class LoopHelper::Thread {
 public:
  // Throws std::system_error where `start` cannot start the thread.
  explicit Thread(const ThreadStarter& start) : thread_(start([this] { serve(); })) {}

  ~Thread() {
    {
      const std::lock_guard lock(mutex_);
      state_ = State::kStop;
    }
    wake_.notify_one();
    thread_.join();
  }

  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  unsigned share(SharedLoop& loop) {
    {
      const std::lock_guard lock(mutex_);
      loop_ = &loop;
      state_ = State::kPosted;
    }
    wake_.notify_one();
    loop.takeChunks();
    std::unique_lock lock(mutex_);
    if (state_ == State::kPosted) {
      state_ = State::kIdle;  // the helper never joined
      return 0;
    }
    done_.wait(lock, [this] { return state_ == State::kDone; });
    state_ = State::kIdle;
    return faults_;
  }

 private:
  enum class State { kIdle, kPosted, kRunning, kDone, kStop };

  void serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return state_ == State::kPosted || state_ == State::kStop; });
      if (state_ == State::kStop) {
        return;
      }
      state_ = State::kRunning;
      lock.unlock();
      clearFaultFlags();
      loop_->takeChunks();
      const unsigned faults = raisedFaultFlags();
      lock.lock();
      faults_ = faults;
      state_ = State::kDone;
      done_.notify_one();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;  // a loop is posted, or the helper is to stop
  std::condition_variable done_;  // the helper is done with its part
  State state_ = State::kIdle;
  SharedLoop* loop_ = nullptr;  // the loop posted last
  unsigned faults_ = 0;         // raised in the helper's part of it
  std::thread thread_;          // last: it starts once everything above is set
};

std::thread startThread(std::function<void()> body) { return std::thread(std::move(body)); }

LoopHelper::LoopHelper(ThreadStarter start) : start_(std::move(start)) {}

LoopHelper::~LoopHelper() = default;

unsigned LoopHelper::shareOut(std::size_t count, std::size_t chunk, const Work& work) {
  SharedLoop loop(count, chunk, work);
  const std::lock_guard lock(oneLoopAtATime_);
  if (!startTried_) {
    startTried_ = true;
    if (std::thread::hardware_concurrency() >= 2) {
      try {
        thread_ = std::make_unique<Thread>(start_);
      } catch (const std::system_error&) {
        thread_.reset();  // this thread takes every chunk, now and later
      }
    }
  }
  if (!thread_) {
    loop.takeChunks();
    return 0;
  }
  return thread_->share(loop);
}

}  // namespace calc
