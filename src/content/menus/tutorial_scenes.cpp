#include "content/menus/tutorial_scenes.h"

#include "content/foundations/core.h"
#include "content/kit/kit.h"
#include "content/menus/patrol_backdrop.h"
#include "content/raid/origin.h"
#include "content/raid/plane/pickups.h"
#include "content/raid/stage.h"
#include "content/raid/world/enemies.h"
#include "data/data_manager.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/services/services.h"
#include "engine/ui/canvas.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/startup/persistence.h"
#include "menus/desktop_tutorial.h"
#include "menus/first_flight_gate.h"
#include "menus/tutorial_manager.h"
#include "raid/modes/game_manager.h"
#include "raid/plane/input/input_manager.h"
#include "raid/plane/input/mobile_input.h"
#include "raid/plane/player_controller.h"

namespace larkwing::content {
namespace {

using kit::Margin;
using Step = CurrentTutorialStep;

/// Room at the foot of the screen that the raid's controls leave: the item slots on the left, the weapon buttons on
/// the right.
constexpr float ItemsRoom = 160;
constexpr float WeaponsRoom = 184;

enum class Where {
    Menu,
    Air,
    /// Below a page's heading, clear of what the lesson has the player drag.
    UnderHeader,
};

/// A lesson in the air lies at the foot of the screen between the controls, below the plane: the enemies and their fire
/// come from the top, and the middle holds the raid's own hints and the countdown. A fixed stick waits in view at the
/// foot's middle for the thumb, so over it the cards rise to just under the raid's hint, where the player reads them
/// without looking away from the plane; there they give way to the countdown after a life lost. It sits on the
/// lessons' canvas, so that the cards not shown move too.
class LessonsClearOfTheStick final : public Component {
public:
    static constexpr Place Low{
        {0, 0}, {1, 0}, {0.5f, 0}, {(ItemsRoom - WeaponsRoom) / 2, Margin}, {-ItemsRoom - WeaponsRoom, 176}};
    static constexpr Place High{{0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0, 156}, {-ItemsRoom - WeaponsRoom, 176}};

    std::vector<Ref<RectTransform>> Cards;

private:
    void LateUpdate() override
    {
        const Ref<InputManager> hub = InputManager::Instance();
        const auto* touch = hub ? dynamic_cast<const MobileInput*>(hub->CurrentInput().Get()) : nullptr;
        const bool fixedStick = touch && touch->installed && !touch->floatingControl;
        const Ref<UIManager> pages = UIManager::Instance();
        const float alpha = fixedStick && pages && pages->GetIsPageActive("GameCounter") ? 0 : 1;
        for (const Ref<RectTransform>& card : Cards) {
            if (!card)
                continue;
            if (fixedStick != high_)
                card->SetPlace(fixedStick ? High : Low);
            if (CanvasGroup& group = card->node.GetOrAdd<CanvasGroup>(); group.Alpha != alpha)
                group.Alpha = alpha;
        }
        high_ = fixedStick;
    }

    bool high_ = false;
};

/// A card that says what to do, with the button that does it where a lesson has one.
Node& AddLesson(Node& canvas, TutorialManager& tutorial, Step step, const std::string& name, const std::string& title,
                const std::string& text, const char* action = nullptr, void (TutorialManager::*press)() = nullptr,
                Where where = Where::Menu)
{
    const bool inTheAir = where == Where::Air;
    const Place place = inTheAir ? LessonsClearOfTheStick::Low
                        : where == Where::UnderHeader
                            ? Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, -352}, {-2 * Margin, 208}}
                            : Place{{0, 0}, {1, 0}, {0.5f, 0}, {0, 240}, {-2 * Margin, action ? 296.f : 200.f}};
    Node& card = kit::AddCard(canvas, name, place).Hidden();
    if (inTheAir)
        canvas.GetOrAdd<LessonsClearOfTheStick>().Cards.push_back(card.Get<RectTransform>());
    const float inset = inTheAir ? 20 : 28;
    kit::AddLabel(card, "Title", Place::Row(Anchor::Top, inTheAir ? -14 : -20, inTheAir ? 40 : 48, inset), title,
                  kit::Heading(inTheAir ? 34 : 40, Align::Start), palette::Ink);
    kit::AddLabel(card, "Text", Place::Row(Anchor::Top, inTheAir ? -58 : -72, inTheAir ? 104 : 96, inset), text,
                  kit::Body(inTheAir ? 24 : 26), palette::Slate);
    if (action && press) {
        Button& button = kit::AddButton(card, "Action", Place::At(Anchor::Bottom, {0, 20}, {440, 96}),
                                        {action, "play", kit::Finish::Brass, 32});
        button.OnClick.Bind(tutorial, [&tutorial, press] { (tutorial.*press)(); });
    }
    tutorial.Tutorials.push_back({step, card});
    return card;
}

