// SPDX-FileCopyrightText: 2027 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Makes a value exist in memory, so that the operation giving it runs before the floating-point
// flags are read, even where its result is otherwise unused; the compiler may neither fold nor
// drop it.

template <typename Value>
void keep(Value v) {
  asm volatile("" : : "g"(&v) : "memory");
}
