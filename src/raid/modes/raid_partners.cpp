/*
 * Passes requests of the raid's modes on to the objects that carry them out: pages, plane,
 * terrain, items, tutorial and achievements. It keeps no state; each call looks its partner up
 * anew or takes it from the given GameManager. A missing partner is no error here: the step is
 * skipped, or the caller gets null, false or an empty result.
 */
#include "raid/modes/raid_partners.h"

#include "engine/scene/scenes.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/time_scale_manager.h"
#include "menus/achievement_manager.h"
#include "menus/achievement_ui.h"
#include "menus/tutorial_manager.h"
#include "raid/modes/boosters/boosters_manager.h"
#include "raid/modes/game_manager.h"
#include "raid/modes/game_ui.h"
#include "raid/modes/items/active_items_manager.h"
#include "raid/modes/scene/component_dictionary.h"
#include "raid/plane/input/input_manager.h"
#include "raid/plane/pickups.h"
#include "raid/plane/player_controller.h"
#include "raid/world/enemy_controller.h"
#include "raid/world/terrain/part_mover.h"
#include "raid/world/terrain/terrain_part_mover_tutorial.h"

namespace larkwing::partners {

Routine ToMainMenu()
{
    const Ref<UIManager> pages = UIManager::Instance();
    if (pages)
        pages->ShowPage("LoadingUI");
    co_await Scenes::LoadAsync("MainMenu");
    // The clock runs again only once the menu scene is loaded. Set earlier, it would let a paused
    // raid move on behind the loading page.
    SetGameScale(1);
    if (pages) {
        pages->HidePage("LoadingUI");
        pages->ShowPage("MainMenu");
    }
}

void ClearBoosters()
{
    if (const Ref<BoostersManager> boosters = BoostersManager::Instance())
        boosters->ClearAll();
}

void HideAllItems()
{
    if (const Ref<ActiveItemsManager> items = ActiveItemsManager::Instance())
        items->HideAllItems();
}

void ReinitInput()
{
    if (const Ref<InputManager> input = InputManager::Instance())
        input->Reinit();
}

bool UsesMouse()
{
    const Ref<InputManager> input = InputManager::Instance();
    // Without an input manager the answer is no, and PauseUI then leaves the cursor as it is.
    return input && input->CurrentInp == InputType::PCMouse;
}
void ReinitPlane(GameManager& driver)
{
    if (driver.Player)
        driver.Player->Reinit();
}

void UntouchableStart(GameManager& driver)
{
    if (driver.Player)
        driver.Player->UntouchableStart();
}

void SetCameraToPlayer(GameManager& driver)
{
    if (driver.Player)
        driver.Player->SetCameraToPlayer();
}

Ref<Node> PlaneNode(const GameManager& driver)
{
    return driver.Player ? Ref<Node>(driver.Player->node) : nullptr;
}

Ref<Node> TerrainStream()
{
    const Ref<PartMover> stream = PartMover::Instance();
    return stream ? Ref<Node>(stream->node) : nullptr;
}

void ContinueTerrain()
{
    if (const Ref<PartMover> stream = PartMover::Instance())
        stream->Continue();
}

// The tutorial's level goes first, and where it exists the ordinary stream is not restarted.
// ContinueTerrain and TerrainStream, by contrast, ask only for the ordinary stream.
void ReinitTerrain()
{
    if (const Ref<TerrainPartMoverTutorial> level = TerrainPartMoverTutorial::Instance())
        level->Reinit();
    else if (const Ref<PartMover> stream = PartMover::Instance())
        stream->Reinit();
}

// Each search is finished before its loop begins, so despawning does not disturb the walk. Of the
// pickups, only fuel and repair are sent away.
void DespawnEnemiesAndPickups()
{
    for (const Ref<EnemyController>& enemy : Scenes::FindAll<EnemyController>())
        if (enemy)
            enemy->Despawn();
    for (const Ref<FuelController>& fuel : Scenes::FindAll<FuelController>())
        if (fuel)
            fuel->Despawn();
    for (const Ref<RepairController>& repair : Scenes::FindAll<RepairController>())
        if (repair)
            repair->Despawn();
}
// The result says whether there are camera effects to ask, not whether the name was found among
// them.
bool SelectCameraEffect(GameManager& driver, std::string_view name)
{
    if (!driver.CameraEffects)
        return false;
    driver.CameraEffects->FindComponent(name);
    return true;
}
bool TutorialRuns()
{
    return TutorialManager::Runs();
}
void ShowTutorialHelp()
{
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    // A player who has passed the tutorial sees none of its help.
    if (!tutorial || tutorial->Passed)
        return;
    tutorial->ShowHelpHud();
    // The stick and the arrow helper are independent: without a HUD the helper below is still
    // shown.
    if (const Ref<GameUI> hud = GameUI::Instance(); hud && hud->StickBaseTransform)
        hud->StickBaseTransform->node.SetActive(true);
    if (tutorial->LeftRightHelper)
        tutorial->LeftRightHelper->SetActive(true);
}
void ClearAchievementsState()
{
    if (const Ref<AchievementManager> tracker = AchievementManager::Instance())
        tracker->ClearAchievementsState();
    else
        Log::Write("There is no AchievementManager!", LogColors::Yellow, 12);
}

std::vector<ReachedAchievement> ReachedAchievements()
{
    std::vector<ReachedAchievement> reached;
    const Ref<AchievementManager> tracker = AchievementManager::Instance();
    if (!tracker)
        return reached;
    const AchievementManager& t = *tracker;
    // Paired by index with the flags below: entry 3 here is the fighters, as is flag 3. A new
    // achievement needs a row in both tables at the same position, or icons would be reported for
    // the wrong flag.
    const ReachedAchievement all[] = {
        {"BalloonsGO", t.BalloonsGO, t.BalloonsLevel},
        {"BoatsGO", t.BoatsGO, t.BoatsLevel},
        {"DistanceGO", t.DistanceGO, t.DistanceLevel},
        {"FightersGO", t.FightersGO, t.FigthersLevel},
        {"FirePointsGO", t.FirePointsGO, t.FirePointsLevel},
        {"GoldGO", t.GoldGO, t.GoldLevel},
        {"TanksGO", t.TanksGO, t.TanksLevel},
        {"ZeppelinsGO", t.ZeppelinsGO, t.ZeppelinsLevel},
    };
    const bool got[] = {t.GotBalloonsAchievement, t.GotBoatsAchievement,      t.GotDistanceAchievement,
                        t.GotFightersAchievement, t.GotFirepointsAchievement, t.GotGoldCollectAchievement,
                        t.GotTanksAchievement,    t.GotZeppelingsAchievement};
    // The result keeps the table's order, whatever was reached first: with the gold and boats
    // flags set, boats come before gold.
    for (size_t i = 0; i < std::size(all); ++i)
        if (got[i])
            reached.push_back(all[i]);
    return reached;
}

void HideAchievementIcons()
{
    // The same eight icons as in the table of ReachedAchievements; one added there has to be added
    // here too, or it would stay on screen.
    if (const Ref<AchievementManager> tracker = AchievementManager::Instance())
        for (const Ref<Node>& icon : {tracker->BalloonsGO, tracker->BoatsGO, tracker->DistanceGO, tracker->FightersGO,
                                      tracker->FirePointsGO, tracker->GoldGO, tracker->TanksGO, tracker->ZeppelinsGO})
            if (icon)
                icon->SetActive(false);
}

void AnimateAchievementIcon(Node& icon, float x, float y, float time, int level)
{
    // Shown before the view is looked up, so an icon without one still appears, only without its
    // animation.
    icon.SetActive(true);
    if (const Ref<AchievementDefeatView> view = icon.Get<AchievementDefeatView>())
        view->AnimateIcon(x, y, time, level);
}

std::optional<std::vector<EquippedItem>> EquippedItems()
{
    const Ref<ActiveItemsManager> items = ActiveItemsManager::Instance();
    // No manager gives no value at all, while a manager with nothing equipped gives an empty list,
    // so a caller can tell the two apart.
    if (!items)
        return std::nullopt;
    std::vector<EquippedItem> equipped;
    // Spent items are passed on with a count of 0, which keeps positions in the result equal to
    // the slot indices.
    for (const EquippedItemInfo& item : items->EquippedItems)
        equipped.push_back({item.ItemName, item.ItemCount});
    return equipped;
}

} // namespace larkwing::partners
