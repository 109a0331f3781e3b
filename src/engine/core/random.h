#pragma once

#include "engine/core/math.h"

#include <iterator>

namespace engine {

/// A seeded generator whose sequence is the same with every compiler and library.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : state_(seed) {}

    uint64_t Next();
    /// 0..1, both ends included.
    float Value();
    /// Both ends included.
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// `high` is excluded; an empty range gives `low`.
    int Range(int low, int high);
    bool Chance(float probability) { return probability >= 1 || Value() < probability; }
    Vec3 OnUnitSphere();
    Vec3 InsideUnitSphere();
    Vec2 InsideUnitCircle();

    /// A copy of one element; of an empty list, the element type's default.
    template <class List>
    auto Pick(const List& list)
    {
        using Element = std::remove_cvref_t<decltype(list[0])>;
        return std::empty(list) ? Element() : list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    uint64_t state_;
};

/// The source that rules draw from: equal seeds and input give an equal game.
RandomSource& Random();
/// The source for what is only seen or heard, so that effects never disturb the rules' sequence.
RandomSource& CosmeticRandom();
void SeedRandom(uint64_t seed);

/// Smooth value noise in -1..1 with features about one unit apart. With a `period` it tiles.
float Noise(Vec2 point, uint32_t seed = 0, int period = 0);

} // namespace engine
