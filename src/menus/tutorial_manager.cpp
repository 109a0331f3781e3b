/*
 * Runs the first flight and the menu visit after it as a chain of lessons, with CurrentStep as the
 * state. Input listeners and calls from other code set flags or run down counters for the step
 * they belong to; Update polls these once a frame and Advance turns them into a change of step.
 * FadeToMenu joins the raid half to the menu half by loading the menu scene. Ending and Skipping
 * close the tutorial: they set Passed, which stops Update, store that it is done and destroy the
 * node last. The raid HUD and the save are shared with the rest of the game, so what the lessons
 * hide or lend is given back on the way out.
 */
#include "menus/tutorial_manager.h"

#include "data/data_manager.h"
#include "data/services/analytics_manager.h"
#include "data/services/turbo_www.h"
#include "engine/scene/scenes.h"
#include "engine/services/services.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/startup/persistence.h"
#include "foundations/time_scale_manager.h"
#include "menus/shop_ui.h"
#include "raid/modes/game_manager.h"
#include "raid/modes/game_ui.h"
#include "raid/modes/items/active_items_manager.h"
#include "raid/plane/input/input_manager.h"
#include "raid/plane/player_controller.h"
#include "raid/plane/weapons/weapon_manager.h"
#include "raid/world/enemy_controller.h"

