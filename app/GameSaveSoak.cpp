/*
 * Writes a full set of values derived from one generation number each frame, and rebuilds the same
 * set as text from that number alone. Start resumes from the stored soak.gen, Update raises it and
 * writes, and expectedDump gives what the store must then hold. Update and expectedDump mirror
 * each other, so a key changed in one must change in the other.
 */
#include "GameSaveSoak.h"

#include <algorithm>
#include <vector>

#include "platform/Prefs.h"

namespace app {

namespace {

std::string text(int gen, int i) { return std::to_string(gen) + "|" + std::string(100, static_cast<char>('a' + i % 26)); }

}  // namespace

void SaveSoak::Start() { gen_ = platform::Prefs::getInt("soak.gen", 0); }

void SaveSoak::Update() {
    using platform::Prefs;
    ++gen_;
    // The delete takes soak.gen too, but gen_ lives in memory and the generation's keys are
    // written again below, so the final values are the same as without it.
    if (gen_ % 7 == 0) Prefs::deleteAll();
    for (int i = 0; i < keys; ++i) {
        Prefs::setInt("soak.i" + std::to_string(i), gen_);
        Prefs::setString("soak.t" + std::to_string(i), text(gen_, i));
    }
    Prefs::setFloat("soak.f", static_cast<float>(gen_) + 0.5f);
    if (gen_ % 2 == 1)
        Prefs::setInt("soak.odd", gen_);
    else
        Prefs::deleteKey("soak.odd");
    Prefs::setInt("soak.gen", gen_);
}

std::string SaveSoak::expectedDump(int gen, int keys) {
    if (gen == 0) return "";
    std::vector<std::string> lines;
    for (int i = 0; i < keys; ++i) {
        lines.push_back("soak.i" + std::to_string(i) + "\tint\t" + std::to_string(gen));
        lines.push_back("soak.t" + std::to_string(i) + "\tstring\t" + text(gen, i));
    }
    lines.push_back("soak.f\tfloat\t" + std::to_string(gen) + ".5");
    if (gen % 2 == 1) lines.push_back("soak.odd\tint\t" + std::to_string(gen));
    lines.push_back("soak.gen\tint\t" + std::to_string(gen));
    // Sorted as text, so soak.i10 comes before soak.i2.
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

}  // namespace app
