// What the raid's pages and driver ask of the plane, the world, the boosters and the items. Each step does nothing
// when the scene has no such part.
#pragma once

#include "foundations/prelude.h"

#include <optional>

namespace larkwing {

class GameManager;

namespace partners {

void ClearBoosters();
void HideAllItems();
void ReinitInput();
/// The desktop mouse steers, so the cursor is held in the window during play.
bool UsesMouse();
void ReinitPlane(GameManager& driver);
void UntouchableStart(GameManager& driver);
void SetCameraToPlayer(GameManager& driver);
Ref<Node> PlaneNode(const GameManager& driver);
/// The endless terrain stream's node; empty without one.
Ref<Node> TerrainStream();
void ContinueTerrain();
/// The fixed sequence if there is one, else the endless stream.
void ReinitTerrain();
/// The live enemies, fuel and repair pickups.
void DespawnEnemiesAndPickups();
/// False when the driver has no camera effect switch.
bool SelectCameraEffect(GameManager& driver, std::string_view name);
/// While the first-play lessons run, Escape does nothing and the item bar stays hidden.
bool TutorialRuns();
/// The running tutorial's help for its step, the stick base and the steering hint, at the end of the intro.
void ShowTutorialHelp();
void ClearAchievementsState();
/// Behind the loading page to the menu's scene; there the clock runs again under the main menu.
Routine ToMainMenu();

/// An achievement that this raid reached, for the defeat page's row of icons.
struct ReachedAchievement {
    /// As the log names it, such as "BalloonsGO".
    std::string Name;
    Ref<Node> Icon;
    int Level = 0;
};
/// In the defeat row's order: balloons, boats, distance, fighters, fire points, gold, tanks, zeppelins.
std::vector<ReachedAchievement> ReachedAchievements();
void HideAchievementIcons();
/// Lights the icon's first `level` marks and flies it in to (x, y) over `time` seconds.
void AnimateAchievementIcon(Node& icon, float x, float y, float time, int level);

struct EquippedItem {
    std::string Name;
    int Count = 0;
};
/// Empty when the raid has no active-items manager.
std::optional<std::vector<EquippedItem>> EquippedItems();

} // namespace partners
} // namespace larkwing