namespace larkwing {
namespace {

using Step = CurrentTutorialStep;

// Both overloads accept an empty reference, so a lesson goes on when its scene lacks one of the
// pieces it would show or hide.
void SetActive(const Ref<Node>& node, bool active)
{
    if (node)
        node->SetActive(active);
}

void SetActive(const Ref<Image>& image, bool active)
{
    if (image)
        image->node.SetActive(active);
}

// Reports one milestone to the analytics, or writes the text in "missing" to the log when there is
// no analytics manager.
void Milestone(const std::string& value, std::string_view missing)
{
    if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
        analytics->MakeEvent("TUTORIAL", "TUTORIAL_MILESTONES", value);
    else
        Log::Write(missing, LogColors::Yellow, 12);
}

void ShowNow(std::string_view page)
{
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->ShowPageImmediate(page);
}

// The game manager's player comes first; the scene search serves when there is no manager or it
// has no player. The result can be empty, so callers test it before use.
Ref<PlayerController> Plane()
{
    const Ref<GameManager> driver = GameManager::Instance();
    if (driver && driver->Player)
        return driver->Player;
    return Scenes::Find<PlayerController>();
}

float GameNow()
{
    const Ref<TimeScaleManager> clock = TimeScaleManager::Instance();
    return clock ? clock->GetTime() : 0;
}

} // namespace

// Turns false as soon as Ending or Skipping sets Passed, which is some frames before the node is
// destroyed.
bool TutorialManager::Runs()
{
    const Ref<TutorialManager> tutorial = Instance();
    return tutorial && !tutorial->Passed;
}

// Decides when Update guards the plane, follows its movement and renews lost listeners. A new
// flight step has to be listed here too, or it gets none of that.
bool TutorialManager::InRaid() const
{
    switch (CurrentStep) {
    case Step::GameMoveLeftRight:
    case Step::GameMoveForwardBack:
    case Step::GameMoveBarel:
    case Step::GameMoveLoop:
    case Step::GameFire:
    case Step::GameOverheat:
    case Step::GameBombMissile:
    case Step::GameKill:
    case Step::GameFuel:
    case Step::GameFuelPick:
    case Step::GameHp:
    case Step::GameHpPick:
    case Step::GameActiveItemUse:
        return true;
    default:
        return false;
    }
}

// Fed from two sources, the input's axis listener and FollowPlane, which both add to the same
// counters. Outside the two steps tested here a value has no effect.
void TutorialManager::MoveHorizontal(float value)
{
    if (CurrentStep == Step::GameMoveLeftRight)
        toMoveAxisX -= std::abs(value) * GameDelta() * 5;
    if (CurrentStep == Step::GameMoveBarel) {
        // Keeps the furthest values to each side since the step began. Both sides must pass 0.7,
        // in either order and at any pace: 0.9 followed by -0.8 completes the swing, while 0.9
        // alone leaves swingLow_ at 0.
        swingLow_ = std::min(swingLow_, value);
        swingHigh_ = std::max(swingHigh_, value);
        if (swingLow_ < -0.7f && swingHigh_ > 0.7f)
            MakeSwipeSide();
    }
}

void TutorialManager::MoveVertical(float value)
{
    // The sign is dropped, so either direction counts. A value of 1 reported once a frame takes
    // away 5 per second of game time, so the 4 units set by Advance last 0.8 seconds, or less when
    // FollowPlane adds its share.
    if (CurrentStep == Step::GameMoveForwardBack)
        toMoveAxisY -= std::abs(value) * GameDelta() * 5;
    if (CurrentStep == Step::GameMoveLoop) {
        swingLow_ = std::min(swingLow_, value);
        swingHigh_ = std::max(swingHigh_, value);
        if (swingLow_ < -0.7f && swingHigh_ > 0.7f)
            MakeSwipeVertical();
    }
}

void TutorialManager::FireStarted()
{
    if (CurrentStep == Step::GameFire)
        startedFire = true;
}

void TutorialManager::LaunchedAdditional()
{
    if (CurrentStep == Step::GameBombMissile)
        launchedAdditional = true;
}

void TutorialManager::GotOverheat()
{
    if (CurrentStep != Step::GameOverheat)
        return;
    reachedOverheat = true;
    // Only a cooldown that follows the overheat counts, so an earlier one is wiped here. Advance
    // waits for both flags.
    reachedCooldown = false;
}

void TutorialManager::GotColldown()
{
    if (CurrentStep == Step::GameOverheat)
        reachedCooldown = true;
}

void TutorialManager::KillEnemy()
{
    if (CurrentStep == Step::GameKill)
        killedEnemy = true;
}

void TutorialManager::ClickedOnHangar()
{
    Services::KeyValues().SetInt("OpenFirstHangar", 1);
    Services::KeyValues().Flush();
    ShowNow("ShopUI");
    // Advance leaves UIShopOpen on this flag; it is set last, when the hangar page has already
    // been asked for.
    openedShop = true;
}

void TutorialManager::ClickedBuyPlane()
{
    if (const Ref<ShopUI> shop = ShopUI::Instance())
        shop->BuyPlane();
    if (const Ref<DataManager> data = DataManager::Instance())
        data->SaveUserData();
    // The click is what ends the step; the flag does not depend on what the shop did with it.
    boughtPlane = true;
}

void TutorialManager::ClickedBuyUpgrade()
{
    boughtUpgrade = true;
    if (const Ref<ShopUI> shop = ShopUI::Instance())
        shop->BuyUpgrade("Armor0");
}

// The three panels belong to the shop and are not among the helpers of HideAllHelpers, so they are
// put out here, after Advance lit them for UIPlaneSwitch.
void TutorialManager::SwitchedPlane()
{
    switchedPlane = true;
    if (const Ref<ShopUI> shop = ShopUI::Instance()) {
        SetActive(shop->TutorialPanel, false);
        SetActive(shop->TutorialPanel2, false);
        SetActive(shop->TutorialPanel3, false);
    }
}

void TutorialManager::OpenedMenu()
{
    ShowNow("MainMenu");
    openedMenu = true;
}

void TutorialManager::OpenedRaid()
{
    // Ending and Skipping share this flag and set it before their first wait, so whichever starts
    // first shuts out the other and a repeated tap starts nothing.
    if (!ending_)
        StartRoutine(Ending());
}

void TutorialManager::SkipTutorial()
{
    if (!ending_)
        StartRoutine(Skipping());
}

// Puts the plane back into the flight instead of letting it be lost: a fixed x with y and z kept,
// 60 percent of the health and a full tank. Both lie above the limits in KeepPlaneFlying, so the
// rescue does not repeat in the next frame. With HpMax 200 the plane goes on with 120.
void TutorialManager::Defeat()
{
    const Ref<PlayerController> plane = Plane();
    if (!plane)
        return;
    const Vec3 at = plane->node.Position();
    plane->node.SetPosition({44.7f, at.y, at.z});
    plane->model.HpCurrent = ToInt(plane->model.HpMax * 0.6);
    plane->model.FuelCurrent(plane->model.FuelMax);
    plane->UnDefeat();
}

// Rows are found by CurrentStep, so the new step has to be set before this is called. Several rows
// may match; each is shown and reported, and LastOpenedTutorial keeps the last. StartUp reads that
// field to learn whether a lesson has been shown yet.
void TutorialManager::ShowHelpHud()
{
    for (const TutorialDict& row : Tutorials) {
        if (row.StepName != CurrentStep || !row.ObjectToShow)
            continue;
        Log::Write("Showing this :" + row.ObjectToShow->Name);
        if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
            analytics->MakeEvent("TUTORIAL", "TUTORIAL_STEP", row.ObjectToShow->Name);
        LastOpenedTutorial = row.ObjectToShow;
        row.ObjectToShow->SetActive(true);
    }
}

// Works on the rows of CurrentStep, so it has to run while the step being left is still the
// current one.
void TutorialManager::HideHelpHud()
{
    for (const TutorialDict& row : Tutorials)
        if (row.StepName == CurrentStep && row.ObjectToShow)
            row.ObjectToShow->SetActive(false);
}

void TutorialManager::HideAllHelpers()
{
    // These pointers are lit by Advance apart from the rows in Tutorials. A new helper belongs in
    // this list, or it stays on screen when its step is over.
    for (const Ref<Node>& helper :
         {LeftRightHelper, UpDownHelper, RightLeftBarrelHelper, BotTopLoopHelper, FireButtonHelper, OverheatHelper,
          MissileBombHelper, SwitchHelper, ActiveItemHelper})
        SetActive(helper, false);
}

void TutorialManager::Start()
{
    Milestone("started", "There is no analytics manager. Fix it!");
    StartRoutine(StartUp());
}

// Clears the HUD down to what the first lesson needs; Advance then brings the parts back as their
// lessons come, and ShowWholeHud restores them all at the end.
Routine TutorialManager::StartUp()
{
    if (!HudManager)
        HudManager = GameUI::Instance();
    if (HudManager) {
        // The fire press is the steering field too, so it stays: without it the plane could not be steered.
        SetActive(HudManager->HealthObject, false);
        SetActive(HudManager->FuelObject, false);
        SetActive(HudManager->GoldObject, false);
        SetActive(HudManager->ScoreObject, false);
        SetActive(HudManager->OverheatObject, false);
        SetActive(HudManager->Button2, false);
        SetActive(HudManager->Button3, false);
    }
    co_await EndOfFrame();
    co_await EndOfFrame();
    InstallControls();
    // The raid's intro shows the first lesson; where the raid does not, it comes here once the plane is in the air.
    co_await Seconds(1.5f);
    if (!LastOpenedTutorial && CurrentStep == Step::GameMoveLeftRight) {
        ShowHelpHud();
        SetActive(LeftRightHelper, true);
    }
}

void TutorialManager::ShowWholeHud()
{
    if (!HudManager)
        return;
    for (const Ref<Node>& part : {HudManager->HealthObject, HudManager->FuelObject, HudManager->GoldObject,
                                  HudManager->ScoreObject, HudManager->OverheatObject})
        SetActive(part, true);
    for (const Ref<Image>& button : {HudManager->Button1, HudManager->Button2, HudManager->Button3})
        SetActive(button, true);
}

void TutorialManager::FitLessonWeapons()
{
    const Ref<PlayerController> plane = Plane();
    const Ref<DataManager> data = DataManager::Instance();
    if (!plane || !data)
        return;
    // Applies the upgrades to the plane in the raid, so that there is something to launch in the
    // GameBombMissile lesson.
    for (const std::string& name : LessonUpgrades)
        data->ApplyUpgrade(*plane, name);
    fitted_ = true;
    // Serves as a marker for the fitted weapons: the first secondary weapon, or the additional one
    // if there is none. Update takes an empty marker as the sign that they are gone and fits them
    // again.
    if (const Ref<WeaponSystem::WeaponManager> weapons = plane->WeaponManager)
        fittedWeapons_ = !weapons->SecondaryWeapons.empty() ? Ref<Object>(weapons->SecondaryWeapons.front())
                                                            : Ref<Object>(weapons->AdditionalWeapon);
}

void TutorialManager::InstallControls()
{
    // Set ahead of the early return, so that without an input manager the wish stays open: Update
    // calls this again once there is a manager whose input differs from controlsOn_.
    controlsWanted_ = true;
    const Ref<InputManager> input = InputManager::Instance();
    if (!input)
        return;
    // Remembers which input the listeners hang on. Update compares it during the raid steps to
    // notice a replacement.
    controlsOn_ = input->CurrentInput();
    input->MovingAxisX().AddListener(*this, [this](float value) { MoveHorizontal(value); });
    input->MovingAxisY().AddListener(*this, [this](float value) { MoveVertical(value); });
    input->Button1().AddListener(*this, [this] { FireStarted(); });
    // Buttons 2 and 3 count alike, so either weapon completes the lesson.
    input->Button2().AddListener(*this, [this] { LaunchedAdditional(); });
    input->Button3().AddListener(*this, [this] { LaunchedAdditional(); });
}

void TutorialManager::LendLessonItem()
{
    const Ref<DataManager> data = DataManager::Instance();
    const Ref<ActiveItemsManager> items = ActiveItemsManager::Instance();
    if (!items)
        return;
    // Takes the highest LastItemUsing as the mark before the lesson, and does so ahead of the
    // early return because a pilot's own item is judged by it too. If the items hold 0 and 12.5,
    // the mark is 12.5 and CheckItemUsed waits for a greater value.
    itemsUsedBefore_ = 0;
    for (const EquippedItemInfo& item : items->EquippedItems)
        itemsUsedBefore_ = std::max(itemsUsedBefore_, item.LastItemUsing);
    // A pilot who carries an item already learns on that one.
    if (LessonItem.empty() || !data || lent_ ||
        std::ranges::any_of(items->EquippedItems, [](const EquippedItemInfo& item) { return item.ItemCount > 0; }))
        return;
    SaveData& save = data->saveData;
    // madeHaving_, lentCount_ and equippedLent_ record what the loan changes in the save, so that
    // ReturnLessonItem undoes that and nothing else.
    madeHaving_ = !data->GetHavingItem(LessonItem);
    if (madeHaving_)
        save.HavingItems.push_back({LessonItem, 0});
    // Looked up again, because the entry may have been added just above; by now it exists in
    // either case.
    HavingItem& having = *data->GetHavingItem(LessonItem);
    having.ItemCount += 1;
    // The count with the loan included tells later whether it was used. With 2 owned but not
    // equipped this is 3: a count still at 3 gives one back, a count of 2 means the loan is spent,
    // and the pilot keeps 2 either way.
    lentCount_ = having.ItemCount;
    equippedLent_ = std::ranges::find(save.EquippedItems, LessonItem) == save.EquippedItems.end();
    if (equippedLent_)
        save.EquippedItems.insert(save.EquippedItems.begin(), LessonItem);
    lent_ = true;
    items->InitItems();
    if (HudManager)
        HudManager->InitItems();
}

// Called at the end of the item lesson and again from Skipping. lent_ is cleared first, so the
// second call finds nothing to return.
void TutorialManager::ReturnLessonItem()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!lent_ || !data)
        return;
    lent_ = false;
    HavingItem* having = data->GetHavingItem(LessonItem);
    // An unused loan goes back; a used one was spent by its use.
    if (having && having->ItemCount >= lentCount_)
        having->ItemCount -= 1;
    if (!having || having->ItemCount <= 0) {
        // At zero the slot and the entry go only if the loan created them; an entry or a slot the
        // pilot had before stays.
        if (equippedLent_)
            data->UnequipItem(LessonItem);
        if (madeHaving_)
            std::erase_if(data->saveData.HavingItems,
                          [this](const HavingItem& item) { return item.ItemName == LessonItem; });
    }
    // A periodic save may have written the loan.
    data->SaveUserData();
}

