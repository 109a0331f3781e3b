// The glide at a designed level's end: the plane drifts to the middle of the sea and levels its wings.
#pragma once

#include "engine/ui/label.h"
#include "foundations/prelude.h"

namespace larkwing {

class GameManager;

namespace glide {

/// Where the plane comes to rest across the screen.
inline constexpr float CentreX = 23;

/// Both routines run on the game delta, 2 s each.
Routine MoveToCentre(GameManager& driver);
Routine LevelOut(GameManager& driver);
/// Starts both on the driver.
void Start(GameManager& driver);
/// The end reached: the plane glides to rest under the skies. False when the scene has no mission record to earn
/// stars in.
bool Finish(GameManager& driver);
/// The level lost: its defeat page over the stopped clock, and no star earned.
void Lose(GameManager& driver);

/// The HUD's multiplier badge and item bar, which the designed levels do without.
void HideMultiplierAndItems();
/// The HUD's weapon buttons, which a level without that weapon takes away; the steering field under them stays.
void ShowWeaponButtons(bool secondary, bool additional);
/// "0:" and the whole seconds left.
std::string TimerText(float secondsLeft);
/// Counts the timer down on this frame's game delta while playing; red at zero.
void TickTimer(GameManager& driver, float& leftTime, const Ref<Label>& text);
/// The record of the mission that this scene plays; empty, with a log line, when there is none.
bool FindMission(std::string_view scene);
std::string ActiveSceneName();

} // namespace glide
} // namespace larkwing
