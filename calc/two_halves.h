// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Work split over the machine's two cores: a helper thread, started on first use and kept
// waiting, takes one half while the calling thread does the other.

#include <functional>

namespace calc {

// Runs `first` on this thread and, at the same time, `second` on the helper thread (one after
// the other here where the machine has a single core), and returns once both are done. The
// two must not touch the same data, nor throw. Returns the FaultFlag bits `second` raised
// (floating-point flags are per thread); those of `first` stay raised here as usual.
unsigned runInTwoHalves(const std::function<void()>& first, const std::function<void()>& second);

}  // namespace calc
