// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer's entry for the lesson reader: any bytes give either one fault and no lesson, or a
// lesson whose canonical text reads back as the same lesson.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calc/lesson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<std::string> kLanguages{"en", "de", "fr", "es", "pt_BR"};
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const calc::LessonReading reading = calc::ReadLesson(text, kLanguages);
  if (reading.lesson.has_value() != (reading.fault == calc::LessonFault::None)) {
    std::abort();
  }
  if (reading.lesson) {
    const calc::LessonReading again =
        calc::ReadLesson(calc::LessonText(*reading.lesson), kLanguages);
    if (again.lesson != reading.lesson) {
      std::abort();
    }
  }
  return 0;
}
