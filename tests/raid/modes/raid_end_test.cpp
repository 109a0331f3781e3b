/*
 * Plays raids in their real scenes and ends them while something else is going on: an info card, a
 * dialogue, a crash or a glide. Open starts a scene and waits for play, the test brings on the end
 * through the GameManager or the plane, and ExpectStandingOn checks that the right page is left
 * over a raid at rest. Several tests play against the 0.6 s between the fatal hit and the defeat,
 * placing an event before or after that moment. Managers are fetched through Instance at each use,
 * since Restart begins the game anew.
 */
#include "support/fixtures.h"
#include "support/layout_checks.h"

#include "data/data_manager.h"
#include "engine/input/key.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/services/services.h"
#include "engine/ui/widgets.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/sound/sfx_manager.h"
#include "raid/modes/game_manager.h"
#include "raid/modes/variants/game_manager_mission.h"
#include "raid/plane/player_controller.h"
#include "raid/plane/weapons/projectile.h"
#include "raid/world/enemy_controller.h"

namespace larkwing {
namespace {

// A shot that never flies: Launch does nothing, and the test hands it straight to OnHit for its
// damage. GetData points into the component, so the pointer is good only as long as the component
// lives.
class HeavyShot final : public Component, public IBullet {
public:
    WeaponSystem::BulletData Data{.BulletDamage = 1e6f};

    void Launch() override {}
    void SetData(const WeaponSystem::BulletData& data) override { Data = data; }
    Ref<Node> GetTransform() const override { return node; }
    const WeaponSystem::BulletData* GetData() const override { return &Data; }
};

/// The end of a raid against the pages that can open over it, the plane downed from the rules' side and the pages
/// worked through the screen.
class RaidEndTest : public JourneyTest {
protected:
    // Waits up to 200 frames for play, then rests a finger on the field. That keeps the plane out
    // of slow motion, which would stretch the times the tests count on.
    void Open(const std::string& scene)
    {
        Restart(scene);
        ASSERT_TRUE(game->StepUntil([&] { return Raid().state == "Playing"; }, 200));
        game->StepSeconds(0.5f);
        game->Down(0, {270, 600});
        game->Step();
    }

    // There may be no raid to report, as while a scene is still opening. The empty report then
    // simply fails a comparison such as the one with Playing.
    RaidReport Raid() const { return game->State().raid.value_or(RaidReport{}); }
    static GameManager& Driver() { return *GameManager::Instance(); }

    /// Shot down with no life to spare; the defeat comes 0.6 s later.
    static void ShootDown()
    {
        Driver().CurrentHealth = 0;
        Driver().Player->TouchedEnemy();
    }

    static bool Reachable(std::string_view name)
    {
        // Being visible is not enough: a button covered by another page is still listed, so
        // IsReachable has to hold as well.
        return std::ranges::any_of(Widgets::Visible(), [&](const WidgetReport& widget) {
            return widget.IsReachable && widget.Widget->Name == name;
        });
    }

    /// Taps through the dialogue on the screen.
    void TalkThrough()
    {
        // Does nothing when no dialogue shows, and gives up after eight taps so that a dialogue
        // that will not end cannot hang the test.
        for (int i = 0; i < 8 && game->Shows("DialogueUI"); ++i) {
            game->StepSeconds(1.6f);
            game->Tap("Click");
            game->StepSeconds(0.3f);
        }
    }

