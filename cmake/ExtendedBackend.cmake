# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Chooses the back-end of the calculator's extended arithmetic (calc/extended.h) and names it:
#   x87   `long double` where it is the 80-bit x87 format (x86 with GCC or Clang), the fast path;
#   mpfr  GNU MPFR at 64 bits with the x87 exponent range, on every other target, or on x86
#         with -DVARELDO_SOFT_EXTENDED=ON.
# Sets VARELDO_EXTENDED_BACKEND to x87 or mpfr, and the imported target MPFR::MPFR where MPFR is found.
# Stops with what to install when neither back-end can be built.

option(VARELDO_SOFT_EXTENDED "Use the software (GNU MPFR) extended arithmetic even where long double is the x87 format" OFF)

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

# MPFR is looked for everywhere: the x87 build uses it, where present, to benchmark the
# software arithmetic beside its own.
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

if(NOT TARGET MPFR::MPFR)
  if(VARELDO_SOFT_EXTENDED)
    set(reason "The software extended arithmetic was asked for (VARELDO_SOFT_EXTENDED)")
  else()
    set(reason "This target (${CMAKE_SYSTEM_PROCESSOR}, ${CMAKE_CXX_COMPILER_ID}) has no x87 "
               "long double, so the calculator needs its software extended arithmetic")
  endif()
  message(FATAL_ERROR
    "${reason}, which needs GNU MPFR 4.2 or newer and GMP, and they were not found. "
    "On Debian or Ubuntu install the package libmpfr-dev (for a cross build the target's one, "
    "e.g. libmpfr-dev:arm64); elsewhere install MPFR's development files or point "
    "MPFR_INCLUDE_DIR, MPFR_LIBRARY and GMP_LIBRARY at them.")
endif()

set(VARELDO_EXTENDED_BACKEND mpfr)
message(STATUS "Extended arithmetic: GNU MPFR, 64-bit significand, x87 exponent range (software)")
