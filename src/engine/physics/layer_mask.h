/*
 * Holds a set of layers as one bit each, so that joining two sets or looking up a layer takes a
 * single operation on the bits.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

/// A set of the 32 physics layers.
struct LayerMask {
    uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0u}; }

    static constexpr LayerMask Of(std::initializer_list<int> layers)
    {
        LayerMask mask;
        // Wrapped, as a shift by 32 or more is undefined: layer 33 counts as 1.
        for (const int layer : layers)
            mask.Bits |= 1u << (layer & 31);
        return mask;
    }

    constexpr bool Has(int layer) const { return Bits >> (layer & 31) & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

} // namespace engine