    /// The raid stands on that page, still, and only its own buttons lead on.
    void ExpectStandingOn(const std::string& page)
    {
        game->StepSeconds(0.5f);
        EXPECT_TRUE(game->Shows(page)) << testing::PrintToString(game->State().pages);
        EXPECT_FALSE(game->Shows("IngameUI"));
        EXPECT_FALSE(game->Shows("GameCounter"));
        EXPECT_TRUE(Reachable("Again"));
        const float distance = Raid().distance;
        game->StepSeconds(1);
        EXPECT_EQ(Raid().distance, distance) << "the raid flies on under its end";
    }
};

TEST_F(RaidEndTest, ACardOverTheDefeatClosesOntoTheDefeatAndTheRaidIsBankedAsAnyOther)
{
    struct Case {
        const char* when;
        float closedAfter;
    };
    // The defeat comes at 0.6 s. Waiting 1.5 s lets it meet the open card, while 0.2 s leaves time
    // to close the card first.
    for (const Case c : {Case{"left open: the defeat puts it away", 1.5f}, Case{"closed before the defeat", 0.2f}}) {
        SCOPED_TRACE(c.when);
        Open("Origin");
        // Read after Open, because each case restarts the game and is compared with its own
        // starting count.
        const int raids = DataManager::Instance()->saveData.Statistic.RaidCount;
        ShootDown();
        // A new enemy comes into sight in the same moment.
        DataManager::Instance()->saveData.ShowEnemyWiki = DataManager::Instance()->balanceData->Enemies.front().Name;
        UIManager::Instance()->ShowPage("EnemyInfoUI");
        game->StepSeconds(c.closedAfter);
        // When the defeat has already put the card away there is no Resume to tap.
        if (Reachable("Resume"))
            game->Tap("Resume");
        // Long enough for the defeat to arrive and for the countdown that a closed card starts.
        game->StepSeconds(4);
        EXPECT_FALSE(game->Shows("EnemyInfoUI"));

        ExpectStandingOn("DefeatWindow");
        EXPECT_EQ(Raid().state, "Defeat");
        EXPECT_EQ(Raid().hull, 0);
        EXPECT_EQ(SFXManager::Instance()->SoundVolume, DataManager::Instance()->saveData.SoundVolume)
            << "the card's silence ends with it";
        game->Type(Key::Escape);
        ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }, 400));
        EXPECT_EQ(DataManager::Instance()->saveData.Statistic.RaidCount, raids + 1) << "the raid is banked";
    }
}

TEST_F(RaidEndTest, NoCardComesUpOverTheFuelRunsWinWhileThePlaneGlidesOn)
{
    Open("FuelRun");
    Driver().MissionEndTrigger();
    const float distance = Raid().distance;
    bool carded = false;
    // The glide passes the balloons on the course, which the pilot has never met.
    for (int frame = 0; frame < 30 * 50; ++frame) {
        carded = carded || game->Shows("EnemyInfoUI") || game->Shows("ItemInfoUI");
        game->Step();
    }
    EXPECT_GT(Raid().distance, distance + 800);
    EXPECT_FALSE(carded);
    EXPECT_TRUE(game->Shows("WinWindow"));
    EXPECT_EQ(game->State().gameScale, 1) << "the plane glides on under the win page";
    EXPECT_EQ(SFXManager::Instance()->SoundVolume, DataManager::Instance()->saveData.SoundVolume);
}

TEST_F(RaidEndTest, AScriptedLevelCrossedAsItsPlaneGoesDownIsWonAndStaysWon)
{
    Open("ScriptedMission");
    TalkThrough();
    ShootDown();
    // The wreck's body, tagged as the plane, meets the line.
    Ref<MissionEndTrigger> finish;
    // Takes the first trigger found under the scene's roots. Inactive nodes are searched too,
    // since the line may not be switched on this early in the level.
    for (const Ref<Node>& root : Scenes::Roots())
        if (!finish)
            finish = root->GetInChildren<MissionEndTrigger>(Inactive::Include);
    const Ref<Collider> body = Driver().Player->PlaneParent->Get<Collider>();
    ASSERT_TRUE(finish && body && body->node.Tag == "Player");
    // Delivers the contact directly instead of flying to the line. No frame has passed since the
    // hit, so the defeat is still on its way when the level is won.
    static_cast<Component&>(*finish).OnContactEnter(*body);
    // Outlasts the 0.6 s, so a defeat that was not called off would have shown itself by now.
    game->StepSeconds(2);

    ExpectStandingOn("WinWindow");
    EXPECT_FALSE(game->Shows("DefeatWindowMission")) << "the defeat that the crash asked for comes too late";
    // The state does not tell a win, since it reads Starting here; the page does.
    EXPECT_EQ(Raid().state, "Starting");
    EXPECT_FALSE(Driver().Gained1 || Driver().Gained2 || Driver().Gained3) << "the level has no task to earn";
    EXPECT_TRUE(std::ranges::any_of(Widgets::Visible(), [](const WidgetReport& widget) {
        return widget.Widget->Name == "Name" && widget.Text == "The Iron Fortress";
    })) << "in the stars' place the level tells about itself";
    for (const Int2& shape : {Int2{540, 960}, Int2{768, 1024}}) {
        Screen::SetSize(shape);
        game->Step(2);
        ExpectSoundLayout();
    }
    game->Tap("Again");
    game->StepSeconds(0.5f);
    EXPECT_EQ(Raid().state, "Playing");
    EXPECT_EQ(Raid().hull, Raid().hullMax);
}

