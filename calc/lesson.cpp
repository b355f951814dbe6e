// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/lesson.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <system_error>
#include <utility>

#include "calc/plot_geometry.h"

namespace calc {

namespace {

// ---- Characters -----------------------------------------------------------------------------

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::uint32_t kHighestCodePoint = 0x10FFFF;
constexpr std::uint32_t kReplacementCharacter = 0xFFFD;

struct CodePoint {
  std::uint32_t value;
  std::size_t length;  // [bytes] of its UTF-8 sequence
};

bool IsSurrogate(std::uint32_t value) { return value >= 0xD800 && value <= 0xDFFF; }
bool IsHighSurrogate(std::uint32_t value) { return value >= 0xD800 && value <= 0xDBFF; }
bool IsLowSurrogate(std::uint32_t value) { return value >= 0xDC00 && value <= 0xDFFF; }

// C0, DEL and C1.
bool IsControl(std::uint32_t value) { return value < 0x20 || (value >= 0x7F && value <= 0x9F); }

// A multi-byte UTF-8 sequence: its lead byte's form and its length, and the smallest code point
// it may carry (below it, the sequence is overlong).
struct SequenceForm {
  std::uint32_t leadMask;
  std::uint32_t lead;
  std::size_t length;  // [bytes]
  std::uint32_t smallest;
};
// No lead byte matches two rows, so their order is free. 0xE2 & 0xF0 gives 0xE0 and picks three
// bytes; a stray continuation byte such as 0x80 matches none.
constexpr std::array<SequenceForm, 3> kSequenceForms{{
    {0xE0, 0xC0, 2, 0x80},
    {0xF0, 0xE0, 3, 0x800},
    {0xF8, 0xF0, 4, 0x10000},
}};

// The code point whose UTF-8 sequence starts at text[at], at < text.size(); nullopt when the
// sequence is ill-formed, cut short, overlong, a surrogate or above U+10FFFF.
std::optional<CodePoint> DecodeUtf8(std::string_view text, std::size_t at) {
  const std::uint32_t lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    return CodePoint{lead, 1};
  }
  const auto form =
      std::find_if(kSequenceForms.begin(), kSequenceForms.end(),
                   [lead](const SequenceForm& f) { return (lead & f.leadMask) == f.lead; });
  // Comparing the remaining bytes with the length here is what keeps the loop below from reading
  // past the end of the text.
  if (form == kSequenceForms.end() || text.size() - at < form->length) {
    return std::nullopt;
  }
  // The bits outside the mask are the lead byte's payload, and each continuation byte adds six
  // more. For E2 82 AC: 0x2, then 0x82, then 0x20AC.
  std::uint32_t value = lead & ~form->leadMask;
  for (std::size_t i = 1; i < form->length; ++i) {
    const std::uint32_t continuation = static_cast<unsigned char>(text[at + i]);
    if ((continuation & 0xC0u) != 0x80u) {
      return std::nullopt;
    }
    value = (value << 6) | (continuation & 0x3Fu);
  }
  // An overlong form shows only in the finished value: C0 AF decodes to 0x2F, below the 0x80 a
  // two-byte sequence must reach.
  if (value < form->smallest || value > kHighestCodePoint || IsSurrogate(value)) {
    return std::nullopt;
  }
  return CodePoint{value, form->length};
}

// The code points of `text`, which must be well-formed UTF-8, one by one.
template <typename Visit>
void ForEachCodePoint(std::string_view text, Visit visit) {
  for (std::size_t at = 0; at < text.size();) {
    // The result is dereferenced unchecked, hence the precondition. The keys and strings passed
    // here meet it: their bytes come from text that passed IsText or from AppendUtf8.
    const CodePoint codePoint = *DecodeUtf8(text, at);
    visit(codePoint, text.substr(at, codePoint.length));
    at += codePoint.length;
  }
}

// Well-formed UTF-8 without a NUL.
bool IsText(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::optional<CodePoint> codePoint = DecodeUtf8(text, at);
    if (!codePoint || codePoint->value == 0) {
      return false;
    }
    at += codePoint->length;
  }
  return true;
}

