// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace calc {

namespace {

constexpr int kExpansionDigits = 18;
constexpr int kMinPrecision = 2;
constexpr int kMaxPrecision = 18;
constexpr int kMaxDecimals = 18;
constexpr int kMaxPaddedExponentDigits = 4;
constexpr int kFileDigits = 10;      // significant digits of a number written to a file
constexpr int kPlainPowerFrom = -3;  // 0.001 and more are written in plain decimals
constexpr int kPlainPowerBelow = 3;  // and so are values below 1000

// |v| as 0.d₁d₂…d₁₈ · 10^exponent: the exact value rounded to 18 significant digits,
// ties to even. Only for finite, non-zero v.
struct DecimalExpansion {
  std::string digits;  // d₁…d₁₈
  int exponent = 0;
};

// v in the C locale's scientific notation with `digits` significant digits: the exact value
// rounded to nearest, ties to even. "d.ddde±dd", at most 40 characters for a long double.
std::string scientificDigits(long double v, int digits) {
  std::array<char, 40> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v,
                                    std::chars_format::scientific, digits - 1);
  return std::string(buffer.data(), result.ptr);
}

// |v| rounded to `digits` significant digits as 0.d₁d₂… · 10^exponent. Only for finite,
// non-zero v.
DecimalExpansion expand(long double magnitude, int digits) {
  const std::string text = scientificDigits(magnitude, digits);
  const std::size_t e = text.find('e');
  DecimalExpansion expansion;
  expansion.digits.reserve(static_cast<std::size_t>(digits));
  expansion.digits += text[0];
  if (e > 1) {
    expansion.digits += text.substr(2, e - 2);
  }
  int power = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), power);
  expansion.exponent = power + 1;
  return expansion;
}

// Superscript digits and minus sign of a power of ten, UTF-8.
std::string superscript(int power) {
  static constexpr std::array<const char*, 10> kDigits = {"⁰", "¹", "²", "³", "⁴",
                                                          "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string text = power < 0 ? "⁻" : "";
  for (const char digit : decText(std::abs(power))) {
    text += kDigits[static_cast<std::size_t>(digit - '0')];
  }
  return text;
}

// Keeps the first `count` digits, rounding half away from zero on the next digit; a carry
// out of a run of nines gives "1" and raises the exponent. Trailing zeros are dropped.
void keepDigits(DecimalExpansion& expansion, int count) {
  const auto kept = static_cast<std::size_t>(count);
  const bool roundUp = kept < expansion.digits.size() && expansion.digits[kept] >= '5';
  expansion.digits.resize(kept);
  if (roundUp) {
    std::size_t i = kept;
    while (i > 0 && expansion.digits[i - 1] == '9') {
      --i;
    }
    if (i == 0) {
      expansion.digits.assign(1, '1');
      ++expansion.exponent;
    } else {
      ++expansion.digits[i - 1];
      expansion.digits.resize(i);
    }
  }
  const std::size_t last = expansion.digits.find_last_not_of('0');
  expansion.digits.resize(last == std::string::npos ? 0 : last + 1);
}

std::string zeroText(int decimals, std::string_view separator) {
  std::string text = "0";
  if (decimals > 0) {
    text += separator;
    text.append(static_cast<std::size_t>(decimals), '0');
  }
  return text;
}

std::string scientificText(const DecimalExpansion& expansion, int decimals,
                           std::string_view separator) {
  std::string text(1, expansion.digits[0]);
  if (expansion.digits.size() > 1) {
    text += separator;
    text += std::string_view(expansion.digits).substr(1);
  }
  text += 'E';
  const int power = expansion.exponent - 1;
  if (power < 0) {
    text += '-';
  }
  const std::string powerDigits = decText(std::abs(power));
  const int width = decimals <= kMaxPaddedExponentDigits ? decimals : 0;
  if (static_cast<int>(powerDigits.size()) < width) {
    text.append(static_cast<std::size_t>(width) - powerDigits.size(), '0');
  }
  return text + powerDigits;
}

// The digit at `index` of the kept digits, 0 past their end.
char digitAt(const std::string& digits, int index) {
  return index < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(index)] : '0';
}

std::string fixedFormText(const DecimalExpansion& expansion, int decimals,
                          std::string_view separator) {
  std::string text;
  const int integerDigits = std::max(expansion.exponent, 0);
  for (int i = 0; i < integerDigits; ++i) {
    text += digitAt(expansion.digits, i);
  }
  if (integerDigits == 0) {
    text += '0';
  }
  if (decimals > 0) {
    text += separator;
    const int leadingZeros = std::min(std::max(-expansion.exponent, 0), decimals);
    text.append(static_cast<std::size_t>(leadingZeros), '0');
    for (int i = integerDigits; i < integerDigits + decimals - leadingZeros; ++i) {
      text += digitAt(expansion.digits, i);
    }
  }
  return text;
}

}  // namespace

std::int64_t roundToInteger(long double v) { return std::llrint(v); }

std::string decText(std::int64_t n) {
  std::array<char, 24> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n);
  return std::string(buffer.data(), result.ptr);
}

std::string fixedText(long double v, int precision, int decimals, std::string_view separator) {
  const int p = std::clamp(precision, kMinPrecision, kMaxPrecision);
  const int d = std::clamp(decimals, 0, kMaxDecimals);
  if (std::isnan(v)) {
    return "NAN";
  }
  if (std::isinf(v)) {
    return v < 0 ? "-INF" : "INF";
  }
  if (v == 0.0L) {
    return zeroText(d, separator);
  }
  DecimalExpansion expansion = expand(std::fabs(v), kExpansionDigits);
  const int kept = std::min(expansion.exponent + d, p);
  if (kept < 0) {
    return zeroText(d, separator);
  }
  keepDigits(expansion, kept);
  if (expansion.digits.empty()) {
    return zeroText(d, separator);
  }
  const std::string sign = std::signbit(v) ? "-" : "";
  if (expansion.exponent > p) {
    return sign + scientificText(expansion, d, separator);
  }
  return sign + fixedFormText(expansion, d, separator);
}

std::string significantText(long double v, int digits, std::string_view separator) {
  if (v == 0.0L) {
    return "0";
  }
  const DecimalExpansion expansion = expand(v, std::clamp(digits, 1, kExpansionDigits));
  const int power = expansion.exponent - 1;  // v = d₁.d₂… · 10^power
  if (power < kPlainPowerFrom || power >= kPlainPowerBelow) {
    std::string text(1, expansion.digits[0]);
    if (expansion.digits.size() > 1) {
      text += separator;
      text += std::string_view(expansion.digits).substr(1);
    }
    return text + " × 10" + superscript(power);
  }
  const int decimals = std::max(static_cast<int>(expansion.digits.size()) - expansion.exponent, 0);
  return fixedFormText(expansion, decimals, separator);
}

std::string fileNumberText(long double v) { return scientificDigits(v, kFileDigits); }

}  // namespace calc
