#pragma once
// Reads the header of a RIFF/WAVE file: enough to know a clip's format and length.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

struct WavInfo {
    int format = 0;  // 1 integer PCM, 3 float, 0xFFFE extensible
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::uint64_t frames = 0;
    double length() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
};

// The header's facts, or none with `error` saying why. A data chunk that claims more bytes than
// the file holds counts only the bytes present (a truncated file).
std::optional<WavInfo> readWav(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace platform
