// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/lesson.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "test_support/case_name.h"

namespace {

using calc::Lesson;
using calc::LessonFault;
using calc::LessonReading;

// Each ReadLesson call in these tests gets this list of offered languages, so it decides which
// "language" values are accepted. "de" and "fr" are read back in the round trips, while the fault
// table expects "it" to be refused because it is absent here. Adding "it" would break that case.
const std::vector<std::string> kLanguages{"en", "de", "fr"};

// Counts copies of `piece`, not bytes: "☀" takes three bytes in UTF-8, so Repeated("☀", 4) is 4
// characters in 12 bytes. The title limit tests rest on this difference. Zero copies give an empty
// string.
std::string Repeated(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) {
    text += piece;
  }
  return text;
}

// ---- Round trips ----------------------------------------------------------------------------

Lesson ThreeStars() {
  // Scaling and scroll are left alone, so the "auto" and 0 in kThreeStarsText also check the
  // defaults of a new Lesson.
  Lesson lesson;
  lesson.title = "Three stars";
  lesson.temperature = 5800;
  lesson.kept = {3040, 13000};
  lesson.language = "de";
  return lesson;
}

constexpr std::string_view kThreeStarsText = R"({
  "format": "vareldo-curve-lesson",
  "version": 1,
  "title": "Three stars",
  "temperature": 5800,
  "scaling": "auto",
  "kept": [3040, 13000],
  "scroll": 0,
  "language": "de"
}
)";

// Leaves title and language unset, and the expected text then has no such keys at all rather than
// empty strings.
Lesson RangeEnds() {
  Lesson lesson;
  lesson.temperature = 30000;
  lesson.automaticScaling = false;
  // Both ends of the temperature range are included, and the values are deliberately out of
  // ascending order: the text and the lesson read back must keep the order given, so sorting on
  // either side would fail the case.
  lesson.kept = {1000, 30000, 2500};
  // The largest accepted scroll position; the fault table expects 2251 to be refused.
  lesson.scroll = 2250;
  return lesson;
}

Lesson Escapes() {
  Lesson lesson;
  lesson.title = R"(Say "hot" \ Étoiles – ☀)";
  lesson.temperature = 1000;
  lesson.language = "fr";
  return lesson;
}

Lesson LongestTitle() {
  Lesson lesson;
  // Exactly at the limit in characters but three times that in bytes, so a reader that counted
  // bytes would refuse it. The fault table holds the counterpart with one more character, which
  // must be refused.
  lesson.title = Repeated("☀", calc::kLessonMaxTitleCharacters);
  return lesson;
}

// One case checks both directions against the same text. Because the text is independent of
// LessonText, a mistake that the writer and the reader share still shows up, which writing a
// lesson and reading it back could not reveal.
struct RoundTripCase {
  const char* why;
  Lesson lesson;
  std::string text;  // the canonical text, written out by hand
};

class LessonRoundTrip : public testing::TestWithParam<RoundTripCase> {};

// The comparison with the text is exact to the byte, including indentation, key order and the
// final newline.
TEST_P(LessonRoundTrip, WritesTheCanonicalTextAndReadsItBack) {
  const RoundTripCase& c = GetParam();
  EXPECT_EQ(calc::LessonText(c.lesson), c.text);
  // Reads the expected text, not what LessonText has just returned, so a fault in the writer does
  // not also upset the reader's checks.
  const LessonReading reading = calc::ReadLesson(c.text, kLanguages);
  EXPECT_EQ(reading.fault, LessonFault::None);
  EXPECT_EQ(reading.lesson, c.lesson);
}