void TutorialManager::CheckItemUsed()
{
    const Ref<ActiveItemsManager> items = ActiveItemsManager::Instance();
    if (items && std::ranges::any_of(items->EquippedItems, [this](const EquippedItemInfo& item) {
            return item.LastItemUsing > itemsUsedBefore_;
        }))
        MakeActiveItem();
}

void TutorialManager::SetMoneyText()
{
    if (const Ref<DataManager> data = DataManager::Instance(); data && MoneyCount)
        MoneyCount->Text = Concat("$ ", data->saveData.Money());
}

// Called every frame of a pickup step and spaces the spawns itself. A lastBarrelSpawnTime of 0
// means that the next one may come at once; after a spawn at 20 the next has to wait until the
// clock is past 28.
void TutorialManager::SpawnPickupEvery8s(const TemplateRef& pickup)
{
    const Ref<PoolManager> pool = PoolManager::Instance();
    if (!pickup || !pool || !FuelBarrelsSocket || (lastBarrelSpawnTime > 0 && GameNow() <= lastBarrelSpawnTime + 8))
        return;
    // The pool learns the template on first use, with 2 as the count; later calls find it listed.
    if (!pool->Lists(pickup))
        pool->AddToPool(pickup, 2);
    pool->Spawn(pickup, FuelBarrelsSocket->Position());
    // A spawn at clock time 0 would store 0, which reads as "none yet" and would spawn again in
    // the next frame; the small minimum prevents that.
    lastBarrelSpawnTime = std::max(GameNow(), 0.001f);
}