// Checks no range, so `value` must already be a valid code point; readUnicodeEscape rules out lone
// surrogates before calling. 0xE9 becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29.
void AppendUtf8(std::string& text, std::uint32_t value) {
  const auto byte = [&text](std::uint32_t bits) { text += static_cast<char>(bits & 0xFFu); };
  if (value < 0x80) {
    byte(value);
  } else if (value < 0x800) {
    byte(0xC0u | (value >> 6));
    byte(0x80u | (value & 0x3Fu));
  } else if (value < 0x10000) {
    byte(0xE0u | (value >> 12));
    byte(0x80u | ((value >> 6) & 0x3Fu));
    byte(0x80u | (value & 0x3Fu));
  } else {
    byte(0xF0u | (value >> 18));
    byte(0x80u | ((value >> 12) & 0x3Fu));
    byte(0x80u | ((value >> 6) & 0x3Fu));
    byte(0x80u | (value & 0x3Fu));
  }
}

// ---- JSON -----------------------------------------------------------------------------------

// The value of a hexadecimal digit; nullopt for any other character.
std::optional<std::uint32_t> HexDigitValue(char digit) {
  if (digit >= '0' && digit <= '9') {
    return static_cast<std::uint32_t>(digit - '0');
  }
  if (digit >= 'a' && digit <= 'f') {
    return static_cast<std::uint32_t>(digit - 'a' + 10);
  }
  if (digit >= 'A' && digit <= 'F') {
    return static_cast<std::uint32_t>(digit - 'A' + 10);
  }
  return std::nullopt;
}

// Literal: true, false or null, which no field takes.
enum class JsonKind { Literal, Number, String, Array, Object };

// Declared ahead because values and members contain each other; std::vector may be named with an
// incomplete element type as long as the type is complete before the vector is used.
struct JsonMember;

// A node of the parsed tree, with `kind` telling which of the other fields holds its content.
// Numbers stay text so that IntegerOf can judge how they were written and read 64 bits without
// rounding.
struct JsonValue {
  JsonKind kind = JsonKind::Literal;
  std::string text;                 // Number: as written; String: the characters, unescaped
  std::vector<JsonValue> items;     // Array
  std::vector<JsonMember> members;  // Object, in the text's order
};

struct JsonMember {
  std::string key;
  JsonValue value;
};

