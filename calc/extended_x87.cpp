// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <charconv>
#include <stdexcept>
#include <string>

#include "calc/extended.h"

namespace calc {

// Converts between decimal text and the 80-bit `long double` with the standard library's charconv
// functions, which ignore the C locale. Text is parsed into a wrapped value and must be a number
// from its first character to its last; a value is printed in scientific notation and taken apart
// into its digits and a decimal exponent.
Extended Extended::fromDecimal(std::string_view decimal) {
  long double value = 0.0L;
  const auto [end, error] = std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
  if (error != std::errc() || end != decimal.data() + decimal.size()) {
    throw std::invalid_argument("not a decimal number: " + std::string(decimal));
  }
  return wrap(value);
}

DecimalDigits decimalDigits(Extended magnitude, int count) {
  // "d.ddd…e±dddd": count − 1 digits after the point give count significant digits.
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude.value(),
                                    std::chars_format::scientific, count - 1);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  const std::size_t e = text.find('e');
  DecimalDigits expansion;
  expansion.digits += text[0];
  if (count > 1) {
    expansion.digits += text.substr(2, e - 2);
  }
  int power = 0;
  // from_chars accepts a minus sign but no plus, so a '+' after the 'e' is stepped over.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), power);
  // Counted with the point before the first digit: 1500 with a count of 2 prints as "1.5e+03" and
  // gives digits "15" and exponent 4, that is 0.15 · 10⁴.
  expansion.exponent = power + 1;
  return expansion;
}

}  // namespace calc