void TutorialManager::KeepPlaneFlying()
{
    const Ref<PlayerController> plane = Plane();
    if (!plane)
        return;
    // Nothing in the first flight may end it.
    if (plane->model.HpCurrent <= plane->model.HpMax / 4 || plane->model.FuelCurrent() < plane->model.FuelMax * 0.15f)
        Defeat();
}

// Reads the steering from how the plane really moved, as a share of the way BaseSpeed would cover
// in this frame. At speed 20 and a frame of 0.02 the full way is 0.4, so a move of 0.3 along x
// counts as 0.75, enough for one side of a swing. World x feeds the horizontal lessons and world z
// the vertical ones.
void TutorialManager::FollowPlane()
{
    const Ref<PlayerController> plane = Plane();
    const float full = plane ? plane->model.BaseSpeed * GameDelta() : 0;
    // Without a plane, or while game time stands still, there is no way to divide by. Forgetting
    // the last position also keeps the gap from being measured as one move afterwards.
    if (full <= 0) {
        lastPlaneAt_.reset();
        return;
    }
    const Vec3 at = plane->node.Position();
    if (lastPlaneAt_) {
        const Vec3 moved = (at - *lastPlaneAt_) / full;
        // The clamp limits a jump, such as Defeat setting the plane back earlier in the same
        // frame, to one frame of full steering.
        MoveHorizontal(std::clamp(moved.x, -1.f, 1.f));
        MoveVertical(std::clamp(moved.z, -1.f, 1.f));
    }
    lastPlaneAt_ = at;
}

