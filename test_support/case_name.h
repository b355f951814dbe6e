// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Readable names for table-driven tests: each row's `why`, reduced to letters, digits and
// underscores, with the row number to keep names unique.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
  std::string name;
  for (const char ch : std::string_view(info.param.why)) {
    name += std::isalnum(static_cast<unsigned char>(ch)) != 0 ? ch : '_';
  }
  return name + "_" + std::to_string(info.index);
}