// The first three texts are raw strings that show the layout as it stands in a file. The last is
// joined from ordinary literals because its title has to be computed by Repeated in the middle of
// the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, LessonRoundTrip,
    testing::Values(
        RoundTripCase{"every field", ThreeStars(), std::string(kThreeStarsText)},
        RoundTripCase{"range ends with fixed scaling and no optional field", RangeEnds(), R"({
  "format": "vareldo-curve-lesson",
  "version": 1,
  "temperature": 30000,
  "scaling": "fixed",
  "kept": [1000, 30000, 2500],
  "scroll": 2250
}
)"},
        RoundTripCase{"title with quotes, backslash and non-ASCII, nothing kept", Escapes(), R"({
  "format": "vareldo-curve-lesson",
  "version": 1,
  "title": "Say \"hot\" \\ Étoiles – ☀",
  "temperature": 1000,
  "scaling": "auto",
  "kept": [],
  "scroll": 0,
  "language": "fr"
}
)"},
        RoundTripCase{"longest title, counted in characters, not bytes", LongestTitle(),
                      "{\n"
                      "  \"format\": \"vareldo-curve-lesson\",\n"
                      "  \"version\": 1,\n"
                      "  \"title\": \"" +
                          Repeated("☀", calc::kLessonMaxTitleCharacters) +
                          "\",\n"
                          "  \"temperature\": 5800,\n"
                          "  \"scaling\": \"auto\",\n"
                          "  \"kept\": [],\n"
                          "  \"scroll\": 0\n"
                          "}\n"}),
    caseName<RoundTripCase>);

// ---- Other spellings of one lesson ----------------------------------------------------------

Lesson Stars() {
  Lesson lesson = ThreeStars();
  // Mixes characters of two bytes (É), three bytes (– and ☀) and four bytes (🌟) in UTF-8. The last
  // lies above U+FFFF, so its escaped spelling needs a surrogate pair.
  lesson.title = "Étoiles – ☀ 🌟";
  return lesson;
}

// Has no expected lesson, since each text must read as Stars(). A new spelling must therefore
// carry exactly that lesson's values.
struct SpellingCase {
  const char* why;
  std::string text;
};

class LessonSpelling : public testing::TestWithParam<SpellingCase> {};

// Tests the reader alone: these texts are valid but not canonical, so LessonText would not give
// them back.
TEST_P(LessonSpelling, ReadsTheSameLesson) {
  const LessonReading reading = calc::ReadLesson(GetParam().text, kLanguages);
  EXPECT_EQ(reading.fault, LessonFault::None);
  EXPECT_EQ(reading.lesson, Stars());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LessonSpelling,
    testing::Values(
        SpellingCase{"one line, keys in reverse order",
                     R"({"language":"de","scroll":0,"kept":[3040,13000],"scaling":"auto",)"
                     R"("temperature":5800,"title":"Étoiles – ☀ 🌟","version":1,)"
                     R"("format":"vareldo-curve-lesson"})"},
        SpellingCase{"tabs, CR LF and blanks around every token",
                     "\r\n\t{ \"format\" :\t\"vareldo-curve-lesson\" ,\r\n \"version\" : 1 ,\r\n"
                     "\t\"title\" : \"Étoiles – ☀ 🌟\" , \"temperature\" : 5800 ,\r\n"
                     "\"scaling\" : \"auto\" , \"kept\" : [ 3040 ,\t13000 ] ,\r\n"
                     "\"scroll\" : 0 , \"language\" : \"de\" }\r\n\r\n"},
        SpellingCase{"title in escapes, upper- and lower-case, a surrogate pair",
                     R"({"format": "vareldo-curve-lesson", "version": 1, )"
                     R"("title": "\u00c9toiles \u2013 \u2600 \uD83C\udf1f", "temperature": 5800, )"
                     R"("scaling": "auto", "kept": [3040, 13000], "scroll": 0, "language": "de"})"},
        SpellingCase{"a byte order mark in front",
                     "\xEF\xBB\xBF{\"format\": \"vareldo-curve-lesson\", \"version\": 1, "
                     "\"title\": \"Étoiles – ☀ 🌟\", \"temperature\": 5800, \"scaling\": \"auto\", "
                     "\"kept\": [3040, 13000], \"scroll\": 0, \"language\": \"de\"}"}),
    caseName<SpellingCase>);