TEST_F(RaidEndTest, ADialogueTalkedThroughOverALostLevelLeavesItLost)
{
    Open("ScriptedMission");
    ASSERT_TRUE(game->Shows("DialogueUI")) << "the briefing holds the raid";
    ShootDown();
    game->StepSeconds(1);
    ASSERT_TRUE(game->Shows("DefeatWindowMission"));
    // Finishing the briefing now must not set the clock going again, which is why the scale is
    // checked to be 0 below.
    TalkThrough();
    ExpectStandingOn("DefeatWindowMission");
    EXPECT_EQ(game->State().gameScale, 0);
    EXPECT_EQ(Raid().state, "Defeat");
}

TEST_F(RaidEndTest, TheFortressFallsWithItsOwnDialogueAndTheLevelEndsAfterIt)
{
    Open("ScriptedMission");
    // Gives an empty Ref until the boss has appeared in the scene, so callers test the result
    // before they use it. It searches afresh on each call.
    const auto fortress = [] {
        for (const Ref<EnemyController>& enemy : Scenes::FindAll<EnemyController>())
            if (enemy->node.Name.starts_with("AirCastle") && enemy->HasDialogueAfterDeath)
                return enemy;
        return Ref<EnemyController>();
    };
    // Untouched and with fuel to spare, past whatever holds the raid on the way.
    Driver().Player->Untouchable = true;
    // Ends when the fortress is nearer than 200, or after 150 * 50 = 7500 rounds. Dialogues and
    // cards are cleared on the way, because they hold the raid and the fortress would come no
    // closer.
    for (int frame = 0; frame < 150 * 50 && !(fortress() && fortress()->node.Position().z < 200); ++frame) {
        TalkThrough();
        if (Reachable("Resume")) {
            game->Tap("Resume");
            // Covers the countdown that follows a closed card.
            game->StepSeconds(3.5f);
        }
        // Refilled in each round, so the long flight cannot end for want of fuel.
        Driver().Player->model.FuelCurrent(Driver().Player->model.FuelMax);
        game->Step();
    }
    const Ref<EnemyController> castle = fortress();
    ASSERT_TRUE(castle) << Raid().distance;
    // One hit of 1e6 damage brings the fortress down at once, which starts the dialogue checked
    // next.
    castle->OnHit(Ref<IBullet>(&Make<HeavyShot>()), true);
    game->StepSeconds(0.5f);
    ASSERT_TRUE(game->Shows("DialogueUI"));
    EXPECT_TRUE(std::ranges::any_of(
        Widgets::Visible(), [](const WidgetReport& widget) { return widget.Text.starts_with("She's breaking up"); }));
    EXPECT_EQ(game->State().gameScale, 0) << "the fall holds the raid while it is told";
    TalkThrough();
    EXPECT_TRUE(game->StepUntil([&] { return game->Shows("WinWindow"); }, 8 * 50)) << "the level ends after its boss";
}

} // namespace
} // namespace larkwing
