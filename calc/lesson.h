// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Lessons: the prepared state a teacher saves and opens to start a class, as a small versioned
// JSON text (a `.vcurve` file), the same from every front-end. A lesson file is outside input:
// it is read completely and strictly, and a file that is not a lesson this program can read
// gives one fault and no lesson. docs/lesson_format.md describes the format for users.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/window_choices.h"

namespace calc {

// The format version this program writes and reads.
inline constexpr int kLessonVersion = 1;
// Larger files are refused unread.
inline constexpr std::size_t kLessonMaxBytes = 16384;
// A title's length in Unicode code points.
inline constexpr std::size_t kLessonMaxTitleCharacters = 120;
// Arrays and objects nested in one another, the file's own object included; deeper is Damaged.
inline constexpr int kLessonMaxNesting = 16;
// An unknown field's name as LessonReading shows it: at most this many bytes.
inline constexpr std::size_t kLessonMaxShownKeyBytes = 40;

struct Lesson {
  std::int32_t temperature = kDefaultTemperature;  // [K] kLowestTemperature..kHighestTemperature
  bool automaticScaling = true;
  // The kept curves' temperatures [K], oldest first: at most kKeptCurveCapacity, each in
  // the temperature range, no two equal.
  std::vector<std::int32_t> kept;
  // [pixels] the plot's horizontal scroll position, 0..kPlotWidth; a front-end clamps it to
  // its own scroll range.
  std::int32_t scroll = 0;
  // Empty: not given; else one of the languages passed to ReadLesson.
  std::string language;
  // Empty: not given; else UTF-8, at most kLessonMaxTitleCharacters code points, no control
  // character (U+0000..U+001F, U+007F..U+009F) and no space (U+0020) at either end.
  std::string title;
  friend bool operator==(const Lesson&, const Lesson&) = default;
};

// Why a text gives no lesson.
enum class LessonFault {
  None,
  TooLarge,      // more than kLessonMaxBytes bytes
  NotText,       // not UTF-8 (ill-formed, overlong, a surrogate, above U+10FFFF) or a NUL byte
  Damaged,       // not well-formed JSON (truncated, say), or nested deeper than kLessonMaxNesting
  NotALesson,    // well-formed JSON, but not an object with this program's "format" marker
  NewerVersion,  // written by a later version of the program
  MissingField,  // a required field is absent
  UnknownField,  // a field this version does not know
  InvalidField   // a field of the wrong type, out of range, or given twice
};

struct LessonReading {
  std::optional<Lesson> lesson;  // set exactly when fault is None
  LessonFault fault = LessonFault::None;
  // MissingField, InvalidField: the field's name. UnknownField: the name as found, safe to
  // show: each control character replaced by U+FFFD, cut at a character boundary to at most
  // kLessonMaxShownKeyBytes bytes, ending with "…" where cut.
  std::string field;
  std::int32_t line = 0;     // Damaged: the 1-based line where reading failed
  std::int64_t version = 0;  // NewerVersion: the version the file states
};

// Reads a lesson file's text; `languages` are the language names the program accepts in its
// "language" field. A leading UTF-8 byte order mark is skipped. The checks run in this order
// and the first fault found is reported: the size, the UTF-8, the JSON, the format marker, the
// version, every key in the file's order (unknown or repeated), then the fields in the order
// LessonText writes them.
LessonReading ReadLesson(std::string_view text, const std::vector<std::string>& languages);

// The values a fault's message names, in order: TooLarge the limit in KiB; Damaged the line;
// NewerVersion the file's version and this program's; MissingField, UnknownField and
// InvalidField the field; nothing for the others.
std::vector<std::string> LessonFaultArguments(const LessonReading& reading);

// The canonical file text of `lesson` at kLessonVersion: two-space indent, the optional fields
// only when not empty, ending with "\n". ReadLesson gives a valid lesson back unchanged.
std::string LessonText(const Lesson& lesson);

}  // namespace calc