void TutorialManager::Update()
{
    if (Passed)
        return;
    const int step = static_cast<int>(CurrentStep);
    // UIStartRaid is not polled: it is left through OpenedRaid, which starts Ending.
    if (step < 1 || step > 21 || CurrentStep == Step::UIStartRaid)
        return;
    if (InRaid()) {
        // A continue or a new try rebuilds the input and the plane, and with them what the lessons hung on them.
        const Ref<InputManager> input = InputManager::Instance();
        if (controlsWanted_ && input && input->CurrentInput() != controlsOn_) {
            Log::Write("The input was rebuilt: the lessons listen to the new one", LogColors::Grey, 12);
            InstallControls();
        }
        if (fitted_ && !fittedWeapons_)
            FitLessonWeapons();
        KeepPlaneFlying();
        FollowPlane();
    }
    if (CurrentStep == Step::GameActiveItemUse)
        CheckItemUsed();
    if (CurrentStep == Step::GameFuelPick)
        SpawnPickupEvery8s(BarrelTemplate);
    if (CurrentStep == Step::GameHpPick || CurrentStep == Step::GameActiveItemUse)
        SpawnPickupEvery8s(RepairTemplate);
    // Runs last, so what FollowPlane and CheckItemUsed found in this frame counts at once.
    Advance();
}