// A recursive-descent reader of one JSON text (RFC 8259) that is known to be UTF-8 (IsText).
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  // The text's one value, with nothing but whitespace around it; nullopt when the text is not
  // well-formed JSON, position() then being the byte where reading failed.
  std::optional<JsonValue> readDocument() {
    JsonValue value;
    skipWhitespace();
    if (!readValue(value, 0)) {
      return std::nullopt;
    }
    skipWhitespace();
    // Leftovers after the value make the whole text malformed: "{} x" stops here with position_ at
    // the 'x', which is the byte the reported line is counted from.
    if (position_ != text_.size()) {
      return std::nullopt;
    }
    return value;
  }

  std::size_t position() const { return position_; }

 private:
  // The next byte, '\0' at the end (a NUL is never valid where a byte is looked at).
  char peek() const { return position_ < text_.size() ? text_[position_] : '\0'; }

  // On false the position is unchanged, so the grammar methods can also call it for optional parts
  // and ignore the result.
  bool consume(char expected) {
    if (position_ >= text_.size() || text_[position_] != expected) {
      return false;
    }
    ++position_;
    return true;
  }

  void skipWhitespace() {
    while (position_ < text_.size() && std::string_view(" \t\n\r").find(peek()) != npos) {
      ++position_;
    }
  }

  // `depth`: the arrays and objects the value lies in.
  bool readValue(JsonValue& value, int depth) {
    // The first byte alone selects the kind. The three words leave `kind` at its default, Literal,
    // so they parse but fail the kind check of every field. Any other byte, and the '\0' at the
    // end of the text, goes to readNumber, which fails unless a number starts there.
    switch (peek()) {
      case '{':
        value.kind = JsonKind::Object;
        return readObject(value.members, depth + 1);
      case '[':
        value.kind = JsonKind::Array;
        return readArray(value.items, depth + 1);
      case '"':
        value.kind = JsonKind::String;
        return readString(value.text);
      case 't':
        return readWord("true");
      case 'f':
        return readWord("false");
      case 'n':
        return readWord("null");
      default:
        value.kind = JsonKind::Number;
        return readNumber(value.text);
    }
  }

  bool readObject(std::vector<JsonMember>& members, int depth) {
    return readElements('{', '}', depth, [this, &members, depth] {
      JsonMember member;
      // The quote is checked here because readString steps over it without reporting its absence.
      if (peek() != '"' || !readString(member.key)) {
        return false;
      }
      skipWhitespace();
      if (!consume(':')) {
        return false;
      }
      skipWhitespace();
      if (!readValue(member.value, depth)) {
        return false;
      }
      // Repeated keys are all stored, in the text's order; KeyRefusal relies on this to find them.
      members.push_back(std::move(member));
      return true;
    });
  }

  bool readArray(std::vector<JsonValue>& items, int depth) {
    return readElements('[', ']', depth, [this, &items, depth] {
      JsonValue item;
      if (!readValue(item, depth)) {
        return false;
      }
      items.push_back(std::move(item));
      return true;
    });
  }

  // An array's or object's brackets around its elements, separated by commas, each read by
  // `readElement`.
  template <typename ReadElement>
  bool readElements(char open, char close, int depth, ReadElement readElement) {
    // This is the limit on the recursion through readValue, so deeply nested input cannot exhaust
    // the stack. The outermost brackets have depth 1, so exactly kLessonMaxNesting levels are
    // accepted.
    if (depth > kLessonMaxNesting || !consume(open)) {
      return false;
    }
    skipWhitespace();
    // Empty brackets are settled before the loop, because after a comma the loop insists on an
    // element: "[]" is accepted, while "[1,]" fails at the ']'.
    if (consume(close)) {
      return true;
    }
    do {
      skipWhitespace();
      if (!readElement()) {
        return false;
      }
      skipWhitespace();
    } while (consume(','));
    return consume(close);
  }

  bool readWord(std::string_view word) {
    // position_ never exceeds the text's size, so substr cannot throw, and a text that ends early
    // simply compares unequal. What follows the word is left to the caller: "truex" fails where a
    // comma, a bracket or the end is expected.
    if (text_.substr(position_).substr(0, word.size()) != word) {
      return false;
    }
    position_ += word.size();
    return true;
  }

  // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?, kept as written.
  bool readNumber(std::string& number) {
    const std::size_t start = position_;
    consume('-');
    // A leading zero is the whole integer part, so "012" reads as 0 and the caller then fails at
    // the '1'.
    if (!consume('0') && !readDigits()) {
      return false;
    }
    if (consume('.') && !readDigits()) {
      return false;
    }
    if (consume('e') || consume('E')) {
      if (!consume('+')) {
        consume('-');
      }
      if (!readDigits()) {
        return false;
      }
    }
    number = text_.substr(start, position_ - start);
    return true;
  }

  // One or more.
  bool readDigits() {
    const std::size_t start = position_;
    while (peek() >= '0' && peek() <= '9') {
      ++position_;
    }
    return position_ > start;
  }

  bool readString(std::string& characters) {
    // Both callers have already seen the opening quote, so the result needs no check.
    consume('"');
    while (position_ < text_.size()) {
      const char next = text_[position_];
      if (next == '"') {
        ++position_;
        return true;
      }
      // JSON allows these characters only as escapes. Without the cast, the bytes of multi-byte
      // characters would be negative where char is signed and would be refused too.
      if (static_cast<unsigned char>(next) < 0x20) {
        return false;
      }
      ++position_;
      if (next == '\\') {
        if (!readEscape(characters)) {
          return false;
        }
      } else {
        // Copying byte by byte keeps multi-byte characters whole: their bytes are all 0x80 or
        // above, so none is mistaken for a quote or a backslash.
        characters += next;
      }
    }
    return false;
  }

  // After the backslash.
  bool readEscape(std::string& characters) {
    // The two strings run in step: 'n' is at index 5 of kEscapes, and index 5 of kMeanings is the
    // newline. The '\0' that peek() gives at the end is in neither, so a text ending after a
    // backslash fails.
    static constexpr std::string_view kEscapes = "\"\\/bfnrt";
    static constexpr std::string_view kMeanings = "\"\\/\b\f\n\r\t";
    if (consume('u')) {
      return readUnicodeEscape(characters);
    }
    const std::size_t found = kEscapes.find(peek());
    if (found == npos) {
      return false;
    }
    ++position_;
    characters += kMeanings[found];
    return true;
  }

  // After "\u": a code point, a surrogate pair written as two escapes.
  bool readUnicodeEscape(std::string& characters) {
    std::uint32_t value = 0;
    // A low surrogate may only follow a high one, so it is refused when it comes first.
    if (!readHexUnit(value) || IsLowSurrogate(value)) {
      return false;
    }
    if (IsHighSurrogate(value)) {
      std::uint32_t low = 0;
      if (!consume('\\') || !consume('u') || !readHexUnit(low) || !IsLowSurrogate(low)) {
        return false;
      }
      // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      value = 0x10000 + ((value - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(characters, value);
    return true;
  }

  // Four hexadecimal digits.
  bool readHexUnit(std::uint32_t& unit) {
    // Digits are added to what `unit` already holds, so callers must pass it as 0. On a wrong
    // digit, position_ stays at that digit.
    for (int i = 0; i < 4; ++i) {
      const std::optional<std::uint32_t> digit = HexDigitValue(peek());
      if (!digit) {
        return false;
      }
      ++position_;
      unit = unit * 16 + *digit;
    }
    return true;
  }

  static constexpr std::size_t npos = std::string_view::npos;
  std::string_view text_;
  std::size_t position_ = 0;
};

