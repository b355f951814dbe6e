# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Chooses the back-end of the calculator's extended arithmetic (calc/extended.h) and names it:
#   x87   `long double` where it is the 80-bit x87 format (x86 with GCC or Clang), the fast path;
#   soft  standard C++ on 64- and 128-bit integers, on every other target, or on x86 with
#         -DVARELDO_SOFT_EXTENDED=ON.
# Sets VARELDO_EXTENDED_BACKEND to x87 or soft, and the imported target MPFR::MPFR where GNU
# MPFR is found: the tests' independent reference for the portable back-end, and nothing more.
# Stops with what is missing when the compiler has neither.

option(VARELDO_SOFT_EXTENDED "Use the portable extended arithmetic even where long double is the x87 format" OFF)

include(CheckCXXSourceCompiles)
check_cxx_source_compiles([[
#include <limits>
#if !defined(__x86_64__) && !defined(__i386__)
#error not x86
#endif
static_assert(std::numeric_limits<long double>::digits == 64 &&
              std::numeric_limits<long double>::max_exponent == 16384);
int main() {
  long double x = 0.5L;
  asm("f2xm1" : "+t"(x));
  return static_cast<int>(x);
}
]] VARELDO_HAVE_X87_LONG_DOUBLE)

find_path(MPFR_INCLUDE_DIR mpfr.h)
find_library(MPFR_LIBRARY mpfr)
find_library(GMP_LIBRARY gmp)
if(MPFR_INCLUDE_DIR AND MPFR_LIBRARY AND GMP_LIBRARY)
  add_library(MPFR::MPFR UNKNOWN IMPORTED)
  set_target_properties(MPFR::MPFR PROPERTIES
    IMPORTED_LOCATION "${MPFR_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${MPFR_INCLUDE_DIR}"
    INTERFACE_LINK_LIBRARIES "${GMP_LIBRARY}")
endif()

if(VARELDO_HAVE_X87_LONG_DOUBLE AND NOT VARELDO_SOFT_EXTENDED)
  set(VARELDO_EXTENDED_BACKEND x87)
  message(STATUS "Extended arithmetic: x87 long double (hardware)")
  return()
endif()

# The portable back-end multiplies 64-bit significands into 128-bit integers.
check_cxx_source_compiles([[
int main() {
  unsigned __int128 x = static_cast<unsigned __int128>(~0ull) * ~0ull;
  return static_cast<int>(x >> 120);
}
]] VARELDO_HAVE_INT128)
if(NOT VARELDO_HAVE_INT128)
  message(FATAL_ERROR
    "This compiler (${CMAKE_CXX_COMPILER_ID} for ${CMAKE_SYSTEM_PROCESSOR}) has no x87 long "
    "double and no unsigned __int128, which the portable extended arithmetic needs; use GCC or "
    "Clang.")
endif()

set(VARELDO_EXTENDED_BACKEND soft)
message(STATUS "Extended arithmetic: portable, 64-bit significand, x87 exponent range (software)")
