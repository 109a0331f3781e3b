/*
 * Plays the campaign through simulated touches and checks what the screen, the scene's nodes, the
 * log and the kept data show afterwards. The fixture's helpers chain into one path: the map
 * settles, a place is tapped, its window starts the battle, the battle runs until game time stands
 * still, and the reward is collected back on the map. Two scripted players steer where a test
 * needs an outcome: one rams enemies to lose, the other dodges, shoots and spends skills to win.
 * The shared state is the running game and its start options; a restart begins a new session that
 * still finds what earlier ones stored, so several tests restart to prove that progress is kept.
 */
#include "support/battle.h"
#include "support/fixtures.h"
#include "support/layout_checks.h"

#include "base/buildings.h"
#include "base/farm_loader.h"
#include "base/manufacture.h"
#include "base/resources.h"
#include "campaign/actors.h"
#include "campaign/conquest.h"
#include "campaign/map_buildings.h"
#include "campaign/map_nodes.h"
#include "campaign/skill_components.h"
#include "campaign/slot_machine.h"
#include "campaign/swipe_controls.h"
#include "campaign/treasures.h"
#include "content/campaign/campaign.h"
#include "engine/audio/mixer.h"
#include "engine/core/json.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "engine/input/screen.h"
#include "engine/services/services.h"
#include "engine/ui/image.h"
#include "engine/ui/pressable.h"
#include "engine/ui/widgets.h"

namespace larkwing {
namespace {

using Statuses = MissionNode::Statuses;

// Declared ahead of its body because LoseTheCitadel, inside the fixture, calls it.
void Ram(Harness& game, Node& plane);

class CampaignJourney : public JourneyTest {
protected:
    // Tests begin on the map. One that needs the menu, the base or a bare battle restarts into
    // that scene itself.
    CampaignJourney() { Restart("MissionMap"); }

    // Gives the map 60 frames to settle before places are tapped or read. A failed ASSERT returns
    // from this helper alone, not from the test, so a caller that must stop with it wraps the call
    // in ASSERT_NO_FATAL_FAILURE.
    void Open()
    {
        game->Step(60);
        ASSERT_EQ(game->State().scene, "MissionMap");
    }

    // Matches the node's name exactly and gives null when no place bears it. The tests dereference
    // the result at once, so the names they pass must exist on the map.
    Ref<MissionNode> Place(std::string_view name)
    {
        for (const Ref<Node>& node : game->NodesWith("MissionNode"))
            if (node->Name == name)
                return node->Get<MissionNode>();
        return nullptr;
    }

    // Taps where the place is drawn, by projecting its world position, so the touch takes the same
    // way as a finger's. The place has to be in view and uncovered; ten frames then let its window
    // come up.
    void TapPlace(std::string_view name)
    {
        const Ref<MissionNode> place = Place(name);
        ASSERT_TRUE(place) << name;
        game->Tap(game->Project(place->node.Position()));
        game->Step(10);
    }

    // Reads the base's own stock, not a label on the screen. The lookup uses at(), which throws if
    // gold has no entry.
    int Gold() { return FarmFacade::ResourcesController()->GetAmount().at(Resources::Gold); }
    static int Fighters() { return FarmFacade::FarmManufacture().Fighters; }
    static int Bombers() { return FarmFacade::FarmManufacture().Bombers; }

    /// From the map, through the mission window, into the battle.
    void EnterBattle(std::string_view place, std::string_view scene)
    {
        // The map is settled first, since the place's screen position is worked out from the
        // camera as it stands at the tap.
        Open();
        TapPlace(place);
        game->Tap("Start");
        ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == scene; }, 300));
        // The scene's name changes before the battle is under way; this wait lets it begin before
        // a test reads the plane or touches the field.
        game->StepSeconds(1.5f);
    }

    /// Wins the mission of a place and comes back to the map.
    void Win(std::string_view place, std::string_view scene)
    {
        EnterBattle(place, scene);
        BackToTheMap();
    }

    /// From a won battle: through its last moments, to the map, and the reward collected there.
    void BackToTheMap()
    {
        // The battle may already be over when a test's own pilot has flown it. The end condition
        // then holds at once, and what remains is the slot machine and the wait for the map
        // button.
        FlyToTheEnd();
        game->Tap("ToMap");
        ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "MissionMap"; }, 300));
        // Collecting is optional here: if no reward button turns up within 100 frames, the helper
        // goes on without a failure.
        if (game->StepUntil([&] { return Showing("Collect"); }, 100))
            game->Tap("Collect");
        game->Step(5);
    }

    /// Quits, and starts again that much later, going from the base to the map as a player does.
    void ComeBackAfter(double seconds)
    {
        // The clock is set before the restart, so the new session opens at the later time and
        // whatever depends on time away is worked out from it.
        options.Now = DateTime::Now().AddSeconds(seconds);
        Restart("Farm v2");
        game->Step(60);
        game->Tap("ToMap");
        ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "MissionMap"; }, 300));
        Open();
    }

    // Looks the mine up by its place id and not by name, so the same call serves before and after
    // an upgrade, when the building goes by "Gold Mine II". Tests call it again after a change
    // instead of keeping the node.
    Ref<Node> Mine()
    {
        const auto found = game->NodesWith("GoldMine");
        for (const Ref<Node>& each : found)
            if (each->Get<MissionNode>()->GetId() == "2")
                return each;
        return nullptr;
    }

    // Compares the whole text of visible widgets, whether or not they can be pressed. Showing, by
    // contrast, goes by the widget's name and asks that it be reachable.
    static bool ShowsText(std::string_view text)
    {
        return std::ranges::any_of(Widgets::Visible(), [&](const WidgetReport& widget) { return widget.Text == text; });
    }

    // The player's plane is the node with the swipe controller; the result is null in a scene that
    // has none.
    Ref<Node> Plane() const
    {
        const auto found = game->NodesWith("SwipePlayerController");
        return found.empty() ? nullptr : found.front();
    }

    /// Opens the citadel's battle and flies into its enemies until the plane is down and the window offers a restart.
    void LoseTheCitadel(Ref<Node>& plane)
    {
        // Opens the battle scene directly, with no mission from the map behind it. The plane is
        // handed back through the parameter because the ASSERT macros need a function that returns
        // void.
        Restart("BattleCitadel");
        game->StepSeconds(1.5f);
        plane = Plane();
        ASSERT_TRUE(plane);
        // Ram plays several frames of its own at each check, so the plane keeps being steered into
        // enemies until one check finds it dead.
        ASSERT_TRUE(game->StepUntil(
            [&] {
                Ram(*game, *plane);
                return plane->Get<SwipePlayerController>()->IsDead();
            },
            3000));
        ASSERT_TRUE(game->StepUntil([&] { return Showing("Restart"); }, 300));
    }

    /// A press that travels from one point to another over some frames, then lifts.
    void Drag(Vec2 from, Vec2 to, int frames = 10)
    {
        // The press gets a frame of its own before the finger moves, so it is seen as a press at
        // the starting point. The moves are measured from the start: (270, 750) to (270, 400) in
        // ten frames goes 35 pixels a frame, and the last share is exactly 1, so the finger ends
        // on the target.
        game->Down(0, from);
        game->Step();
        for (int i = 1; i <= frames; ++i) {
            game->Move(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            game->Step();
        }
        game->Up(0);
        game->Step();
    }

    /// Every place, its name and its bar, on the screen between the page's buttons at the top and those at the foot;
    /// returns that band.
    Rect ExpectEveryPlaceInTheOpen()
    {
        const std::vector<WidgetReport> widgets = Widgets::Visible();
        // Finds a visible widget's area by name, and gives a default rectangle when the widget is
        // not shown.
        const auto edge = [&](std::string_view name) {
            const auto found =
                std::ranges::find(widgets, name, [](const WidgetReport& widget) { return widget.Widget->Name; });
            return found != widgets.end() ? found->Area : Rect{};
        };
        // Screen y grows upward. The band's top is the lower edge of the lower of the two top
        // buttons, and its bottom is the upper edge of the higher of the two at the foot, so a
        // place inside the band clears all four.
        const float top = std::min(edge("ToMenu").Min.y, edge("ToBase").Min.y);
        const float bottom = std::max(edge("PauseConquest").Max.y, edge("Hint").Max.y);
        EXPECT_GT(top, bottom);
        for (const Ref<Node>& place : game->NodesWith("MissionNode")) {
            SCOPED_TRACE(place->Name);
            // A place is more than its centre, so four points around it are projected, in world
            // units: one toward the foot, one raised and toward the top, and one eight units to
            // either side. Checking the centre alone would let a name or bar slip under a button.
            for (const Vec3& around : {Vec3(0, 0, -6), Vec3(0, 6, 8), Vec3(-8, 0, 0), Vec3(8, 0, 0)}) {
                const Vec2 seen = game->Project(place->Position() + around);
                EXPECT_LT(seen.y, top);
                EXPECT_GT(seen.y, bottom);
                EXPECT_GT(seen.x, 0);
                EXPECT_LT(seen.x, Screen::Width());
            }
        }
        return {{0, bottom}, {Screen::Width(), top}};
    }

    // True when a visible widget of that name can also be pressed, so a button covered by a window
    // does not count. This is what the waits for buttons rely on.
    bool Showing(std::string_view widget)
    {
        return std::ranges::any_of(Widgets::Visible(),
                                   [&](const auto& each) { return each.Widget->Name == widget && each.IsReachable; });
    }

    /// Flies the battle to its end, and pulls the handle as long as there are spins.
    void FlyToTheEnd(const std::function<void()>& each = [] {})
    {
        // The end of a battle, won or lost, shows as a game scale of zero. The frame condition
        // keeps a standstill early in the run from being taken for it. The callback runs at each
        // check, which lets a test sample values that come and go during the flight.
        ASSERT_TRUE(game->StepUntil(
            [&] {
                each();
                return game->State().gameScale == 0 && game->State().frame > 300;
            },
            6000));
        // The map button comes up after the spins are used, so the handle is pulled until the
        // button shows, a pull reports failure, or ten pulls are done. A battle that ends without
        // the slot machine leaves the loop on one of the first two.
        for (int pull = 0; pull < 10 && !Showing("ToMap"); ++pull)
            if (!PullTheSlotHandle(*game))
                break;
        // Waits for the button a won battle's window offers; a lost one would fail here.
        const bool shown = game->StepUntil([&] { return Showing("ToMap"); }, 600);
        ASSERT_TRUE(shown);
    }
};