// 1-based.
std::int32_t LineAt(std::string_view text, std::size_t position) {
  return 1 + static_cast<std::int32_t>(std::count(text.begin(), text.begin() + position, '\n'));
}

// The JSON text of a string: quoted, with quote, backslash and control characters escaped.
std::string QuotedJson(std::string_view characters) {
  static constexpr std::string_view kHexDigits = "0123456789abcdef";
  std::string quoted = "\"";
  for (const char next : characters) {
    const auto byte = static_cast<unsigned char>(next);
    if (next == '"' || next == '\\') {
      quoted += '\\';
      quoted += next;
    } else if (byte < 0x20) {
      quoted += "\\u00";
      quoted += kHexDigits[byte >> 4];
      quoted += kHexDigits[byte & 0x0Fu];
    } else {
      quoted += next;
    }
  }
  return quoted + '"';
}

// ---- Fields ---------------------------------------------------------------------------------

constexpr std::string_view kFormatMarker = "vareldo-curve-lesson";
constexpr std::string_view kAutomaticScaling = "auto";
constexpr std::string_view kFixedScaling = "fixed";
constexpr std::string_view kFormatKey = "format";
constexpr std::string_view kVersionKey = "version";
constexpr std::string_view kTitleKey = "title";
constexpr std::string_view kTemperatureKey = "temperature";
constexpr std::string_view kScalingKey = "scaling";
constexpr std::string_view kKeptKey = "kept";
constexpr std::string_view kScrollKey = "scroll";
constexpr std::string_view kLanguageKey = "language";
// KeyRefusal accepts these names and no others, so a new field needs an entry here as well as in
// kFieldReaders.
constexpr std::array kKeys{kFormatKey,  kVersionKey, kTitleKey,  kTemperatureKey,
                           kScalingKey, kKeptKey,    kScrollKey, kLanguageKey};

using Members = std::vector<JsonMember>;

LessonReading Refusal(LessonFault fault, std::string_view field = {}) {
  LessonReading reading;
  reading.fault = fault;
  reading.field = field;
  return reading;
}

// The first member named `key`; nullptr when there is none.
const JsonValue* Find(const Members& members, std::string_view key) {
  // The result points into `members` itself, not to a copy: it is valid only while they are
  // unchanged, and KeyRefusal compares it by address.
  const auto found = std::find_if(members.begin(), members.end(),
                                  [key](const JsonMember& member) { return member.key == key; });
  return found == members.end() ? nullptr : &found->value;
}

// A JSON integer: no fraction, no exponent, not -0, within 64 bits.
std::optional<std::int64_t> IntegerOf(const JsonValue& value) {
  const std::string& number = value.text;
  // The spelling decides, not the value: "2.0" and "1e3" are refused although they are whole. "-0"
  // is caught here because from_chars would turn it into a plain 0.
  if (value.kind != JsonKind::Number || number.find_first_of(".eE") != std::string::npos ||
      number == "-0") {
    return std::nullopt;
  }
  std::int64_t integer = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), integer);
  if (error != std::errc{} || end != number.data() + number.size()) {
    return std::nullopt;
  }
  return integer;
}

