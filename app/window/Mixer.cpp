/*
 * Keeps a list of playing voices in step with the engine's and sums them into stereo output. Each
 * update matches the wanted voices to the playing ones, so that a voice carries its own cursor
 * from one update to the next. Mixing then advances those cursors one frame per output frame.
 */
#include "Mixer.h"

#include <algorithm>
#include <cmath>

namespace app::window {

namespace {
// Two starts closer than this are the same voice; frame times wobble by less.
constexpr double kSameStart = 0.03;
// The mixer's cursor is pulled back to the engine's when they drift apart by more.
constexpr double kDrift = 0.1;
}  // namespace

void Mixer::update(const std::vector<WantedVoice>& wanted) {
    std::vector<Voice> next;
    next.reserve(wanted.size());
    for (const WantedVoice& w : wanted) {
        if (!w.clip) continue;
        const auto same = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) {
            return v.want.source == w.source && v.want.oneShot == w.oneShot && v.want.clip == w.clip &&
                   std::abs(v.want.started - w.started) < kSameStart;
        });
        const double cursor = w.position * rate_;
        if (same == voices_.end()) {
            ++started_;
            next.push_back({w, cursor});
            continue;
        }
        Voice v = *same;
        // Each playing voice can be matched once, so two equal wanted voices need two of them.
        // Whatever stays unmatched is dropped at the end.
        voices_.erase(same);
        v.want.gain = w.gain;
        v.want.loop = w.loop;
        // At 48000 frames a second the limit is 4800 frames. A looping voice at the clip's end is
        // left alone, since mix wraps it.
        if (std::abs(v.cursor - cursor) > kDrift * rate_ && !(w.loop && v.cursor >= static_cast<double>(w.clip->frames())))
            v.cursor = cursor;
        next.push_back(std::move(v));
    }
    voices_ = std::move(next);
}

void Mixer::mix(float* out, int frames) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    for (Voice& v : voices_) {
        const MixClip& clip = *v.want.clip;
        const auto length = static_cast<double>(clip.frames());
        // An empty clip has no frame to read, and wrapping by a length of 0 would give no number.
        if (length <= 0) continue;
        for (int i = 0; i < frames; ++i) {
            if (v.cursor >= length) {
                if (!v.want.loop) break;
                v.cursor = std::fmod(v.cursor, length);
            }
            const auto at = static_cast<std::size_t>(v.cursor);
            out[2 * i] += clip.samples[2 * at] * v.want.gain;
            out[2 * i + 1] += clip.samples[2 * at + 1] * v.want.gain;
            v.cursor += 1.0;
        }
    }
    // Clamped after the sum, so loud voices can still cancel each other.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace app::window