// Makes at most one step per call. The switch only picks the next step and its actions; the shared
// end of the method hides the old lesson, runs them and shows the new one. Steps with ownShow show
// their row inside the actions, and without that flag it would be shown and reported twice.
void TutorialManager::Advance()
{
    std::optional<Step> next;
    bool ownShow = false;
    std::function<void()> actions;
    switch (CurrentStep) {
    case Step::GameMoveLeftRight:
        if (toMoveAxisX <= 0) {
            next = Step::GameMoveForwardBack;
            actions = [this] {
                toMoveAxisY = 4;
                SetActive(LeftRightHelper, false);
                SetActive(UpDownHelper, true);
            };
        }
        break;
    case Step::GameMoveForwardBack:
        if (toMoveAxisY <= 0) {
            next = Step::GameMoveBarel;
            actions = [this] {
                SetActive(UpDownHelper, false);
                SetActive(RightLeftBarrelHelper, true);
                madeSwipeSide = false;
                swingLow_ = swingHigh_ = 0;
            };
        }
        break;
    case Step::GameMoveBarel:
        if (madeSwipeSide) {
            next = Step::GameMoveLoop;
            actions = [this] {
                SetActive(RightLeftBarrelHelper, false);
                SetActive(BotTopLoopHelper, true);
                madeSwipeVertical = false;
                // Both lessons share the swing fields. Left as the barrel lesson filled them, they
                // would complete the loop on the first vertical value.
                swingLow_ = swingHigh_ = 0;
            };
        }
        break;
    case Step::GameMoveLoop:
        if (madeSwipeVertical) {
            next = Step::GameFire;
            actions = [this] {
                startedFire = false;
                SetActive(UpDownHelper, false);
                SetActive(BotTopLoopHelper, false);
                if (HudManager)
                    SetActive(HudManager->Button1, true);
                SetActive(FireButtonHelper, true);
            };
        }
        break;
    case Step::GameFire:
        if (startedFire) {
            next = Step::GameOverheat;
            ownShow = true;
            actions = [this] {
                closedOVerheatInfo = true;
                reachedOverheat = reachedCooldown = false;
                // Set early because ShowHelpHud finds its rows by the current step; the end of the
                // method assigns the same value again.
                CurrentStep = Step::GameOverheat;
                ShowHelpHud();
                if (HudManager)
                    SetActive(HudManager->OverheatObject, true);
                SetActive(OverheatHelper, true);
            };
        }
        break;
    case Step::GameOverheat:
        // closedOVerheatInfo is already set on entering the step, so the wait is really for an
        // overheat and then a cooldown.
        if (closedOVerheatInfo && reachedCooldown && reachedOverheat) {
            next = Step::GameBombMissile;
            actions = [this] {
                launchedAdditional = false;
                // Fitted only now: the HUD shows a weapon's button as soon as it has rounds.
                FitLessonWeapons();
                if (HudManager) {
                    SetActive(HudManager->Button2, true);
                    SetActive(HudManager->Button3, true);
                }
                SetActive(MissileBombHelper, true);
                SetActive(FireButtonHelper, false);
                SetActive(OverheatHelper, false);
            };
        }
        break;
    case Step::GameBombMissile:
        if (launchedAdditional) {
            next = Step::GameKill;
            actions = [this] {
                killedEnemy = false;
                SetActive(MissileBombHelper, false);
                if (EnemyToKill) {
                    // The target is switched on first and then initialised. The lesson itself
                    // waits for KillEnemy, which does not ask which enemy fell.
                    EnemyToKill->SetActive(true);
                    if (const Ref<EnemyController> enemy = EnemyToKill->Get<EnemyController>())
                        enemy->Init();
                }
            };
        }
        break;
    case Step::GameKill:
        if (killedEnemy) {
            next = Step::GameFuelPick;
            actions = [this] {
                closedFuel = false;
                if (HudManager)
                    SetActive(HudManager->FuelObject, true);
            };
        }
        break;
    case Step::GameFuel:
        if (closedFuel) {
            next = Step::GameFuelPick;
            actions = [this] {
                gotFuel = false;
                lastBarrelSpawnTime = 0;
            };
        }
        break;
    case Step::GameFuelPick:
        if (gotFuel) {
            next = Step::GameHpPick;
            actions = [this] {
                closedHpInfo = false;
                // Lets the first repair pickup come at once instead of up to 8 seconds after the
                // last barrel.
                lastBarrelSpawnTime = 0;
                if (HudManager)
                    SetActive(HudManager->HealthObject, true);
            };
        }
        break;
    case Step::GameHp:
        if (closedHpInfo) {
            next = Step::GameHpPick;
            actions = [this] {
                gotHp = false;
                lastBarrelSpawnTime = 0;
            };
        }
        break;
    case Step::GameHpPick:
        if (gotHp) {
            next = Step::GameActiveItemUse;
            ownShow = true;
            actions = [this] {
                if (HudManager && !HudManager->ActiveItemButtons.empty() && HudManager->ActiveItemButtons.front())
                    if (const Ref<Node> bar = HudManager->ActiveItemButtons.front()->node.Parent())
                        bar->SetActive(true);
                CurrentStep = Step::GameActiveItemUse;
                LendLessonItem();
                ShowHelpHud();
                SetActive(ActiveItemHelper, true);
            };
        }
        break;
    case Step::GameActiveItemUse:
        if (usedActiveItem) {
            // This step skips the shared end of the method, as the next one begins only after the
            // fade. The loan is returned and the hiding done here by hand.
            ReturnLessonItem();
            openedShop = usedActiveItem = false;
            HideAllHelpers();
            HideHelpHud();
            // Comes after HideHelpHud, which needs the old step to find its row. None has no case
            // here, so the lessons rest until FadeToMenu sets UIShopOpen.
            CurrentStep = Step::None;
            StartRoutine(FadeToMenu());
        }
        return;
    case Step::UIShopOpen:
        if (openedShop) {
            next = Step::UIPlaneBuy;
            ownShow = true;
            actions = [this] {
                showedMoney = false;
                SetMoneyText();
                CurrentStep = Step::UIPlaneBuy;
                ShowHelpHud();
                StartRoutine(ChangeUpgradeText());
            };
        }
        break;
    case Step::UIMoneyShow:
        if (showedMoney) {
            next = Step::UIPlaneBuy;
            actions = [this] {
                boughtPlane = false;
                SetMoneyText();
            };
        }
        break;
    case Step::UIPlaneBuy:
        if (boughtPlane) {
            next = Step::UIPlaneUpgradeBuy;
            actions = [this] {
                boughtUpgrade = false;
                SetMoneyText();
                // The first row's text is out of sight while the upgrade is to be bought; the next
                // transition brings it back with new words.
                if (const Ref<ShopUI> shop = ShopUI::Instance(); shop && !shop->Rows().empty())
                    if (const Ref<Label> text = shop->Rows().front()->HavingText)
                        text->node.SetActive(false);
            };
        }
        break;
    case Step::UIPlaneUpgradeBuy:
        if (boughtUpgrade) {
            next = Step::UIPlaneSwitch;
            ownShow = true;
            actions = [this] {
                switchedPlane = false;
                const Ref<ShopUI> shop = ShopUI::Instance();
                if (shop) {
                    SetActive(shop->TutorialPanel, true);
                    SetActive(shop->TutorialPanel2, true);
                    SetActive(shop->TutorialPanel3, true);
                }
                SetActive(SwitchHelper, true);
                const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance();
                if (analytics && shop && shop->TutorialPanel)
                    analytics->MakeEvent("TUTORIAL", "TUTORIAL_STEP", shop->TutorialPanel->Name);
                else if (!analytics)
                    Log::Write("There is no analytics manager. Fix it!", LogColors::Yellow, 12);
                SetMoneyText();
                CurrentStep = Step::UIPlaneSwitch;
                ShowHelpHud();
                if (shop && !shop->Rows().empty())
                    if (const Ref<Label> text = shop->Rows().front()->HavingText) {
                        text->node.SetActive(true);
                        text->Text = "Iron plating added";
                    }
            };
        }
        break;
    case Step::UIPlaneSwitch:
        if (switchedPlane) {
            next = Step::UIPreRaid;
            actions = [this] {
                openedRaid = false;
                ShowNow("MainMenu");
                SetActive(SwitchHelper, false);
            };
        }
        break;
    case Step::UIMainMenu:
        if (openedMenu) {
            next = Step::UIPreRaid;
            actions = [this] { openedPreraid = false; };
        }
        break;
    case Step::UIPreRaid:
        if (openedPreraid) {
            next = Step::UIStartRaid;
            ownShow = true;
            actions = [this] {
                CurrentStep = Step::UIStartRaid;
                ShowHelpHud();
                openedRaid = false;
                ShowNow("PreRaidUI");
            };
        }
        break;
    default:
        return;
    }
    if (!next)
        return;
    // The order matters: hiding needs the old CurrentStep, which some actions overwrite, and
    // helpers lit by the actions would go dark again if the hiding came after them.
    HideAllHelpers();
    HideHelpHud();
    actions();
    CurrentStep = *next;
    if (!ownShow)
        ShowHelpHud();
}