std::optional<std::int32_t> IntegerBetween(const JsonValue& value, std::int32_t lowest,
                                           std::int32_t highest) {
  const std::optional<std::int64_t> integer = IntegerOf(value);
  // The range is tested in 64 bits before narrowing; otherwise 4294967297 would wrap to 1 and
  // could pass as a small number.
  if (!integer || *integer < lowest || *integer > highest) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(*integer);
}

std::optional<std::int32_t> TemperatureOf(const JsonValue& value) {
  return IntegerBetween(value, kLowestTemperature, kHighestTemperature);
}

// The name of an unknown field, safe to show (LessonReading::field).
std::string ShownKey(std::string_view key) {
  static constexpr std::string_view kCutMark = "…";
  std::string shown;
  std::size_t fitting = 0;  // the bytes of `shown` that fit before the cut mark
  ForEachCodePoint(key, [&](CodePoint codePoint, std::string_view sequence) {
    if (IsControl(codePoint.value)) {
      // The replacement takes three bytes, so the shown name can be longer than the key; that is
      // why the lengths below are measured on `shown`.
      AppendUtf8(shown, kReplacementCharacter);
    } else {
      shown += sequence;
    }
    // Recorded only after a whole character, so the cut never splits a UTF-8 sequence. The mark is
    // three bytes long: if the limit were 10, the last character end at or before byte 7 would be
    // kept.
    if (shown.size() + kCutMark.size() <= kLessonMaxShownKeyBytes) {
      fitting = shown.size();
    }
  });
  if (shown.size() <= kLessonMaxShownKeyBytes) {
    return shown;
  }
  return shown.substr(0, fitting) + std::string(kCutMark);
}

// The format marker and the version: NotALesson, NewerVersion, or the version's
// MissingField or InvalidField; nullopt when this program reads the file's version.
std::optional<LessonReading> VersionRefusal(const Members& members) {
  const JsonValue* format = Find(members, kFormatKey);
  if (format == nullptr || format->kind != JsonKind::String || format->text != kFormatMarker) {
    return Refusal(LessonFault::NotALesson);
  }
  const JsonValue* version = Find(members, kVersionKey);
  if (version == nullptr) {
    return Refusal(LessonFault::MissingField, kVersionKey);
  }
  const std::optional<std::int64_t> number = IntegerOf(*version);
  // Versions count from 1, and a larger one than this program knows is told apart below as
  // NewerVersion rather than as an invalid field.
  if (!number || *number < 1) {
    return Refusal(LessonFault::InvalidField, kVersionKey);
  }
  if (*number > kLessonVersion) {
    LessonReading reading = Refusal(LessonFault::NewerVersion);
    reading.version = *number;
    return reading;
  }
  return std::nullopt;
}

// The first member, in the text's order, that is unknown (UnknownField) or repeats an earlier
// one (InvalidField).
std::optional<LessonReading> KeyRefusal(const Members& members) {
  for (auto member = members.begin(); member != members.end(); ++member) {
    if (std::find(kKeys.begin(), kKeys.end(), member->key) == kKeys.end()) {
      return Refusal(LessonFault::UnknownField, ShownKey(member->key));
    }
    // Find returns the first member of that name, so a different address means this one is a
    // repeat: in title, scroll, title the third member is reported. The key is one of kKeys by now
    // and needs no ShownKey.
    if (Find(members, member->key) != &member->value) {
      return Refusal(LessonFault::InvalidField, member->key);
    }
  }
  return std::nullopt;
}

// Each reader takes a field's value into `lesson`; false when the value is invalid.
using ReadValue = bool (*)(const JsonValue& value, const std::vector<std::string>& languages,
                           Lesson& lesson);

