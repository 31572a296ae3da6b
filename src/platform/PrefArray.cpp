/*
 * Turns int and bool arrays into one text value held by `Prefs`, and back. The public setters and
 * getters pick an item converter and hand it to the shared templates `write` and `read`, which do
 * the joining, the splitting and the access to `Prefs`. Reading is looser than writing: bools are
 * written as "True" or "False" but read in either case, and ints may carry a plus sign that is
 * never written.
 */
#include "platform/PrefArray.h"

#include "platform/Log.h"
#include "platform/Prefs.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace platform {
namespace {

constexpr char kSeparator = '|';

// An optional sign, then decimal digits and nothing else, within 32 bits.
std::optional<int> parseInt(std::string_view piece) {
    bool negative = false;
    if (!piece.empty() && (piece.front() == '+' || piece.front() == '-')) {
        negative = piece.front() == '-';
        piece.remove_prefix(1);
    }
    // Catches an empty piece and a lone sign, so "3||4" and "3|-" both fail as a whole.
    if (piece.empty()) return std::nullopt;
    // Refuses a second sign, as in "+-3", and blanks or trailing letters, as in "3 " or "3px".
    for (char c : piece)
        if (c < '0' || c > '9') return std::nullopt;
    std::uint32_t magnitude = 0;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), magnitude);
    if (ec != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    constexpr auto maxInt = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    if (!negative) {
        if (magnitude > maxInt) return std::nullopt;
        return static_cast<int>(magnitude);
    }
    // The negative side reaches one further: 2147483648 passes with a minus sign and is refused
    // without one.
    if (magnitude > maxInt + 1u) return std::nullopt;
    // Through 64 bits, so the most negative value needs no overflowing negation.
    return static_cast<int>(-static_cast<std::int64_t>(magnitude));
}

// Folds ASCII letters of `text` alone, so `lower` must already be in lower case.
bool equalsIgnoringCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char folded = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (folded != lower[i]) return false;
    }
    return true;
}

std::optional<bool> parseBool(std::string_view piece) {
    if (equalsIgnoringCase(piece, "true")) return true;
    if (equalsIgnoringCase(piece, "false")) return false;
    return std::nullopt;
}

// Splits the key's text at every separator and converts each piece; the whole key reads as empty
// when any piece fails, so callers never index into a half-read array.
template <typename T, typename Parse>
std::vector<T> read(std::string_view key, const char* kind, Parse parse) {
    // A text pref that is present but empty goes on: its single empty piece fails to convert, so
    // it also reads as empty, but with the warning.
    if (Prefs::typeOf(key) != PrefType::String) return {};
    const std::string text = Prefs::getString(key);
    std::vector<T> out;
    std::size_t start = 0;
    // For "3|0|-1" `start` goes 0, 2, 4, and the last piece is the one with no separator after it.
    // A trailing separator leaves a last empty piece, which fails.
    while (true) {
        const std::size_t bar = text.find(kSeparator, start);
        const std::string_view piece =
            std::string_view(text).substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        const auto value = parse(piece);
        if (!value) {
            Log::once(fmt::format("PrefArray:{}", key), LogLevel::Warning,
                      fmt::format("PrefArray: \"{}\" holds \"{}\", which is not a {} array; read as empty", key,
                                  text, kind));
            return {};
        }
        out.push_back(*value);
        if (bar == std::string::npos) return out;
        start = bar + 1;
    }
}

template <typename T, typename Format>
void write(std::string_view key, const std::vector<T>& values, Format format) {
    if (values.empty()) return;
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += kSeparator;
        text += format(values[i]);
    }
    Prefs::setString(key, text);
}

}  // namespace

void PrefArray::setIntArray(std::string_view key, const std::vector<int>& values) {
    write(key, values, [](int v) { return std::to_string(v); });
}

void PrefArray::setBoolArray(std::string_view key, const std::vector<bool>& values) {
    write(key, values, [](bool v) { return std::string(v ? "True" : "False"); });
}

std::vector<int> PrefArray::getIntArray(std::string_view key) { return read<int>(key, "int", parseInt); }

std::vector<bool> PrefArray::getBoolArray(std::string_view key) { return read<bool>(key, "bool", parseBool); }

}  // namespace platform
