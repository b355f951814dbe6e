// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/two_halves.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "calc/extended.h"

namespace calc {

namespace {

// One thread that runs the tasks handed to it, one at a time, each with its own fault flags.
class HelperThread {
 public:
  HelperThread() : thread_([this] { serve(); }) {}

  ~HelperThread() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  HelperThread(const HelperThread&) = delete;
  HelperThread& operator=(const HelperThread&) = delete;

  unsigned runBeside(const std::function<void()>& here, const std::function<void()>& there) {
    {
      const std::lock_guard lock(mutex_);
      task_ = &there;
      done_ = false;
    }
    wake_.notify_one();
    here();
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return done_; });
    return faults_;
  }

 private:
  void serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || task_ != nullptr; });
      if (stopping_) {
        return;
      }
      const std::function<void()>* task = std::exchange(task_, nullptr);
      lock.unlock();
      clearFaultFlags();
      (*task)();
      const unsigned faults = raisedFaultFlags();
      lock.lock();
      faults_ = faults;
      done_ = true;
      finished_.notify_one();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;      // a task or the stop is there
  std::condition_variable finished_;  // the task is done
  const std::function<void()>* task_ = nullptr;
  bool done_ = false;
  bool stopping_ = false;
  unsigned faults_ = 0;
  std::thread thread_;  // last: it starts once everything above is set
};

}  // namespace

unsigned runInTwoHalves(const std::function<void()>& first, const std::function<void()>& second) {
  static const bool singleCore = std::thread::hardware_concurrency() < 2;
  if (singleCore) {
    first();
    second();
    return 0;
  }
  static HelperThread helper;
  return helper.runBeside(first, second);
}

}  // namespace calc