TEST_F(CampaignJourney, AWonMissionIsHeldOpensItsNeighboursAndPaysItsReward)
{
    Open();
    TapPlace("Harbour");
    game->Tap("Start");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "BattleShoals"; }, 200));
    // Length is measured in game time, not frames, so slow motion and the standstill at the end do
    // not stretch it. Nothing steers the plane in this flight, so the first mission must be
    // winnable untouched.
    const float start = game->State().gameTime;
    FlyToTheEnd();
    const float length = game->State().gameTime - start;
    EXPECT_GT(length, 60);
    EXPECT_LT(length, 120);
    game->Tap("ToMap");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "MissionMap"; }, 300));
    ASSERT_TRUE(game->StepUntil([&] { return Showing("Collect"); }, 200)) << "the reward's button";
    // The camera comes toward the place whose reward waits, as far as the whole map stays in view.
    for (const Int2& shape : {Int2{540, 1260}, Int2{540, 960}, Int2{720, 960}}) {
        SCOPED_TRACE(shape.y);
        // Three frames let the layout and the camera answer the new screen size before positions
        // are projected.
        Screen::SetSize(shape);
        game->Step(3);
        ExpectEveryPlaceInTheOpen();
    }

    EXPECT_EQ(Place("Harbour")->Status, Statuses::Passed);
    EXPECT_EQ(Place("Reef Gate")->Status, Statuses::Opened);
    EXPECT_EQ(Place("Gold Mine")->Status, Statuses::Opened);
    // A win opens the places that follow from it and leaves the rest of the map shut.
    EXPECT_EQ(Place("Narrows")->Status, Statuses::Closed);
    // Read after the win but before the button is pressed, so the difference of 150 is what
    // collecting pays.
    const int before = Gold();
    game->Tap("Collect");
    game->Step(5);
    EXPECT_EQ(Gold(), before + 150);
    EXPECT_FALSE(Showing("Collect"));

    // A drag opens nothing, and takes no place under the buttons.
    const Vec2 seen = game->Project(Place("Harbour")->node.Position()) + Vec2(40, 0);
    // The finger starts 40 pixels beside Harbour and travels 150 down. If this were taken for a
    // tap, the mission window would open and Start would show.
    Drag(seen, seen - Vec2(0, 150));
    EXPECT_FALSE(Showing("Start"));
    ExpectEveryPlaceInTheOpen();

    // All of it is kept.
    Restart("MissionMap");
    Open();
    EXPECT_EQ(Place("Harbour")->Status, Statuses::Passed);
    EXPECT_EQ(Place("Reef Gate")->Status, Statuses::Opened);
    EXPECT_EQ(Gold(), before + 150);
    // A reward already collected must not be offered a second time by the new session.
    EXPECT_FALSE(Showing("Collect"));
}

TEST_F(CampaignJourney, TheMapFramesAllItsPlacesBetweenItsButtonsAtEveryShape)
{
    Open();
    for (const Int2& shape : {Int2{540, 1260}, Int2{540, 960}, Int2{720, 960}}) {
        SCOPED_TRACE(shape.y);
        Screen::SetSize(shape);
        game->Step(3);
        const Rect band = ExpectEveryPlaceInTheOpen();
        // Filling the room one way: the chain spans most of the band's width or of its height.
        float left = Infinity, right = -Infinity, low = Infinity, high = -Infinity;
        for (const Ref<Node>& place : game->NodesWith("MissionNode")) {
            const Vec2 at = game->Project(place->Position());
            left = std::min(left, at.x), right = std::max(right, at.x);
            low = std::min(low, at.y), high = std::max(high, at.y);
        }
        // The span of the chain as a share of the band, per axis. On a band 540 pixels wide,
        // places from x 100 to x 440 fill 340 / 540, about 0.63, which passes the 0.6 asked of the
        // better axis.
        const Vec2 filled{(right - left) / band.Size().x, (high - low) / band.Size().y};
        EXPECT_GT(std::max(filled.x, filled.y), 0.6f);
        // A tall band, which the chain fills across, is not left half sea: the chain stands tall in it as well.
        if (shape.y > shape.x * 2) {
            // Of the three shapes, 540 by 1260 alone gets here: 1260 is more than twice 540, while
            // 960 is less than 1080 and less than 1440.
            EXPECT_GT(filled.y, 0.7f) << filled.x;
        }
    }
}

TEST_F(CampaignJourney, EveryPlacesWindowFitsEveryShape)
{
    Open();
    for (const Int2& shape : {Int2{540, 1260}, Int2{540, 960}, Int2{720, 960}}) {
        SCOPED_TRACE(shape.y);
        Screen::SetSize(shape);
        game->Step(3);
        for (const Ref<Node>& place : game->NodesWith("MissionNode")) {
            SCOPED_TRACE(place->Name);
            TapPlace(place->Name);
            game->Step(20);
            // Stops the test if the window did not open, since the layout check and the tap on
            // Close would mean nothing without it.
            ASSERT_TRUE(Showing("Close")) << "its window opens";
            ExpectSoundLayout();
            // The window is closed before the next place is tapped; left open, it would stand
            // between the tap and the map.
            game->Tap("Close");
            game->Step(20);
        }
    }
}

TEST_F(CampaignJourney, TheBaseAndTheMapLeadToEachOther)
{
    Restart("Farm v2");
    game->Step(60);
    game->Tap("ToMap");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "MissionMap"; }, 300));
    // The scene's name can be right before its buttons can be pressed, so the button itself is
    // waited for.
    ASSERT_TRUE(game->StepUntil([&] { return Showing("ToBase"); }, 200));
    game->Tap("ToBase");
    EXPECT_TRUE(game->StepUntil([&] { return game->State().scene == "Farm v2"; }, 300));
}

TEST_F(CampaignJourney, ADamagedMapDocumentIsSetAsideAndTheMapOpens)
{
    // JSON cut off in the middle of a value, which no parser can complete.
    const std::string damaged = "{\"Missions\":[{\"Name\":";
    for (const char* key : {"MissionProgress", "ConquiredItems", "MissionBuildings"}) {
        SCOPED_TRACE(key);
        Restart("MissionMap");
        // The text is written into a running session's store and flushed, and the next restart has
        // to read it while the map loads.
        Services::KeyValues().SetString(key, damaged);
        Services::KeyValues().Flush();
        Restart("MissionMap");
        Open();
        // The map falls back to its starting state: the first place is open and all 13 places are
        // there, with no error reported.
        EXPECT_EQ(Place("Harbour")->Status, Statuses::Opened);
        EXPECT_EQ(game->NodesWith("MissionNode").size(), 13u);
        EXPECT_EQ(game->State().errors, 0);
        // The text that could not be read is kept unchanged under the key with ".unreadable"
        // added, so a player's data is not simply overwritten.
        EXPECT_EQ(Services::KeyValues().GetString(std::string(key) + ".unreadable"), damaged);
        // The copy is removed so that it does not outlast this key's turn in the loop.
        Services::KeyValues().Delete(std::string(key) + ".unreadable");
        Services::KeyValues().Flush();
    }
}

