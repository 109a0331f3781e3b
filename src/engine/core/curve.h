#pragma once

#include "engine/core/color.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

/// A value over time: keys with tangents, joined by cubic pieces and clamped at both ends.
/// Keys are in time order. Without any the curve is T's default everywhere.
template <class T>
class CurveOf {
public:
    struct Key {
        float Time = 0;
        T Value{};
        T InTangent = T{} * 0.f;
        T OutTangent = T{} * 0.f;
    };

    CurveOf() = default;
    /// Keys given without tangents ease in and out.
    CurveOf(std::initializer_list<Key> keys) : keys_(keys) {}

    static CurveOf Constant(T value) { return {Key{0, value}}; }

    /// Straight lines from key to key.
    static CurveOf Linear(std::initializer_list<Key> keys)
    {
        CurveOf curve(keys);
        for (size_t i = 1; i < keys.size(); ++i)
            curve.keys_[i - 1].OutTangent = curve.keys_[i].InTangent = curve.Slope(i - 1, i);
        return curve;
    }

    /// Flows through the inner keys without slowing, and comes to rest at the ends.
    static CurveOf Smooth(std::initializer_list<Key> keys)
    {
        CurveOf curve(keys);
        for (size_t i = 1; i + 1 < keys.size(); ++i)
            curve.keys_[i].InTangent = curve.keys_[i].OutTangent = curve.Slope(i - 1, i + 1);
        return curve;
    }

    T Evaluate(float time) const
    {
        if (keys_.empty())
            return T{};
        if (!(time > keys_.front().Time))
            return keys_.front().Value;
        for (size_t i = 1; i < keys_.size(); ++i)
            if (time < keys_[i].Time)
                return Between(keys_[i - 1], keys_[i], time);
        return keys_.back().Value;
    }

    bool IsEmpty() const { return keys_.empty(); }
    float EndTime() const { return keys_.empty() ? 0 : keys_.back().Time; }

private:
    T Slope(size_t from, size_t to) const
    {
        const float span = keys_[to].Time - keys_[from].Time;
        return (keys_[to].Value - keys_[from].Value) * (span > 0 ? 1 / span : 0);
    }

    static T Between(const Key& a, const Key& b, float time)
    {
        const float span = b.Time - a.Time;
        const float t = (time - a.Time) / span;
        const float rest = 1 - t;
        return a.Value + (b.Value - a.Value) * SmoothStep(t) +
               (a.OutTangent * rest - b.InTangent * t) * (t * rest * span);
    }

    std::vector<Key> keys_;
};

using Curve = CurveOf<float>;
using VectorCurve = CurveOf<Vec3>;
using Gradient = CurveOf<Color>;

} // namespace engine