/// An arrow that points at a control.
Ref<Node> AddHelper(Node& canvas, const std::string& name, const Place& place, float turn, const std::string& caption)
{
    Node& helper = AddWidget(canvas, name, place).Hidden();
    kit::AddIcon(helper, "arrow", Place::Centered({96, 96}), palette::Brass).node.Turned({0, 0, turn});
    kit::Edged(kit::AddLabel(helper, "Caption", Place::Centered({360, 48}, {0, -80}), caption, kit::Strong(28)));
    return helper;
}

/// The lessons stand over every page, but a page that stops the raid to be read has the screen to itself until it is
/// closed: its backdrop dims the field, and the lesson's card would stand undimmed beside its own.
class LessonsGiveWay final : public Component {
public:
    Ref<Canvas> Lessons;

private:
    void LateUpdate() override
    {
        const Ref<UIManager> pages = UIManager::Instance();
        const bool covered =
            pages && std::ranges::any_of(std::array{"EnemyInfoUI", "ItemInfoUI", "PauseWindow"},
                                         [&pages](const char* page) { return pages->GetIsPageActive(page); });
        if (Lessons && Lessons->IsEnabled() == covered)
            Lessons->SetEnabled(!covered);
    }
};

/// The lesson mends a worn plane, but a ram kills at once: then the spare life, always given back, brings it back
/// through the countdown instead of the shot-down page. It sits on the lesson's raid, which goes with its scene.
class SpareLife final : public Component {
public:
    Ref<GameManager> Driver;

private:
    void Update() override
    {
        if (Driver && Driver->CurrentHealth < 1)
            Driver->CurrentHealth = 1;
    }
};