/// From the main menu to the base, which builds fighters and bombers; on to the map and a battle fought with every
/// skill; the win, the slot machine, the reward, and the base again.
TEST_F(CampaignJourney, FromTheMenuThroughABattleWithEverySkillAndBackToTheBase)
{
    Restart("MainMenu");
    ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
    game->Step(10);
    game->Tap("Base");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "Farm v2"; }, 300));
    // The base needs this long to build what the battle below spends. Later checks count down from
    // exactly four fighters and two bombers, so a different number stops the test here.
    game->StepSeconds(150);
    ASSERT_EQ(Fighters(), 4);
    ASSERT_EQ(Bombers(), 2);
    game->Tap("ToMap");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "MissionMap"; }, 300));
    EnterBattle("Harbour", "BattleShoals");
    const Ref<Node> plane = Plane();
    ASSERT_TRUE(plane);
    // The plane's forward offset in its parent while it simply flies. An evade moves it ahead, and
    // it must come back to this value.
    const float restZ = plane->LocalPosition().z;

    // A drag along the bottom strip strafes.
    Drag({150, 60}, {400, 60});
    // The screen's 540 pixels stand for 32 world units across, so a drag of 250 pixels moves the
    // plane 250 / 540 * 32, about 14.8 units.
    EXPECT_NEAR(plane->LocalPosition().x, 250.0f / 540 * 32, 0.5f);
    // A swipe calls in one fighter for each socket on the swiped side.
    Drag({270, 750}, {270, 400});
    game->Step(5);
    EXPECT_EQ(game->NodesWith("SwipeHelpController").size(), 4u);
    // A tap away from the plane sends a bomber to that point.
    game->Tap(Vec2(200, 620));
    game->Step(5);
    // One of the two bombers is spent by the strike.
    EXPECT_EQ(Bombers(), 1);

    // A press on the plane aims an evade in slow motion; on arrival the choice comes up.
    const auto evade = [&](Vec2 aim) {
        // Projected anew at each evade, because the plane has strafed and the press must land on
        // it.
        const Vec2 at = game->Project(plane->Position());
        game->Down(0, at);
        game->Step(2);
        // Holding the plane slows the game to a tenth while the aim is chosen; the lift then
        // launches the evade.
        EXPECT_FLOAT_EQ(game->State().gameScale, 0.1f);
        game->Move(0, at + aim);
        game->Step(4);
        game->Up(0);
        game->Step();
    };
    const Ref<Node> buttons = game->NodesWith("SkillManager").front()->Get<SkillManager>()->SkillButtons;
    // Finds a choice button by the skill it carries and gives its place on the screen. The lambda
    // returns a value, so it reports a miss with ADD_FAILURE, as ASSERT would not compile here.
    const auto orb = [&](EvadeSkillType type) {
        for (const Ref<Node>& each : game->NodesWith("EvadeButtonData"))
            if (each->Get<EvadeButtonData>()->currentSkill == type)
                return game->Project(each->Position());
        ADD_FAILURE() << "no choice button";
        return Vec2(0);
    };
    const auto evading = [&] {
        return game->NodesWith("EvadeController").front()->Get<EvadeController>()->makingEvade;
    };
    evade({60, 200});
    ASSERT_TRUE(game->StepUntil([&] { return buttons->IsActive(); }, 300));
    // By the time the choice comes up, the evade has carried the plane well ahead of its resting
    // place.
    EXPECT_GT(plane->LocalPosition().z, restZ + 15);
    // The EMP bursts at the plane.
    const Ref<Node> burst = game->NodesWith("EMPController").front()->Get<EMPController>()->EmpObject;
    game->Tap(orb(EvadeSkillType::EMP));
    EXPECT_TRUE(burst->IsActive());
    // Making the choice ends the slow motion at once; the plane then drifts back while the game
    // runs at full speed.
    EXPECT_FLOAT_EQ(game->State().gameScale, 1);
    ASSERT_TRUE(game->StepUntil([&] { return !evading(); }, 600));
    EXPECT_NEAR(plane->LocalPosition().z, restZ, 0.01f) << "back at rest";

    // The laser is aimed by the press that chose it, and burns on release.
    evade({-60, 200});
    ASSERT_TRUE(game->StepUntil([&] { return buttons->IsActive(); }, 300));
    const Ref<Node> hitter = game->NodesWith("LaserController").front()->Get<LaserController>()->LaserHitter;
    const Vec2 laser = orb(EvadeSkillType::Laser);
    // One touch does it all: it presses the laser's button, drags 200 pixels up to aim, and lifts
    // to fire. The hitter is checked after the lift and again three seconds later, when it must
    // have burnt out.
    game->Down(0, laser);
    game->Step(2);
    game->Move(0, laser + Vec2(0, 200));
    game->Step(2);
    game->Up(0);
    game->Step(2);
    EXPECT_TRUE(hitter->IsActive());
    game->StepSeconds(3);
    EXPECT_FALSE(hitter->IsActive());

    // Help planes that die cost the base a fighter each; those that fly off come home.
    int fewest = Fighters();
    // The lowest count is sampled during the whole flight, because the count at the end may have
    // risen again as help planes come home.
    const std::function<void()> watch = [&] { fewest = std::min(fewest, Fighters()); };
    const int goldBefore = Gold();
    FlyToTheEnd(watch);
    // The shorter text is also part of the longer one, so its count includes the reservations
    // given back. With four of those and one plane lost, 5 - 4 leaves 1 lost.
    const int lost = Logged("Fighters-- ") - Logged("_reservedFighters-- ");
    ASSERT_GE(lost, 1);
    EXPECT_EQ(Logged("_reservedFighters-- "), 4) << "every help plane came home or was lost";
    EXPECT_LE(fewest, 4 - 1);
    EXPECT_GT(Gold(), goldBefore) << "the slot machine paid";
    // Gold after the slot machine but before the mission's reward, so the 150 can be told apart
    // from the winnings.
    const int won = Gold();

    game->Tap("ToMap");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "MissionMap"; }, 300));
    ASSERT_TRUE(game->StepUntil([&] { return Showing("Collect"); }, 200));
    EXPECT_EQ(Place("Harbour")->Status, Statuses::Passed);
    EXPECT_EQ(Place("Reef Gate")->Status, Statuses::Opened);
    EXPECT_EQ(Place("Gold Mine")->Status, Statuses::Opened);
    game->Tap("Collect");
    game->Step(5);
    EXPECT_EQ(Gold(), won + 150);
    game->Tap("ToBase");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "Farm v2"; }, 300));
    game->StepSeconds(1.5f);
    EXPECT_TRUE(std::ranges::any_of(Widgets::Visible(), [&](const WidgetReport& widget) {
        return widget.Text == std::to_string(won + 150);
    })) << "the base shows the gold";

    // A new session on the map must find the win, the opened places and the gold as they were,
    // with no reward left to collect.
    Restart("MissionMap");
    Open();
    EXPECT_EQ(Place("Harbour")->Status, Statuses::Passed);
    EXPECT_EQ(Place("Gold Mine")->Status, Statuses::Opened);
    EXPECT_EQ(Gold(), won + 150);
    EXPECT_FALSE(Showing("Collect"));
}

/// Whether a clip of that name has been playing in one of the next frames.
bool Heard(Harness& game, std::string_view clip, int frames)
{
    // The mix is looked at before the game steps, so a clip already sounding counts. Names are
    // matched by their beginning, which lets numbered variants of a sound pass. The frames played
    // here are really spent, so successive calls check sounds in their order.
    for (int i = 0; i < frames; ++i) {
        for (const Voice& voice : Mixer::Current().Mix())
            if (voice.Clip && voice.Clip->Name().starts_with(clip))
                return true;
        game.Step();
    }
    return false;
}

