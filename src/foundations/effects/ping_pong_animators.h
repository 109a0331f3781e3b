#pragma once

#include "engine/ui/image.h"
#include "foundations/prelude.h"

namespace larkwing {

/// Runs a value from 0 to 1 and back, for as long as it is enabled.
class PingPongAnimator : public Component {
public:
    /// Seconds.
    float ToPassTime = 1;
    /// Otherwise the value jumps back.
    bool PingPong = true;
    /// Engine time instead of game time.
    bool GlobalTime;

protected:
    explicit PingPongAnimator(bool globalTime) : GlobalTime(globalTime) {}

    void OnDisable() override { StopAllRoutines(); }
    Routine Swing();

private:
    virtual float ReturnTime() const = 0;
    virtual void Apply(float t) = 0;
    /// This frame's share of a pass.
    float Progress(float passTime) const;
};

/// Moves a node or a widget between two positions.
class MoveObjectAnimator final : public PingPongAnimator {
public:
    MoveObjectAnimator() : PingPongAnimator(true) {}

    /// RectSpace moves RTrans, and in LocalSpace its anchored position; otherwise Trans moves.
    Ref<RectTransform> RTrans;
    Ref<Node> Trans;
    bool RectSpace = false;
    bool LocalSpace = false;
    Vec3 PositionFrom;
    Vec3 PositionTo;
    float FromPassTime = 1;

private:
    void OnEnable() override { StartRoutine(Swing()); }
    float ReturnTime() const override { return FromPassTime; }
    void Apply(float t) override;
};

/// Tints images between two colours.
class FadeObjectAnimator final : public PingPongAnimator {
public:
    FadeObjectAnimator() : PingPongAnimator(false) {}

    std::vector<Ref<Image>> ImagesToAnimate;
    Color From;
    Color To;
    float BackPassTime = 1;

private:
    void OnEnable() override { StartRoutine(SwingFromNextFrame()); }
    Routine SwingFromNextFrame();
    float ReturnTime() const override { return BackPassTime; }
    void Apply(float t) override;
};

} // namespace larkwing
