#include "support/fixtures.h"

#include "data/data_manager.h"
#include "data/documents/document_text.h"
#include "engine/services/services.h"
#include "engine/ui/rect_transform.h"
#include "raid/modes/game_manager.h"
#include "raid/modes/game_ui.h"
#include "raid/plane/player_controller.h"

namespace larkwing {
namespace {

constexpr int Minute = 3000;

/// A raid from the menu, played through the screen alone.
class RaidTest : public JourneyTest {
protected:
    RaidTest() { Open(); }

    void Open()
    {
        Restart("MainMenu");
        ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
        game->Step(10);
    }

    void Play()
    {
        game->Tap("Play");
        ASSERT_TRUE(game->StepUntil([&] { return Raid().state == "Playing"; }));
        EXPECT_EQ(game->State().scene, "Origin");
        EXPECT_THAT(game->State().pages, Contains("IngameUI"));
        game->Step(10); // the HUD fades in before it takes presses
    }

    /// A finger held on the field flies at full speed; lifted, the raid slows.
    void Hold(Vec2 at = {270, 400}) { game->Down(0, at); }
    void Lift()
    {
        game->Up(0);
        game->Step();
    }

    RaidReport Raid() const { return game->State().raid.value_or(RaidReport{}); }

    /// The middle of the reachable widget of that name; none when there is no such one.
    static std::optional<Vec2> Reachable(std::string_view name)
    {
        for (const WidgetReport& widget : Widgets::Visible())
            if (widget.IsReachable && widget.Widget->Name == name)
                return widget.Area.Center();
        return std::nullopt;
    }

    /// Flying on, past the pages on new enemies, until the plane is down and the defeat page offers its ways on,
    /// which an advert break can hold up. Notes whether the plane was hit on the way.
    void Crash()
    {
        // A press while the HUD still fades in is lost.
        ASSERT_TRUE(game->StepUntil([&] { return Reachable("Field").has_value(); }));
        game->Step(15);
        Hold();

        const auto defeated = [&] {
            return Raid().state == "Defeat" && game->Shows("DefeatWindow") && Reachable("Again");
        };
        const auto told = [&] {
            return (game->Shows("EnemyInfoUI") || game->Shows("ItemInfoUI")) && Reachable("Resume");
        };
        for (int frame = 0; frame < 5 * Minute && !defeated(); ++frame) {
            if (told()) {
                // The countdown brings the HUD up anew, which lets go of the finger: press again once it is up.
                game->Tap("Resume");
                game->StepUntil([&] { return !game->Shows("GameCounter"); });
                game->Step(15);
                Lift();
                Hold();
            }
            if (frame % 10 == 0)
                AimAtTheNearestEnemy();
            const RaidReport raid = Raid();
            wasHit = wasHit || (raid.hull > 0 && raid.hull < raid.hullMax);
            game->Step();
        }
        ASSERT_TRUE(defeated());
        Lift();
    }

    /// As a player bent on ramming would: the finger on the nearest enemy ahead.
    void AimAtTheNearestEnemy()
    {
        const Ref<Node> plane = Scenes::FindWithTag("Player");
        if (!plane)
            return;
        std::optional<Vec3> nearest;
        for (const Ref<Node>& enemy : game->NodesWith("EnemyController")) {
            const Vec3 at = enemy->Position();
            if (at.z > plane->Position().z && (!nearest || at.z < nearest->z))
                nearest = at;
        }
        if (nearest)
            game->Move(0, game->Project(*nearest));
    }

    bool wasHit = false;

