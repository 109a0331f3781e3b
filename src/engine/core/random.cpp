/*
 * Produces repeatable random numbers, and smooth noise. The ranges and shapes are all computed
 * from Next, which advances a single 64-bit state, so the number and order of draws decide what
 * follows. Noise uses neither shared source: it hashes grid cells through short-lived ones.
 */
#include "engine/core/random.h"

namespace engine {
namespace {

RandomSource rules;
RandomSource cosmetic;

/// `salt` is the seed's own first draw, made once for the four corners of a cell.
float LatticeValue(Int2 cell, uint64_t salt, int period)
{
    // The remainder keeps its sign in C++, so a period is added: -1 with period 4 gives -1, then
    // 3.
    if (period > 0)
        cell = (cell % period + period) % period;
    // The unsigned casts stop a negative y from spreading its sign bits over x.
    const uint64_t place = uint64_t{static_cast<uint32_t>(cell.x)} << 32 | static_cast<uint32_t>(cell.y);
    return RandomSource(place ^ salt).Range(-1.f, 1.f);
}

} // namespace

// SplitMix64.
uint64_t RandomSource::Next()
{
    uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

float RandomSource::Value()
{
    // Keeps 24 bits, which a float holds exactly, so the largest draw gives exactly 1.
    return static_cast<float>(Next() >> 40) / 0xFFFFFF;
}

int RandomSource::Range(int low, int high)
{
    if (high <= low)
        return low;
    // Taken in 64 bits, since the distance between two ints can overflow an int.
    const auto span = static_cast<uint64_t>(int64_t{high} - low);
    return static_cast<int>(low + static_cast<int64_t>(Next() % span));
}

Vec3 RandomSource::OnUnitSphere()
{
    const float height = Range(-1.f, 1.f);
    const float turn = Range(0.f, 360.f);
    const float radius = std::sqrt(1 - height * height);
    return {radius * Cos(turn), height, radius * Sin(turn)};
}

Vec3 RandomSource::InsideUnitSphere()
{
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, so without the root points would crowd the centre:
    // a draw of 0.125 gives radius 0.5.
    return direction * std::cbrt(Value());
}

Vec2 RandomSource::InsideUnitCircle()
{
    const float turn = Range(0.f, 360.f);
    return Vec2(Cos(turn), Sin(turn)) * std::sqrt(Value());
}

RandomSource& Random()
{
    return rules;
}
RandomSource& CosmeticRandom()
{
    return cosmetic;
}

void SeedRandom(uint64_t seed)
{
    RandomSource seeds(seed);
    rules = RandomSource(seeds.Next());
    cosmetic = RandomSource(seeds.Next());
}

float Noise(Vec2 point, uint32_t seed, int period)
{
    const Vec2 corner = glm::floor(point);
    const Int2 cell(ToInt(corner.x), ToInt(corner.y));
    const uint64_t salt = RandomSource(seed).Next();
    const auto row = [&](int y) {
        return Lerp(LatticeValue(cell + Int2(0, y), salt, period), LatticeValue(cell + Int2(1, y), salt, period),
                    SmoothStep(point.x - corner.x));
    };
    // The eased fractions flatten the slope at cell borders, which hides the grid.
    return Lerp(row(0), row(1), SmoothStep(point.y - corner.y));
}

} // namespace engine