TEST_F(CampaignJourney, TheSlotHandleGoesDownWithTheFingerAndTheSymbolsInTheRowArePaidIntoTheBase)
{
    Restart("BattleShoals");
    game->StepSeconds(1.5f);
    // Two treasures in hand as the plane comes to the finish line.
    const Ref<RaidStuffManager> stuff = game->NodesWith("RaidStuffManager").front()->Get<RaidStuffManager>();
    // Treasures pay for spins. With two in hand the finish brings up the slot machine, and the
    // second shows whether a spin takes exactly one.
    stuff->AddPickedTreasure();
    stuff->AddPickedTreasure();
    // Moving the finish line to 20 units ahead of the plane ends the battle shortly, without the
    // full flight.
    Scenes::FindByName("Finish")->SetPosition(Plane()->Position() + Vec3(0, 0, 20));
    const Ref<SlotMachineController> machine = stuff->SWC;
    const Ref<Node> handle = machine->HandRoller;
    ASSERT_TRUE(game->StepUntil([&] { return handle->IsActive(); }, 300));
    game->Step(5);
    EXPECT_FALSE(Showing("Exit")) << "the battle's HUD gives way";
    EXPECT_FALSE(ShowsText("Fighters"));
    EXPECT_TRUE(ShowsText("Paid into the base"));
    // The knob sits 5.6 units out along the handle's own right axis, so its point on the screen
    // moves as the handle turns.
    const auto knob = [&] { return game->Project(handle->Position() + handle->Right() * 5.6f); };
    const float height = Screen::Height();

    // The knob follows a short pull down, mostly downward, and a fifth of the screen spins nothing.
    const auto pull = [&](float share) {
        const Vec2 from = knob();
        game->Down(0, from);
        game->Step();
        for (int i = 1; i <= 10; ++i) {
            game->Move(0, from - Vec2(0, height * share * static_cast<float>(i) / 10));
            game->Step();
        }
        const Vec2 moved = knob() - from;
        game->Up(0);
        game->Step();
        return moved;
    };
    const Vec2 moved = pull(0.2f);
    // On a screen 960 high the finger goes down 192 pixels, and the knob has to follow by more
    // than 48.
    EXPECT_LT(moved.y, -height * 0.05f) << "the knob goes down";
    EXPECT_LT(std::abs(moved.x), std::abs(moved.y)) << "and not out to the side";
    // Too short a pull neither starts the reels nor costs a treasure.
    EXPECT_FALSE(machine->rolling);
    EXPECT_EQ(machine->CurrentTresuresCount, 2);

    // A copy of the whole stock, taken before the spin, to set against the stock after payment.
    const std::map<Resources, int> before = FarmFacade::ResourcesController()->GetAmount();
    // The spin starts somewhere between a fifth and three tenths of the screen's height.
    pull(0.3f);
    EXPECT_TRUE(machine->rolling);
    EXPECT_EQ(machine->CurrentTresuresCount, 1);
    // Both flags have to clear: the reels may stand still while the labels are still moving.
    ASSERT_TRUE(game->StepUntil([&] { return !machine->rolling && !machine->animatingLabels; }, 600));

    // What faces the player on each reel is what was paid.
    const Vec3 eye = Camera::Main()->node.Position();
    // Counts of the symbols facing the player: gold, iron, and anything else taken as rebels.
    int shown[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const Ref<Node> drum = machine->SlotBarrel[i]->Find("Drum");
        // The number of symbols around a drum; at 45 degrees an item, for instance, it would be 8.
        const int stops = ToInt(360 / machine->AnglePerItem);
        int facing = 0;
        // Below the lowest dot product of two unit vectors, which is -1, so the first stop is
        // taken whatever way it faces.
        float best = -2;
        for (int k = 0; k < stops; ++k) {
            // Symbol k lies k steps round the drum in the negative sense. Without the minus sign
            // the stops would be read in reverse and the wrong symbol named.
            const float a = Radians(-static_cast<float>(k) * machine->AnglePerItem);
            // Turns the stop's direction into world space and compares it with the direction to
            // the camera. The nearer the product is to 1, the more squarely that symbol faces the
            // player.
            const float toward =
                Dot(drum->Rotation() * Vec3(std::sin(a), 0, std::cos(a)), Normalized(eye - drum->Position()));
            if (toward > best) {
                best = toward;
                facing = k;
            }
        }
        const std::string& symbol = machine->BarrelItemTypes[static_cast<size_t>(facing)];
        ++shown[symbol == "gold" ? 0 : symbol == "iron" ? 1 : 2];
    }
    // The machine's own tally must agree with what the drums show, so the picture and the payment
    // cannot drift apart unnoticed.
    EXPECT_EQ(machine->HaveGoldLabels, shown[0]);
    EXPECT_EQ(machine->HaveIronLabels, shown[1]);
    EXPECT_EQ(machine->HaveRebelsLabels, shown[2]);
    game->StepSeconds(1);
    const std::map<Resources, int> after = FarmFacade::ResourcesController()->GetAmount();
    // The payment tables are indexed by how many of a symbol came up: two gold symbols pay
    // GoldCount[2], and none pays GoldCount[0].
    EXPECT_EQ(after.at(Resources::Gold) - before.at(Resources::Gold), machine->GoldCount[shown[0]]);
    EXPECT_EQ(after.at(Resources::Iron) - before.at(Resources::Iron), machine->IronCount[shown[1]]);
    EXPECT_EQ(after.at(Resources::Rebels) - before.at(Resources::Rebels), machine->RebelCount[shown[2]]);
    EXPECT_TRUE(ShowsText(std::to_string(after.at(Resources::Gold)))) << "the board shows the base's gold";
}

TEST_F(CampaignJourney, TheChoiceIsKitButtonsAndEverySkillIsSeenAndHeard)
{
    Restart("Farm v2");
    game->StepSeconds(150);
    game->Tap("ToMap");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "MissionMap"; }, 300));
    EnterBattle("Harbour", "BattleShoals");
    const Ref<Node> plane = Plane();
    EXPECT_TRUE(ShowsText("Press the plane: evade, then EMP or laser")) << "the key, a control a line";
    // Collects the texts of the visible product counters in the order the widgets are listed.
    const auto amounts = [] {
        std::vector<std::string> shown;
        for (const WidgetReport& widget : Widgets::Visible())
            if (widget.Widget->Name == "Amount")
                shown.push_back(widget.Text);
        return shown;
    };
    EXPECT_THAT(amounts(), ElementsAre("4", "2"))
        << "fighters and bombers are counted; the laser and EMP never run out";

    game->Tap(Vec2(200, 620));
    // The three sounds are listened for in turn, and each wait starts where the last one stopped,
    // so they have to come in this order.
    EXPECT_TRUE(Heard(*game, "sounds/flyby", 20)) << "the bombers roar in";
    EXPECT_TRUE(Heard(*game, "sounds/bomb_drop", 200));
    EXPECT_TRUE(Heard(*game, "sounds/explosion", 100));
    EXPECT_THAT(amounts(), ElementsAre("4", "1"));
    game->StepSeconds(6);
    EXPECT_FALSE(ShowsText("Press the plane: evade, then EMP or laser")) << "the key has faded";

    // Presses the plane, drags to aim and lifts. The plane is projected again each time, as it may
    // have moved since the last evade.
    const auto evade = [&](Vec2 aim) {
        const Vec2 at = game->Project(plane->Position());
        game->Down(0, at);
        game->Step(2);
        game->Move(0, at + aim);
        game->Step(4);
        game->Up(0);
        game->Step();
    };
    evade({60, 200});
    EXPECT_TRUE(Heard(*game, "sounds/evade", 5));
    ASSERT_TRUE(game->StepUntil([&] { return ShowsText("EMP") && ShowsText("LASER") && ShowsText("CANCEL"); }, 300));
    const Ref<Node> burst = game->NodesWith("EMPController").front()->Get<EMPController>()->EmpObject;
    // The choice's buttons, not the products' row.
    const auto centre = [](std::string_view caption) {
        for (const WidgetReport& widget : Widgets::Visible())
            if (widget.Text == caption && widget.Widget->Get<Button>())
                return widget.Area.Center();
        ADD_FAILURE() << caption;
        return Vec2();
    };
    game->Tap(centre("EMP"));
    EXPECT_TRUE(burst->IsActive()) << "the button's press is the choice";
    EXPECT_TRUE(Heard(*game, "sounds/emp", 5));
    const auto evading = [&] {
        return game->NodesWith("EvadeController").front()->Get<EvadeController>()->makingEvade;
    };
    ASSERT_TRUE(game->StepUntil([&] { return !evading(); }, 600));

    evade({-60, 200});
    ASSERT_TRUE(game->StepUntil([&] { return ShowsText("LASER"); }, 300));
    const Vec2 at = centre("LASER");
    game->Down(0, at);
    game->Step(2);
    game->Move(0, at + Vec2(0, 200));
    game->Step(2);
    // The sound is listened for from the lift on, since the release is what fires the laser.
    game->Up(0);
    EXPECT_TRUE(Heard(*game, "sounds/laser", 10));
    // The counters are as they were after the bomber's strike, so neither the EMP nor the laser
    // used up a product.
    EXPECT_THAT(amounts(), ElementsAre("4", "1"));
}