bool ReadTitle(const JsonValue& value, const std::vector<std::string>&, Lesson& lesson) {
  if (value.kind != JsonKind::String) {
    return false;
  }
  const std::string& title = value.text;
  std::size_t characters = 0;
  bool controls = false;
  // The limit counts code points, not bytes. Escapes are already resolved, so a "\n" written in
  // the file's title is seen here as a control character and refused.
  ForEachCodePoint(title, [&](CodePoint codePoint, std::string_view) {
    ++characters;
    controls = controls || IsControl(codePoint.value);
  });
  // The empty title is valid, and front() and back() must not be called on it. Only the plain
  // space counts as blank here.
  const bool blankEnds = !title.empty() && (title.front() == ' ' || title.back() == ' ');
  if (characters > kLessonMaxTitleCharacters || controls || blankEnds) {
    return false;
  }
  lesson.title = title;
  return true;
}

// Stores `integer` in `field` when there is one; whether there is.
bool Store(std::optional<std::int32_t> integer, std::int32_t& field) {
  // Without a value the field keeps what it had, and the caller turns the false into a refusal.
  if (integer) {
    field = *integer;
  }
  return integer.has_value();
}

bool ReadTemperature(const JsonValue& value, const std::vector<std::string>&, Lesson& lesson) {
  return Store(TemperatureOf(value), lesson.temperature);
}

bool ReadScaling(const JsonValue& value, const std::vector<std::string>&, Lesson& lesson) {
  if (value.kind != JsonKind::String ||
      (value.text != kAutomaticScaling && value.text != kFixedScaling)) {
    return false;
  }
  lesson.automaticScaling = value.text == kAutomaticScaling;
  return true;
}

bool ReadKept(const JsonValue& value, const std::vector<std::string>&, Lesson& lesson) {
  // An empty array is valid. The size is checked first, so the duplicate search below runs over a
  // few entries at most.
  if (value.kind != JsonKind::Array || value.items.size() > kKeptCurveCapacity) {
    return false;
  }
  for (const JsonValue& item : value.items) {
    const std::optional<std::int32_t> temperature = TemperatureOf(item);
    // Temperatures are compared with those already stored, so 300, 400, 300 fails at the third.
    // The partly filled list does no harm, since ReadFields drops the whole lesson on a refusal.
    if (!temperature ||
        std::find(lesson.kept.begin(), lesson.kept.end(), *temperature) != lesson.kept.end()) {
      return false;
    }
    lesson.kept.push_back(*temperature);
  }
  return true;
}

bool ReadScroll(const JsonValue& value, const std::vector<std::string>&, Lesson& lesson) {
  // Both ends are allowed: 0 and kPlotWidth itself.
  return Store(IntegerBetween(value, 0, kPlotWidth), lesson.scroll);
}

bool ReadLanguage(const JsonValue& value, const std::vector<std::string>& languages,
                  Lesson& lesson) {
  // The name must match an entry of the caller's list exactly, including case, so which languages
  // are valid depends on the caller and not on the format.
  if (value.kind != JsonKind::String ||
      std::find(languages.begin(), languages.end(), value.text) == languages.end()) {
    return false;
  }
  lesson.language = value.text;
  return true;
}

// One row of the table that ReadFields works through. `read` is called only when the field is
// present; `required` decides what its absence means.
struct FieldReader {
  std::string_view key;
  bool required;
  ReadValue read;
};

// Checked in the order LessonText writes the fields.
constexpr std::array<FieldReader, 6> kFieldReaders{{
    {kTitleKey, false, ReadTitle},
    {kTemperatureKey, true, ReadTemperature},
    {kScalingKey, true, ReadScaling},
    {kKeptKey, true, ReadKept},
    {kScrollKey, true, ReadScroll},
    {kLanguageKey, false, ReadLanguage},
}};

LessonReading ReadFields(const Members& members, const std::vector<std::string>& languages) {
  Lesson lesson;
  // Going by the table and not by the file's order makes the reported fault independent of how the
  // file is arranged. An optional field that is absent leaves the default in `lesson`.
  for (const FieldReader& field : kFieldReaders) {
    const JsonValue* value = Find(members, field.key);
    if (value == nullptr && field.required) {
      return Refusal(LessonFault::MissingField, field.key);
    }
    if (value != nullptr && !field.read(*value, languages, lesson)) {
      return Refusal(LessonFault::InvalidField, field.key);
    }
  }
  LessonReading reading;
  reading.lesson = std::move(lesson);
  return reading;
}

