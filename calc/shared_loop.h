// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Work shared out over the machine's two cores: a helper thread, started on first use and kept
// waiting, takes chunks of a loop while the calling thread takes the others.

#include <cstddef>
#include <functional>

namespace calc {

// Runs work(begin, end) over consecutive chunks of `chunk` indices (the last may be shorter)
// that cover 0..count − 1 once each: this thread and, where the machine has a second core, a
// helper thread take the next chunk whenever they are free, so that neither waits for the
// other to start. Returns once every chunk is done. Loops from several threads take turns. The
// chunks must not touch the same data, and `work` must not throw. Returns the FaultFlag bits raised
// on the helper thread (floating-point flags are per thread); those raised here stay raised as
// usual.
unsigned shareOut(std::size_t count, std::size_t chunk,
                  const std::function<void(std::size_t begin, std::size_t end)>& work);

}  // namespace calc