/// Strafes under the nearest enemy ahead, to meet it head on.
void Ram(Harness& game, Node& plane)
{
    // The nearest enemy by distance ahead; those level with the plane or behind it are passed
    // over, as it cannot turn back to them.
    Ref<Node> nearest;
    for (const Ref<Node>& enemy : game.NodesWith("SwipeEnemyController")) {
        const float ahead = enemy->Position().z - plane.Position().z;
        if (ahead > 0 && (!nearest || ahead < nearest->Position().z - plane.Position().z))
            nearest = enemy;
    }
    // With nobody ahead, frames still have to pass, or a caller waiting for the plane to die would
    // stand on the same moment.
    if (!nearest)
        return game.Step(5);
    // The sideways gap is turned into pixels at 540 to 32 units, so 8 units make a drag of 135
    // pixels. The clamp to 200 keeps the finger between x 70 and x 470, on a screen 540 wide; a
    // wider gap is closed over several calls.
    const float dx = nearest->Position().x - plane.Position().x;
    const float pixels = std::clamp(dx / 32 * 540, -200.0f, 200.0f);
    game.Down(0, {270, 60});
    game.Step();
    game.Move(0, {270 + pixels, 60});
    game.Step();
    game.Up(0);
    game.Step(3);
}

/// Flies a battle through the screen, seeing only where things are, the buttons' names and the hull bar: it strafes
/// under what it can shoot and out of the way of what would ram it, sends bombers at ground guns and fighters at
/// crowds, and evades when cornered.
class BattlePilot {
public:
    // The flag tells which controls the battle has: whether the pilot steers by dragging, and
    // which component marks the skill buttons. The game and the plane are held by reference and
    // must outlive the pilot.
    BattlePilot(Harness& game, Node& plane, bool strafes) : game_(game), plane_(plane), strafes_(strafes) {}

    // Takes one decision a call, by urgency: choose the EMP if the choice is up, evade, bomb a
    // ground gun, call fighters, and otherwise steer. The first that applies ends the call, so two
    // gestures do not overlap.
    void Step()
    {
        // Counts calls, not frames. A call that makes a gesture plays several frames, so the waits
        // of 150, 300 and 500 below last longer in frames than their numbers.
        ++frame_;
        const Vec3 at = plane_.Position();
        Ref<Node> threat, target, ground;
        int near = 0;
        for (const Ref<Node>& enemy : game_.NodesWith("SwipeEnemyController")) {
            const Vec3 d = enemy->Position() - at;
            // What stands on the ground sits well below the flight level.
            const bool landed = enemy->Position().y < at.y - 5;
            // Everything from just behind to 60 units ahead counts toward the crowd, flying or
            // landed and however far to the side.
            if (d.z > -5 && d.z < 60)
                ++near;
            // A threat flies, is no more than 70 units ahead and lies within 13 units to either
            // side; the nearest one wins.
            if (!landed && d.z > -6 && d.z < 70 && std::abs(d.x) < 13 && (!threat || d.z < threat->Position().z - at.z))
                threat = enemy;
            // Targets begin beyond the threat's range, so an enemy is either something to shoot at
            // or something to avoid. Landed ones count here too.
            if (d.z > 70 && d.z < 160 && (!target || d.z < target->Position().z - at.z))
                target = enemy;
            // No nearest is sought here; the last landed enemy found in range serves for the
            // strike.
            if (landed && d.z > 50 && d.z < 120)
                ground = enemy;
        }
        // Close and in line: an evade carries the plane through untouched, and an EMP stills the guns around.
        // The choice is up: the button named EMP.
        for (const Ref<Node>& each : game_.NodesWith(strafes_ ? "EvadeButtonData" : "SwipeSkillButton"))
            if (each->Name == "EMP") {
                // The choice comes before anything else, since the evade that brought it up is
                // still under way.
                game_.Tap(game_.Project(each->Position()));
                return;
            }
        // The hull bar on the screen runs low: an evade and its EMP buy time among the guns.
        const auto hud = game_.NodesWith("SwipeUIController");
        // Without a HUD the hull is taken as full, so the low-hull evade stays out of play.
        const float hull = hud.empty() ? 1 : hud.front()->Get<SwipeUIController>()->HpImg->FillAmount;
        // A low hull calls for an evade when at least two enemies are near, even with none of them
        // in line.
        const bool pressed = hull < 0.5f && near >= 2;
        if (((threat && threat->Position().z - at.z < 40 && std::abs(threat->Position().x - at.x) < 9) || pressed) &&
            frame_ - lastEvade_ > 150) {
            lastEvade_ = frame_;
            // Evades toward the middle of the field, so the plane does not run into its edge.
            const float side = at.x > 0 ? -1.0f : 1.0f;
            const Vec2 from = game_.Project(at);
            game_.Down(0, from);
            game_.Step();
            // The aim is a world point 12 units aside and 30 ahead, projected to the screen, so
            // the drag fits whatever the camera shows.
            game_.Move(0, game_.Project(at + Vec3(side * 12, 0, 30)));
            game_.Step(2);
            game_.Up(0);
            game_.Step();
            return;
        }
        // Strikes fall on multiples of 150 calls and more than 300 apart. After one at 150,
        // neither 300 nor 450 will do (150 and 300 calls later), so the next can come at 600. This
        // makes the bombers last.
        if (frame_ % 150 == 0 && ground && frame_ - lastStrike_ > 300) {
            lastStrike_ = frame_;
            // Taps the point straight above the gun at the plane's own height, not the gun itself,
            // which is drawn elsewhere on the screen because it lies lower.
            game_.Tap(game_.Project(ground->Position() + Vec3(0, at.y - ground->Position().y, 0)));
            return;
        }
        if (near >= 3 && frame_ - lastSwipe_ > 500) {
            lastSwipe_ = frame_;
            // A swipe down the field, from y 760 to 430, calls the help planes.
            const Vec2 from(270, 760);
            game_.Down(0, from);
            game_.Step();
            game_.Move(0, from - Vec2(0, 330));
            game_.Step();
            game_.Up(0);
            game_.Step();
            return;
        }
        // Without the strafing strip there is nothing to steer, so time simply runs on.
        if (!strafes_) {
            game_.Step();
            return;
        }
        Ref<Node> treasure;
        for (const Ref<Node>& each : game_.NodesWith("TreasureController")) {
            const float ahead = each->Position().z - at.z;
            if (ahead > 0 && ahead < 90 && (!treasure || ahead < treasure->Position().z - at.z))
                treasure = each;
        }
        // Keeps the present line unless something asks for another: avoiding a threat goes before
        // picking up a treasure, and that before lining up a target. The threat is passed 17 units
        // away, across the middle: one at x 4 sends the plane to -13.
        float wanted = at.x;
        if (threat)
            wanted = threat->Position().x + (threat->Position().x > 0 ? -17.0f : 17.0f);
        else if (treasure)
            wanted = treasure->Position().x;
        else if (target)
            wanted = target->Position().x;
        // Keeps the goal inside the field; a threat at x 1 would ask for -16 and gets -15.
        wanted = std::clamp(wanted, -15.0f, 15.0f);
        // A drag is held to 120 pixels, about 7 units, so a long shift takes several calls and can
        // be reconsidered between them.
        const float pixels = std::clamp((wanted - at.x) / 32 * 540, -120.0f, 120.0f);
        // Under 6 pixels, about a third of a unit, the plane is close enough, and a drag would
        // only make it tremble.
        if (std::abs(pixels) < 6) {
            game_.Step();
            return;
        }
        game_.Down(0, {270, 50});
        game_.Step();
        game_.Move(0, {270 + pixels, 50});
        game_.Step();
        game_.Up(0);
        game_.Step();
    }

private:
    Harness& game_;
    Node& plane_;
    bool strafes_;
    // Far enough in the past that the first evade, strike and swipe need not wait.
    int lastEvade_ = -1000;
    int frame_ = 0;
    int lastStrike_ = -1000;
    int lastSwipe_ = -1000;
};

