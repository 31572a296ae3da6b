/*
 * Walks the chunks of a WAV file held in memory to learn its sample format and frame count,
 * without decoding samples. The format chunk has to come before the data chunk, because the frame
 * count is the data size divided by the block size. Reading stops at the first data chunk.
 */
#include "platform/audio/Wav.h"

#include <cstring>

namespace platform {

namespace {

// Built byte by byte, so neither the host's byte order nor alignment matters: 44 AC 00 00 gives
// 44100.
std::uint32_t le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

bool tagIs(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

}  // namespace

std::optional<WavInfo> readWav(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() < 12 || !tagIs(bytes.data(), "RIFF") || !tagIs(bytes.data() + 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    WavInfo info;
    bool haveFormat = false;
    std::size_t blockAlign = 0;
    std::size_t pos = 12;
    // pos never passes the end, because the check before each advance ensures it, so this unsigned
    // subtraction cannot wrap.
    while (bytes.size() - pos >= 8) {
        const std::uint8_t* chunk = bytes.data() + pos;
        // Held in 64 bits so that adding the header and padding to a size near 4 GiB cannot
        // overflow.
        const std::uint64_t size = le32(chunk + 4);
        const std::size_t body = pos + 8;
        const std::size_t available = bytes.size() - body;
        if (tagIs(chunk, "fmt ")) {
            if (size < 16 || available < 16) {
                error = "format chunk too short";
                return std::nullopt;
            }
            const std::uint8_t* f = bytes.data() + body;
            info.format = le16(f);
            info.channels = le16(f + 2);
            info.sampleRate = static_cast<int>(le32(f + 4));
            blockAlign = le16(f + 12);
            info.bitsPerSample = le16(f + 14);
            if (info.format != 1 && info.format != 3 && info.format != 0xFFFE) {
                error = "unsupported sample format " + std::to_string(info.format);
                return std::nullopt;
            }
            // Stereo at 16 bits needs a block of 2 × 2 = 4 bytes. Refusing a zero block here also
            // protects the division below, and a rate too large for int arrives negative and is
            // refused.
            if (info.channels <= 0 || info.sampleRate <= 0 || blockAlign == 0 || info.bitsPerSample <= 0 ||
                blockAlign != static_cast<std::size_t>(info.channels) * ((info.bitsPerSample + 7) / 8)) {
                error = "inconsistent format chunk";
                return std::nullopt;
            }
            haveFormat = true;
        } else if (tagIs(chunk, "data")) {
            if (!haveFormat) {
                error = "data chunk before the format chunk";
                return std::nullopt;
            }
            const std::uint64_t present = size < available ? size : available;
            // Integer division drops a partial last frame: 403 bytes present at 4 per frame count
            // as 100.
            info.frames = present / blockAlign;
            return info;
        }
        // Chunks are padded to an even size.
        const std::uint64_t advance = 8 + size + (size & 1u);
        // A chunk of 5 bytes advances by 8 + 5 + 1 = 14. One that runs past the end stops the
        // search.
        if (advance > bytes.size() - pos) break;
        pos += static_cast<std::size_t>(advance);
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return std::nullopt;
}

}  // namespace platform