TEST(LessonSize, AFileOfExactlyTheLimitIsRead) {
  std::string text(kThreeStarsText);
  // Pads with blanks after the closing brace, where JSON allows whitespace, so the size reaches
  // the limit without changing the lesson. The first fault case adds one more blank and must be
  // refused as too large.
  text.resize(calc::kLessonMaxBytes, ' ');
  EXPECT_EQ(calc::ReadLesson(text, kLanguages).lesson, ThreeStars());
}

// ---- Faults ---------------------------------------------------------------------------------

// A valid lesson's members as written, in the canonical order.
const std::vector<std::pair<std::string, std::string>> kMembers{
    {"format", R"("vareldo-curve-lesson")"},
    {"version", "1"},
    {"temperature", "5800"},
    {"scaling", R"("auto")"},
    {"kept", "[3040, 13000]"},
    {"scroll", "0"}};

// One line: `members`, each "key": value, in an object.
std::string Document(const std::vector<std::pair<std::string, std::string>>& members) {
  // An empty `text` marks the first member, which brings the opening brace; later ones bring a
  // comma. The pairs a/1 and b/2 give {"a": 1, "b": 2}. Keys and values go in unescaped, so string
  // values carry their own quotes and malformed ones reach the reader unchanged. At least one
  // member is needed, or the opening brace is absent.
  std::string text;
  for (const auto& [key, value] : members) {
    text += (text.empty() ? "{\"" : ", \"") + key + "\": " + value;
  }
  return text + "}";
}

// The valid lesson with `key` set to `value`, written where it was or else at the end.
std::string With(const std::string& key, const std::string& value) {
  // Works on a copy, since kMembers is shared by all the cases.
  std::vector<std::pair<std::string, std::string>> members = kMembers;
  bool replaced = false;
  for (auto& member : members) {
    if (member.first == key) {
      member.second = value;
      replaced = true;
    }
  }
  // Keys that kMembers lacks, such as the optional title and language or the unknown "colour", end
  // up after "scroll". A replaced key keeps its place, so With("temperature", "999") differs from
  // the valid lesson in that value alone.
  if (!replaced) {
    members.emplace_back(key, value);
  }
  return Document(members);
}

// `key` must be one of kMembers: for another key nothing is dropped, and the result is still a
// valid lesson that would give no fault.
std::string Without(const std::string& key) {
  std::vector<std::pair<std::string, std::string>> members;
  for (const auto& member : kMembers) {
    if (member.first != key) {
      members.push_back(member);
    }
  }
  return Document(members);
}

// The three-stars text cut just before `marker`.
std::string CutBefore(std::string_view marker) {
  return std::string(kThreeStarsText.substr(0, kThreeStarsText.find(marker)));
}

// Arrays nested `depth` deep.
std::string Nested(int depth) {
  // Nested(2) is "[[]]". The enclosing object counts as a level too, so as a value of "kept" a
  // depth of kLessonMaxNesting is one too deep and Damaged, while one less parses and is refused
  // as an invalid field.
  const auto count = static_cast<std::size_t>(depth);
  return std::string(count, '[') + std::string(count, ']');
}

// Expected values for a whole LessonReading. Details that do not belong to a fault are "" or 0 and
// are compared as well, so a reader that leaves a stray line or field name behind fails the case.
struct FaultCase {
  std::string why;
  std::string text;
  LessonFault fault;
  // For an unknown key this is a shortened form made for display. Thirty é are cut to 18 and an
  // ellipsis, 36 + 3 = 39 bytes, where a nineteenth would make 41. An escaped control character
  // becomes U+FFFD, and with 34 x and the ellipsis that is 3 + 34 + 3 = 40 bytes.
  std::string field;
  std::int32_t line;
  std::int64_t version;
};