TEST_F(CampaignJourney, APilotWinsEveryShippedBattleInAMinuteOrTwo)
{
    // The base builds the fighters and bombers that all seven battles spend, for what a battle spends stays spent;
    // then the pilot flies out along the chain from the map.
    Restart("Farm v2");
    game->StepSeconds(400);
    game->Tap("ToMap");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "MissionMap"; }, 300));
    struct Leg {
        const char* Place;
        const char* Scene;
    };
    // The order matters: a place can be entered once earlier wins have opened it. Seven places
    // share four battle scenes.
    const Leg legs[] = {{"Harbour", "BattleShoals"},        {"Reef Gate", "BattleShoals"},
                        {"Lighthouse", "BattleLighthouse"}, {"Gold Mine", "BattleShoals"},
                        {"Iron Mine", "BattleNarrows"},     {"Cliff Battery", "BattleNarrows"},
                        {"Fort Ridge", "BattleCitadel"}};
    std::set<std::string> flown;
    int wins = 0;
    int withTreasure = 0;
    for (const Leg& leg : legs) {
        SCOPED_TRACE(leg.Place);
        EnterBattle(leg.Place, leg.Scene);
        const Ref<Node> plane = Plane();
        ASSERT_TRUE(plane);
        const Ref<SwipePlayerController> player = plane->Get<SwipePlayerController>();
        // The lighthouse battle has its own controls, so the pilot flies it without strafing.
        BattlePilot pilot(*game, *plane, std::string_view(leg.Scene) != "BattleLighthouse");
        const float start = game->State().gameTime;
        ASSERT_TRUE(game->StepUntil(
            [&] {
                pilot.Step();
                return game->State().gameScale == 0;
            },
            8000));
        // Time stops for a loss as well as for a win; the plane's being alive tells them apart.
        ASSERT_FALSE(player->IsDead());
        const float length = game->State().gameTime - start;
        EXPECT_GT(length, 60);
        EXPECT_LT(length, 120);
        ++wins;
        // Adds one for a battle that ended with at least one treasure in hand.
        withTreasure += game->NodesWith("RaidStuffManager").front()->Get<RaidStuffManager>()->GetAllTreasures() > 0;
        flown.insert(leg.Scene);
        // The battle is already over here, so this plays the slot machine, returns to the map and
        // collects. A fatal failure inside must end the test, as the next leg starts from the map.
        ASSERT_NO_FATAL_FAILURE(BackToTheMap());
        EXPECT_EQ(Place(leg.Place)->Status, Statuses::Passed);
    }
    std::set<std::string> shipped;
    for (const content::BattleScene& battle : content::BattleScenes())
        shipped.insert(battle.Name);
    // Sets are compared because scenes repeat among the legs. A battle added to the content
    // without a leg here fails this check.
    EXPECT_EQ(flown, shipped) << "every shipped battle was flown";
    // At least two thirds, in whole numbers: of seven wins, five pass (15 against 14) and four do
    // not (12 against 14).
    EXPECT_GE(withTreasure * 3, wins * 2) << "most wins meet the slot machine";
}

TEST_F(CampaignJourney, AHeldMineDigsWhileTheGameIsClosedAndIsCollectedAndUpgraded)
{
    // Harbour comes first because winning it opens the mine.
    Win("Harbour", "BattleShoals");
    Win("Gold Mine", "BattleShoals");
    ASSERT_TRUE(Mine());
    EXPECT_EQ(Mine()->Get<MissionNode>()->Status, Statuses::Passed);

    ComeBackAfter(3600);
    const Ref<Node> mine = Mine();
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->Tag, "MapBuilding");
    EXPECT_TRUE(ShowsText("120/120")) << "the bar over the mine tells how full it is";
    // The tap goes a little above the ground point, onto the building itself.
    game->Tap(game->Project(mine->Position() + Vec3(0, 1.5f, 0)));
    game->Step(5);
    ASSERT_TRUE(ShowsText("COLLECT")) << "the mine's window";
    const int before = Gold();
    game->Tap("Collect");
    game->Step(3);
    EXPECT_EQ(Gold(), before + 120) << "an hour of digging, up to what the mine holds";

    EXPECT_TRUE(ShowsText("UPGRADE")) << "the way to the next level";
    game->Tap("Upgrade");
    game->Step(3);
    // The collected 120 goes in and the upgrade's price of 250 comes out.
    EXPECT_EQ(Gold(), before + 120 - 250);
    // The beginning alone is compared, since what follows it is not fixed.
    EXPECT_TRUE(std::ranges::any_of(Widgets::Visible(), [](const WidgetReport& widget) {
        return widget.Text.starts_with("Under Costruction ");
    })) << "the window turns to the construction";
    game->Tap("Close");
    // Long enough for the construction to finish, after which the finished building has to be
    // taken over with the Ready button.
    game->StepSeconds(40);
    game->Tap("Ready");
    game->Step(3);
    ASSERT_TRUE(Mine());
    EXPECT_EQ(Mine()->Get<BuildingInfo>()->BuildingName, "Gold Mine II");
    EXPECT_EQ(Mine()->Get<MissionNode>()->Status, Statuses::Passed);

    // The new level is kept, and digs at its own rate while the game is closed.
    ComeBackAfter(600);
    ASSERT_TRUE(Mine());
    EXPECT_EQ(Mine()->Get<MissionNode>()->Status, Statuses::Passed);
    EXPECT_EQ(Mine()->Get<BuildingInfo>()->BuildingName, "Gold Mine II");
    // Ten minutes bring 40, one every 15 seconds. The tolerance of 2.5 stands for about 37 seconds
    // of digging, which covers the time spent getting back to the map.
    EXPECT_NEAR(Mine()->Get<GoldMine>()->ResourceProducer().CurrentAmount, 40, 2.5f);
    const std::vector<Ref<MissionNode>>& paused =
        game->NodesWith("ConquireUI").front()->Get<ConquireUI>()->missionNodes;
    EXPECT_THAT(paused, Contains(Mine()->Get<MissionNode>())) << "the pause button holds the new level's place";

    // Lost to the enemy days later, the mine keeps its level.
    ComeBackAfter(4 * 86400);
    ASSERT_TRUE(Mine());
    // The exact status is left open; what counts is that the place is no longer held.
    EXPECT_NE(Mine()->Get<MissionNode>()->Status, Statuses::Passed);
    EXPECT_EQ(Mine()->Get<BuildingInfo>()->BuildingName, "Gold Mine II");
}

TEST_F(CampaignJourney, DaysLaterTheEnemyHasWonPlacesBackAndTheMapStillPlays)
{
    Win("Harbour", "BattleShoals");
    Win("Gold Mine", "BattleShoals");

    ComeBackAfter(4 * 86400);
    int lost = 0;
    for (const char* name : {"Harbour", "Gold Mine"}) {
        const Ref<MissionNode> node = std::string_view(name) == "Gold Mine" ? Mine()->Get<MissionNode>() : Place(name);
        // Adds one for a place no longer held. Which of the two falls is not fixed, so the check
        // below asks for at least one.
        lost += node->Status != Statuses::Passed;
    }
    EXPECT_GE(lost, 1);
    // The map still plays: the first place can be flown again.
    EXPECT_NE(Place("Harbour")->Status, Statuses::Closed);
    TapPlace("Harbour");
    game->Tap("Start");
    EXPECT_TRUE(game->StepUntil([&] { return game->State().scene == "BattleShoals"; }, 300));
}

TEST_F(CampaignJourney, ALostBattleRestartsInPlace)
{
    Ref<Node> plane;
    ASSERT_NO_FATAL_FAILURE(LoseTheCitadel(plane));
    // Taken before the restart and used after it: the battle starts over with the same plane node
    // and does not load a new scene.
    const Ref<SwipePlayerController> player = plane->Get<SwipePlayerController>();
    EXPECT_TRUE(std::ranges::any_of(Widgets::Visible(),
                                    [](const WidgetReport& widget) { return widget.Text == "Mission failed"; }));
    EXPECT_FALSE(Showing("star"));
    const float room = Scenes::FindByName("PlayerRoom")->Position().z;
    // Shows that the battle had moved well up the field, without which being near the start after
    // the restart would prove nothing.
    ASSERT_GT(room, 50);

    game->Tap("Restart");
    game->Step(5);
    EXPECT_EQ(game->State().scene, "BattleCitadel");
    EXPECT_FALSE(player->IsDead());
    EXPECT_FLOAT_EQ(player->curHp, player->HpCount);
    EXPECT_FLOAT_EQ(game->State().gameScale, 1);
    EXPECT_LT(Scenes::FindByName("PlayerRoom")->Position().z, 5) << "from the start of the field";
    EXPECT_FALSE(Showing("Restart"));
    // And it can be won from there.
    BattlePilot pilot(*game, *plane, true);
    ASSERT_TRUE(game->StepUntil(
        [&] {
            pilot.Step();
            return game->State().gameScale == 0;
        },
        8000));
    EXPECT_FALSE(player->IsDead());
    // Time already stands still, so this plays what spins there are and waits for the window's map
    // button.
    FlyToTheEnd();
    EXPECT_TRUE(std::ranges::any_of(Widgets::Visible(),
                                    [](const WidgetReport& widget) { return widget.Text == "Mission won"; }));
}

