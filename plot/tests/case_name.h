#pragma once
// Names the rows of a table of test cases after the `why` of each row.

#include <gtest/gtest.h>

#include <string>

namespace plot::test {

template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& row) {
  return row.param.why;
}

}  // namespace plot::test