// `line` counts from 1 and is the line where reading failed, so " \n\t" gives 2. Documents built
// by With are a single line and give 1.
FaultCase Damaged(std::string why, std::string text, std::int32_t line) {
  return {std::move(why), std::move(text), LessonFault::Damaged, "", line, 0};
}

// For faults other than bad JSON, which carry no line. `field` stays empty where the fault
// concerns the file as a whole, as with TooLarge, NotText and NotALesson.
FaultCase Refused(std::string why, std::string text, LessonFault fault, std::string field = "") {
  return {std::move(why), std::move(text), fault, std::move(field), 0, 0};
}

// `version` is the number found in the file. No field is expected even if the file has unknown
// keys, because a newer version may well define them.
FaultCase Newer(std::string why, std::string text, std::int64_t version) {
  return {std::move(why), std::move(text), LessonFault::NewerVersion, "", 0, version};
}

class LessonFaults : public testing::TestWithParam<FaultCase> {};

// All five parts of the reading are checked with EXPECT, so one run shows every part that differs.
TEST_P(LessonFaults, GiveOneFaultAndNoLesson) {
  const FaultCase& c = GetParam();
  const LessonReading reading = calc::ReadLesson(c.text, kLanguages);
  EXPECT_EQ(reading.fault, c.fault);
  EXPECT_EQ(reading.field, c.field);
  EXPECT_EQ(reading.line, c.line);
  EXPECT_EQ(reading.version, c.version);
  EXPECT_FALSE(reading.lesson.has_value());
}

constexpr LessonFault kNotText = LessonFault::NotText;
constexpr LessonFault kNotALesson = LessonFault::NotALesson;
constexpr LessonFault kMissing = LessonFault::MissingField;
constexpr LessonFault kUnknown = LessonFault::UnknownField;
constexpr LessonFault kInvalid = LessonFault::InvalidField;

