/*
 * Implements the wrapping, rotation and pose arithmetic on top of glm. Angles come in and go out
 * in degrees and become radians only around the trigonometry. Degenerate input, such as a zero
 * vector or a zero scale, is caught before it can divide by zero. The rotation functions lean on
 * each other, so a change to the axes in LookRotation must be matched in ToEuler and LookAngles.
 */
#include "engine/core/math.h"

namespace engine {
namespace {

// Lengths up to 1e-10 count as zero, and so does NaN, which fails the comparison.
template <class V>
V UnitOrZero(V v)
{
    const float length = glm::length(v);
    return length > 1e-10f ? v / length : V();
}

Vec3 DivideOrZero(Vec3 a, Vec3 b)
{
    return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

/// Rounding noise just below zero must read as 0, not as 359.99997.
float ReadableAngle(double radians)
{
    const auto degrees = static_cast<float>(radians * (180 / std::numbers::pi));
    return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

} // namespace

float Repeat(float value, float length)
{
    // The floor makes negative values wrap upwards: -30 over 360 gives -30 + 360 = 330. A tiny
    // negative value can round up to `length` itself, which the next line turns into 0.
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float MoveTowards(float from, float to, float maxStep)
{
    // Within reach it returns `to` itself, so repeated calls end exactly on the target.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec2 Normalized(Vec2 v)
{
    return UnitOrZero(v);
}
Vec3 Normalized(Vec3 v)
{
    return UnitOrZero(v);
}

float Angle(Vec3 a, Vec3 b)
{
    const float sine = Length(Cross(a, b));
    const float cosine = Dot(a, b);
    // Both terms carry the same factor, the product of the lengths, so the vectors need not be
    // normalized. The guard matters because atan2 of 0 and a negative zero is 180 degrees.
    return sine == 0 && cosine == 0 ? 0 : Degrees(std::atan2(sine, cosine));
}

Quat Euler(Vec3 degrees)
{
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation)
{
    // Only the five entries of the rotation matrix that the angles read, in double for rotations near straight up.
    const glm::dquat q = glm::normalize(glm::dquat(rotation));
    const double forwardX = 2 * (q.x * q.z + q.w * q.y);
    const double forwardY = 2 * (q.y * q.z - q.w * q.x);
    const double forwardZ = 1 - 2 * (q.x * q.x + q.y * q.y);
    const double level = std::sqrt(forwardX * forwardX + forwardZ * forwardZ);
    // `level` is never negative, so pitch stays within -90..90 before wrapping: a nose 30 degrees
    // down reads 30, and 30 degrees up reads 330.
    const double pitch = std::atan2(-forwardY, level);
    // Pointing straight up or down, yaw and roll are one turn; it is all reported as yaw.
    if (level < 1e-5) {
        // The forward axis has almost no horizontal part here, so yaw is read from the right axis
        // instead.
        const double rightX = 1 - 2 * (q.y * q.y + q.z * q.z);
        const double rightZ = 2 * (q.x * q.z - q.w * q.y);
        return {ReadableAngle(pitch), ReadableAngle(std::atan2(-rightZ, rightX)), 0};
    }
    const double rightY = 2 * (q.x * q.y + q.w * q.z);
    const double upY = 1 - 2 * (q.x * q.x + q.z * q.z);
    return {ReadableAngle(pitch), ReadableAngle(std::atan2(forwardX, forwardZ)),
            ReadableAngle(std::atan2(rightY, upY))};
}

Vec3 LookAngles(Vec3 direction)
{
    const double x = direction.x, y = direction.y, z = direction.z;
    const double level = std::sqrt(x * x + z * z);
    // The limit scales with the length because `direction` need not be normalized. A zero
    // direction also passes, as 0 <= 0.
    if (level <= 1e-5 * std::sqrt(x * x + y * y + z * z))
        return ToEuler(LookRotation(direction));
    // Roll is 0 because LookRotation keeps the right axis level. For (0, 1, 1) the pitch is -45,
    // which reads as 315.
    return {ReadableAngle(std::atan2(-y, level)), ReadableAngle(std::atan2(x, z)), 0};
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    axis = Normalized(axis);
    return axis == Vec3() ? Quat() : glm::angleAxis(Radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    forward = Normalized(forward);
    if (forward == Vec3())
        return {};
    Vec3 right = Normalized(Cross(up, forward));
    // `forward` is parallel to `up`, so another axis that is not parallel must stand in. The sign
    // keeps right at +x both straight up and straight down.
    if (right == Vec3())
        right = Normalized(Cross(forward, std::abs(forward.z) < 0.9f ? Axis::Forward : Axis::Up)) *
                (forward.y < 0 ? -1.f : 1.f);
    return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

float Angle(Quat a, Quat b)
{
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, so the result is 0..180.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // With 90 degrees between them and a limit of 30, the factor is a third.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Vec3 Pose::InverseTransformPoint(Vec3 world) const
{
    // Undoes TransformPoint in reverse order. Inverse is only the conjugate, so Rotation must have
    // unit length.
    return DivideOrZero(Inverse(Rotation) * (world - Position), Scale);
}

Pose Pose::Localize(const Pose& world) const
{
    return {InverseTransformPoint(world.Position), glm::normalize(Inverse(Rotation) * world.Rotation),
            DivideOrZero(world.Scale, Scale)};
}

Mat4 Pose::Matrix() const
{
    const glm::mat3 axes = glm::mat3_cast(Rotation);
    return {Vec4(axes[0] * Scale.x, 0), Vec4(axes[1] * Scale.y, 0), Vec4(axes[2] * Scale.z, 0), Vec4(Position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    // Without this, an empty box would turn into a single point at the matrix's position.
    if (IsEmpty())
        return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    // The absolute columns add up the farthest reach along each axis. A unit cube turned 45
    // degrees about y reaches 0.5 * 0.707 * 2 = 0.707 along x.
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

} // namespace engine