void AddLessons(Node& root, TutorialManager& tutorial)
{
    Node& canvas = AddWidget(root, "Lessons").With<Canvas>(150);
    canvas.Add<LessonsGiveWay>().Lessons = canvas.Get<Canvas>();
    const bool touch = Input::HasTouchScreen();
    const std::string hold = touch ? "Hold a finger" : "Hold the left button";
    AddLesson(canvas, tutorial, Step::GameMoveLeftRight, "Steer", "STEER",
              hold + " on the field and slide it left and right. The plane follows.", nullptr, nullptr, Where::Air);
    AddLesson(canvas, tutorial, Step::GameMoveForwardBack, "Climb", "FORWARD AND BACK",
              "Now slide it up and down to fly ahead and fall back.", nullptr, nullptr, Where::Air);
    AddLesson(canvas, tutorial, Step::GameMoveBarel, "Swerve", "SWERVE",
              "Swing hard to one side and then hard to the other.", nullptr, nullptr, Where::Air);
    AddLesson(canvas, tutorial, Step::GameMoveLoop, "Dive", "DASH AND BRAKE",
              "Push all the way up, then pull all the way down.", nullptr, nullptr, Where::Air);
    AddLesson(canvas, tutorial, Step::GameFire, "Fire", "GUNS",
              touch ? "Your guns fire while you steer. Lift your finger and press again."
                    : "Your guns fire while you steer. Let go of the button and press again.",
              nullptr, nullptr, Where::Air);
    AddLesson(canvas, tutorial, Step::GameOverheat, "Overheat", "MIND THE HEAT",
              "Fire until the guns overheat, then let go until they have cooled.", nullptr, nullptr, Where::Air);
    AddLesson(canvas, tutorial, Step::GameBombMissile, "Rockets", "ROCKETS AND BOMBS",
              touch ? "Press the rocket button at the side." : "Press the right button, or Space.", nullptr, nullptr,
              Where::Air);
    AddLesson(canvas, tutorial, Step::GameKill, "Target", "YOUR FIRST TARGET", "A balloon floats ahead. Shoot it down.",
              nullptr, nullptr, Where::Air);
    AddLesson(canvas, tutorial, Step::GameFuelPick, "Fuel", "FUEL",
              "The tank runs dry as you fly. Fly through the fuel can.", nullptr, nullptr, Where::Air);
    AddLesson(canvas, tutorial, Step::GameHpPick, "Repair", "REPAIRS", "Pick up the repair kit to mend the hull.",
              nullptr, nullptr, Where::Air);
    AddLesson(canvas, tutorial, Step::GameActiveItemUse, "Item", "ITEMS",
              touch ? "Press the item in its slot. Items you buy before a raid wait there."
                    : "Press the item in its slot, or 1. Items you buy before a raid wait there.",
              nullptr, nullptr, Where::Air);
    AddLesson(canvas, tutorial, Step::UIShopOpen, "Hangar", "THE HANGAR",
              "Well flown. Planes and upgrades are bought in the hangar.", "OPEN THE HANGAR",
              &TutorialManager::ClickedOnHangar);
    AddLesson(canvas, tutorial, Step::UIPlaneBuy, "Buy", "YOUR OWN PLANE", "Buy this plane with your pay.",
              "BUY THE PLANE", &TutorialManager::ClickedBuyPlane);
    AddLesson(canvas, tutorial, Step::UIPlaneUpgradeBuy, "Upgrade", "UPGRADES",
              "Fit iron plating: more hull to take hits.", "FIT THE PLATING", &TutorialManager::ClickedBuyUpgrade);
    AddLesson(canvas, tutorial, Step::UIPlaneSwitch, "Switch", "MORE PLANES",
              "Drag the sketch sideways, or press the arrow, to look at the next plane.", nullptr, nullptr,
              Where::UnderHeader);
    AddLesson(canvas, tutorial, Step::UIPreRaid, "Loadout", "LOADOUT", "Choose your items before take-off.",
              "TO THE LOADOUT", &TutorialManager::OpenePreRaid);
    AddLesson(canvas, tutorial, Step::UIStartRaid, "TakeOff", "READY", "Take off on your first real raid.", "TAKE OFF",
              &TutorialManager::OpenedRaid);

    // The steering hints sit low, where the finger goes, just above the lesson's card, and leave the plane in the
    // middle in view.
    const Place low = Place::At(Anchor::Bottom, {0, 216}, {360, 200});
    tutorial.LeftRightHelper = AddHelper(canvas, "LeftRight", low, 0, "LEFT  -  RIGHT");
    tutorial.UpDownHelper = AddHelper(canvas, "UpDown", low, 90, "UP  -  DOWN");
    tutorial.RightLeftBarrelHelper = AddHelper(canvas, "Swerve", low, 180, "HARD OVER");
    tutorial.BotTopLoopHelper = AddHelper(canvas, "Loop", low, -90, "ALL THE WAY");
    // The guns have no button of their own: the hint goes where the finger lifts and presses again.
    tutorial.FireButtonHelper = AddHelper(canvas, "FireHint", low, -90, "LIFT AND PRESS");
    // Just under the guns' gauge, pointing up at it.
    tutorial.OverheatHelper =
        AddHelper(canvas, "HeatHint", Place::At(Anchor::TopRight, {-Margin, -184}, {360, 96}), 90, "HEAT");
    // Near its button, under the card that a fixed stick raises to the middle of a squat screen.
    tutorial.MissileBombHelper =
        AddHelper(canvas, "RocketHint", Place::At(Anchor::BottomRight, {-120, 340}, {360, 200}), -45, "ROCKETS");
    tutorial.ActiveItemHelper =
        AddHelper(canvas, "ItemHint", Place::At(Anchor::BottomLeft, {120, 280}, {360, 200}), -135, "ITEM");
    tutorial.SwitchHelper = AddHelper(canvas, "SwitchHint", Place::Centered({360, 200}, {0, 120}), 0, "DRAG");

    Button& skip = kit::AddButton(canvas, "Skip", Place::At(Anchor::TopRight, {-Margin, -Margin}, {200, 88}),
                                  {"SKIP", "play", kit::Finish::Steel, 32});
    skip.OnClick.Bind(tutorial, [&tutorial] { tutorial.SkipTutorial(); });
    Node& fade = AddWidget(canvas, "Fade").Hidden();
    tutorial.FadePanel = fade.Add<Image>(palette::Ink);
    Node& loading = AddWidget(canvas, "Loading").With<Image>(palette::Ink).Hidden();
    kit::AddSpinner(loading, Place::Centered({96, 96}));
    tutorial.LoadingPanel = loading;
    // Top middle: clear of every page's back button and of the purse, which the skip button covers.
    tutorial.MoneyCount = kit::AddLabel(canvas, "Money", Place::At(Anchor::Top, {0, -Margin}, {240, 88}), "",
                                        kit::Figures(48, Align::Center), palette::Brass);
}

} // namespace

