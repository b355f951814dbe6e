// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/values_table.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "test_support/case_name.h"

namespace {

// Checks the CSV table of the curves' samples in its plain and regional forms. Each case has
// calc::ValuesCsv write a table for 5800 K and the kept temperatures; linesOf then cuts it into
// lines, so that the header and the line of 500 nm can be compared whole. std::getline gives no
// extra empty line after a final newline, which is why the line count is exact and the closing
// newline has to be checked on the text itself.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line);
  }
  return lines;
}

struct TableCase {
  const char* why;
  std::vector<std::int32_t> kept;
  calc::CsvStyle style;
  const char* header;
  const char* at500nm;  // the line of 500 nm, as Planck's law in double precision has it
};

class ValuesTable : public testing::TestWithParam<TableCase> {};

TEST_P(ValuesTable, NamesEveryColumnsTemperatureInTheChosenForm) {
  const TableCase& c = GetParam();
  const std::string text = calc::ValuesCsv(5800, c.kept, c.style);
  const std::vector<std::string> lines = linesOf(text);
  // An assertion that ends the test, since indexing lines[246] in a shorter table would read past
  // the end.
  ASSERT_EQ(lines.size(), 2501u);  // the header and 2500 samples
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(lines[0], c.header);
  // Index 0 is the header, so index 246 is the 246th sample.
  EXPECT_EQ(lines[246], c.at500nm);
}

// The 13000 and 3040 case shows that the kept columns follow the order given, not the size of the
// temperature. With "," as the decimal separator the columns are parted by semicolons, while "."
// leads back to the plain form. The last separator takes two bytes, so replacing the point makes
// the text longer. Its literal is split after \xab because a hex escape takes in every hex digit
// that follows, and would swallow the 4 of 426648419 and the digits after it.
INSTANTIATE_TEST_SUITE_P(
    Forms, ValuesTable,
    testing::Values(TableCase{"plain",
                              {},
                              calc::kPlainCsv,
                              "wavelength_nm,spectral_exitance_W_per_m2_per_nm_at_5800_K",
                              "500,8.426648419e+04"},
                    TableCase{"plain with kept curves, oldest first",
                              {13000, 3040},
                              calc::kPlainCsv,
                              "wavelength_nm,spectral_exitance_W_per_m2_per_nm_at_5800_K,"
                              "spectral_exitance_W_per_m2_per_nm_at_13000_K,"
                              "spectral_exitance_W_per_m2_per_nm_at_3040_K",
                              "500,8.426648419e+04,1.468975222e+06,9.226451492e+02"},
                    TableCase{"region with a decimal comma",
                              {3040},
                              calc::RegionalCsv(","),
                              "wavelength_nm;spectral_exitance_W_per_m2_per_nm_at_5800_K;"
                              "spectral_exitance_W_per_m2_per_nm_at_3040_K",
                              "500;8,426648419e+04;9,226451492e+02"},
                    TableCase{"region with a decimal point is the plain form",
                              {},
                              calc::RegionalCsv("."),
                              "wavelength_nm,spectral_exitance_W_per_m2_per_nm_at_5800_K",
                              "500,8.426648419e+04"},
                    TableCase{"region with the Arabic decimal separator",
                              {},
                              calc::RegionalCsv("\xd9\xab"),
                              "wavelength_nm;spectral_exitance_W_per_m2_per_nm_at_5800_K",
                              "500;8\xd9\xab"
                              "426648419e+04"}),
    caseName<TableCase>);

}  // namespace