std::string KeptText(const std::vector<std::int32_t>& kept) {
  std::string text = "[";
  for (const std::int32_t temperature : kept) {
    // A size above 1 means a number already follows the bracket, so a separator is due: 300 and
    // 4000 give "[300, 4000]", no temperatures give "[]".
    text += (text.size() > 1 ? ", " : "") + std::to_string(temperature);
  }
  return text + ']';
}

}  // namespace

// Runs the checks from coarse to fine and returns the first refusal: size, encoding, JSON syntax,
// marker and version, key names, then field values. The order matters, because the JSON reader and
// the later code-point loops require text that passed IsText, and ReadFields takes the first
// member of a name, relying on KeyRefusal to have ruled out repeats.
LessonReading ReadLesson(std::string_view text, const std::vector<std::string>& languages) {
  if (text.size() > kLessonMaxBytes) {
    return Refusal(LessonFault::TooLarge);
  }
  // The mark is not JSON whitespace, so the reader would fail on it. It contains no newline, so
  // dropping it leaves the reported line right.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  if (!IsText(text)) {
    return Refusal(LessonFault::NotText);
  }
  JsonReader reader(text);
  const std::optional<JsonValue> document = reader.readDocument();
  if (!document) {
    LessonReading reading = Refusal(LessonFault::Damaged);
    reading.line = LineAt(text, reader.position());
    return reading;
  }
  if (document->kind != JsonKind::Object) {
    return Refusal(LessonFault::NotALesson);
  }
  // Checked before the key names, so that a file of a newer version with fields unknown here is
  // reported as newer and not for its first unknown field.
  if (std::optional<LessonReading> refusal = VersionRefusal(document->members)) {
    return *refusal;
  }
  if (std::optional<LessonReading> refusal = KeyRefusal(document->members)) {
    return *refusal;
  }
  return ReadFields(document->members, languages);
}

std::vector<std::string> LessonFaultArguments(const LessonReading& reading) {
  // The order within a list matters to whoever fills in the message: NewerVersion gives the file's
  // version first, then the one this program reads. TooLarge gives the limit in units of 1024
  // bytes. With no default label, a compiler can warn when a fault is not handled.
  switch (reading.fault) {
    case LessonFault::TooLarge:
      return {std::to_string(kLessonMaxBytes / 1024)};
    case LessonFault::Damaged:
      return {std::to_string(reading.line)};
    case LessonFault::NewerVersion:
      return {std::to_string(reading.version), std::to_string(kLessonVersion)};
    case LessonFault::MissingField:
    case LessonFault::UnknownField:
    case LessonFault::InvalidField:
      return {reading.field};
    case LessonFault::None:
    case LessonFault::NotText:
    case LessonFault::NotALesson:
      break;
  }
  return {};
}

// Writes the fields in a fixed order, one to a line, so equal lessons give identical text. Values
// are not checked here: the lesson must keep to the limits the field readers enforce, or
// ReadLesson will refuse the result.
std::string LessonText(const Lesson& lesson) {
  std::string members;
  // `value` must already be JSON text, so strings go through QuotedJson first. The separator is
  // written before each member but the first, which leaves no trailing comma.
  const auto add = [&members](std::string_view key, const std::string& value) {
    members += (members.empty() ? "  " : ",\n  ") + QuotedJson(key) + ": " + value;
  };
  add(kFormatKey, QuotedJson(kFormatMarker));
  add(kVersionKey, std::to_string(kLessonVersion));
  // An empty title or language stands for an absent one; both fields are optional when read, so
  // leaving them out reads back the same, provided those are the defaults of Lesson.
  if (!lesson.title.empty()) {
    add(kTitleKey, QuotedJson(lesson.title));
  }
  add(kTemperatureKey, std::to_string(lesson.temperature));
  add(kScalingKey, QuotedJson(lesson.automaticScaling ? kAutomaticScaling : kFixedScaling));
  add(kKeptKey, KeptText(lesson.kept));
  add(kScrollKey, std::to_string(lesson.scroll));
  if (!lesson.language.empty()) {
    add(kLanguageKey, QuotedJson(lesson.language));
  }
  return "{\n" + members + "\n}\n";
}

}  // namespace calc