void BuildTutorialScene(Node& scene)
{
    BuildLessonsOriginScene(scene);
    // A new pilot owns no plane yet, and flies the first one on loan.
    const Ref<DataManager> data = DataManager::Instance();
    if (const Ref<PlayerController> plane = scene.GetInChildren<PlayerController>(Inactive::Include);
        plane && data && data->balanceData && !data->balanceData->Planes.empty())
        plane->OverridedPlaneName = data->balanceData->Planes.front().Name;
    if (const Ref<GameManager> driver = scene.GetInChildren<GameManager>(Inactive::Include))
        driver->node.Add<SpareLife>().Driver = driver;
    // A tutorial whose scene was left half-way lies among the kept nodes still: this one takes its place.
    if (const Ref<TutorialManager> earlier = TutorialManager::Instance())
        earlier->node.DestroyNow();
    Node& root = scene.AddChild("Tutorial").With<DontDestroy>();
    auto& tutorial = root.Add<TutorialManager>();
    tutorial.BarrelTemplate = FuelPickup();
    tutorial.RepairTemplate = RepairPickup();
    tutorial.LessonUpgrades = {"MissileRail2", "BombRail1-2"};
    tutorial.LessonItem = "UltRestoring";
    tutorial.FuelBarrelsSocket = root.AddChild("PickupSocket");
    Node& target = world::Balloon().Instantiate(Ref<Node>(root));
    // It waits in the air ahead of the plane, where the guns reach it.
    target.SetPosition({0, stage::FlightLevel, stage::PlaneZ + 80});
    target.SetActive(false);
    tutorial.EnemyToKill = target;
    AddLessons(root, tutorial);
}

void BuildDesktopTutorialScene(Node& scene)
{
    Core().Instantiate(scene);
    AddPatrolBackdrop(scene, {.From = {9, 5, 17}, .At = {0, 2.4f, 0}});
    Node& root = AddWidget(scene.AddChild("Lessons").With<Canvas>(150), "Pages");
    auto& lessons = root.Add<TutorialManagerPC>();
    // Over the title, which the core brings up as it starts, and whose words must not show through.
    kit::AddBackdrop(root, palette::Ink);
    const auto page = [&root](const char* name, const char* title,
                              std::initializer_list<std::pair<const char*, const char*>> lines) -> Node& {
        Node& card = kit::AddPanel(root, name, Place::Row(Anchor::Center, 40, 760, Margin));
        kit::AddLabel(card, "Title", Place::Row(Anchor::Top, -40, 64, 40), title, kit::Heading(52));
        float y = -136;
        for (const auto& [icon, text] : lines) {
            Node& row = AddWidget(card, icon, Place::Row(Anchor::Top, y, 96, 40));
            kit::AddIcon(row, icon, Place::At(Anchor::Left, {}, {80, 80}), palette::Brass);
            kit::AddLabel(row, "Text", Place::Inset(104, 0, 0, 0), text, kit::Body(26));
            y -= 112;
        }
        return card;
    };
    lessons.ControlsPage = page("Controls", "AT THE CONTROLS",
                                {{"plane", "Hold the left button to fly at full speed toward the pointer."},
                                 {"pause", "Let go and the world slows down while you aim."},
                                 {"rocket", "Right button for rockets, middle button or Space for bombs."},
                                 {"item", "1, 2 and 3 use the items you carry."},
                                 {"back", "P or Escape pauses the raid."}});
    lessons.GameTargetsPage = page("Targets", "WHAT TO HIT",
                                   {{"target", "Balloons, fighters, boats and tanks: shoot them for pay."},
                                    {"fuel", "Fly through fuel cans before the tank runs dry."},
                                    {"wrench", "Repair kits mend the hull."},
                                    {"coin", "Spend your pay in the hangar on planes and upgrades."},
                                    {"star", "Trophies pay a bonus when you beat your records."}});
    Button& left = kit::AddButton(root, "Left", Place::At(Anchor::Bottom, {-160, 96}, {280, 112}), {"BACK", "back"});
    Button& right = kit::AddButton(root, "Right", Place::At(Anchor::Bottom, {160, 96}, {280, 112}),
                                   {"NEXT", "play", kit::Finish::Brass, 36});
    left.OnClick.Bind(lessons, [&lessons] { lessons.TurnPageLeft(); });
    right.OnClick.Bind(lessons, [&lessons] { lessons.TurnPageRight(); });
    lessons.LeftButton = left.node;
    lessons.RightButton = right.node;
    Node& loading = AddWidget(root, "Loading").With<Image>(palette::Ink).Hidden();
    kit::AddSpinner(loading, Place::Centered({96, 96}));
    lessons.LoadingPanel = loading;
}

std::string FirstFlightScene()
{
    if (!FirstFlightGate::LessonsDue())
        return "";
    FirstFlightGate::Due();
    return Input::HasTouchScreen() ? "TutorialScene" : "TutorialPC";
}

} // namespace larkwing::content
