// Shapes and parts that the planes, the enemy's machines and the pickups share.
#pragma once

#include "engine/graphics/material.h"
#include "engine/graphics/shape.h"
#include "foundations/prelude.h"

namespace larkwing::models::craft {

inline constexpr Color Gunmetal = Color::Hex(0x2B3036);
inline constexpr Color Glass = Color::Hex(0x7CC3DE);
inline constexpr Color Tyre = Color::Hex(0x26292C);

/// A body of revolution-like rings along z: (z, y, width, height) for each station, nose last or first.
struct Station {
    float Z;
    float Y;
    float Width;
    float Height;
    float Squareness = 0;
};
Shape Body(std::initializer_list<Station> stations, int sides = 10);

/// One wing from root to tip, on the +x side; each station is (x, y, leading edge z, chord, thickness).
struct WingStation {
    float X;
    float Y;
    float Lead;
    float Chord;
    float Thickness;
};
Shape Wing(std::initializer_list<WingStation> stations);

/// A fin standing up from y 0: the same stations with x as height.
Shape Fin(std::initializer_list<WingStation> stations);

/// A ship's hull along z with its waterline at y 0: the bow pointed, the stern rounded off.
Shape Hull(float length, float beam, float freeboard, float draught, float bowShare = 0.3f);

/// Blades about the z axis, to turn on their node.
MeshPtr Propeller(int blades, float radius, Color color = Gunmetal);
/// The haze of turning blades, for a Translucent renderer.
MeshPtr PropellerBlur(float radius, Color tips);
const MaterialPtr& Translucent();
/// Bright over whatever lies behind: foam, flames, glints.
const MaterialPtr& Additive();

/// Adds a propeller with its blur, turning about z, at `at` under `parent`.
Node& AddPropeller(Node& parent, Vec3 at, const MeshPtr& blades, const MeshPtr& blur, float speed = 2100);

/// The enemy side's sign. Lies in x-y, facing +z, pointing up.
Shape EnemyMark(float radius);
/// The player's side's sign. Lies flat, facing up, pointing forward.
Shape PlayerMark(float radius);

/// A wheel across x, centred on the origin.
Shape Wheel(float radius, float width, int sides = 10);

/// A V of foam behind a ship, its point at the origin and spreading toward -z.
MeshPtr Wake(float length, float width);

} // namespace larkwing::models::craft
