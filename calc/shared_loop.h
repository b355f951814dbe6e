// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Work shared out over the machine's two cores: a helper thread, started on first use and kept
// waiting, takes chunks of a loop while the calling thread takes the others. Where no thread
// can be started (a process limit, a sandbox, a target without threads), the calling thread
// takes every chunk itself.

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace calc {

// Starts a thread that runs `body`; throws std::system_error where none can be started.
using ThreadStarter = std::function<std::thread(std::function<void()> body)>;

// The starter used unless another is given: a plain std::thread.
std::thread startThread(std::function<void()> body);

class LoopHelper {
 public:
  explicit LoopHelper(ThreadStarter start = startThread);
  // Stops the helper thread, if one was started, and waits for it.
  ~LoopHelper();

  // A copy has a helper of its own, with the same starter, started when it first shares a
  // loop; assignment keeps each side's helper. So a state that holds one copies as a value.
  LoopHelper(const LoopHelper& other) : LoopHelper(other.start_) {}
  LoopHelper& operator=(const LoopHelper&) { return *this; }

  // Runs work(begin, end) over consecutive chunks of `chunk` indices (the last may be shorter)
  // that cover 0..count − 1 once each: this thread and, where the machine has a second core
  // and a thread can be started, the helper take the next chunk whenever they are free, so
  // that neither waits for the other to start. Returns once every chunk is done. Loops from
  // several threads take turns. The chunks must not touch the same data, and `work` must not
  // throw. Returns the FaultFlag bits raised on the helper thread (floating-point flags are
  // per thread); those raised here stay raised as usual.
  unsigned shareOut(std::size_t count, std::size_t chunk,
                    const std::function<void(std::size_t begin, std::size_t end)>& work);

 private:
  class Thread;

  ThreadStarter start_;
  std::mutex oneLoopAtATime_;  // the helper joins one loop at a time
  bool startTried_ = false;    // a start was tried; never again after it failed
  std::unique_ptr<Thread> thread_;
};

}  // namespace calc
