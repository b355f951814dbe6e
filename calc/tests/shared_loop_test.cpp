// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// A loop shared out over two threads: every index is worked on exactly once, in chunks, and
// the faults raised on either thread reach the caller.

#include "calc/shared_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "calc/extended.h"

namespace {

using calc::Extended;

// Keeps the compiler from folding or dropping a computation whose flags matter.
void keep(Extended v) { asm volatile("" : : "g"(&v) : "memory"); }

TEST(SharedLoop, EveryIndexIsWorkedOnOnceInWholeChunks) {
  struct Case {
    std::string why;
    std::size_t count;
    std::size_t chunk;
  };
  const std::vector<Case> cases{{"chunks that divide the count", 2500, 125},
                                {"a shorter last chunk", 1000, 300},
                                {"one chunk", 7, 100},
                                {"nothing to do", 0, 10}};
  for (const Case& c : cases) {
    for (int round = 0; round < 20; ++round) {
      std::vector<int> visits(c.count, 0);
      std::atomic<bool> wrongChunk{false};
      calc::shareOut(c.count, c.chunk, [&](std::size_t begin, std::size_t end) {
        if (begin % c.chunk != 0 || end != std::min(begin + c.chunk, c.count)) {
          wrongChunk = true;
        }
        for (std::size_t i = begin; i < end; ++i) {
          ++visits[i];
        }
      });
      ASSERT_FALSE(wrongChunk) << c.why;
      ASSERT_EQ(visits, std::vector<int>(c.count, 1)) << c.why << ", round " << round;
    }
  }
}

// The chunks take long enough for the two threads' loops to overlap.
TEST(SharedLoop, LoopsFromTwoThreadsTakeTurns) {
  constexpr std::size_t kCount = 1000;
  const auto run = [](std::vector<int>& visits) {
    for (int round = 0; round < 50; ++round) {
      calc::shareOut(kCount, 100, [&visits](std::size_t begin, std::size_t end) {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        for (std::size_t i = begin; i < end; ++i) {
          ++visits[i];
        }
      });
    }
  };
  std::vector<int> first(kCount, 0);
  std::vector<int> second(kCount, 0);
  std::thread other([&] { run(second); });
  run(first);
  other.join();
  EXPECT_EQ(first, std::vector<int>(kCount, 50));
  EXPECT_EQ(second, std::vector<int>(kCount, 50));
}

// A fault raised in any chunk, on whichever thread takes it, is reported: here, or returned.
// The chunks take long enough for the helper to join (where there is a second core).
TEST(SharedLoop, AFaultInAnyChunkReachesTheCaller) {
  constexpr std::size_t kChunks = 16;
  std::atomic<bool> helperJoined{false};
  const std::thread::id caller = std::this_thread::get_id();
  for (std::size_t faulty = 0; faulty <= kChunks; ++faulty) {
    calc::clearFaultFlags();
    const unsigned returned = calc::shareOut(kChunks, 1, [&](std::size_t begin, std::size_t) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      helperJoined = helperJoined || std::this_thread::get_id() != caller;
      keep(Extended{1} / Extended{begin == faulty ? 0 : 2});
    });
    const unsigned expected = faulty < kChunks ? calc::kDivisionByZeroFault : 0u;
    EXPECT_EQ(calc::raisedFaultFlags() | returned, expected) << "fault in chunk " << faulty;
  }
  if (std::thread::hardware_concurrency() >= 2) {
    EXPECT_TRUE(helperJoined) << "every chunk ran on the calling thread";
  }
}

}  // namespace
