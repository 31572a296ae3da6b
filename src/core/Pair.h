#pragma once
// A plain pair of two values, as the waves, the random spawn points and the radar keep them.
#include <utility>

namespace game {

template <typename A, typename B>
class Pair {
public:
    A First{};
    B Second{};

    Pair() = default;
    Pair(A first, B second) : First(std::move(first)), Second(std::move(second)) {}

    bool operator==(const Pair&) const = default;
};

}  // namespace game