TEST_F(CampaignJourney, TheLighthouseIsFoughtWithTheOneComponentControls)
{
    // Two wins are needed before the lighthouse can be entered.
    Win("Harbour", "BattleShoals");
    Win("Reef Gate", "BattleShoals");
    EnterBattle("Lighthouse", "BattleLighthouse");
    const Ref<Node> plane = Plane();
    ASSERT_TRUE(plane);
    // No skill manager exists in this battle; the weapon system's one component handles strafing's
    // absence, the help planes, the strike and the evade.
    EXPECT_TRUE(game->NodesWith("SkillManager").empty());
    const Ref<SwipeWeaponSystem> weapons = game->NodesWith("SwipeWeaponSystem").front()->Get<SwipeWeaponSystem>();

    // A swipe fills the far side's sockets with help planes, free of the base's fighters.
    Drag({270, 750}, {270, 400});
    game->Step(5);
    EXPECT_EQ(game->NodesWith("SwipeHelpController").size(), weapons->TopSockets.size());
    // A tap sends an air strike.
    const size_t shadows = game->NodesWith("SpawnableObject").size();
    game->Tap(Vec2(200, 620));
    game->Step(5);
    EXPECT_GT(game->NodesWith("SpawnableObject").size(), shadows);

    // A press on the plane and a drag: the evade; then the EMP from the choice.
    const Vec2 at = game->Project(plane->Position());
    game->Down(0, at);
    game->Step(2);
    EXPECT_FLOAT_EQ(game->State().gameScale, 0.1f);
    game->Move(0, at + Vec2(60, 200));
    game->Step(4);
    game->Up(0);
    game->Step();
    ASSERT_TRUE(game->StepUntil([&] { return weapons->EvadeButtons->IsActive(); }, 300));
    for (const Ref<Node>& each : game->NodesWith("SwipeSkillButton"))
        if (each->Get<SwipeSkillButton>()->CurrentSkill == SkillType::EMP) {
            game->Tap(game->Project(each->Position()));
            // Stops after the tap, since the choice closes and the remaining buttons no longer
            // matter.
            break;
        }
    EXPECT_TRUE(weapons->EmpObject->IsActive());
    EXPECT_FALSE(weapons->EvadeButtons->IsActive());

    // Stragglers of the random spawner come straight at the plane from ahead.
    bool straggler = false;
    // Stragglers come and go, so they are looked for at each check of the flight. One that is
    // ready and ahead of the plane is enough.
    const std::function<void()> watch = [&] {
        for (const Ref<Node>& each : game->NodesWith("StragglerFlight"))
            straggler |= each->Get<SwipeEnemyController>()->inited && each->Position().z > plane->Position().z;
    };
    FlyToTheEnd(watch);
    EXPECT_TRUE(straggler);
    EXPECT_TRUE(ShowsText("Mission won"));
}

TEST_F(CampaignJourney, EveryBattleUsesEveryBehaviourGroundEnemiesAndBothShields)
{
    for (const content::BattleScene& battle : content::BattleScenes()) {
        SCOPED_TRACE(battle.Name);
        Restart(battle.Name);
        game->Step(2);
        const auto maps = game->NodesWith("MapController");
        ASSERT_EQ(maps.size(), 1u);
        const Ref<MapController> map = maps.front()->Get<MapController>();
        // The catalogue sits on the same node as the map controller and turns a group's type id
        // into the template it spawns.
        const Ref<EnemyMapGenerator> catalogue = maps.front()->Get<EnemyMapGenerator>();
        // Sets keep a kind once however many groups use it, so their sizes tell how many different
        // kinds the battle has.
        std::set<MoveType> moves;
        std::set<AttackType> attacks;
        std::set<ShieldType> shields;
        int ground = 0;
        int enemies = 0;
        for (const EnemyStruct& group : map->Enemies) {
            moves.insert(group.MoveTyper);
            attacks.insert(group.AttackTyper);
            enemies += group.EnemiesCount;
            const TemplateRef source = catalogue->GetEnemyTemplate(group.EnemyTypeID);
            ASSERT_TRUE(source);
            // The template's prototype is examined directly, so nothing has to be spawned or flown
            // to.
            Node& prototype = source->Prototype();
            // Adds one for a group whose enemy stands on the ground, whatever the group's size,
            // while the total above adds up single enemies.
            ground += prototype.Get<SwipeEnemyController>()->Landed;
            for (const Ref<HitShieldObject>& shield : prototype.GetAllInChildren<HitShieldObject>())
                shields.insert(shield->Type);
        }
        EXPECT_EQ(moves.size(), 3u);
        EXPECT_EQ(attacks.size(), 3u);
        EXPECT_EQ(shields.size(), 2u);
        EXPECT_GE(ground, 4);
        EXPECT_GE(enemies, 25) << "a real fight";
    }
}

/// A press, held and dragged on an ended battle's field, and a tap and a swipe there, all of which it must ignore.
void PressTheEndedField(Harness& game, Node& plane)
{
    // The same gestures that evade, bomb and call fighters in a running battle. Frames still pass
    // while game time stands, and the 60 after the lift give a wrongly started evade time to show
    // itself.
    const Vec2 wreck = game.Project(plane.Position());
    game.Down(0, wreck);
    game.Step(3);
    game.Move(0, wreck + Vec2(40, 150));
    game.Step(3);
    game.Up(0);
    game.Step(60);
    game.Tap(Vec2(120, 820));
    game.Step(5);
    game.Down(0, {270, 750});
    game.Step();
    game.Move(0, {270, 400});
    game.Step();
    game.Up(0);
    game.Step(5);
}

TEST_F(CampaignJourney, NoButtonOrChoiceOfABattleReachesItsFieldNorSendsABomber)
{
    Restart("Farm v2");
    game->StepSeconds(150);
    game->Tap("ToMap");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "MissionMap"; }, 300));
    // These count log lines, which is how a strike or a missed press shows even if its effect on
    // the screen is slight.
    const auto strikes = [&] {
        return Logged("we have enough raid product of artillery points to launch this skill!");
    };
    // What the skills say of a press that met neither the plane nor a choice.
    const auto misses = [&] { return Logged("Raycasted to nowhere!"); };

    // The choice after an evade, held on its button until the plane is back at rest.
    EnterBattle("Harbour", "BattleShoals");
    Ref<Node> plane = Plane();
    ASSERT_TRUE(plane);
    const Vec2 at = game->Project(plane->Position());
    Drag(at, at + Vec2(60, 200), 4);
    const Ref<EvadeController> evade = game->NodesWith("EvadeController").front()->Get<EvadeController>();
    const Ref<Node> buttons = game->NodesWith("SkillManager").front()->Get<SkillManager>()->SkillButtons;
    ASSERT_TRUE(game->StepUntil([&] { return buttons->IsActive(); }, 300));
    for (const Ref<Node>& each : game->NodesWith("EvadeButtonData"))
        if (each->Get<EvadeButtonData>()->currentSkill == EvadeSkillType::EMP)
            game->Down(0, game->Project(each->Position()));
    // The finger pressed on the EMP button stays down until the evade is over. Its lift then comes
    // when the field takes taps again, and must not be read as one that sends a bomber.
    ASSERT_TRUE(game->StepUntil([&] { return !evade->makingEvade; }, 1200));
    game->Up(0);
    game->Step(3);
    EXPECT_EQ(strikes(), 0) << "the chooser";

    // The HUD's way out.
    int missed = misses();
    game->Tap("Exit");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "MissionMap"; }, 300));
    EXPECT_EQ(misses(), missed) << "the HUD's exit";
    EXPECT_EQ(strikes(), 0) << "the HUD's exit";

    // A won battle stands still behind its window, and its way to the map is only a button.
    EnterBattle("Harbour", "BattleShoals");
    // The battle was loaded anew, so the plane of the first one cannot be used.
    plane = Plane();
    ASSERT_TRUE(plane);
    FlyToTheEnd();
    missed = misses();
    ASSERT_NO_FATAL_FAILURE(PressTheEndedField(*game, *plane));
    EXPECT_FLOAT_EQ(game->State().gameScale, 0);
    EXPECT_FALSE(game->NodesWith("EvadeController").front()->Get<EvadeController>()->makingEvade);
    EXPECT_TRUE(game->NodesWith("SwipeHelpController").empty());
    game->Tap("ToMap");
    // Read right after the tap on the window's button, and still both bombers: neither the button
    // nor the presses before it cost one.
    EXPECT_EQ(Bombers(), 2);
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "MissionMap"; }, 300));
    EXPECT_EQ(misses(), missed) << "the window's way to the map";
    EXPECT_EQ(strikes(), 0);
}

