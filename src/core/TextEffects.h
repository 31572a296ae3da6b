#pragma once
// The text effects and small UI helpers: registration of their component types, and the generic
// pair used by waves, random spawn points and the radar.
#include <utility>

namespace game {

// Registers the typewriters, TextAddDetailScript and UIRatio with the scene-data loader.
void registerTextComponents();

template <typename A, typename B>
class Pair {
public:
    A First{};
    B Second{};

    Pair() = default;
    Pair(A first, B second) : First(std::move(first)), Second(std::move(second)) {}
};

}  // namespace game
