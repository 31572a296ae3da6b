#pragma once
// Text helpers. Texts are UTF-8 std::string; where the game counts or cuts characters the unit
// is the code point, and each byte of an invalid sequence counts as one (read as U+FFFD).
// Nothing here depends on the C or C++ locale, and nothing throws on bad input.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Decodes the code point starting at byte `pos` and moves `pos` past it. An invalid or
// truncated sequence, an overlong form or a surrogate answers U+FFFD and moves one byte.
// At or past the end it answers U+FFFD and leaves `pos` at the end.
char32_t utf8Next(std::string_view s, std::size_t& pos);

std::size_t utf8Length(std::string_view s);
// The byte offset of code point `index`; the text's size when it has fewer code points.
std::size_t utf8Offset(std::string_view s, std::size_t index);
// `count` code points from code point `start`, as the original bytes; clipped to the text.
std::string utf8Substr(std::string_view s, std::size_t start, std::size_t count = std::string_view::npos);
std::u32string utf8Decode(std::string_view s);
// Appends the UTF-8 form of `cp`; a surrogate or a value past U+10FFFF appends U+FFFD.
void utf8Append(std::string& out, char32_t cp);

// The game's text of a float: whole values below 10^7 without a decimal point ("2500"); others
// with at most 7 significant digits, trailing zeros removed ("12.5", "0.3333333"); exponent
// form from 10^7 up and below 10^-4 ("1E+07", "1E-05"); "-0" reads "0"; "NaN", "Infinity".
std::string floatToText(float v);
std::string intToText(long long v);
// "True" or "False".
inline std::string boolToText(bool v) { return v ? "True" : "False"; }

// An optional '+' or '-' and decimal digits, the whole text, within 32 bits.
std::optional<int> parseInt(std::string_view s);
// Decimal or exponent form as std::from_chars reads it (so no leading '+' or spaces), the whole
// text; a value out of float range fails.
std::optional<float> parseFloat(std::string_view s);

// Bad input as a message shows it: control bytes, invalid UTF-8 bytes, '\\' and '"' escaped ("\n",
// "\x00", "\\"), and cut to at most `limit` characters with "..." at the end when longer.
std::string clipped(std::string_view s, std::size_t limit = 80);
// The clipped text in double quotes.
inline std::string quoted(std::string_view s, std::size_t limit = 80) { return '"' + clipped(s, limit) + '"'; }

// Ordinal, case-sensitive.
inline bool contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }
inline bool contains(std::string_view s, char c) { return s.find(c) != std::string_view::npos; }
inline bool startsWith(std::string_view s, std::string_view prefix) { return s.starts_with(prefix); }
inline bool endsWith(std::string_view s, std::string_view suffix) { return s.ends_with(suffix); }

// Without the ASCII whitespace (space, \t, \n, \v, \f, \r) at both ends.
std::string trim(std::string_view s);
// Every piece between separators, empty ones included: "a||b" gives {"a", "", "b"}, "" gives {""}.
std::vector<std::string> split(std::string_view s, char separator);
std::string join(const std::vector<std::string>& parts, std::string_view separator);

}  // namespace platform