TEST_F(CampaignJourney, ALostBattleStandsStillBehindItsWindowUntilItsRestart)
{
    Ref<Node> plane;
    ASSERT_NO_FATAL_FAILURE(LoseTheCitadel(plane));
    const int missed = Logged("Raycasted to nowhere!");
    ASSERT_NO_FATAL_FAILURE(PressTheEndedField(*game, *plane));
    EXPECT_FLOAT_EQ(game->State().gameScale, 0);
    const Ref<EvadeController> evade = game->NodesWith("EvadeController").front()->Get<EvadeController>();
    EXPECT_FALSE(evade->makingEvade);

    game->Tap("Restart");
    game->Step(5);
    EXPECT_EQ(Logged("Raycasted to nowhere!"), missed) << "the window's restart";
    EXPECT_FLOAT_EQ(game->State().gameScale, 1);
    // The restarted battle takes presses again.
    game->Down(0, game->Project(plane->Position()));
    game->Step(2);
    // The evade component found before the restart is used again here, and must answer a press as
    // it did in a fresh battle.
    EXPECT_TRUE(evade->makingEvade);
    EXPECT_FLOAT_EQ(game->State().gameScale, 0.1f);
    game->Up(0);
    game->Step();
}

TEST_F(CampaignJourney, BattleEnemiesFlashWhenHitAndPaleUnderTheBurst)
{
    // Every part of an enemy's look is in its view, its shield plates apart; no battle lacks one.
    for (const content::BattleScene& battle : content::BattleScenes()) {
        SCOPED_TRACE(battle.Name);
        Restart(battle.Name);
        // Four seconds let the first enemies appear, so that a missing renderer would have been
        // logged.
        game->StepSeconds(4);
        EXPECT_EQ(Logged("There is no mesh renderer"), 0);
    }
    Restart("BattleShoals");
    game->StepSeconds(1.5f);
    // Gathers an enemy's renderers, hidden ones included, but leaves out those under a shield.
    // This is the list its view should hold, in the same order.
    const auto looks = [](const Node& enemy) {
        std::vector<Ref<MeshRenderer>> found;
        for (const Ref<MeshRenderer>& each : enemy.GetAllInChildren<MeshRenderer>(Inactive::Include))
            if (!each->node.GetInParent<HitShieldObject>())
                found.push_back(each);
        return found;
    };
    // The plane's gun meets the first enemies.
    Ref<SwipeEnemyController> hit;
    ASSERT_TRUE(game->StepUntil(
        [&] {
            // Looks for an enemy in the middle of a flash, which lasts a short while, so it is
            // checked for at each step of the wait.
            for (const Ref<Node>& each : game->NodesWith("SwipeEnemyController"))
                if (const Ref<EnemyView> view = each->Get<SwipeEnemyController>()->View; view && view->IsFlashing())
                    hit = each->Get<SwipeEnemyController>();
            return bool(hit);
        },
        1500));
    game->Step(4);
    const Ref<EnemyView> view = hit->View;
    ASSERT_FALSE(view->Rends.empty());
    EXPECT_EQ(view->Rends, looks(hit->node));
    for (size_t i = 0; i < view->Rends.size(); ++i) {
        const Color tint = view->Rends[i]->OwnMaterial()->Tint;
        const Color usual = view->ColorUsual[i];
        // Red is measured against green, and against the part's usual colour, so mere brightening
        // does not pass: grey 0.4 turning to (0.7, 0.4, 0.4) raises the difference from 0 to 0.3,
        // while turning to an even 0.7 leaves it at 0.
        EXPECT_GT(tint.r - tint.g, usual.r - usual.g) << "toward the red of a full hit";
    }

    // An evade, and the burst from its choice.
    const Ref<Node> plane = Plane();
    const Vec2 at = game->Project(plane->Position());
    Drag(at, at + Vec2(0, 120), 4);
    const Ref<Node> buttons = game->NodesWith("SkillManager").front()->Get<SkillManager>()->SkillButtons;
    ASSERT_TRUE(game->StepUntil([&] { return buttons->IsActive(); }, 300));
    for (const Ref<Node>& each : game->NodesWith("EvadeButtonData"))
        if (each->Get<EvadeButtonData>()->currentSkill == EvadeSkillType::EMP)
            game->Tap(game->Project(each->Position()));
    Ref<EnemyView> stilled;
    ASSERT_TRUE(game->StepUntil(
        [&] {
            for (const Ref<Node>& each : game->NodesWith("SwipeEnemyController"))
                if (const Ref<EnemyView> seen = each->Get<SwipeEnemyController>()->View; seen && seen->paralyzed)
                    stilled = seen;
            return bool(stilled);
        },
        200));
    // Half a minute of nothing is not needed; 30 frames let the tint settle and an earlier hit's
    // flash die down, which is checked before the colours are.
    game->Step(30);
    ASSERT_TRUE(stilled->paralyzed);
    ASSERT_FALSE(stilled->IsFlashing()) << "a hit's flash would hide the paleness";
    for (size_t i = 0; i < stilled->Rends.size(); ++i) {
        const Color tint = stilled->Rends[i]->OwnMaterial()->Tint;
        const Color usual = stilled->ColorUsual[i];
        EXPECT_GT(tint.b - tint.r, usual.b - usual.r) << "toward the blue of paralysis";
    }
}

TEST_F(CampaignJourney, TheBaseReadsTheMapsBuildingsOnlyWhenTheyChange)
{
    // The map holds a village, which gives the base its room for rebels.
    const auto villageOf = [](float room) {
        FarmSaver::BuildingSave village;
        village.Name = "Village";
        village.Type = BuildingTypes::Village;
        village.Production = FarmSaver::ProducerSave{.Max = room};
        return Json::Write(FarmSaver::FarmBuildingControllerSave{std::vector{village}}, Json::Form::Nullable);
    };
    Restart("Farm v2");
    Services::KeyValues().SetString("MissionBuildings", villageOf(25));
    Services::KeyValues().Flush();
    // The document was written while a session ran; this restart makes the base load it from the
    // start.
    Restart("Farm v2");
    game->Step(60);
    game->Tap("ProductionButton");
    game->Step(5);
    // Asked for at each check, because the number of rebels may change as the base runs.
    const auto rebels = [&] { return std::to_string(FarmFacade::FarmManufacture().Rebels); };
    EXPECT_TRUE(ShowsText(rebels() + "/25"));

    const int reads = SavedDataProvider::DocumentReads();
    game->Step(100);
    EXPECT_EQ(SavedDataProvider::DocumentReads(), reads) << "nothing changed";

    // Changed under a running base, with no restart: the base has to notice it within three
    // frames.
    Services::KeyValues().SetString("MissionBuildings", villageOf(40));
    game->Step(3);
    EXPECT_TRUE(ShowsText(rebels() + "/40"));
    // One read for one change, although several frames passed; reading at each frame would give a
    // higher count.
    EXPECT_EQ(SavedDataProvider::DocumentReads(), reads + 1) << "once for the change";
}

TEST_F(CampaignJourney, ABattleLeftByItsExitButtonTakesItsCarrierAway)
{
    EnterBattle("Harbour", "BattleShoals");
    // Left in the middle of an evade's slow motion.
    const Vec2 at = game->Project(Plane()->Position());
    game->Down(0, at);
    game->Step(3);
    // Makes sure the battle is really left in slow motion, or the later check of the game's speed
    // would prove nothing.
    ASSERT_FLOAT_EQ(game->State().gameScale, 0.1f);
    game->Up(0);
    game->Step();
    game->Tap("Exit");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "MissionMap"; }, 300));
    Open();
    // The node that goes along into the battle must not remain on the map; the second battle,
    // further down, gets its own.
    EXPECT_FALSE(Scenes::FindByName("MissionInoContainer"));
    EXPECT_EQ(Place("Harbour")->Status, Statuses::Opened) << "nothing won";
    // The slow motion of the battle left behind must not carry over to the map.
    EXPECT_FLOAT_EQ(game->State().gameScale, 1);

    TapPlace("Harbour");
    game->Tap("Start");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "BattleShoals"; }, 300));
    game->Step(10);
    EXPECT_FLOAT_EQ(game->State().gameScale, 1);
    EXPECT_TRUE(Scenes::FindByName("MissionInoContainer")) << "the new battle's carrier";
}

TEST_F(CampaignJourney, TheBattlesWindowsFitEveryShape)
{
    const auto fits = [&] {
        for (const Int2& shape : {Int2{540, 1260}, Int2{540, 960}, Int2{720, 960}}) {
            SCOPED_TRACE(shape.y);
            Screen::SetSize(shape);
            game->Step(3);
            ExpectSoundLayout();
        }
        // Returns to the usual shape, so the touches that follow land where the other helpers
        // expect them.
        Screen::SetSize({540, 960});
        game->Step(3);
    };
    Ref<Node> plane;
    ASSERT_NO_FATAL_FAILURE(LoseTheCitadel(plane));
    {
        // The inner block ends this trace before the second half, so a later failure is not marked
        // as belonging to the lost battle.
        SCOPED_TRACE("lost");
        fits();
    }
    Restart("MissionMap");
    EnterBattle("Harbour", "BattleShoals");
    FlyToTheEnd();
    SCOPED_TRACE("won");
    fits();
}

} // namespace
} // namespace larkwing
