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
#include <system_error>
#include <thread>
#include <vector>

#include "calc/extended.h"
#include "test_support/keep_value.h"

namespace {

using calc::Extended;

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
  calc::LoopHelper helper;
  for (const Case& c : cases) {
    for (int round = 0; round < 20; ++round) {
      std::vector<int> visits(c.count, 0);
      std::atomic<bool> wrongChunk{false};
      helper.shareOut(c.count, c.chunk, [&](std::size_t begin, std::size_t end) {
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
  calc::LoopHelper helper;
  const auto run = [&helper](std::vector<int>& visits) {
    for (int round = 0; round < 50; ++round) {
      helper.shareOut(kCount, 100, [&visits](std::size_t begin, std::size_t end) {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        for (std::size_t i = begin; i < end; ++i) {
          ++visits[i];
        }
      });
    }
  };
  std::vector<int> first(kCount, 0);
  std::vector<int> second(kCount, 0);
  std::thread other;
  try {
    other = std::thread([&] { run(second); });
  } catch (const std::system_error&) {
    GTEST_SKIP() << "this target starts no threads (WebAssembly without shared memory)";
  }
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
  calc::LoopHelper helper;
  for (std::size_t faulty = 0; faulty <= kChunks; ++faulty) {
    calc::clearFaultFlags();
    const unsigned returned = helper.shareOut(kChunks, 1, [&](std::size_t begin, std::size_t) {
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

// Where no thread can be started, the calling thread takes every chunk, now and in later
// loops, and the starter is not asked again.
TEST(SharedLoop, WithoutAThreadTheCallerTakesEveryChunk) {
  int startsAsked = 0;
  calc::LoopHelper helper([&startsAsked](std::function<void()>) -> std::thread {
    ++startsAsked;
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
  });
  const std::thread::id caller = std::this_thread::get_id();
  for (int round = 0; round < 3; ++round) {
    std::vector<int> visits(100, 0);
    bool elsewhere = false;
    calc::clearFaultFlags();
    const unsigned returned = helper.shareOut(100, 7, [&](std::size_t begin, std::size_t end) {
      elsewhere = elsewhere || std::this_thread::get_id() != caller;
      for (std::size_t i = begin; i < end; ++i) {
        ++visits[i];
      }
      keep(Extended{1} / Extended{begin == 49 ? 0 : 2});
    });
    EXPECT_FALSE(elsewhere) << "round " << round;
    EXPECT_EQ(visits, std::vector<int>(100, 1)) << "round " << round;
    EXPECT_EQ(calc::raisedFaultFlags() | returned, calc::kDivisionByZeroFault);
  }
  EXPECT_LE(startsAsked, 1);
}

// A helper that was started stops with its owner: the owner's destruction joins it, so no
// thread outlives the loops it served.
TEST(SharedLoop, TheHelperStopsWithItsOwner) {
  std::atomic<int> running{0};
  {
    calc::LoopHelper helper([&running](std::function<void()> body) {
      return std::thread([&running, body = std::move(body)] {
        ++running;
        body();
        --running;
      });
    });
    helper.shareOut(64, 1, [](std::size_t, std::size_t) {
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    });
  }
  EXPECT_EQ(running.load(), 0);
}

}  // namespace
