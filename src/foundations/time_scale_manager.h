#pragma once

#include "foundations/singleton.h"

namespace larkwing {

/// The game clock: engine time under a scale, so that a pause (0) or slow motion acts on everything at once.
class TimeScaleManager final : public Singleton<TimeScaleManager> {
public:
    /// First in the frame, so that every Update reads this frame's values.
    static constexpr int Rank = -1000;

    float virtualMultiplier = 1;
    /// A second scale on top, for the enemies alone: at 0 they freeze while the raid runs on.
    float virtualMultiplierDouble = 1;
    float virtualTime = 0;
    float virtualDeltaTime = 0;
    float virtualFixedDeltaTime = 0;

    float GetDelta() const { return virtualDeltaTime; }
    float GetFixedDelta() const { return virtualFixedDeltaTime; }
    float GetDeltaMultiple() const { return virtualDeltaTime * virtualMultiplierDouble; }
    float GetFixedDeltaMultiple() const { return virtualFixedDeltaTime * virtualMultiplierDouble; }
    float GetTime() const { return virtualTime; }
    float GetScale() const { return virtualMultiplier; }
    void SetScale(float value) { virtualMultiplier = value; }
    void SetMutlipleScale(float value) { virtualMultiplierDouble = value; }
    /// Game time stands still while the slot machine is up.
    void SlotMashine(const Node& slotMashine) { virtualMultiplier = slotMashine.IsActiveSelf() ? 0 : 1; }

private:
    void Update() override;

    /// Summed in a float, small deltas would be lost after a few hours.
    double exactTime_ = 0;
};

/// The game clock's values, or the engine's where a scene has no clock.
float GameDelta();
float GameScale();
float GameTime();
/// Does nothing where a scene has no clock.
void SetGameScale(float scale);

} // namespace larkwing
