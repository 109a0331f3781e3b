// Space is left-handed: x right, y up, z forward. Angles are degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
} // namespace Axis

constexpr float Radians(float degrees)
{
    return degrees * (Pi / 180);
}
constexpr float Degrees(float radians)
{
    return radians * (180 / Pi);
}
inline float Sin(float degrees)
{
    return std::sin(Radians(degrees));
}
inline float Cos(float degrees)
{
    return std::cos(Radians(degrees));
}

/// NaN counts as 0.
constexpr float Clamp01(float value)
{
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// The one way from a float to an integer: truncates, saturates and takes NaN to 0.
constexpr int ToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    if (value != value)
        return 0;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// Stops at the integer limits instead of wrapping.
constexpr int SaturatingAdd(int a, int b)
{
    return ToInt(static_cast<double>(a) + b);
}
constexpr int SaturatingMultiply(int a, int b)
{
    return ToInt(static_cast<double>(a) * b);
}

/// The factor is clamped to 0..1.
constexpr float Lerp(float from, float to, float t)
{
    return from + (to - from) * Clamp01(t);
}

template <class T, class = std::enable_if_t<std::is_class_v<T>>>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two ends, as 0..1.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Eases 0..1 in and out.
constexpr float SmoothStep(float t)
{
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// An angle folded into [-180, 180).
inline float SignedDegrees(float degrees)
{
    return Repeat(degrees + 180, 360) - 180;
}
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

inline float Length(Vec2 v)
{
    return glm::length(v);
}
inline float Length(Vec3 v)
{
    return glm::length(v);
}
inline float SqrLength(Vec2 v)
{
    return glm::dot(v, v);
}
inline float SqrLength(Vec3 v)
{
    return glm::dot(v, v);
}
inline float Distance(Vec2 a, Vec2 b)
{
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b)
{
    return Length(a - b);
}
inline float Dot(Vec3 a, Vec3 b)
{
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b)
{
    return glm::cross(a, b);
}

/// A zero vector stays zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// 0..180; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);

/// Turns about z, then x, then y. Positive x dips the nose, positive y turns right.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z)
{
    return Euler(Vec3(x, y, z));
}
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
/// ToEuler(LookRotation(direction)), without the rotation between.
Vec3 LookAngles(Vec3 direction);
Quat AngleAxis(float degrees, Vec3 axis);
/// The identity when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
inline Quat Inverse(Quat rotation)
{
    return glm::conjugate(rotation);
}
float Angle(Quat a, Quat b);
/// By the short way round; the factor is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scale, then rotation, then position. Poses compose without shear.
struct Pose {
    Vec3 Position;
    Quat Rotation;
    Vec3 Scale{1};

    Vec3 TransformPoint(Vec3 local) const { return Position + Rotation * (Scale * local); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Pose operator*(const Pose& child) const
    {
        return {TransformPoint(child.Position), Rotation * child.Rotation, Scale * child.Scale};
    }
    /// The pose that gives `world` when composed under this one.
    Pose Localize(const Pose& world) const;
    Mat4 Matrix() const;
};

struct Ray {
    Vec3 Origin;
    Vec3 Direction = Axis::Forward;

    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

struct Rect {
    Vec2 Min;
    Vec2 Max;

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    /// The point at a fraction of the width and the height.
    Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }
    bool IsEmpty() const { return !(Max.x > Min.x && Max.y > Min.y); }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; it starts empty.
struct Bounds {
    Vec3 Min{Infinity};
    Vec3 Max{-Infinity};

    void Include(Vec3 point)
    {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }
    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3() : (Min + Max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3() : Max - Min; }
    Bounds Transformed(const Mat4& matrix) const;
};

} // namespace engine
