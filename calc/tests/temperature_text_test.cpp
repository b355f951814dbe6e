// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/temperature_text.h"

#include <gtest/gtest.h>

#include "test_support/case_name.h"

namespace {

using calc::TemperatureFault;

// Checks how typed text becomes a temperature in whole kelvin. Each case hands one string to
// calc::ReadTemperature and compares both parts of the reading, the fault and the number. The
// cases come from the table at the end, which also passes caseName to name them. A text is either
// accepted with its value and TemperatureFault::None, or refused with one specific fault and the
// value 0.
struct TemperatureCase {
  const char* why;
  const char* text;
  std::int32_t temperature;
  TemperatureFault fault;
};

class TemperatureText : public testing::TestWithParam<TemperatureCase> {};

TEST_P(TemperatureText, ReadsWholeKelvinWithinTheRange) {
  const TemperatureCase& c = GetParam();
  const calc::TemperatureReading reading = calc::ReadTemperature(c.text);
  EXPECT_EQ(reading.fault, c.fault);
  // Compared for refused texts too: "5800K" must give 0, not the 5800 that could be read before
  // the unit.
  EXPECT_EQ(reading.temperature, c.temperature);
}

// The range includes both ends, so 1000 and 30000 pass while 999 and 30001 fail. A number too long
// for 64 bits still has to come back as AboveRange, so overflow must not wrap into the range or
// count as a malformed text. Signs, decimals, units, inner blanks and digits outside ASCII are all
// NotWholeNumber, even where the number meant would lie in the range.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemperatureText,
    testing::Values(TemperatureCase{"lowest", "1000", 1000, TemperatureFault::None},
                    TemperatureCase{"highest", "30000", 30000, TemperatureFault::None},
                    TemperatureCase{"not a step of the arrows", "8765", 8765,
                                    TemperatureFault::None},
                    TemperatureCase{"leading zeros", "05800", 5800, TemperatureFault::None},
                    TemperatureCase{"empty", "", 0, TemperatureFault::Empty},
                    TemperatureCase{"one below", "999", 0, TemperatureFault::BelowRange},
                    TemperatureCase{"zero", "0", 0, TemperatureFault::BelowRange},
                    TemperatureCase{"one above", "30001", 0, TemperatureFault::AboveRange},
                    TemperatureCase{"beyond 64 bits", "99999999999999999999999", 0,
                                    TemperatureFault::AboveRange},
                    TemperatureCase{"sign", "+5800", 0, TemperatureFault::NotWholeNumber},
                    TemperatureCase{"negative", "-5800", 0, TemperatureFault::NotWholeNumber},
                    TemperatureCase{"decimals", "5800.5", 0, TemperatureFault::NotWholeNumber},
                    TemperatureCase{"unit", "5800K", 0, TemperatureFault::NotWholeNumber},
                    TemperatureCase{"blank inside", "58 00", 0, TemperatureFault::NotWholeNumber},
                    TemperatureCase{"Arabic-Indic digits", "\xd9\xa5\xd9\xa8\xd9\xa0\xd9\xa0", 0,
                                    TemperatureFault::NotWholeNumber}),
    caseName<TemperatureCase>);

}  // namespace