// Many cases sit right beside an accepted value or a tempting shortcut. 4294972096 is 2^32 + 4800,
// so a reader that kept 32 bits would see a valid 4800. The NUL case passes its length, 13,
// because the string would otherwise end at the NUL. Version 7 with an unknown key in front must
// be reported as newer, so the version has to be judged before the other keys.
INSTANTIATE_TEST_SUITE_P(
    Cases, LessonFaults,
    testing::Values(
        // Size and characters, before anything else.
        Refused("one byte over the limit",
                std::string(kThreeStarsText) +
                    std::string(calc::kLessonMaxBytes + 1 - kThreeStarsText.size(), ' '),
                LessonFault::TooLarge),
        Refused("stray continuation byte", With("title", "\"Three \x80 stars\""), kNotText),
        Refused("overlong encoding of a slash", With("title", "\"\xC0\xAF\""), kNotText),
        Refused("encoded surrogate", With("title", "\"\xED\xA0\x80\""), kNotText),
        Refused("above U+10FFFF", With("title", "\"\xF4\x90\x80\x80\""), kNotText),
        Refused("sequence cut by the end of the file", Without("scroll") + "\xE2\x82", kNotText),
        Refused("NUL byte", With("title", std::string("\"Three\0stars\"", 13)), kNotText),
        // JSON.
        Damaged("empty file", "", 1), Damaged("only whitespace", " \n\t", 2),
        Damaged("cut after the opening brace", "{", 1),
        Damaged("cut inside a key", CutBefore("perature"), 5),
        Damaged("cut inside a number", CutBefore("00,"), 5),
        Damaged("cut inside a string", CutBefore("stars"), 4),
        Damaged("cut after a colon", CutBefore("\"de\""), 9),
        Damaged("cut before the closing brace", CutBefore("}"), 10),
        Damaged("trailing garbage", std::string(kThreeStarsText) + "x", 11),
        Damaged("two objects", Document(kMembers) + "{}", 1),
        Damaged("byte order mark twice", "\xEF\xBB\xBF\xEF\xBB\xBF" + Document(kMembers), 1),
        Damaged("leading zero", With("temperature", "05800"), 1),
        Damaged("plus sign", With("temperature", "+5800"), 1),
        Damaged("fraction without digits", With("temperature", "5800."), 1),
        Damaged("single-quoted string", With("scaling", "'auto'"), 1),
        Damaged("misspelt literal", With("scaling", "tru"), 1),
        Damaged("comma after the last member", With("scroll", "0,"), 1),
        Damaged("raw tab in a string", With("title", "\"Three\tstars\""), 1),
        Damaged("unknown escape", With("title", R"("Three\xstars")"), 1),
        Damaged("short \\u escape", With("title", R"("\u26")"), 1),
        Damaged("lone high surrogate", With("title", R"("\ud83c")"), 1),
        Damaged("high surrogate before a non-surrogate", With("title", R"("\ud83c\u0041")"), 1),
        Damaged("lone low surrogate", With("title", R"("\udf1f")"), 1),
        Damaged("nested one level too deep", With("kept", Nested(calc::kLessonMaxNesting)), 1),
        Damaged("later lines counted", "{\n\"format\":\n\n nul", 4),
        // Not a lesson.
        Refused("an array", "[]", kNotALesson),
        Refused("a string", R"("vareldo-curve-lesson")", kNotALesson),
        Refused("no format marker", Without("format"), kNotALesson),
        Refused("another format marker", With("format", R"("vareldo-curve-lessons")"), kNotALesson),
        Refused("format marker not a string", With("format", "1"), kNotALesson),
        // The version.
        Newer("next version", With("version", "2"), 2),
        Newer("newer version with fields unknown here, first in the file",
              R"({"palette": "dark", "version": 7, "format": "vareldo-curve-lesson"})", 7),
        Refused("no version", Without("version"), kMissing, "version"),
        Refused("version 0", With("version", "0"), kInvalid, "version"),
        Refused("version as a string", With("version", R"("1")"), kInvalid, "version"),
        Refused("version with a fraction", With("version", "1.0"), kInvalid, "version"),
        Refused("version beyond 64 bits", With("version", "99999999999999999999"), kInvalid,
                "version"),
        // Keys.
        Refused("unknown key", With("colour", "1"), kUnknown, "colour"),
        Refused("unknown key with a control character, cut",
                With("\\u0007" + std::string(45, 'x'), "1"), kUnknown,
                "\xEF\xBF\xBD" + std::string(34, 'x') + "…"),
        Refused("unknown key cut at a character boundary", With(Repeated("é", 30), "1"), kUnknown,
                Repeated("é", 18) + "…"),
        Refused("key given twice",
                R"({"format": "vareldo-curve-lesson", "version": 1, "temperature": 5800, )"
                R"("scaling": "auto", "kept": [], "scroll": 0, "temperature": 6000})",
                kInvalid, "temperature"),
        // Each required field missing.
        Refused("no temperature", Without("temperature"), kMissing, "temperature"),
        Refused("no scaling", Without("scaling"), kMissing, "scaling"),
        Refused("no kept curves", Without("kept"), kMissing, "kept"),
        Refused("no scroll position", Without("scroll"), kMissing, "scroll"),
        // Wrong types.
        Refused("temperature as a string", With("temperature", R"("5800")"), kInvalid,
                "temperature"),
        Refused("scaling as a literal", With("scaling", "true"), kInvalid, "scaling"),
        Refused("kept curves as a number", With("kept", "3040"), kInvalid, "kept"),
        Refused("kept temperature as a string", With("kept", R"(["3040"])"), kInvalid, "kept"),
        Refused("scroll position null", With("scroll", "null"), kInvalid, "scroll"),
        Refused("title as a number", With("title", "5"), kInvalid, "title"),
        Refused("language as an array", With("language", R"(["de"])"), kInvalid, "language"),
        // Numbers that are not integers of the field's range.
        Refused("temperature below the range", With("temperature", "999"), kInvalid, "temperature"),
        Refused("temperature above the range", With("temperature", "30001"), kInvalid,
                "temperature"),
        Refused("temperature beyond 32 bits", With("temperature", "4294972096"), kInvalid,
                "temperature"),
        Refused("temperature with a zero fraction", With("temperature", "5800.0"), kInvalid,
                "temperature"),
        Refused("temperature with an exponent", With("temperature", "58e2"), kInvalid,
                "temperature"),
        Refused("scroll position minus zero", With("scroll", "-0"), kInvalid, "scroll"),
        Refused("scroll position below zero", With("scroll", "-1"), kInvalid, "scroll"),
        Refused("scroll position beyond the plot", With("scroll", "2251"), kInvalid, "scroll"),
        // Other values out of range.
        Refused("scaling neither auto nor fixed", With("scaling", R"("automatic")"), kInvalid,
                "scaling"),
        Refused("four kept curves", With("kept", "[1000, 2000, 3000, 4000]"), kInvalid, "kept"),
        Refused("a kept curve twice", With("kept", "[3040, 13000, 3040]"), kInvalid, "kept"),
        Refused("kept temperature out of range", With("kept", "[3040, 30010]"), kInvalid, "kept"),
        Refused("kept curves nested as deep as allowed",
                With("kept", Nested(calc::kLessonMaxNesting - 1)), kInvalid, "kept"),
        Refused("language not offered", With("language", R"("it")"), kInvalid, "language"),
        Refused("empty language", With("language", R"("")"), kInvalid, "language"),
        Refused("title one character too long",
                With("title", '"' + Repeated("☀", calc::kLessonMaxTitleCharacters + 1) + '"'),
                kInvalid, "title"),
        Refused("title with an escaped control character", With("title", R"("Three\nstars")"),
                kInvalid, "title"),
        Refused("title with a C1 control character", With("title", "\"Three\xC2\x85stars\""),
                kInvalid, "title"),
        Refused("title with an escaped NUL", With("title", R"("Three\u0000stars")"), kInvalid,
                "title"),
        Refused("title with a leading blank", With("title", R"(" Three stars")"), kInvalid,
                "title"),
        Refused("title with a trailing blank", With("title", R"("Three stars ")"), kInvalid,
                "title")),
    caseName<FaultCase>);

}  // namespace

