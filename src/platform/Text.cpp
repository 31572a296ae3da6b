/*
 * Decodes, measures, cuts and writes UTF-8 text, converts numbers to and from text, and splits,
 * joins and escapes strings. The functions that count or cut characters step through `utf8Next`,
 * so they agree on what one character is, down to the single bytes of a broken sequence. Numbers
 * go through std::to_chars, std::from_chars or plain digit arithmetic, which keeps the process's
 * locale out of the result. No state is kept between calls, and a failed parse comes back as an
 * empty optional.
 */
#include "platform/Text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <utility>

#include <fmt/format.h>

namespace platform {
namespace {

bool isContinuation(unsigned char b) { return (b & 0xC0u) == 0x80u; }

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

// The lead byte gives the length and the first payload bits, and each continuation byte adds six
// more: C3 A9 starts with 3, then (3 << 6) | 0x29 gives U+00E9. A failure moves `pos` by one byte
// whatever length was announced, so the next call looks at the following byte afresh.
char32_t utf8Next(std::string_view s, std::size_t& pos) {
    if (pos >= s.size()) {
        pos = s.size();
        return kReplacementCharacter;
    }
    const auto b0 = static_cast<unsigned char>(s[pos]);
    std::size_t len;
    char32_t cp;
    char32_t min;
    if (b0 < 0x80u) {
        ++pos;
        return b0;
    } else if ((b0 & 0xE0u) == 0xC0u) {
        len = 2;
        cp = b0 & 0x1Fu;
        min = 0x80;
    } else if ((b0 & 0xF0u) == 0xE0u) {
        len = 3;
        cp = b0 & 0x0Fu;
        min = 0x800;
    } else if ((b0 & 0xF8u) == 0xF0u) {
        len = 4;
        cp = b0 & 0x07u;
        min = 0x10000;
    } else {
        ++pos;
        return kReplacementCharacter;
    }
    // `pos` is below the size here, so the subtraction cannot wrap, and the loop below cannot read
    // past the end.
    if (s.size() - pos < len) {
        ++pos;
        return kReplacementCharacter;
    }
    for (std::size_t i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        // C3 41 answers U+FFFD for the first byte and leaves 'A' to be read next instead of
        // swallowing it.
        if (!isContinuation(b)) {
            ++pos;
            return kReplacementCharacter;
        }
        cp = (cp << 6) | (b & 0x3Fu);
    }
    // `min` catches overlong forms: C0 80 decodes to 0, below the 0x80 where two bytes start to be
    // needed.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kReplacementCharacter;
    }
    pos += len;
    return cp;
}

std::size_t utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < s.size(); ++n) utf8Next(s, pos);
    return n;
}

std::size_t utf8Offset(std::string_view s, std::size_t index) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < index && pos < s.size(); ++i) utf8Next(s, pos);
    return pos;
}

std::string utf8Substr(std::string_view s, std::size_t start, std::size_t count) {
    // `utf8Offset` stops at the size, so neither substr can start out of range, and a `count` of
    // npos runs to the end.
    const std::size_t begin = utf8Offset(s, start);
    const std::string_view rest = s.substr(begin);
    return std::string(rest.substr(0, utf8Offset(rest, count)));
}

std::u32string utf8Decode(std::string_view s) {
    std::u32string out;
    for (std::size_t pos = 0; pos < s.size();) out.push_back(utf8Next(s, pos));
    return out;
}

void utf8Append(std::string& out, char32_t cp) {
    // Replaced before the length is chosen, so U+FFFD takes the three-byte branch.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementCharacter;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string floatToText(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0.0f ? "Infinity" : "-Infinity";
    // Also catches -0, which would otherwise print with its sign.
    if (v == 0.0f) return "0";
    // The "%.7g" form, from the C locale whatever the process's locale is.
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
    std::string out(buf, res.ptr);
    for (char& c : out)
        if (c == 'e') c = 'E';
    return out;
}

std::string intToText(long long v) {
    // Room for the longest value, 20 characters with its sign; to_chars writes no terminator, so
    // its end pointer gives the length.
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::optional<int> parseInt(std::string_view s) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == s.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Past 2^31 no sign makes it fit; stopping here keeps the sum from overflowing.
        if (value > 2147483648LL) return std::nullopt;
    }
    // The digits 2147483648 pass the loop's limit: with a minus they fit, without one the next
    // line refuses them.
    if (negative) value = -value;
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<float> parseFloat(std::string_view s) {
    float value = 0.0f;
    const char* end = s.data() + s.size();
    const auto res = std::from_chars(s.data(), end, value, std::chars_format::general);
    // from_chars stops at the first character it cannot use, so "1.5x" reads 1.5 and is refused by
    // the end check. "inf" and "nan" are accepted.
    if (res.ec != std::errc() || res.ptr != end) return std::nullopt;
    return value;
}

std::string trim(std::string_view s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && isSpace(s[b])) ++b;
    while (e > b && isSpace(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

std::vector<std::string> split(std::string_view s, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        // After a trailing separator `start` equals the size, which substr accepts, so "a|" ends
        // with an empty piece.
        const std::size_t at = s.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(s.substr(start));
            return parts;
        }
        parts.emplace_back(s.substr(start, at - start));
        start = at + 1;
    }
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

// A plain character has width 1 however many bytes it takes, an escape its full length, and no
// escape is cut in half. With limit 5, "abcdefgh" is read up to 'f' (total 6); then 'a' and 'b'
// are kept, as a third would leave no room for the dots: "ab...".
std::string clipped(std::string_view s, std::size_t limit) {
    static constexpr std::string_view kEllipsis = "...";
    // Pieces (one character or one escape each) and their widths, read no further than needed.
    std::vector<std::pair<std::string, std::size_t>> pieces;
    std::size_t total = 0;
    std::size_t pos = 0;
    while (pos < s.size() && total <= limit) {
        const std::size_t start = pos;
        const char32_t cp = utf8Next(s, pos);
        const auto byte = static_cast<unsigned char>(s[start]);
        std::string piece;
        // A genuine U+FFFD in the text moves `pos` by three bytes; a broken byte moves it by one,
        // and that byte's value is what gets shown.
        if (cp == kReplacementCharacter && pos == start + 1 && byte >= 0x80) piece = fmt::format("\\x{:02x}", byte);
        else if (cp == '\n') piece = "\\n";
        else if (cp == '\t') piece = "\\t";
        else if (cp == '\r') piece = "\\r";
        else if (cp < 0x20 || cp == 0x7f) piece = fmt::format("\\x{:02x}", static_cast<unsigned>(cp));
        else if (cp == '\\' || cp == '"') piece = {'\\', static_cast<char>(cp)};
        const std::size_t width = piece.empty() ? 1 : piece.size();
        if (piece.empty()) piece = std::string(s.substr(start, pos - start));
        total += width;
        pieces.emplace_back(std::move(piece), width);
    }
    std::string out;
    if (total <= limit && pos >= s.size()) {
        for (const auto& p : pieces) out += p.first;
        return out;
    }
    std::size_t shown = 0;
    for (const auto& [piece, width] : pieces) {
        if (shown + width + kEllipsis.size() > limit) break;
        out += piece;
        shown += width;
    }
    return out + std::string(kEllipsis);
}

}  // namespace platform