    static SaveData Stored()
    {
        return *ParseSave(Services::KeyValues().GetString(DataManager::Instance()->saveDataPath)).Document;
    }
};

TEST_F(RaidTest, ADefeatContinuesOnceAndTheExitBanksTheRaidForGood)
{
    const int before = Stored().Money();
    Play();
    Crash();
    EXPECT_EQ(Raid().state, "Defeat");
    EXPECT_EQ(Raid().hull, 0) << "a shot-down plane's hull stops at nothing";
    EXPECT_EQ(game->State().gameScale, 0);
    const float distance = Raid().distance;
    EXPECT_GT(distance, 100);
    EXPECT_GT(GameManager::Instance()->TotalFired, 0) << "the guns fire while the plane is steered";
    EXPECT_TRUE(wasHit) << "enemy fire took part of the hull before the end";

    game->Tap("Continue");
    game->Step(5);
    EXPECT_TRUE(game->Shows("GameCounter"));
    EXPECT_TRUE(game->Shows("IngameUI"));
    EXPECT_EQ(game->State().gameScale, 0) << "the raid holds still while the numbers run";
    game->StepSeconds(3.2f);
    Hold();
    game->Step(2);
    EXPECT_FALSE(game->Shows("GameCounter"));
    EXPECT_EQ(Raid().state, "Playing");
    EXPECT_EQ(game->State().gameScale, 1);
    EXPECT_EQ(Raid().hull, Raid().hullMax) << "the plane is mended for the continue";
    EXPECT_GE(Raid().distance, distance) << "the raid goes on where it was";

    Crash();
    EXPECT_FALSE(Reachable("Continue")) << "one continue a raid";
    const RaidReport raid = Raid();
    // Tasks reached on the way pay with the raid.
    const int achieved = GameManager::Instance()->MoneyAchievements;
    ASSERT_GT(achieved, 0) << "this raid reaches a task";
    EXPECT_GT(Logged("GO icon"), 0) << "the defeat page flies in the icons of what the raid reached";
    game->Tap("Exit");
    ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
    EXPECT_EQ(game->State().scene, "MainMenu");
    EXPECT_EQ(game->State().gameScale, 1);

    // What a restart finds.
    Open();
    const SaveData save = DataManager::Instance()->saveData;
    EXPECT_EQ(save.Money(), before + raid.money + achieved);
    EXPECT_EQ(save.Statistic.RaidCount, 1);
    EXPECT_EQ(save.Statistic.BestScore, raid.score);
    EXPECT_NEAR(save.Statistic.TotalDistance, raid.distance, 1);
    EXPECT_GT(save.Statistic.RaidTotalTime, 0);
}

TEST_F(RaidTest, TheFingerOrTheMouseSteersAndEitherReachesTheDefeat)
{
    for (const bool mouse : {false, true}) {
        SCOPED_TRACE(mouse ? "mouse" : "touch");
        options.Mouse = mouse;
        Open();
        Play();
        const Ref<Node> plane = Scenes::FindWithTag("Player");
        ASSERT_TRUE(plane);
        const float start = plane->Position().x;
        Hold({500, 300});
        game->StepSeconds(1);
        EXPECT_GT(plane->Position().x, start + 5) << "toward the right edge";
        Lift();
        EXPECT_TRUE(game->Shows("SlowMotionUI"));
        EXPECT_NEAR(game->State().gameScale, 0.1f, 1e-4f);
        Crash();
        game->Tap("Exit");
        ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
    }
}

TEST_F(RaidTest, AMouseButtonHeldThroughThePausePageSteersOnceTheRaidGoesOn)
{
    options.Mouse = true;
    Open();
    Play();
    game->Type(Key::P);
    game->Step(10);
    ASSERT_TRUE(game->Shows("PauseWindow"));
    Hold({500, 300});
    game->Step(5);
    game->Type(Key::Escape);
    ASSERT_TRUE(game->StepUntil([&] { return game->State().gameScale == 1; }, 600))
        << "the held button is taken up without a second press";
    const Ref<Node> plane = Scenes::FindWithTag("Player");
    ASSERT_TRUE(plane);
    const float start = plane->Position().x;
    game->StepSeconds(1);
    EXPECT_FALSE(game->Shows("SlowMotionUI"));
    EXPECT_GT(plane->Position().x, start + 5) << "toward the pointer";
    Lift();
    EXPECT_TRUE(game->Shows("SlowMotionUI"));
}

TEST_F(RaidTest, AFingerPutDownAsTheHudFadesInOrHeldThroughThePausePageSteers)
{
    Open();
    const auto steersToward = [&](float screenX) {
        const Ref<Node> plane = Scenes::FindWithTag("Player");
        ASSERT_TRUE(plane);
        EXPECT_FALSE(game->Shows("SlowMotionUI")) << "the held finger is taken up without a second touch";
        const float start = plane->Position().x;
        game->Move(0, {screenX, 300});
        game->StepSeconds(1);
        EXPECT_GT((plane->Position().x - start) * (screenX - 270), 5 * 150) << "toward the finger";
        Lift();
        EXPECT_TRUE(game->Shows("SlowMotionUI"));
    };

    game->Tap("Play");
    ASSERT_TRUE(game->StepUntil([&] { return Raid().state == "Playing"; }));
    Hold();
    game->Step(30);
    steersToward(420);

    game->Type(Key::P);
    game->Step(10);
    ASSERT_TRUE(game->Shows("PauseWindow"));
    Hold();
    game->Step(5);
    game->Type(Key::Escape);
    ASSERT_TRUE(game->StepUntil([&] { return game->State().gameScale == 1; }, 600));
    steersToward(120);
}

TEST_F(RaidTest, TheFixedStickChosenInTheOptionsIsHeldAndDraggedAndSteers)
{
    game->Tap("Options");
    ASSERT_TRUE(game->StepUntil([&] { return Reachable("Stick").has_value(); }));
    game->Tap("Stick");
    game->Step(5);
    ASSERT_EQ(DataManager::Instance()->saveData.ControlPosition, 0) << "fixed";
    game->Tap("Back");
    ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
    game->Step(30);
    Play();
    ASSERT_TRUE(game->StepUntil([&] { return Reachable("Field").has_value(); }));
    game->Step(15);

    const Ref<RectTransform> knob = GameUI::Instance()->StickTransform;
    const Vec2 rest = knob->ScreenRect().Center();
    const Ref<Node> plane = Scenes::FindWithTag("Player");
    ASSERT_TRUE(plane);
    for (const float way : {1.f, -1.f}) {
        SCOPED_TRACE(way);
        const Vec3 start = plane->Position();
        Hold(rest);
        game->Step(2);
        game->Move(0, rest + Vec2(way * 60, 0));
        game->StepSeconds(1);
        EXPECT_GT((knob->ScreenRect().Center().x - rest.x) * way, 20) << "the knob follows the finger";
        EXPECT_FALSE(game->Shows("SlowMotionUI")) << "the finger on the stick flies the raid at full speed";
        EXPECT_GT((plane->Position().x - start.x) * way, 5) << "the plane goes where the stick leans";
        EXPECT_NEAR(plane->Position().z, start.z, 2) << "not to the ground under the finger";
        Lift();
        EXPECT_NEAR(knob->ScreenRect().Center().x, rest.x, 1) << "and the knob goes home when let go";
        EXPECT_TRUE(game->Shows("SlowMotionUI"));
    }
}

TEST_F(RaidTest, ARaidOpenedBeforeAnyPlaneIsOwnedFliesTheFirstOne)
{
    StartAsNewPlayer("Origin");
    ASSERT_TRUE(game->StepUntil([&] { return Raid().state == "Playing"; }));
    const Ref<PlayerController> plane = Scenes::Find<PlayerController>();
    ASSERT_TRUE(plane);
    ASSERT_TRUE(plane->data) << "a plane to be seen";
    EXPECT_EQ(plane->data->Name, DataManager::Instance()->balanceData->Planes.front().Name);
}

TEST_F(RaidTest, PauseHoldsTheRaidAndLeavingFromItBanksNothing)
{
    const int before = Stored().Money();
    Play();
    Hold();
    game->StepSeconds(2);
    Lift();
    game->Tap("Pause");
    game->Step(20);
    EXPECT_THAT(game->State().pages, ElementsAre("PauseWindow"));
    const RaidReport paused = Raid();
    game->StepSeconds(2);
    EXPECT_EQ(Raid().distance, paused.distance);

    game->Tap("Resume");
    game->Step(10);
    EXPECT_TRUE(game->Shows("SlowMotionUI")) << "the world slows again with its hint, until a press";
    EXPECT_NEAR(game->State().gameScale, 0.1f, 1e-4f);
    Hold();
    game->Step(20);
    EXPECT_THAT(game->State().pages, ElementsAre("IngameUI"));
    EXPECT_EQ(game->State().gameScale, 1);
    EXPECT_GT(Raid().distance, paused.distance);
    Lift();

    game->Type(Key::P);
    game->Step(10);
    EXPECT_TRUE(game->Shows("PauseWindow"));
    game->Type(Key::Escape);
    game->Step(10);
    EXPECT_FALSE(game->Shows("PauseWindow"));

    game->Tap("Pause");
    game->Step(20);
    game->Tap("Exit");
    ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
    EXPECT_EQ(Stored().Money(), before);
    EXPECT_EQ(Stored().Statistic.RaidCount, 0);
}

TEST_F(RaidTest, AHitIsMarkedAboutThePlaneAndTheRedFrameTellsOfItOnlyOnceTheHullIsInDanger)
{
    Play();
    ASSERT_TRUE(game->StepUntil([&] { return Reachable("Field").has_value(); }));
    game->Step(15);
    Hold();
    const GameUI& hud = *GameUI::Instance();
    // Flies on to the next hit, and how strongly the frame then shows over the next few frames.
    const auto nextHit = [&] {
        const int before = Raid().hull;
        for (int frame = 0; frame < 2 * Minute && Raid().hull >= before; ++frame) {
            if ((game->Shows("EnemyInfoUI") || game->Shows("ItemInfoUI")) && Reachable("Resume")) {
                game->Tap("Resume");
                game->StepUntil([&] { return !game->Shows("GameCounter"); });
                game->Step(15);
                Lift();
                Hold();
            }
            game->Step();
        }
        EXPECT_LT(Raid().hull, before) << "no hit came";
        float shown = 0;
        for (int frame = 0; frame < 5; ++frame) {
            game->Step();
            shown = std::max(shown, hud.DamageCirleImage->Tint.a);
        }
        // Its mark rings the plane, wherever the plane has gone since.
        EXPECT_GT(hud.DamageArrowParent->ChildCount(), 0) << "each hit has its mark";
        if (hud.DamageArrowParent->ChildCount() > 0) {
            const Ref<Node> mark = hud.DamageArrowParent->Child(hud.DamageArrowParent->ChildCount() - 1);
            const Vec2 plane = game->Project(GameManager::Instance()->Player->PlaneParent->Position());
            EXPECT_LT(glm::distance(Vec2(mark->Position()), plane), 2) << "the mark about the plane";
        }
        return shown;
    };

    EXPECT_EQ(nextHit(), 0) << "a sound hull, at " << Raid().hull;
    // Worn down to a quarter, as a long fight would leave it.
    PlayerController& plane = *GameManager::Instance()->Player;
    plane.model.HpCurrent = plane.model.HpMax / 4;
    EXPECT_GT(nextHit(), 0.5f) << "a hull in danger, at " << Raid().hull;
}

TEST_F(RaidTest, TheSameSeedAndInputFlyTheSameRaid)
{
    const auto fly = [this] {
        Play();
        Hold({400, 300});
        game->StepSeconds(6);
        Lift();
        game->StepSeconds(2);
        Crash();
        return std::tuple(Raid().score, Raid().money, Raid().distance);
    };
    const auto first = fly();
    // A player of the same age: what the first has seen must not change the second's raid.
    options.Data = directory.Path / "again";
    Open();
    EXPECT_EQ(fly(), first);
}

// Off until a plane out of fuel comes down: a raid whose plane keeps missing the enemies can outlast any wait.
TEST_F(RaidTest, AgainAndAgainLeavesNothingBehind)
{
    Play();
    std::vector<StatsReport> stats;
    for (int i = 0; i < 50; ++i) {
        SCOPED_TRACE(i);
        Crash();
        stats.push_back(game->Stats());
        // Pressed twice: the page is leaving at the second, which must not bank the raid again.
        const Vec2 again = *Reachable("Again");
        game->Tap(again);
        game->Tap(again);
        ASSERT_TRUE(game->StepUntil([&] { return Raid().state == "Playing" && game->Shows("IngameUI"); }));
        EXPECT_EQ(Raid().score, 0);
    }
    // What is in flight at a crash differs from raid to raid, so the ten last crashes are held against the ten first:
    // one routine or node left behind by each Again would put them forty above.
    const auto mean = [&](int StatsReport::*field, int from) {
        float sum = 0;
        for (int i = from; i < from + 10; ++i)
            sum += static_cast<float>(stats[i].*field);
        return sum / 10;
    };
    EXPECT_LE(mean(&StatsReport::nodes, 40), mean(&StatsReport::nodes, 0) + 20) << "nodes";
    EXPECT_LE(mean(&StatsReport::routines, 40), mean(&StatsReport::routines, 0) + 20) << "routines";
    EXPECT_EQ(DataManager::Instance()->saveData.Statistic.RaidCount, 50);
    EXPECT_EQ(Stored().Statistic.RaidCount, 50);
}

} // namespace
} // namespace larkwing
