#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundations/singleton.h"

namespace larkwing {

class GameUI;

enum class CurrentTutorialStep {
    None = 0,
    GameMoveLeftRight = 1,
    GameMoveForwardBack = 2,
    GameFire = 3,
    GameOverheat = 4,
    GameBombMissile = 5,
    GameKill = 6,
    GameFuel = 7,
    GameFuelPick = 8,
    GameHp = 9,
    GameHpPick = 10,
    UIShopOpen = 11,
    UIMoneyShow = 12,
    UIPlaneBuy = 13,
    UIPlaneUpgradeBuy = 14,
    UIPlaneSwitch = 15,
    UIMainMenu = 16,
    UIStartRaid = 17,
    GameMoveBarel = 18,
    GameMoveLoop = 19,
    GameActiveItemUse = 20,
    UIPreRaid = 21,
};

/// The overlay shown during a step. Several rows may name one step.
struct TutorialDict {
    CurrentTutorialStep StepName = CurrentTutorialStep::None;
    Ref<Node> ObjectToShow;
};

/// The first flight: a scripted raid, then the hangar and the pre-raid page, until the first real raid starts. While it
/// exists and is not Passed, the raid and the menus hold back what would distract a new pilot. Hooks only set flags;
/// each frame the current step's condition is tested and the next step's overlay is shown.
class TutorialManager final : public Singleton<TutorialManager> {
public:
    CurrentTutorialStep CurrentStep = CurrentTutorialStep::GameMoveLeftRight;
    Ref<Node> LastOpenedTutorial;
    Ref<Node> LoadingPanel;
    std::vector<TutorialDict> Tutorials;
    bool Passed = false;
    bool closedStartWindow = false;
    float toMoveAxisX = 4;
    float toMoveAxisY = 10;
    bool madeSwipeSide = false, madeSwipeVertical = false, startedFire = false, closedOVerheatInfo = false,
         reachedOverheat = false, reachedCooldown = false, launchedAdditional = false, killedEnemy = false,
         closedFuel = false, gotFuel = false, closedHpInfo = false, gotHp = false, usedActiveItem = false;
    Ref<Node> LeftRightHelper, UpDownHelper, RightLeftBarrelHelper, BotTopLoopHelper, FireButtonHelper, OverheatHelper,
        MissileBombHelper, SwitchHelper, ActiveItemHelper;
    float lastBarrelSpawnTime = 0;
    Ref<Node> FuelBarrelsSocket;
    TemplateRef BarrelTemplate;
    TemplateRef RepairTemplate;
    bool openedShop = false, showedMoney = false, boughtPlane = false, boughtUpgrade = false, switchedPlane = false,
         openedMenu = false, openedRaid = false, openedPreraid = false;
    Ref<Node> EnemyToKill;
    Ref<GameUI> HudManager;
    Ref<Label> MoneyCount;
    Ref<Image> FadePanel;
    /// Fitted to the plane for the first flight alone, so that the rockets' lesson has rockets to fire.
    std::vector<std::string> LessonUpgrades;
    /// Lent to a pilot whose slots are empty, for the lesson of the items, and taken back after it.
    std::string LessonItem;

    // Hooks of the raid
    void MoveHorizontal(float value);
    void MoveVertical(float value);
    void FireStarted();
    void LaunchedAdditional();
    void GotOverheat();
    void GotColldown();
    void KillEnemy();
    void GotFuel() { gotFuel = true; }
    void GotRepair() { gotHp = true; }
    void MakeSwipeSide() { madeSwipeSide = CurrentStep == CurrentTutorialStep::GameMoveBarel || madeSwipeSide; }
    void MakeSwipeVertical()
    {
        madeSwipeVertical = CurrentStep == CurrentTutorialStep::GameMoveLoop || madeSwipeVertical;
    }
    void MakeActiveItem() { usedActiveItem = CurrentStep == CurrentTutorialStep::GameActiveItemUse || usedActiveItem; }

    // Hooks of the overlays and the menus
    void ClosedOverheatInfo() { closedOVerheatInfo = true; }
    void CloseFuelInfo() { closedFuel = true; }
    void CloseHpInfo() { closedHpInfo = true; }
    void StartWindowClicked() { closedStartWindow = true; }
    void ClickedOnHangar();
    void ClickedMoneyInfo() { showedMoney = true; }
    void ClickedBuyPlane();
    void ClickedBuyUpgrade();
    void SwitchedPlane();
    void OpenedMenu();
    void OpenePreRaid() { openedPreraid = true; }
    void OpenedRaid();
    void SkipTutorial();
    /// Puts a lost tutorial plane back into the air.
    void Defeat();

    void ShowHelpHud();
    void HideHelpHud();
    void HideAllHelpers();

    /// Whether a tutorial exists and is not over.
    static bool Runs();
    /// The steps that play in the raid, before the menu's.
    bool InRaid() const;

private:
    void Start() override;
    void Update() override;

    void Advance();
    void SpawnPickupEvery8s(const TemplateRef& pickup);
    void SetMoneyText();
    void InstallControls();
    void FitLessonWeapons();
    /// What the lessons hid, shown again for the raids to come.
    void ShowWholeHud();
    Routine StartUp();
    Routine FadeToMenu();
    Routine ChangeUpgradeText();
    Routine Ending();
    Routine Skipping();

    /// A first flight cannot be lost: a plane low on hull or fuel is put back into the air.
    void KeepPlaneFlying();
    /// The field and the mouse steer the plane toward the pointer rather than through the stick's axes, so the
    /// steering lessons also count how the plane itself moves, as a share of its full speed.
    void FollowPlane();

    /// The items' lesson: a slot with something in it, and a use of it.
    void LendLessonItem();
    void ReturnLessonItem();
    void CheckItemUsed();

    bool ending_ = false;
    /// Each new input source comes with new events, which are subscribed to again.
    bool controlsWanted_ = false;
    Ref<Object> controlsOn_;
    /// The plane as the rockets' lesson fitted it; a continue rebuilds it from the balance.
    Ref<Object> fittedWeapons_;
    bool fitted_ = false;
    bool lent_ = false, equippedLent_ = false, madeHaving_ = false;
    int lentCount_ = 0;
    float itemsUsedBefore_ = 0;
    std::optional<Vec3> lastPlaneAt_;
    float swingLow_ = 0, swingHigh_ = 0;
};

} // namespace larkwing
