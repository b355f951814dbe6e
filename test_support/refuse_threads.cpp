// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into a test's process (LD_PRELOAD), it refuses the threads that the program's own
// code starts through the C++ library (std::thread, std::async) as a container's process limit
// or a sandbox does: pthread_create fails with EAGAIN and starts nothing. Threads that Qt and
// the test harness start for themselves (Qt Test's watchdog, Qt's thread pool) still start, so
// that the window can be tested at all.

#include <dlfcn.h>
#include <pthread.h>

#include <cerrno>
#include <cstring>

namespace {

using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

// Whether `routine`, a thread's start routine, lies in the C++ library: std::thread starts
// every thread through a routine of its own there.
bool startedByTheCppLibrary(void* (*routine)(void*)) {
  Dl_info where{};
  return dladdr(reinterpret_cast<void*>(routine), &where) != 0 && where.dli_fname != nullptr &&
         std::strstr(where.dli_fname, "libstdc++") != nullptr;
}

}  // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes,
                              void* (*routine)(void*), void* argument) {
  if (startedByTheCppLibrary(routine)) {
    return EAGAIN;
  }
  static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
  return create(thread, attributes, routine, argument);
}
