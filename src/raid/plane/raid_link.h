// The plane's view of the running raid. Kept apart so that the plane's rules and the raid driver's never meet in one
// file, and the plane works without a driver at all, as in tests and the hangar.
#pragma once

#include <optional>

namespace larkwing::inline PlayerControllerSystem::raid {

/// The raid driver's counters that the plane's pickups write.
enum class Counter {
    PickedAmmo,
    GeneratedAmmo,
    PickedFuels,
    GeneratedFuels,
    PickedArmors,
    GeneratedArmors,
    PickedHealth,
    GeneratedHealth
};

bool Exists();
bool IsPlaying();
/// A scripted mission rather than the endless raid.
bool IsMission();
/// The night's photo mission, whose plane carries only its guns and a camera.
bool IsPhotoRaid();
/// The camera's frames left in a raid at night; none elsewhere.
std::optional<int> PhotoTriesLeft();
/// The night photo mission and the torpedo mission fly without the bought weapons, and so without their effects.
bool BarsWeaponUpgrades();
int ExtraLives();
void SetExtraLives(int lives);
int Score();
int Money();
void Defeat();
void SetDefaultDifficulty(float coefficient);
void AddDefaultDifficulty(float coefficient);
void Count(Counter counter);

} // namespace larkwing::inline PlayerControllerSystem::raid
