// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The portable back-end's decimal conversions, exact on unbounded integers: a decimal text to
// the nearest Extended, and an Extended to its decimal digits, each rounded once.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/extended.h"
#include "calc/soft_core.h"

namespace calc {

namespace {

using soft::Wide;

constexpr std::uint32_t kChunk = 1000000000;  // 10⁹, nine decimal digits
constexpr int kChunkDigits = 9;
// Beyond these decimal exponents every value over- or underflows the extended range.
constexpr long kLargestDecimalExponent = 5000;
constexpr long kSmallestDecimalExponent = -5000;
constexpr int kQuotientBits = 130;  // of a decimal fraction's quotient: more than enough to round

// A non-negative integer of any size, 32 bits a limb, least significant first, no zero limb on
// top.
class Unbounded {
 public:
  Unbounded() = default;
  explicit Unbounded(std::uint64_t v) {
    for (; v != 0; v >>= 32) {
      limbs_.push_back(static_cast<std::uint32_t>(v));
    }
  }

  bool isZero() const { return limbs_.empty(); }

  std::int64_t bitLength() const {
    if (limbs_.empty()) {
      return 0;
    }
    return static_cast<std::int64_t>(limbs_.size() - 1) * 32 +
           (32 - std::countl_zero(limbs_.back()));
  }

  bool bit(std::int64_t i) const {
    const auto limb = static_cast<std::size_t>(i / 32);
    return limb < limbs_.size() && ((limbs_[limb] >> (i % 32)) & 1) != 0;
  }

  // this · factor + addend
  void multiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
    trim();
  }

  // this · base^exponent, several factors of the base at a time.
  void multiplyByPower(std::uint32_t base, long exponent) {
    std::uint32_t power = 1;
    int factors = 0;
    while (power <= UINT32_MAX / base) {
      power *= base;
      ++factors;
    }
    for (; exponent >= factors; exponent -= factors) {
      multiplyAdd(power, 0);
    }
    for (; exponent > 0; --exponent) {
      multiplyAdd(base, 0);
    }
  }

  // Divides by `divisor`, returning the remainder.
  std::uint32_t divide(std::uint32_t divisor) {
    std::uint64_t rest = 0;
    for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
      const std::uint64_t part = (rest << 32) | *limb;
      *limb = static_cast<std::uint32_t>(part / divisor);
      rest = part % divisor;
    }
    trim();
    return static_cast<std::uint32_t>(rest);
  }

  Unbounded shiftedLeft(std::int64_t bits) const {
    Unbounded shifted;
    if (isZero()) {
      return shifted;
    }
    const auto whole = static_cast<std::size_t>(bits / 32);
    const int part = static_cast<int>(bits % 32);
    shifted.limbs_.assign(whole, 0);
    std::uint32_t carry = 0;
    for (const std::uint32_t limb : limbs_) {
      shifted.limbs_.push_back(part == 0 ? limb : (limb << part) | carry);
      carry = part == 0 ? 0 : limb >> (32 - part);
    }
    shifted.limbs_.push_back(carry);
    shifted.trim();
    return shifted;
  }

  friend bool operator<(const Unbounded& a, const Unbounded& b) {
    if (a.limbs_.size() != b.limbs_.size()) {
      return a.limbs_.size() < b.limbs_.size();
    }
    return std::lexicographical_compare(a.limbs_.rbegin(), a.limbs_.rend(), b.limbs_.rbegin(),
                                        b.limbs_.rend());
  }

  // this − smaller
  void subtract(const Unbounded& smaller) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      const std::int64_t difference =
          std::int64_t{limbs_[i]} - borrow - (i < smaller.limbs_.size() ? smaller.limbs_[i] : 0);
      limbs_[i] = static_cast<std::uint32_t>(difference);
      borrow = difference < 0 ? 1 : 0;
    }
    trim();
  }

  // The top bits from bit `from` down as a wide integer (from − 127 … from), and whether any
  // bit below them is set.
  Wide bitsFrom(std::int64_t from, bool& sticky) const {
    Wide top = 0;
    for (std::int64_t i = from; i > from - 128 && i >= 0; --i) {
      top = (top << 1) | (bit(i) ? 1 : 0);
    }
    sticky = false;
    for (std::int64_t i = from - 128; i >= 0 && !sticky; --i) {
      sticky = bit(i);
    }
    return top;
  }

  // The decimal digits, most significant first; "0" for zero.
  std::string decimal() const {
    Unbounded rest = *this;
    std::vector<std::uint32_t> chunks;
    while (!rest.isZero()) {
      chunks.push_back(rest.divide(kChunk));
    }
    if (chunks.empty()) {
      return "0";
    }
    std::string text = std::to_string(chunks.back());
    for (auto chunk = chunks.rbegin() + 1; chunk != chunks.rend(); ++chunk) {
      const std::string part = std::to_string(*chunk);
      text.append(static_cast<std::size_t>(kChunkDigits) - part.size(), '0');
      text += part;
    }
    return text;
  }

 private:
  void trim() {
    while (!limbs_.empty() && limbs_.back() == 0) {
      limbs_.pop_back();
    }
  }

  std::vector<std::uint32_t> limbs_;
};

