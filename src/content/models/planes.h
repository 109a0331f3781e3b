#pragma once

#include "foundations/prelude.h"

namespace larkwing::models {

// The player's planes, each about 11 units across with its nose along +z and its propeller turning. Each template's
// name is its plane's. Empty children mark where things are fitted: "GunLeft", "GunRight", "PylonLeft",
// "PylonRight" and "Belly".

/// A nimble fighter with a radial engine: olive and cream, tan stripes on the wings.
const Template& Nakajima();
/// A slim interceptor with an inline engine and elliptical wings.
const Template& Kestrel();
/// A stubby, heavy fighter with a big radial and square wingtips.
const Template& Shrike();
/// A gull-winged carrier plane with a long canopy.
const Template& Petrel();
/// A twin-boom heavy fighter with a pusher propeller.
const Template& Condor();

/// The five, in the order above.
std::span<const Template* const> PlayerPlanes();

/// The first plane, as the menus know it.
inline const Template& LightFighter()
{
    return Nakajima();
}

} // namespace larkwing::models
