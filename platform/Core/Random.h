#pragma once

#include "Core/Math.h"

#include <cstdint>
#include <iterator>

/// A seeded generator that gives the same numbers on every platform. The game draws from the app's, through `Random`;
/// what only decorates (particles, camera noise) keeps its own, so that looks never change how a game goes.
///
///     RandomGenerator sparks(7);
///     const float speed = sparks.Range(1.0f, 2.0f);
///     const int index = Random::Range(0, count);
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1);

    std::uint32_t Next();
    /// From 0 to 1, both included.
    float Value();
    /// Both ends included.
    float Range(float min, float max);
    /// The upper end is excluded; an empty range gives `min`.
    int Range(int min, int max);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    std::uint64_t _state = 0;
};

namespace Random {

/// The app's generator.
RandomGenerator& generator();

inline float Value() {
    return generator().Value();
}
inline float Range(float min, float max) {
    return generator().Range(min, max);
}
inline int Range(int min, int max) {
    return generator().Range(min, max);
}

template <class List>
void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
        std::swap(list[i], list[Range(0, i + 1)]);
    }
}

}
