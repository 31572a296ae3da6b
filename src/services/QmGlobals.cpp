#include "services/QmGlobals.h"

#include <array>
#include <cstdint>
#include <optional>

#include "platform/Content.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "platform/device/Application.h"
#include "platform/device/FileSystem.h"
#include "platform/device/Screen.h"

namespace game {

const std::string QmGlobals::version = "1.0";
const std::string QmGlobals::APPLE_ID;
const std::string QmGlobals::taptapId;
std::string QmGlobals::__AD_SERVER;

namespace {

struct Links {
    bool read = false;
    std::string bundleId, developerId, constants, appUrl;
};

Links& links() {
    static Links l;
    if (!l.read) {
        l.read = true;
        const platform::Content* c = platform::World::get().content();
        if (!c) return l;
        auto block = c->settings().find("links");
        if (block == c->settings().end() || !block->is_object()) return l;
        auto text = [&](const char* key, std::string& out) {
            auto it = block->find(key);
            if (it == block->end()) return;
            if (it->is_string()) out = it->get<std::string>();
            else platform::Log::error(std::string("Setting links.") + key + ": expected a text");
        };
        text("bundleId", l.bundleId);
        text("developerId", l.developerId);
        text("adServer", l.constants);
        std::string prefix;
        text("appPagePrefix", prefix);
        l.appUrl = prefix + l.bundleId;
    }
    return l;
}

platform::ResetHook resetHook("QmGlobals", [] {
    links() = Links{};
    QmGlobals::__AD_SERVER.clear();
});

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Standard Base64 with padding; white space between the characters is skipped.
std::optional<std::string> decode(const std::string& in) {
    std::string chars;
    chars.reserve(in.size());
    for (char c : in)
        if (!isSpace(c)) chars += c;
    if (chars.size() % 4 != 0) return std::nullopt;
    std::size_t pad = 0;
    while (pad < 2 && pad < chars.size() && chars[chars.size() - 1 - pad] == '=') ++pad;
    std::string out;
    out.reserve(chars.size() / 4 * 3);
    std::uint32_t acc = 0;
    int bits = 0;
    for (std::size_t i = 0; i < chars.size() - pad; ++i) {
        const int v = sextet(chars[i]);
        if (v < 0) return std::nullopt;
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((acc >> bits) & 0xFF);
        }
    }
    return out;
}

// The decoded bytes read as UTF-8: a sequence that is not valid reads as U+FFFD.
std::string asUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) platform::utf8Append(out, platform::utf8Next(bytes, pos));
    return out;
}

bool screenRatio(float& ratio) {
    const int w = platform::Screen::width();
    if (w == 0) return false;
    ratio = static_cast<float>(platform::Screen::height()) / static_cast<float>(w);
    return true;
}

}  // namespace

const std::string& QmGlobals::BundleId() { return links().bundleId; }
const std::string& QmGlobals::DeveloperId() { return links().developerId; }
const std::string& QmGlobals::CONSTANTS() { return links().constants; }
const std::string& QmGlobals::APP_URL() { return links().appUrl; }

void QmGlobals::InitLine(const std::string& key, const std::string& value, int type) {
    using platform::Prefs;
    if (Prefs::hasKey(key)) return;
    auto unreadable = [&] {
        platform::Log::warning("InitLine: \"" + value + "\" is not a number; " + key + " = 0");
        Prefs::setInt(key, 0);
    };
    switch (type) {
        case 0:
            if (auto v = platform::parseInt(value)) Prefs::setInt(key, *v);
            else unreadable();
            break;
        case 1:
            if (auto v = platform::parseFloat(value)) Prefs::setFloat(key, *v);
            else unreadable();
            break;
        case 2: Prefs::setString(key, value); break;
        default: Prefs::setInt(key, 0); break;
    }
}

bool QmGlobals::isIPad() {
    float r = 0;
    return screenRatio(r) && r >= 0.748634f;
}

bool QmGlobals::isiPhone8() {
    float r = 0;
    return screenRatio(r) && r < 0.462823f;
}

void QmGlobals::MoreGame() { platform::Application::openURL("market://developer?id=" + DeveloperId()); }

void QmGlobals::RateGame() { platform::Application::openURL("market://details?id=" + BundleId()); }

std::string QmGlobals::Base64ToString(const std::string& base64) {
    const auto bytes = decode(base64);
    if (!bytes) {
        // The text is an identifier: it is never written to the log.
        platform::Log::warning("Base64ToString: the text is not valid Base64");
        return {};
    }
    return asUtf8(*bytes);
}

std::string QmGlobals::StringToBase64(const std::string& text) {
    std::string out;
    out.reserve((text.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < text.size(); i += 3) {
        std::uint32_t n = static_cast<std::uint8_t>(text[i]) << 16;
        const std::size_t left = text.size() - i;
        if (left > 1) n |= static_cast<std::uint8_t>(text[i + 1]) << 8;
        if (left > 2) n |= static_cast<std::uint8_t>(text[i + 2]);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += left > 1 ? kAlphabet[(n >> 6) & 63] : '=';
        out += left > 2 ? kAlphabet[n & 63] : '=';
    }
    return out;
}

const std::string& QmGlobals::AD_SERVER() {
    if (__AD_SERVER.empty()) __AD_SERVER = Base64ToString(CONSTANTS());
    return __AD_SERVER;
}

std::string QmGlobals::GetLocalDataPath() {
    using platform::Application;
    std::string path;
    switch (Application::platform()) {
        case platform::PlatformKind::Android:
        case platform::PlatformKind::IOS: path = Application::persistentDataPath() + "/Quenfrith.data/"; break;
        case platform::PlatformKind::Sandboxed: path = Application::persistentDataPath() + "/Documents/"; break;
        case platform::PlatformKind::Other: path = Application::dataPath() + "/../../Quenfrith.data/"; break;
    }
    if (!platform::FileSystem::directoryExists(path) && !platform::FileSystem::createDirectory(path))
        platform::Log::warning("GetLocalDataPath: cannot create " + path);
    return path;
}

}  // namespace game