// integer · 2^exp2 rounded to an Extended.
Extended roundUnbounded(bool negative, const Unbounded& integer, std::int64_t exp2, bool sticky) {
  const std::int64_t top = integer.bitLength() - 1;
  bool below = false;
  const Wide bits = integer.bitsFrom(top, below);
  const std::int64_t dropped = std::max<std::int64_t>(top - 127, 0);
  return soft::roundToExtended(negative, bits, exp2 + dropped, sticky || below);
}

// A decimal text split into its digits and the power of ten they are to be multiplied by.
struct DecimalText {
  bool negative = false;
  std::string digits;
  long exponent = 0;
};

[[noreturn]] void notADecimal(std::string_view text) {
  throw std::invalid_argument("not a decimal number: " + std::string(text));
}

// [sign] digits [. digits] [e|E [sign] digits], at least one digit before the exponent.
DecimalText parseDecimal(std::string_view text) {
  DecimalText parsed;
  std::size_t at = 0;
  const auto isDigit = [&] { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    parsed.negative = text[at++] == '-';
  }
  for (; isDigit(); ++at) {
    parsed.digits += text[at];
  }
  if (at < text.size() && text[at] == '.') {
    for (++at; isDigit(); ++at) {
      parsed.digits += text[at];
      --parsed.exponent;
    }
  }
  if (parsed.digits.empty()) {
    notADecimal(text);
  }
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    bool negativeExponent = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
      negativeExponent = text[at++] == '-';
    }
    if (!isDigit()) {
      notADecimal(text);
    }
    long written = 0;
    for (; isDigit(); ++at) {
      written = std::min(written * 10 + (text[at] - '0'), 100000000L);
    }
    parsed.exponent += negativeExponent ? -written : written;
  }
  if (at != text.size()) {
    notADecimal(text);
  }
  return parsed;
}

}  // namespace

Extended Extended::fromDecimal(std::string_view decimal) {
  const DecimalText text = parseDecimal(decimal);
  Unbounded value;
  for (const char digit : text.digits) {
    value.multiplyAdd(10, static_cast<std::uint32_t>(digit - '0'));
  }
  if (value.isZero() ||
      text.exponent + static_cast<long>(text.digits.size()) < kSmallestDecimalExponent) {
    return soft::toExtended(text.negative, {0, 0, false});
  }
  if (text.exponent + static_cast<long>(text.digits.size()) > kLargestDecimalExponent) {
    return soft::toExtended(text.negative, {1, soft::kExtendedFormat.maxExponent, true});
  }
  if (text.exponent >= 0) {
    value.multiplyByPower(10, text.exponent);
    return roundUnbounded(text.negative, value, 0, false);
  }
  // value / 10^k: the quotient to kQuotientBits bits, found bit by bit, and the remainder.
  Unbounded divisor(1);
  divisor.multiplyByPower(10, -text.exponent);
  const std::int64_t shift =
      std::max<std::int64_t>(0, kQuotientBits + divisor.bitLength() - value.bitLength());
  Unbounded rest = value.shiftedLeft(shift);
  Unbounded quotient;
  for (std::int64_t bit = rest.bitLength() - divisor.bitLength() + 1; bit >= 0; --bit) {
    const Unbounded part = divisor.shiftedLeft(bit);
    quotient.multiplyAdd(2, 0);
    if (!(rest < part)) {
      rest.subtract(part);
      quotient.multiplyAdd(1, 1);
    }
  }
  return roundUnbounded(text.negative, quotient, -shift, !rest.isZero());
}

// The exact value's digits, then rounded to `count` of them with ties to even.
DecimalDigits decimalDigits(Extended magnitude, int count) {
  DecimalDigits expansion;
  if (magnitude.kind() != Extended::Kind::Regular) {
    expansion.digits.assign(static_cast<std::size_t>(count), '0');
    expansion.exponent = 1;
    return expansion;
  }
  // significand · 2^e: an integer shifted left, or significand · 5^−e / 10^−e.
  const std::int64_t e = std::int64_t{magnitude.exponent()} - 64;
  Unbounded value(magnitude.significand());
  long tenths = 0;
  if (e >= 0) {
    value = value.shiftedLeft(e);
  } else {
    value.multiplyByPower(5, static_cast<long>(-e));
    tenths = static_cast<long>(-e);
  }
  const std::string exact = value.decimal();
  expansion.exponent = static_cast<int>(static_cast<long>(exact.size()) - tenths);
  const auto kept = static_cast<std::size_t>(count);
  if (exact.size() <= kept) {
    expansion.digits = exact + std::string(kept - exact.size(), '0');
    return expansion;
  }
  expansion.digits = exact.substr(0, kept);
  const char first = exact[kept];
  const bool restNonZero = exact.find_first_not_of('0', kept + 1) != std::string::npos;
  const bool odd = (expansion.digits.back() - '0') % 2 != 0;
  if (first > '5' || (first == '5' && (restNonZero || odd))) {
    std::size_t i = kept;
    while (i > 0 && expansion.digits[i - 1] == '9') {
      expansion.digits[--i] = '0';
    }
    if (i == 0) {
      expansion.digits.insert(expansion.digits.begin(), '1');
      expansion.digits.pop_back();
      ++expansion.exponent;
    } else {
      ++expansion.digits[i - 1];
    }
  }
  return expansion;
}

}  // namespace calc