Routine TutorialManager::FadeToMenu()
{
    const Color color = FadePanel ? FadePanel->Tint : Colors::Black;
    if (const Ref<GameManager> driver = GameManager::Instance())
        driver->CurrentState = GameState::Starting;
    SetActive(FadePanel, true);
    // Unscaled time keeps the fade at two seconds of real time even when the game is slowed: half
    // a unit of opacity is gained per second.
    for (float c = 0; c < 1; c += EngineTime::UnscaledDelta() * 0.5f) {
        if (FadePanel)
            FadePanel->Tint = color.WithAlpha(c);
        co_await EndOfFrame();
    }
    SetActive(FadePanel, false);
    // The panel gets its own tint back once hidden, so its next use does not start from the faded
    // one.
    if (FadePanel)
        FadePanel->Tint = color;
    CurrentStep = Step::UIShopOpen;
    // The HUD is one page for every raid, so it is given back whole rather than taken away, and put out of sight.
    ShowWholeHud();
    if (const Ref<UIManager> pages = UIManager::Instance())
        for (const char* page : {"IngameUI", "SlowMotionUI"})
            pages->HidePage(page);
    if (const Ref<GameManager> driver = GameManager::Instance(); driver && driver->Player)
        driver->Player->node.Destroy();
    SetActive(LoadingPanel, true);
    co_await Scenes::LoadAsync("MainMenu");
    SetActive(LoadingPanel, false);
    // The step was set before the load, but its row is shown and reported only now, with the
    // loading panel gone.
    ShowHelpHud();
    co_await EndOfFrame();
}

