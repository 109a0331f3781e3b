#pragma once

#include "drive/harness.h"
#include "engine/core/random.h"

namespace larkwing {

/// Plays at random: taps what can be pressed and what cannot, drags, holds a finger still, presses keys, takes the
/// focus away and moves the wall clock, mostly forward. Equal seeds give equal gestures.
class Monkey {
public:
    Monkey(Harness& game, uint64_t seed) : game_(game), random_(seed) {}

    /// One gesture and a pause after it; returns the frames that they took.
    int Act();
    /// Something can be pressed, or a raid is being flown.
    bool SeesAWayOut() const;

private:
    int Wait(int frames);
    void TapSomething();
    int Drag();
    int Hold();
    int Unfocus();
    void MoveClock();
    engine::Vec2 RandomPoint();

    Harness& game_;
    engine::RandomSource random_;
};

} // namespace larkwing
