// Feeds arbitrary bytes to the audio clip header reader. A header it accepts describes a format
// it can play and no more frames than the bytes could hold.
//   build/fuzz/fuzz_audio_clip -max_total_time=60 NEW_CORPUS_DIR fuzz/corpus/audio_clip content/audio
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/audio/Wav.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto info = platform::readWav(std::span<const std::uint8_t>(data, size), error);
    if (!info) {
        if (error.empty()) __builtin_trap();  // a refusal says why
        return 0;
    }
    if (info->channels <= 0 || info->sampleRate <= 0 || info->bitsPerSample <= 0) __builtin_trap();
    const std::uint64_t frameBytes = static_cast<std::uint64_t>(info->channels) * ((info->bitsPerSample + 7) / 8);
    if (frameBytes > 0 && info->frames > size / frameBytes) __builtin_trap();
    (void)info->length();
    return 0;
}