namespace {

// The values a message names come from the reading of the file.
TEST(LessonFaultArguments, AreWhatTheMessageNames) {
  const auto arguments = [](const std::string& text) {
    return calc::LessonFaultArguments(calc::ReadLesson(text, kLanguages));
  };
  // Blanks alone would be damaged JSON, but the size is checked first, so the argument belongs to
  // the size fault.
  EXPECT_EQ(arguments(std::string(calc::kLessonMaxBytes + 1, ' ')), std::vector<std::string>{"16"});
  // The text breaks off after the colon on its second line, which is the line named.
  EXPECT_EQ(arguments("{\n\"format\": "), std::vector<std::string>{"2"});
  // The order matters to the message: the file's version comes first, then the 1 that is
  // supported. The extra parentheses around the vector keep the macro from splitting its arguments
  // at the comma inside the braces.
  EXPECT_EQ(arguments(R"({"format": "vareldo-curve-lesson", "version": 7})"),
            (std::vector<std::string>{"7", "1"}));
  // Four required fields are missing here, yet one is named: the first in canonical order.
  EXPECT_EQ(arguments(R"({"format": "vareldo-curve-lesson", "version": 1})"),
            std::vector<std::string>{"temperature"});
  // The byte 0xFF cannot occur in UTF-8, so this is the NotText fault, whose message has no values
  // to fill in.
  EXPECT_EQ(arguments("\xff"), std::vector<std::string>{});
}

}  // namespace