// Waits two frames before renaming the first row, and leaves everything alone when the shop, its
// rows or the text is missing.
Routine TutorialManager::ChangeUpgradeText()
{
    co_await EndOfFrame();
    co_await EndOfFrame();
    if (const Ref<ShopUI> shop = ShopUI::Instance(); shop && !shop->Rows().empty())
        if (const Ref<Label> text = shop->Rows().front()->HavingText) {
            text->Text = "Iron plating";
            Log::Write("Changing text Iron_plating", LogColors::Blue, 12);
        }
}

Routine TutorialManager::Ending()
{
    ending_ = true;
    // Stops Update at once, so no step can change during the waits below.
    Passed = true;
    Milestone("ended", "There is no analytics manager. fix it");
    HideAllHelpers();
    HideHelpHud();
    Log::Write("Loading IngameUI page!", LogColors::Blue, 18);
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->ShowPage("LoadingUI");
    co_await EndOfFrame();
    co_await EndOfFrame();
    co_await EndOfFrame();
    Services::KeyValues().SetInt("TutorialPassed", 1);
    Services::KeyValues().Flush();
    // The raid after the tutorial is the first mission of the balance, whatever was selected
    // before; an empty list leaves the selection as it is.
    if (const Ref<DataManager> data = DataManager::Instance(); data && !data->balanceData->Missions.empty())
        data->saveData.SelectedMissionName = data->balanceData->Missions.front().MissionSystemName;
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->ShowPage("IngameUI");
    openedRaid = true;
    // Kept for last, since the routine runs on this node.
    node.Destroy();
}

Routine TutorialManager::Skipping()
{
    ending_ = true;
    Log::Write("Called skip tutorial!", LogColors::Blue, 18);
    Passed = true;
    Milestone("skiped", "There is no analytics manager. fix it");
    // The loan goes back before the teardown and the scene load below.
    ReturnLessonItem();
    Services::KeyValues().SetInt("TutorialPassed", 1);
    Services::KeyValues().Flush();
    openedRaid = true;
    Log::Write("Before main core checker deleting!", LogColors::Blue, 18);
    SetActive(LoadingPanel, true);
    ShowWholeHud();
    HideAllHelpers();
    // Goes through the rows of all steps, whereas HideHelpHud would reach only those of the
    // current one.
    for (const TutorialDict& row : Tutorials)
        SetActive(row.ObjectToShow, false);
    if (SwitchHelper)
        if (const Ref<Node> parent = SwitchHelper->Parent())
            for (Node& child : parent->Children())
                if (&child != LoadingPanel.Get())
                    child.SetActive(false);
    if (const Ref<TurboWWWManager> web = TurboWWWManager::Instance()) {
        Log::Write("TurboWWWManager.Instance != null", LogColors::Blue, 18);
        if (const Ref<Node> core = web->node.Parent()) {
            if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
                analytics->node.SetParent(nullptr);
            core->Destroy();
        }
    }
    co_await EndOfFrame();
    co_await EndOfFrame();
    Log::Write("Destroyed turboWWWManager.Instance", LogColors::Blue, 18);
    if (const Ref<MainCoreChecker> checker = Scenes::Find<MainCoreChecker>())
        checker->node.Destroy();
    co_await EndOfFrame();
    co_await EndOfFrame();
    Log::Write("Destroyed gameObject main core checker deleting!", LogColors::Blue, 18);
    co_await Scenes::LoadAsync("MainMenu");
    co_await EndOfFrame();
    co_await EndOfFrame();
    Log::Write("After loading scene main core checker deleting!", LogColors::Blue, 18);
    // The routine still had work after the scene load, so the node is removed by hand here, as its
    // final act.
    node.Destroy();
}

} // namespace larkwing
