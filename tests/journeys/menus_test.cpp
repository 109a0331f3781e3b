/*
 * Plays the game's menus, shop, lessons and short raids through simulated taps, drags and waits,
 * then checks the pages shown, the layout, the save data and the raid that results. Each test
 * starts on the main menu, which the fixture's constructor opens; from there Press walks from page
 * to page by widget name and Save() gives direct access to the player's record. Calling Open()
 * again restarts the game, which is how tests prove that something was kept or make a changed
 * option count. The lesson tests add a held finger steered frame by frame, and FlyEveryLesson
 * follows a course set by three fields that must be filled in before it is called. Time moves by
 * the steps a test asks for, fifty frames to a second, so waits are counted in frames or seconds
 * of play.
 */
#include "support/fixtures.h"
#include "support/layout_checks.h"
#include "support/pilot.h"

#include "data/data_manager.h"
#include "engine/audio/mixer.h"
#include "engine/graphics/quality.h"
#include "engine/input/screen.h"
#include "engine/services/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "foundations/pages/ui_manager.h"
#include "menus/achievement_manager.h"
#include "menus/achievement_ui.h"
#include "menus/achievements_ui.h"
#include "menus/shop_ui.h"
#include "menus/tutorial_manager.h"
#include "raid/modes/game_manager.h"
#include "raid/modes/game_ui.h"
#include "raid/modes/items/active_items_manager.h"
#include "raid/plane/player_controller.h"

namespace larkwing {
namespace {

// All three are 360 wide, so they differ in height alone: tall, usual and squat. The order matters
// to the logbook test, which ends its loop on the squat shape and then goes to Shapes[0] to reach
// the tall one.
constexpr Int2 Shapes[] = {{360, 840}, {360, 640}, {360, 480}};

/// The pages between raids, reached from the main menu by presses alone.
class MenusJourney : public JourneyTest {
protected:
    // The work stands in Open because an ASSERT macro returns from its function with a value of
    // type void, which a constructor cannot do. A fatal failure in there still keeps googletest
    // from running the test body.
    MenusJourney() { Open(); }

    // Starts the game anew at the main menu. Tests call it again halfway through to see what
    // outlives a restart, and those that change options or the save by hand do so before the call.
    void Open()
    {
        Restart("MainMenu");
        ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
        // Half a second more after the page is reported, so that the first press of a test does
        // not fall into the page's arrival.
        game->StepSeconds(0.5f);
    }

    // Returns a reference, so a test can set up a state, such as a purse of 10, as well as read
    // one. It looks the manager up on each call, so it also gives the current record after a
    // restart.
    static SaveData& Save() { return DataManager::Instance()->saveData; }

    /// Presses a widget once the pages have settled, and lets the next page come up.
    void Press(std::string_view widget)
    {
        // A missing UIManager counts as settled, since there is then no transition to wait for and
        // no object to ask.
        const auto settled = [] { return !UIManager::Instance() || !UIManager::Instance()->ProcessingTransition; };
        game->StepUntil(settled);
        game->Tap(widget);
        // The tap itself may start a transition, so the wait is made a second time. Without it a
        // caller would look at the page it had just left.
        game->StepUntil(settled);
        // Forty frames are 0.8 s of play. Tests that measure time more finely than that, or watch
        // for a brief sound, call game->Tap instead of Press.
        game->Step(40); // past the slowest page's motion: the trophy cards' deal
    }
};

/// The first flight, flown by a new player through input alone.
class LessonsJourney : public MenusJourney {
protected:
    using Step = CurrentTutorialStep;

    // Gives None once the manager is gone, so the loops that poll it can run across the end of the
    // lessons without touching a null pointer.
    static Step Now() { return TutorialManager::Instance() ? TutorialManager::Instance()->CurrentStep : Step::None; }

    /// Holds the finger or the button where the plane should go, frame by frame, until the lesson moves on.
    bool FlyUntilPast(Step step, const std::function<Vec2(int frame)>& finger, int maxFrames = 3000)
    {
        // The default of 3000 frames is a minute of play. The frame number goes to the finger
        // function, which lets a swing depend on time alone.
        for (int frame = 0; frame < maxFrames; ++frame) {
            // The step is compared before the screen is touched, so a lesson that is not the
            // current one gives true at once. A true result therefore does not prove that this
            // lesson was flown, which is why FlyEveryLesson compares Now() with the expected step
            // at several points.
            if (Now() != step) {
                Release();
                return true;
            }
            // What the plane meets first is shown on a page of its own, which the player reads and closes.
            if (game->Shows("EnemyInfoUI") || game->Shows("ItemInfoUI")) {
                // The finger is lifted before the button is tapped, and the next Hold then begins
                // with a fresh press. The page costs one turn of the loop, however many frames it
                // takes to read and close.
                Release();
                game->Step(30);
                game->Tap("Resume");
                game->Step(30);
                continue;
            }
            // The finger is asked for its place in every frame, because a chased node moves and
            // the chase must follow it.
            Hold(finger(frame));
            game->Step();
        }
        Release();
        // A method that returns bool cannot use ASSERT, so the failure is recorded here with the
        // step's number and the false result lets the caller's ASSERT_TRUE stop the flight.
        ADD_FAILURE() << "stuck in lesson " << static_cast<int>(step);
        return false;
    }

    // Turns a wanted position into pointer events: the first call presses, later ones move, and a
    // shift of half a unit or less sends nothing. The stored point also serves as the mark that
    // the finger is down.
    void Hold(Vec2 point)
    {
        if (!held_)
            game->Down(0, point);
        else if (glm::length(*held_ - point) > 0.5f)
            game->Move(0, point);
        held_ = point;
    }

    // Can be called when nothing is held: it then sends no event. Clearing the point is what makes
    // the next Hold press again instead of moving a pointer that is up.
    void Release()
    {
        if (held_)
            game->Up(0);
        held_.reset();
    }

    // The resting place of the finger, taken from the current screen size on each call. Screen y
    // grows upward here, so 0.35 lies below the centre: on a screen of 540 by 960 the point is
    // (270, 336).
    static Vec2 Middle() { return {Screen::Width() * 0.5f, Screen::Height() * 0.35f}; }

    /// Swings between two points, a second each way.
    static std::function<Vec2(int)> Swing(Vec2 way)
    {
        // Whole-number division makes the finger jump between two points and not glide: frames 0
        // to 49 give -1, frames 50 to 99 give +1, frame 100 gives -1 again. With a way of (162, 0)
        // on a 540 wide screen, x goes from 108 to 432. The way is captured by value because the
        // returned function outlives this call.
        return [way](int frame) { return Middle() + way * (frame / 50 % 2 == 0 ? -1.f : 1.f); };
    }

    /// Where the plane meets the nearest node of that class on screen (of that name, when one is given), or stands
    /// that far short of it to fire at it.
    std::function<Vec2(int)> Chase(std::string_view className, std::string_view name = "", float shortOf = 0)
    {
        // The names are copied into strings, since the function is kept and called long after the
        // arguments' views may have ended.
        return [this, className = std::string(className), name = std::string(name), shortOf](int) {
            std::optional<Vec2> best;
            for (const Ref<Node>& node : game->NodesWith(className)) {
                if (!name.empty() && node->Name != name)
                    continue;
                const Vec3 at = node->Position();
                // The target is moved back along z by shortOf before it is projected, so the
                // finger rests short of the node and not on it. With 0 the plane is led into the
                // node, as for fuel and repair kits.
                const Vec2 screen = game->Project({at.x, 6, at.z - shortOf});
                // Nodes in the lowest and the highest tenth of the screen are left out. On a
                // screen 960 high, a node counts between y 96 and y 864.
                if (screen.y > Screen::Height() * 0.1f && screen.y < Screen::Height() * 0.9f &&
                    (!best || screen.y < best->y))
                    best = Vec2(std::clamp(screen.x, 1.f, Screen::Width() - 1),
                                std::max(screen.y - Screen::Height() * 0.05f, 1.f));
            }
            // With no fitting node in view the finger waits in the middle, so the plane is steered
            // back there until the next one appears.
            return best.value_or(Middle());
        };
    }

    /// A ram: the plane is lost at once, and the spare life brings it back through the countdown.
    void LoseALife()
    {
        // The finger is lifted first, so that held_ matches the pointer when the plane returns and
        // the next Hold presses anew.
        Release();
        PlayerController& plane = *GameManager::Instance()->Player;
        // Emptying the hull and asking for the death check gives the loss in a known frame, with
        // no need to steer into something. The check has to answer true, or the waits below would
        // be waiting for a countdown that was never started.
        plane.model.HpCurrent = 0;
        ASSERT_TRUE(plane.CheckForDeath());
        ASSERT_TRUE(game->StepUntil([&] { return game->Shows("GameCounter"); }, 500));
        // Both conditions are needed: the countdown page must be gone and the plane alive again,
        // since steering during either would not test the lesson.
        ASSERT_TRUE(game->StepUntil([&] { return !game->Shows("GameCounter") && plane.IsAlive(); }, 1000));
        game->Step(10);
    }

    /// Flies the lesson, losing a life as it reaches that one.
    bool Lesson(Step step, const std::function<Vec2(int frame)>& finger, int maxFrames = 3000)
    {
        // The life is lost only while the named lesson is the current one. The default crashIn_ is
        // None, which no caller passes as a step, so an ordinary flight never comes in here.
        if (step == crashIn_ && Now() == step)
            LoseALife();
        return FlyUntilPast(step, finger, maxFrames);
    }

    /// Every lesson of the raid, then the hangar's and the loadout's, into the first real raid.
    void FlyEveryLesson()
    {
        // The order of the calls below is the order of the lessons. Lessons that need more than a
        // steady finger are written out in place, and these look at crashIn_ themselves because
        // they do not go through Lesson, or do something before it.
        ASSERT_TRUE(game->StepUntil([] { return TutorialManager::Runs(); }, 1000));
        game->StepSeconds(2);
        // Shares of the screen, so the same flight works at any size: 540 by 960 gives a reach of
        // 162 sideways and 115 up and down.
        const float w = Screen::Width() * 0.3f;
        const float h = Screen::Height() * 0.12f;
        ASSERT_TRUE(Lesson(Step::GameMoveLeftRight, Swing({w, 0})));
        ASSERT_TRUE(Lesson(Step::GameMoveForwardBack, Swing({0, h})));
        ASSERT_TRUE(Lesson(Step::GameMoveBarel, Swing({w, 0})));
        ASSERT_TRUE(Lesson(Step::GameMoveLoop, Swing({0, h})));
        // A narrower swing, three tenths of the steering one, keeps the finger down while the
        // plane stays near the middle.
        ASSERT_TRUE(Lesson(Step::GameFire, Swing({w * 0.3f, 0})));
        // Fire until the guns lock, then let them cool.
        if (crashIn_ == Step::GameOverheat)
            LoseALife();
        // Each round holds the finger for at most 400 frames, 8 s, then leaves it up for 4 s. The
        // loop ends as soon as the lesson moves on, and the check after it tells whether that
        // happened within six rounds.
        for (int round = 0; round < 6 && Now() == Step::GameOverheat; ++round) {
            FlyUntilPast(Step::GameOverheat, Swing({w * 0.3f, 0}), 400);
            game->StepSeconds(4);
        }
        // Pins the place in the course. Since flying a lesson that is not current succeeds at
        // once, a skipped or repeated lesson would otherwise pass unnoticed here.
        ASSERT_EQ(Now(), Step::GameBombMissile);
        if (crashIn_ == Step::GameBombMissile)
            LoseALife();
        // This lesson asks for a button and not for a flight, so it is tapped once. That it was
        // accepted shows later, when the lessons reach the item step.
        game->Tap("Secondary");
        game->Step(3);
        // The plane stays 40 short of the balloon, so that it is shot down and not rammed.
        ASSERT_TRUE(Lesson(Step::GameKill, Chase("EnemyController", "Balloon", 40)));
        ASSERT_TRUE(Lesson(Step::GameFuelPick, Chase("FuelController")));
        if (missRepair_) {
            // Away from the kit until it has gone by; another comes within the lesson's 8 s.
            if (crashIn_ == Step::GameHpPick)
                LoseALife();
            // Waits until a kit exists, because the side to flee to is worked out from the kit's
            // place.
            ASSERT_TRUE(game->StepUntil([&] { return !game->NodesWith("RepairController").empty(); }, 500));
            const Vec2 aside{Screen::Width() * 0.05f, Screen::Height() * 0.2f};
            const Vec2 other{Screen::Width() * 0.95f, Screen::Height() * 0.2f};
            const float kitX = game->Project(game->NodesWith("RepairController").front()->Position()).x;
            // The finger goes to the edge opposite the kit. On a 540 wide screen a kit at x 300 is
            // right of 270, so the finger goes to 27; a kit at 200 sends it to 513. The choice is
            // made once and kept until the kit is gone.
            const Vec2 away = kitX > Screen::Width() * 0.5f ? aside : other;
            for (int frame = 0; frame < 500 && !game->NodesWith("RepairController").empty(); ++frame) {
                Hold(away);
                game->Step();
            }
            Release();
            // The missed kit must not have ended the lesson, or the second chase would succeed
            // without picking anything up.
            ASSERT_EQ(Now(), Step::GameHpPick);
            // 600 frames are 12 s: the 8 s in which the new kit has to come and 4 s more to reach
            // it.
            ASSERT_TRUE(FlyUntilPast(Step::GameHpPick, Chase("RepairController"), 12 * 50))
                << "a new repair kit comes within 8 s";
        } else {
            ASSERT_TRUE(Lesson(Step::GameHpPick, Chase("RepairController")));
        }
        // By now each earlier lesson must be finished. This is also the check that catches a
        // rocket, kill, fuel or repair lesson that did not move on, as their own calls would
        // answer true for a step that is not current.
        ASSERT_EQ(Now(), Step::GameActiveItemUse);
        if (crashIn_ == Step::GameActiveItemUse)
            LoseALife();
        const ActiveItemsManager& items = *ActiveItemsManager::Instance();
        ASSERT_FALSE(items.EquippedItems.empty()) << "the lesson's slot holds an item";
        EXPECT_GT(items.EquippedItems.front().ItemCount, 0);
        // The skipping course ends here, inside the item lesson, with the lent item still unused.
        // The hangar and loadout part below is not run, and the calling test checks that the loan
        // is gone.
        if (skipAtItems_) {
            DataManager::Instance()->SaveUserData(); // as the periodic save may, with the loan in the slot
            Press("Skip");
            ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "MainMenu" && game->Shows("MainMenu"); }));
            return;
        }
        // A bare tap, because using the item ends the lessons in the air: the wait that follows
        // takes in the return to the menu and the first lesson there.
        game->Tap("Item1");
        ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu") && Now() == Step::UIShopOpen; }));
        EXPECT_THAT(Save().EquippedItems, IsEmpty()) << "the lesson's item was lent, and used";
        EXPECT_TRUE(
            std::ranges::all_of(Save().HavingItems, [](const HavingItem& item) { return item.ItemCount == 0; }));
        // Noted before anything is bought, so the price of the first plane can be checked as an
        // exact difference.
        const int money = Save().Money();
        Press("Action"); // to the hangar
        ASSERT_TRUE(game->Shows("ShopUI"));
        Press("Action"); // the first plane
        // The later checks read the front of this list, so an empty one has to stop the test here.
        ASSERT_EQ(Save().HavingPlanes().size(), 1u);
        const PlaneData& first = DataManager::Instance()->balanceData->Planes.front();
        EXPECT_EQ(Save().HavingPlanes().front().PlaneName, first.Name);
        // The plane's full price and nothing else has left the purse at this point; the plating is
        // fitted in the next press.
        EXPECT_EQ(Save().Money(), money - first.Price);
        Press("Action"); // its plating
        EXPECT_THAT(Save().HavingPlanes().front().HavingUpgrades, ElementsAre("Armor0"));
        Press("Next");
        game->StepSeconds(1);
        ASSERT_EQ(Now(), Step::UIPreRaid);
        ASSERT_TRUE(game->Shows("MainMenu"));
        Press("Action"); // to the loadout
        ASSERT_TRUE(game->Shows("PreRaidUI"));
        Press("Play"); // the page's own take-off ends the lessons as theirs would
        // The raid is an optional part of the report, so its presence is tested before its state
        // is read. The same pair of tests opens each raid in these journeys.
        ASSERT_TRUE(game->StepUntil([&] { return game->State().raid && game->State().raid->state == "Playing"; }));
        EXPECT_FALSE(TutorialManager::Instance());
        EXPECT_EQ(Services::KeyValues().GetInt("TutorialPassed"), 1);
        EXPECT_EQ(Save().SelectedMissionName, DataManager::Instance()->balanceData->Missions.front().MissionSystemName);
        // The expected hull is the sum of the plane's own points and those of the upgrade. If the
        // base were 100 and the plating gave 20, the raid would have to report 120.
        EXPECT_EQ(game->State().raid->hullMax,
                  first.Characteristics.Hp + DataManager::Instance()->GetUpgradeData("Armor0")->UpgradeEffect.Hp)
            << "the plane flies with its plating";
        ExpectWholeHud();
    }

    /// What the lessons hid comes back for the raids after them.
    static void ExpectWholeHud()
    {
        // The checks are EXPECT and not ASSERT, so one hidden part does not keep the others from
        // being reported, each under its own name.
        const GameUI& hud = *GameUI::Instance();
        for (const Ref<Node>& part : {hud.HealthObject, hud.FuelObject, hud.GoldObject, hud.ScoreObject})
            EXPECT_TRUE(part->IsActive()) << part->Name;
    }

    // Where the finger is down, or empty while it is up. Hold and Release are the two places that
    // change it.
    std::optional<Vec2> held_;
    // The lesson in which FlyEveryLesson loses a life on purpose; None means a flight without a
    // loss.
    Step crashIn_ = Step::None;
    // Makes the flight dodge the first repair kit and take the one that follows.
    bool missRepair_ = false;
    // Makes the flight leave the lessons at the item step instead of going on to the hangar.
    bool skipAtItems_ = false;
};

// The plain course: no life lost, no kit missed and no skip, as the three fields keep their
// defaults.
TEST_F(LessonsJourney, ANewPlayerByTouchFliesEveryLessonIntoTheFirstRealRaid)
{
    StartAsNewPlayer();
    FlyEveryLesson();
}

// Flies the complete course six times, each time from a new player's start and with the loss in
// another lesson. The whole course is repeated because the question is whether the lessons after
// the loss can still be finished.
TEST_F(LessonsJourney, ALifeLostInAnyLessonOfTheAirLeavesEveryLessonToBeFinished)
{
    for (const Step step : {Step::GameFire, Step::GameOverheat, Step::GameBombMissile, Step::GameKill, Step::GameHpPick,
                            Step::GameActiveItemUse}) {
        SCOPED_TRACE(Concat("a life lost in lesson ", static_cast<int>(step)));
        crashIn_ = step;
        // The repair lesson gets the harder case: the life is lost first and then the kit is
        // missed as well. The value is set again on each turn, so it does not carry over to the
        // item lesson.
        missRepair_ = step == Step::GameHpPick;
        StartAsNewPlayer();
        FlyEveryLesson();
        // An ASSERT inside FlyEveryLesson leaves that method alone, so the loop has to look for
        // the failure itself. Otherwise it would start the next flight from a broken state.
        if (HasFatalFailure())
            return;
    }
}

TEST_F(LessonsJourney, TheItemLentForItsLessonGoesBackWhenTheLessonsAreSkipped)
{
    // Set before the flight, which reads it once it gets to the item lesson.
    skipAtItems_ = true;
    StartAsNewPlayer();
    FlyEveryLesson();
    // FlyEveryLesson saves the user data while the loan is in the slot, so this shows that
    // skipping takes the item out even when it has already been written down.
    EXPECT_THAT(Save().EquippedItems, IsEmpty());
    EXPECT_TRUE(std::ranges::all_of(Save().HavingItems, [](const HavingItem& item) { return item.ItemCount == 0; }));
}

TEST_F(LessonsJourney, ANewPlayerWithAMouseReadsTheControlsAndGoesOnToTheMenu)
{
    // Set before the player is started anew, so that the start takes the mouse into account: it
    // leads to the scene TutorialPC and not to the lessons in the air.
    options.Mouse = true;
    StartAsNewPlayer();
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "TutorialPC"; }, 1000));
    game->StepSeconds(1);
    // A tap on a widget that cannot be pressed throws. Here that is the expected answer; in the
    // other tests the same throw is what makes a Press on a missing button fail the test.
    EXPECT_THROW(game->Tap("Left"), std::exception) << "nothing lies before the first page";
    Press("Right");
    EXPECT_THAT(Widgets::Visible(), Contains(testing::Field(&WidgetReport::Text, "WHAT TO HIT")));
    Press("Left");
    EXPECT_THAT(Widgets::Visible(), Contains(testing::Field(&WidgetReport::Text, "AT THE CONTROLS")));
    // There are two pages. The first press goes from the first to the second again, and the next
    // one leaves the second for the menu.
    Press("Right");
    Press("Right");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "MainMenu" && game->Shows("MainMenu"); }));
    EXPECT_EQ(Services::KeyValues().GetInt("TutorialPassed"), 1);
    game->StepSeconds(1);
    EXPECT_EQ(Save().HavingPlanes().size(), 1u) << "the menu grants the first plane";
    // The amount is compared with the save and not with a fixed number, so the test holds whatever
    // the first plane costs.
    EXPECT_THAT(Widgets::Visible(), Contains(testing::Field(&WidgetReport::Text, ToText(Save().Money()))))
        << "the purse shows what is left once the plane is paid for";
    Press("Play");
    EXPECT_TRUE(game->StepUntil([&] { return game->State().raid && game->State().raid->state == "Playing"; }));
}

TEST_F(MenusJourney, EveryPageFitsEveryScreenShape)
{
    // One continuous walk: each pair is a press and the page it must lead to, starting from where
    // the pair before it ended. An entry cannot be moved or removed alone. The trophies page comes
    // three times in a row because opening a tab and closing it again both stay on that page.
    const std::pair<const char*, const char*> ways[] = {
        {"Hangar", "ShopUIPreview"},
        {"Open", "ShopUI"},
        {"Back", "ShopUIPreview"},
        {"Back", "MainMenu"},
        {"Items", "PreRaidUI"},
        {"Back", "MainMenu"},
        {"Logbook", "LogbookUI"},
        {"Trophies", "AchievementsUI"},
        {"Achievements", "AchievementsUI"},
        {"Back", "AchievementsUI"},
        {"Back", "LogbookUI"},
        {"Back", "MainMenu"},
        {"Database", "DatabasePopup"},
        {"Back", "MainMenu"},
        {"Options", "SettingsUI"},
        {"Back", "MainMenu"},
        {"Daily", "DailyRewardUI"},
        {"Back", "MainMenu"},
        {"Purse", "PremiumShopUI"},
    };
    for (const auto& [widget, page] : ways) {
        SCOPED_TRACE(widget);
        Press(widget);
        // A wrong page stops the walk, since the presses after it would have nothing to stand on.
        // The message prints the pages that are shown instead.
        ASSERT_TRUE(game->Shows(page)) << testing::PrintToString(game->State().pages);
        for (const Int2& shape : Shapes) {
            SCOPED_TRACE(shape.y);
            Screen::SetSize(shape);
            // Three frames let the page lay itself out for the new size before it is measured.
            game->Step(3);
            ExpectSoundLayout();
        }
        // The walk itself goes on at one size, so each press meets the same layout whatever shapes
        // were measured on the page before.
        Screen::SetSize({540, 960});
        game->Step();
    }
}

TEST_F(MenusJourney, OnASquatScreenThePagesShowTheirFiguresTheirPlanesTheirItemsAndTheirSwitchesWhole)
{
    // Wholly inside every mask above it, and on the screen.
    const auto whole = [](const Node& widget) {
        const Rect area = widget.Get<RectTransform>()->ScreenRect();
        Rect seen = area.Intersection({{0, 0}, Vec2(Screen::Size())});
        for (Ref<Node> above = widget.Parent(); above; above = above->Parent())
            if (const Ref<RectMask> mask = above->Get<RectMask>())
                seen = seen.Intersection(mask->Frame().ScreenRect());
        return seen == area;
    };
    // Counts the direct children at a path that are active and wholly in view. A child cut by even
    // a little does not count, so an exact number below means that nothing is clipped.
    const auto count = [&](std::string_view page, std::string_view path) {
        int shown = 0;
        for (Node& each : UIManager::Instance()->node.Find(Concat(page, "/Content/", path))->Children())
            shown += each.IsActive() && whole(each);
        return shown;
    };
    // The squat shape has the least height of the three, so lists that fit here are the hard case.
    Screen::SetSize({360, 480});
    game->Step();
    Press("Hangar");
    EXPECT_GE(count("ShopUIPreview", "Body/Others/Content"), 3) << "three planes besides the one flown";
    Press("Open");
    EXPECT_EQ(count("ShopUI", "Lower/Info/Figures/Content"), 9) << "all the plane's figures";
    Press("Back");
    Press("Back");
    Press("Items");
    EXPECT_EQ(count("PreRaidUI", "Body/Items/Content"), 3) << "every item";
    Press("Back");
    Press("Options");
    EXPECT_EQ(count("SettingsUI", "Body/Sheet/Content/Switches"), 5) << "both rows of switches";
    EXPECT_EQ(count("SettingsUI", "Body/Sheet/Content/Volumes"), 3) << "both dials and their hint";
}

TEST_F(MenusJourney, OnATallScreenTheDatabaseListsFiveEntriesAndItsCardRunsDownThePage)
{
    Screen::SetSize({360, 840});
    game->Step();
    Press("Database");
    const Ref<Node> page = UIManager::Instance()->node.Find("DatabasePopup/Content/Body");
    const Rect list = page->Find("Entries/List")->Get<RectTransform>()->ScreenRect();
    int whole = 0;
    // An entry counts when cutting it by the list's window leaves it unchanged. Entries farther
    // down the list are cut or lie outside, which is why the result is a least number and not the
    // full count.
    for (const Node& entry : page->Find("Entries/List/Content")->Children())
        whole += entry.IsActive() && list.Intersection(entry.Get<RectTransform>()->ScreenRect()) ==
                                         entry.Get<RectTransform>()->ScreenRect();
    EXPECT_GE(whole, 5);
    const Rect card = page->Find("Info")->Get<RectTransform>()->ScreenRect();
    const Rect bars = page->Find("Info/Sheet/Content/Enemy/Reward")->Get<RectTransform>()->ScreenRect();
    // The lower edges are compared, as Min.y is the bottom of an area. The limit is 64 canvas
    // units, turned into screen units by the scale, so it means the same distance at any size.
    EXPECT_LT(bars.Min.y - card.Min.y, 64 * Canvas::Scale()) << "the entry's figures stand at the card's foot";
}

TEST_F(MenusJourney, OnATallScreenTheLogbookWritesLarger)
{
    Press("Logbook");
    // Sets the shape, waits for the layout and measures the row in canvas units. Dividing by the
    // scale takes out the plain enlargement of the canvas, so what is left is the page's own
    // choice of size.
    const auto rowHeight = [&](Int2 shape) {
        Screen::SetSize(shape);
        game->Step(3);
        return UIManager::Instance()
                   ->node.Find("LogbookUI/Content/Body/Sheet/List/Content/Raids")
                   ->Get<RectTransform>()
                   ->ScreenRect()
                   .Size()
                   .y /
               Canvas::Scale();
    };
    // The tall page must write its rows more than 1.3 times as high: a row of 20 units at 640
    // would have to be over 26 at 840. Each call sets its own shape, so the order in which the two
    // run makes no difference.
    EXPECT_GT(rowHeight({360, 840}), 1.3f * rowHeight({360, 640}));
}

TEST_F(MenusJourney, TheLogbookFillsItsSheetFoldedAndKeepsEveryOpenedRowWithinReachAtEveryShape)
{
    Press("Logbook");
    const Ref<Node> sheetNode = UIManager::Instance()->node.Find("LogbookUI/Content/Body/Sheet");
    const Ref<Node> listNode = sheetNode->Find("List");
    ScrollView& list = *listNode->Get<ScrollView>();
    const auto area = [&](std::string_view path) { return listNode->Find(path)->Get<RectTransform>()->ScreenRect(); };
    const char* const groups[] = {"Air", "Naval", "Land"};
    // Drags from the middle of the list in ten equal moves, one a frame, as a finger would. The
    // two seconds after the lift let the list run out, so that what is measured next stands still.
    // A positive distance goes up the screen and brings the end of the list into view.
    const auto drag = [&](float by) {
        const Vec2 from = area("").Center();
        game->Down(0, from);
        for (int i = 1; i <= 10; ++i) {
            game->Step();
            game->Move(0, from + Vec2(0, by * static_cast<float>(i) / 10));
        }
        game->Up(0);
        game->StepSeconds(2);
    };
    // Taps a place and not a name, because the head has the same name in all three groups.
    const auto tapHead = [&](const char* group) {
        game->Tap(area(Concat("Content/", group, "/Head")).Center());
        game->Step(5);
    };
    for (const Int2& shape : Shapes) {
        SCOPED_TRACE(shape.y);
        Screen::SetSize(shape);
        game->Step(3);
        const Rect sheet = sheetNode->Get<RectTransform>()->ScreenRect();
        // With every group folded there is nothing to scroll. Each turn of the loop relies on this
        // start, which is why the groups are folded again at the end of each check.
        EXPECT_FLOAT_EQ(list.MaxOffset(), 0) << "folded, the page fits";
        // The gap at the right of each group must stay under 6% of the sheet's width, so on a
        // sheet 300 wide it is less than 18.
        for (const char* group : groups)
            EXPECT_LT(sheet.Max.x - area(Concat("Content/", group)).Max.x, 0.06f * sheet.Size().x)
                << group << " runs across the sheet";
        if (shape.y == 840) {
            EXPECT_LT(area("Content/Land").Min.y - sheet.Min.y, 0.15f * sheet.Size().y)
                << "folded, the groups reach down the tall sheet";
        }

        for (size_t g = 0; g < std::size(groups); ++g) {
            SCOPED_TRACE(groups[g]);
            tapHead(groups[g]);
            const Node& rows = *listNode->Find(Concat("Content/", groups[g], "/Rows"));
            ASSERT_TRUE(rows.IsActive()) << "the press opens the group";
            // Tested before any drag: on the tall sheet a single opened group has to fit without
            // scrolling at all.
            if (shape.y == 840) {
                for (const Node& row : rows.Children()) {
                    const Rect place = row.Get<RectTransform>()->ScreenRect();
                    EXPECT_EQ(place.Intersection(area("")), place) << row.Name << " shows whole on the tall sheet";
                }
            }
            // A drag as long as the screen is high, meant to reach the end of the list from its
            // top in one go.
            drag(shape.y);
            const Rect view = area("");
            const Rect content = area("Content");
            // The content's lower edge must have come up to the window's lower edge, give or take
            // one unit. If it stayed lower, part of the list could not be reached.
            EXPECT_GE(content.Min.y, view.Min.y - 1) << "the list's end comes into view";
            const Rect slider = sheetNode->Find("Slid")->Get<RectTransform>()->ScreenRect();
            for (const Node& row : rows.Children()) {
                const Rect place = row.Get<RectTransform>()->ScreenRect();
                EXPECT_GE(place.Min.y, content.Min.y - 0.5f) << row.Name << " lies in what scrolls";
                // The slider matters when there is something to scroll, so rows may run under its
                // place while the list fits.
                if (list.MaxOffset() > 0) {
                    EXPECT_LE(place.Max.x, slider.Min.x) << row.Name << " keeps clear of the slider";
                }
            }
            // The last group has nothing below it to compare with. For the others the next group's
            // top must lie at or under the opened rows' bottom, with half a unit left for
            // rounding.
            if (g + 1 < std::size(groups)) {
                EXPECT_LE(area(Concat("Content/", groups[g + 1])).Max.y,
                          rows.Get<RectTransform>()->ScreenRect().Min.y + 0.5f)
                    << "the next group stands under the opened rows";
            }
            // The list goes back to its top before the head is tapped, since the head may have
            // been scrolled out of the window. Folding the group then gives the next one the same
            // start.
            drag(-shape.y);
            tapHead(groups[g]);
        }
    }

    // A group opened on one shape stays open and in order on the next.
    tapHead("Air");
    // The loop ended on the squat shape, so this goes from the lowest screen to the tallest with
    // the group still open, the largest change of layout among the three.
    Screen::SetSize(Shapes[0]);
    game->Step(3);
    EXPECT_LE(area("Content/Naval").Max.y, area("Content/Air/Rows").Min.y + 0.5f);
    EXPECT_TRUE(listNode->Find("Content/Air/Rows")->IsActive());
}

TEST_F(MenusJourney, TheMenusPlaneFliesInTheOpenBetweenTheLogoAndTheMissionAtEveryShape)
{
    const auto area = [](std::string_view path) {
        return UIManager::Instance()->node.Find(Concat("MainMenu/Content/", path))->Get<RectTransform>()->ScreenRect();
    };
    const std::vector<Ref<Node>> flights = game->NodesWith("Animator");
    // More than one node can carry an Animator, so the flight is picked out by its name. The check
    // below must come before the iterator is used.
    const auto flight = std::ranges::find(flights, "Flight", [](const Ref<Node>& node) { return node->Name; });
    ASSERT_NE(flight, flights.end());
    const Ref<Node> plane = (*flight)->Find("Plane");
    for (const Int2& shape : Shapes) {
        SCOPED_TRACE(shape.y);
        Screen::SetSize(shape);
        game->StepSeconds(1);
        // The logo and the card are measured again at each shape, as both move with the layout.
        const Rect logo = area("Logo/Name");
        const Rect card = area("Mission");
        EXPECT_GT(logo.Min.y - card.Max.y, 8 * Canvas::Scale()) << "the card keeps clear of the logo";
        // Its nose, its tail and both wing tips, as it weaves.
        for (int moment = 0; moment < 5; ++moment) {
            // Five looks two seconds apart cover ten seconds of the weaving, so a moment when the
            // plane happens to be in the clear does not decide the result.
            game->StepSeconds(2);
            // The points are in the plane's own space: 5.5 to either side along x and 4 along z.
            // They are turned by its pose before they are projected, so a banked or turned plane
            // is measured as it is seen.
            for (const Vec3& tip : {Vec3(5.5f, 0, 0), Vec3(-5.5f, 0, 0), Vec3(0, 0, 4), Vec3(0, 0, -4)}) {
                const Vec3 seen = Camera::Main()->WorldToScreenPoint(plane->WorldPose().TransformPoint(tip));
                EXPECT_LT(seen.y, logo.Min.y);
                EXPECT_GT(seen.y, card.Max.y);
            }
        }
    }
}

TEST_F(MenusJourney, APlaneAnUpgradeAndAnItemBoughtFlyInTheNextRaid)
{
    Save().SetMoney(5000);
    Press("Hangar");
    Press("Open");
    // The hangar opens on the first plane, so one step on gives the plane at index 1, the one read
    // from the balance below.
    Press("Next");
    Press("BuyPlane");
    const std::string bought = DataManager::Instance()->balanceData->Planes.at(1).Name;
    ASSERT_NE(DataManager::Instance()->GetSavedPlaneData(bought), nullptr);
    Press("Upgrades");
    Press("Buy");
    EXPECT_EQ(DataManager::Instance()->GetSavedPlaneData(bought)->HavingUpgrades.size(), 1u);
    const int left = Save().Money();
    // Less than the price alone would leave, because the upgrade was paid for too. Had it been
    // free, the two would be equal and the test would fail.
    EXPECT_LT(left, 5000 - DataManager::Instance()->balanceData->Planes.at(1).Price);

    Press("Back");
    Press("Back");
    Press("Items");
    Press("Buy");
    // Buying the item in the loadout also puts it into a slot, so no separate press to equip it is
    // made.
    EXPECT_EQ(Save().EquippedItems.size(), 1u);
    Press("Play");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().raid && game->State().raid->state == "Playing"; }));
    // Copied out of the report, so the figures stay as they were at the start of the raid.
    const RaidReport raid = *game->State().raid;
    const PlaneData& plane = *DataManager::Instance()->GetPlaneData(bought);
    const std::string fitted = DataManager::Instance()->GetSavedPlaneData(bought)->HavingUpgrades.front();
    const PlaneCharacteristics& effect = DataManager::Instance()->GetUpgradeData(fitted)->UpgradeEffect;
    // The upgrade's gains are read from whichever one was fitted, so the sum holds without the
    // test knowing which comes first in the list. Fuel is checked in the same way below.
    EXPECT_EQ(raid.hullMax, plane.Characteristics.Hp + effect.Hp) << "the new plane flies, with " << fitted;
    EXPECT_EQ(raid.fuelMax, static_cast<float>(plane.Characteristics.FuelCapacity + effect.FuelCapacity));
}

TEST_F(MenusJourney, NextMissionOpensTheLoadoutOfTheNextMissionOverTheMenu)
{
    // The fuel run is open; the mission after it is not yet, and the way on shows all the same.
    for (MissionSaveData& saved : Save().MissionsSaved)
        saved.Available = true;
    Save().MissionsSaved.push_back({.MissionSystemName = "FuelRun", .Available = true});
    Save().SelectedMissionName = "FuelRun";
    // The changes were made to the record in memory. They are written out before the restart, so
    // that the menu comes up with them.
    DataManager::Instance()->SaveUserData();
    Open();
    // The first mission is started with Play and later ones with PlayQuest, so this press also
    // shows that the saved choice of mission was taken up.
    Press("PlayQuest");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().raid && game->State().raid->state == "Playing"; }));
    ASSERT_EQ(game->State().scene, "FuelRun");
    // The page is called up directly, which spares flying the mission to its end; what is tested
    // is the way on from it.
    UIManager::Instance()->ShowPage("WinWindow"); // as the level's end does
    ASSERT_TRUE(game->StepUntil([&] { return game->Shows("WinWindow"); }));
    game->StepSeconds(1);

    Press("Next");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "MainMenu" && game->Shows("PreRaidUI"); }));
    // Looks a second time after two seconds. The loadout must not be covered or replaced once the
    // menu beneath it has finished coming up.
    game->StepSeconds(2);
    EXPECT_TRUE(game->Shows("PreRaidUI")) << testing::PrintToString(game->State().pages);
    EXPECT_FALSE(game->Shows("LoadingUI"));
    // The missions count from zero: the fuel run is at index 1, so the one after it is at index 2.
    const MissionData& next = DataManager::Instance()->balanceData->Missions[2];
    EXPECT_EQ(Save().SelectedMissionName, next.MissionSystemName);
    Press("Back");
    ASSERT_TRUE(game->Shows("MainMenu")) << "back from the loadout is the menu";
    EXPECT_THAT(Widgets::Visible(), Contains(testing::Field(&WidgetReport::Text, next.MissionName)))
        << "the menu's card shows the mission that START flies";
}

TEST_F(MenusJourney, TheHangarSaysWhatALockedPlaneCostsNamesEachUpgradeAndKeepsThePhotoOffThePlan)
{
    const BalanceData& balance = *DataManager::Instance()->balanceData;
    const auto shows = [](const std::string& text) {
        return std::ranges::any_of(Widgets::Visible(), [&](const WidgetReport& w) { return w.Text == text; });
    };
    Save().SetMoney(1000);
    Press("Hangar");
    const int price = balance.Planes.at(1).Price;
    // Both amounts stand in one line. A plane of 2500 with 1000 in the purse must read "$ 2500  -
    // $ 1500 short".
    EXPECT_TRUE(shows(Concat("$ ", price, "  -  $ ", price - 1000, " short"))) << "why the lock";

    Press("Open");
    // Picks the one drawing that is switched on among the children, and gives an empty reference
    // when there is none, which the check below turns into a clear failure instead of a null
    // access.
    const Ref<Node> sketch = [] {
        for (Node& child : ShopUI::Instance()->CurrentSchema->Children())
            if (child.IsActiveSelf())
                return Ref<Node>(child);
        return Ref<Node>();
    }();
    ASSERT_TRUE(sketch);
    const auto area = [](const Ref<Node>& node) { return node->Get<RectTransform>()->ScreenRect(); };
    // The scale and the parts whose names end in Mark carry the plan's measurements, so these are
    // the ones the photo must not overlap.
    for (Node& part : sketch->Children())
        if (part.Name == "Scale" || part.Name.ends_with("Mark")) {
            EXPECT_TRUE(area(sketch->Find("Photo")).Intersection(area(part)).IsEmpty()) << part.Name;
        }

    Press("Upgrades");
    // The first plane comes with its plating fitted.
    const UpgradeData& fitted = *DataManager::Instance()->GetUpgradeData("Armor0");
    // The name is looked for in a widget called Title and not anywhere on the page. The last check
    // turns this round: the description must not stand in that place.
    EXPECT_TRUE(std::ranges::any_of(Widgets::Visible(), [&](const WidgetReport& w) {
        return w.Widget->Name == "Title" && w.Text == fitted.DescriptionName;
    })) << "the fitted upgrade is headed by its name";
    EXPECT_TRUE(shows(fitted.Description)) << "and says what it does under it";
    EXPECT_FALSE(std::ranges::any_of(Widgets::Visible(), [&](const WidgetReport& w) {
        return w.Widget->Name == "Title" && w.Text == fitted.Description;
    }));
}

TEST_F(MenusJourney, TheHangarMarksTheTabWhosePanelIsOpenFromTheFirstShow)
{
    Press("Hangar");
    Press("Open");
    // A tab counts as marked when its caption is in view under a parent named Selected. The parent
    // is tested before its name is read, as a widget at the top has none.
    const auto marked = [](const char* tab) {
        return std::ranges::any_of(Widgets::Visible(), [tab](const WidgetReport& report) {
            const Ref<Node> parent = report.Widget->Parent();
            return report.Widget->Name == "Caption" && parent && parent->Name == "Selected" && report.Text == tab;
        });
    };
    EXPECT_TRUE(marked("FIGURES"));
    // Both tabs are checked before and after the press, so a page that marks both or neither fails
    // as well.
    EXPECT_FALSE(marked("UPGRADES"));
    Press("Upgrades");
    EXPECT_FALSE(marked("FIGURES"));
    EXPECT_TRUE(marked("UPGRADES"));
}

TEST_F(MenusJourney, ALockedMissionsStartButtonCannotBePressedAndAnOpenOnesCan)
{
    const auto start = [](const char* name) {
        // Finds the button by its full path, whether or not it is shown, so a button's state can
        // be read without pressing it. The menu has one start button for the first mission and
        // another for the rest.
        return Scenes::FindByName("Core")->Find(Concat("Pages/MainMenu/Content/", name))->Get<Button>();
    };
    EXPECT_TRUE(start("Play")->Interactable);
    Press("Next");
    ASSERT_TRUE(start("PlayQuest")->node.IsActive());
    EXPECT_FALSE(start("PlayQuest")->Interactable) << "a new pilot has flown no raid yet";
    Save().MissionsSaved.push_back(
        {.MissionSystemName = DataManager::Instance()->balanceData->Missions.at(1).MissionSystemName,
         .Available = true});
    // The record was changed while the card was on show. Going one mission on and back makes the
    // menu fill the card again from the new record.
    Press("Next");
    Press("Previous");
    EXPECT_TRUE(start("PlayQuest")->Interactable);
}

TEST_F(MenusJourney, EachWayFromTheMenuSaysInWordsWhereItLeads)
{
    const std::pair<const char*, const char*> ways[] = {
        {"Hangar", "HANGAR"},   {"Items", "ITEMS"}, {"Logbook", "LOGBOOK"},  {"Database", "DATABASE"},
        {"Options", "OPTIONS"}, {"Daily", "DAILY"}, {"Advert", "FREE GOLD"}, {"Exit", "EXIT"},
    };
    const Ref<Node> menu = Scenes::FindByName("Core")->Find("Pages/MainMenu/Content");
    for (const auto& [button, caption] : ways) {
        const Ref<Node> key = menu->Find(button);
        ASSERT_TRUE(key) << button;
        // The words must lie inside the button itself and fit there. The same word elsewhere on
        // the page does not count.
        EXPECT_TRUE(std::ranges::any_of(Widgets::Visible(), [&](const WidgetReport& w) {
            return w.Text == caption && w.Widget->IsWithin(*key) && !w.Overflows;
        })) << button;
    }
}

TEST_F(MenusJourney, ALockedMissionShowsItsLockAloneAndAnOpenOneOnlyTheTasksItHas)
{
    const Ref<Node> card = Scenes::FindByName("Core")->Find("Pages/MainMenu/Content/Mission");
    // Looks for a text inside the mission card, and under a parent of a given name when one is
    // passed. The parent matters for NEW, which has to stand on its own badge.
    const auto shown = [&](std::string_view text, std::string_view parent = "") {
        return std::ranges::any_of(Widgets::Visible(), [&](const WidgetReport& w) {
            return w.Text == text && w.Widget->IsWithin(*card) &&
                   (parent.empty() || w.Widget->Parent()->Name == parent);
        });
    };
    ASSERT_TRUE(shown("NEW", "New")) << "a new pilot's card says NEW";
    Press("Next");
    // Taken as a copy, because the balance it comes from is exchanged further down and a reference
    // could then point at data that is gone.
    const MissionData fuelRun = DataManager::Instance()->balanceData->Missions.at(1);
    EXPECT_TRUE(shown(fuelRun.LockedMissionReason));
    EXPECT_FALSE(shown(fuelRun.MissionDescription)) << "nothing shows through the lock";
    EXPECT_FALSE(shown("NEW", "New")) << "a locked mission is not new to fly";

    // Open, and with two tasks of three.
    auto balance = std::make_shared<BalanceData>(*DataManager::Instance()->balanceData);
    balance->Missions.at(1).Tasks.pop_back();
    DataManager::Instance()->balanceData = balance;
    Save().MissionsSaved.push_back({.MissionSystemName = fuelRun.MissionSystemName, .Available = true});
    // One mission back and one forward again makes the card show the new balance and the new
    // record.
    Press("Previous");
    Press("Next");
    EXPECT_TRUE(shown(balance->Missions[1].Tasks[1].TaskDescription));
    EXPECT_TRUE(card->Find("Quest/Task2")->IsActive());
    EXPECT_FALSE(card->Find("Quest/Task3")->IsActive()) << "no empty star row";
}

TEST_F(MenusJourney, TooLittleMoneyOpensThePremiumShopWhichNamesWhatIsLackingAndChangesNothing)
{
    const auto shows = [](std::string_view text) {
        return std::ranges::any_of(Widgets::Visible(), [&](const WidgetReport& widget) { return widget.Text == text; });
    };
    // Ten is far below the price of the second plane, so the purchase has to be refused and the
    // amount lacking is the price less 10.
    Save().SetMoney(10);
    Press("Hangar");
    Press("Open");
    Press("Next");
    Press("BuyPlane");
    EXPECT_TRUE(game->Shows("PremiumShopUI"));
    // The refused purchase must leave both sides alone: no money taken and no second plane in the
    // record.
    EXPECT_EQ(Save().Money(), 10);
    EXPECT_EQ(Save().HavingPlanes().size(), 1u);
    const int price = DataManager::Instance()->balanceData->Planes.at(1).Price;
    EXPECT_TRUE(shows(Concat("You need $ ", price - 10, " more")));
    Press("Back");
    Press("Previous");
    Press("Upgrades");
    // The upgrade takes more money than its price.
    const auto upgrade = DataManager::Instance()->GetUpgradeData(
        DataManager::Instance()->balanceData->Planes.at(0).AvailableUpgrades.at(1));
    // The purse holds exactly the price, the border case: the purchase is still refused and the
    // shop names 1 as the amount lacking.
    Save().SetMoney(upgrade->Price);
    // Each upgrade for sale has its own button named Buy, so the right one is found by its price
    // and tapped at its centre. The loop stops there, as the page changes after the tap.
    for (const WidgetReport& widget : Widgets::Visible())
        if (widget.Widget->Name == "Buy" && widget.Text == Concat("$ ", upgrade->Price)) {
            game->Tap(widget.Area.Center());
            break;
        }
    // The same pause that Press makes, needed here because the button was tapped by its place.
    game->Step(40);
    ASSERT_TRUE(game->Shows("PremiumShopUI"));
    EXPECT_TRUE(shows("You need $ 1 more"));
    // Three steps back: from the premium shop to the hangar's plane, from there to its first page,
    // and on to the menu.
    Press("Back");
    Press("Back");
    Press("Back");
    Press("Purse");
    EXPECT_FALSE(std::ranges::any_of(Widgets::Visible(), [](const WidgetReport& w) {
        return w.Text.starts_with("You need");
    })) << "opened from the purse, nothing is lacking";
}

TEST_F(MenusJourney, ThePaymasterSaysAtOnceWhereThereIsNoStoreAndSellsInTheSandbox)
{
    const auto shows = [](std::string_view text) {
        return std::ranges::any_of(Widgets::Visible(), [&](const WidgetReport& widget) { return widget.Text == text; });
    };
    Press("Purse");
    EXPECT_TRUE(shows("NO STORE HERE"));
    EXPECT_FALSE(shows("Calling the paymaster")) << "nothing is awaited";
    // Eleven seconds give a wait for a store time to run out. The message about the connection
    // must not appear even then, as no call was made.
    game->StepSeconds(11);
    EXPECT_FALSE(shows("NO CONNECTION"));
    EXPECT_FALSE(shows("$0.99"));

    // Takes effect with the restart below, after which the same page offers its goods.
    options.Dev = true;
    Open();
    const int money = Save().Money();
    Press("Purse");
    EXPECT_FALSE(shows("NO STORE HERE"));
    ASSERT_TRUE(game->StepUntil([&] { return shows("$0.99"); }, 1000));
    EXPECT_FALSE(shows("NO CONNECTION"));
    for (const WidgetReport& widget : Widgets::Visible())
        if (widget.Widget->Name == "Buy" && widget.Text == "$0.99")
            game->Tap(widget.Area.Center());
    // The pack at this price brings 500. The amount is compared with the purse noted before, so
    // the test does not depend on what the player starts with.
    ASSERT_TRUE(game->StepUntil([&] { return Save().Money() == money + 500; }, 1000));
    EXPECT_TRUE(game->StepUntil([&] { return game->Shows("PremiumShopPopup"); }, 200));
    // Five more seconds would bring out a second payment for the same purchase. The restart after
    // it then checks that the gain was saved.
    game->StepSeconds(5);
    EXPECT_EQ(Save().Money(), money + 500) << "paid once";
    Open();
    EXPECT_EQ(Save().Money(), money + 500) << "and kept";
}

TEST_F(MenusJourney, AnAchievementOfARaidShowsItsBannerItsIconAndItsCardAndPaysOnce)
{
    const AchievementData balloons = *std::ranges::find(DataManager::Instance()->balanceData->Achievements,
                                                        "BalloonsKilled", &AchievementData::AchievementName);
    ASSERT_EQ(balloons.ValuesToGain.size(), 4u) << "every achievement has four levels";
    // The first star's count of balloons is already in the log; the raid sees it reached.
    Save().Statistic.KilledTypes.Baloons = balloons.ValuesToGain.front();
    const int money = Save().Money();

    Press("Play");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().raid && game->State().raid->state == "Playing"; }));
    ASSERT_TRUE(game->StepUntil([&] { return game->Shows("AchievementPopUp"); }, 500));
    EXPECT_THAT(Widgets::Visible(),
                Contains(testing::Field(&WidgetReport::Text,
                                        Concat("Shoot down ", balloons.ValuesToGain.front(), " balloons"))));
    EXPECT_THAT(Widgets::Visible(),
                Contains(testing::Field(&WidgetReport::Text, Concat("+", balloons.RewardSize.front(), "$"))));

    // The raid is to be lost quickly and without skill, so the pilot keeps still; what matters is
    // the page shown after the defeat.
    Pilot pilot(*game, Flying::HoldStill, 1);
    ASSERT_TRUE(pilot.Fly(300).defeated);
    ASSERT_TRUE(game->StepUntil([&] {
        const auto icons = game->NodesWith("AchievementDefeatView");
        return std::ranges::any_of(icons, [](const Ref<Node>& icon) { return icon->Name == "BalloonsKilled"; });
    }));
    const int raid = game->State().raid->money;
    const int rewards = GameManager::Instance()->MoneyAchievements;
    // At least the first reward, and not exactly that, because the same raid may reach other
    // achievements too.
    EXPECT_GE(rewards, balloons.RewardSize.front());
    game->StepSeconds(4);
    // Each amount paid in is named beside its part of the bar.
    for (const std::string& named : {Concat("RAID $", raid), Concat("TROPHIES $", rewards), std::string("TROPHIES WON"),
                                     std::string("PAID IN"), Concat("$", raid + rewards)})
        EXPECT_THAT(Widgets::Visible(), Contains(testing::Field(&WidgetReport::Text, named)));
    game->Tap("Exit");
    ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }, 1000));
    game->StepSeconds(1);
    EXPECT_EQ(Save().Money(), money + raid + rewards) << "the raid's pay and the rewards";

    Press("Logbook");
    Press("Trophies");
    Press("Achievements");
    const auto cards = game->NodesWith("CardUI");
    // A card without Data belongs to an achievement not yet reached, so the pointer is tested
    // before the name is compared.
    const auto card = std::ranges::find_if(cards, [](const Ref<Node>& node) {
        const CardUI& ui = *node->Get<CardUI>();
        return ui.Data && ui.Data->AchievementName == "BalloonsKilled";
    });
    ASSERT_NE(card, cards.end());
    int stars = 0;
    for (Node& star : (*card)->Get<CardUI>()->StarsParent->Children())
        stars += star.IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(stars, 1) << "the first of four stars";

    // The goal is still met after a restart, so a payment made each time the count is looked at
    // would show up here.
    Open();
    EXPECT_EQ(Save().Money(), money + raid + rewards) << "paid once";
}

TEST_F(MenusJourney, ATrophyCardsWordsKeepClearOfItsStarsAndItsBarAndEveryPileIsNamedReadably)
{
    // At every level below the last, the words of the longest progress line.
    for (int level = 1; level <= 3; ++level)
        Save().AchievementLevels.push_back({.AchievementName = "DistancePassed", .AchievementLevel = level});
    Press("Logbook");
    Press("Trophies");
    const AchievementsUI& page = *AchievementsUI::Instance();
    for (const Ref<AchivementGroupAdapter>& tab :
         {page.AchievementsGrouper, page.QuestsGrouper, page.UniqueItemsGrouper})
        EXPECT_GT(tab->CardText->Tint.a, 0.9f) << tab->GroupName;
    Press("Achievements");
    for (const Int2& shape : Shapes) {
        Screen::SetSize(shape);
        game->Step(2);
        for (const Ref<RectTransform>& card : page.Achievements) {
            const CardUI& ui = *card->node.Get<CardUI>();
            if (!ui.Data)
                continue;
            // In the card's own space, as the cards lie tilted.
            const auto onCard = [](const Node& part) {
                const Rect local = part.Get<RectTransform>()->LocalRect();
                const Vec2 at = Vec2(part.LocalPosition());
                return Rect{local.Min + at, local.Max + at};
            };
            const Rect words = onCard(ui.Description->node);
            for (const Ref<Node>& other : {ui.StarsParent, ui.FillLine->node.Parent()})
                EXPECT_TRUE(words.Intersection(onCard(*other)).IsEmpty()) << other->Name;
            // Whether the words overflow is known for widgets in view, so a card outside the
            // screen is measured for overlap alone.
            for (const WidgetReport& widget : Widgets::Visible()) {
                if (widget.Widget == ui.Description->node) {
                    EXPECT_FALSE(widget.Overflows) << widget.Text << " at " << shape.y;
                }
            }
        }
    }
}

TEST_F(MenusJourney, TheTrophyCardsLieInPilesOnTheirTabsAndAreDealtAsTheTabsSlideAside)
{
    // All achievements but the last reached, one mission played; the rest not yet.
    const std::vector<AchievementData>& achievements = DataManager::Instance()->balanceData->Achievements;
    // Writing i + 1 < size leaves out the last achievement and also holds for an empty list, where
    // size - 1 would wrap round to a huge number.
    for (size_t i = 0; i + 1 < achievements.size(); ++i)
        Save().AchievementLevels.push_back({.AchievementName = achievements[i].AchievementName, .AchievementLevel = 1});
    Save().MissionsSaved.push_back({.MissionSystemName = "FuelRun", .Gain1 = true, .Available = true});
    Press("Logbook");
    Press("Trophies");
    const AchievementsUI& page = *AchievementsUI::Instance();
    const auto centre = [](const Ref<Node>& node) { return node->Get<RectTransform>()->ScreenRect().Center(); };
    // Turns the typed references into plain nodes, so the two groups can go through the same loop
    // below.
    const auto cardsOf = [](const std::vector<Ref<RectTransform>>& group) {
        std::vector<Ref<Node>> nodes;
        for (const Ref<RectTransform>& card : group)
            nodes.emplace_back(card->node);
        return nodes;
    };
    ASSERT_FALSE(page.Achievements.empty());
    ASSERT_FALSE(page.Quests.empty());
    for (const auto& [tab, cards] : {std::pair(page.AchievementsGrouper, cardsOf(page.Achievements)),
                                     std::pair(page.QuestsGrouper, cardsOf(page.Quests))})
        for (const Ref<Node>& card : cards) {
            SCOPED_TRACE(tab->GroupName);
            EXPECT_TRUE(card->IsActive()) << "the pile is in view";
            // The centres may differ by less than two units, which allows for rounding but not for
            // a card beside its pile.
            EXPECT_LT(glm::length(centre(card) - centre(tab->node)), 2.f) << "on its tab";
        }
    for (const Ref<RectTransform>& card : page.Achievements) {
        const CardUI& ui = *card->node.Get<CardUI>();
        if (!ui.Data) {
            EXPECT_EQ(ui.Description->Text, "") << ui.DataBalance->AchievementName << " is not reached yet";
        }
    }
    for (const Ref<RectTransform>& card : page.Quests)
        EXPECT_EQ(card->node.Get<CardUI>()->Description->Text, "");

    // Noted while the tab is at rest, to check after the way back that it returned to the same
    // spot.
    const Vec2 quests = centre(page.QuestsGrouper->node);
    Press("Achievements");
    EXPECT_TRUE(page.cardsOpened);
    // Below zero means beyond the screen's edge: a negative x is off to the left, and a negative y
    // is off at the bottom.
    EXPECT_LT(centre(page.AchievementsGrouper->node).x, 0) << "the achievements' tab went off to the left";
    EXPECT_LT(centre(page.QuestsGrouper->node).y, 0) << "the quests' tab went down";
    for (const Ref<RectTransform>& card : page.Quests)
        EXPECT_LT(centre(card->node).y, 0) << "its pile went with it";
    // The dealt row starts on screen, and a reached card's words fit it.
    EXPECT_GE(page.Achievements.front()->ScreenRect().Min.x, 0);
    int fitted = 0;
    for (const Ref<RectTransform>& card : page.Achievements) {
        const CardUI& ui = *card->node.Get<CardUI>();
        if (!ui.Data)
            continue;
        EXPECT_THAT(ui.Description->Text, HasSubstr("%"));
        for (const WidgetReport& widget : Widgets::Visible())
            if (widget.Widget == ui.Description->node) {
                EXPECT_FALSE(widget.Overflows) << widget.Text;
                ++fitted;
            }
    }
    // Guards the loop above: if no card were in view, none would be measured and the checks in it
    // would pass without having looked at anything.
    EXPECT_GT(fitted, 2) << "the cards in view were measured";

    // The first step back gathers the cards and stays on the page; the second one, further down,
    // leaves for the logbook.
    Press("Back");
    EXPECT_FALSE(page.cardsOpened);
    EXPECT_LT(glm::length(centre(page.QuestsGrouper->node) - quests), 2.f) << "back in its place";
    for (const Ref<RectTransform>& card : page.Achievements)
        EXPECT_LT(glm::length(centre(card->node) - centre(page.AchievementsGrouper->node)), 2.f) << "piled again";
    Press("Back");
    EXPECT_TRUE(game->Shows("LogbookUI"));
}

TEST_F(MenusJourney, AThirdStarOpensTheNightQuestAndTheTorpedoPlaneItsOwn)
{
    const auto reachable = [](std::string_view name) {
        return std::ranges::any_of(Widgets::Visible(), [&](const WidgetReport& widget) {
            return widget.IsReachable && widget.Widget->Name == name;
        });
    };
    /// Pages through the menu's missions to that one, and tells whether it is open: a locked one says why.
    const auto startable = [&](const std::string& mission) {
        for (int i = 0; i < 8; ++i) {
            if (Save().SelectedMissionName == mission)
                return reachable("PlayQuest") && !std::ranges::any_of(Widgets::Visible(), [](const WidgetReport& w) {
                           return w.Widget->Name == "Reason";
                       });
            if (!reachable("Next"))
                return false;
            Press("Next");
        }
        return false;
    };
    EXPECT_FALSE(startable("NightQuest"));
    Open();

    const AchievementData boats = *std::ranges::find(DataManager::Instance()->balanceData->Achievements, "BoatsKilled",
                                                     &AchievementData::AchievementName);
    // Two stars are on record and the count is set to the goal at index 2, the third level's, so
    // the next raid has a third star to award.
    Save().AchievementLevels = {{"BoatsKilled", 2}};
    Save().Statistic.KilledTypes.Boats = boats.ValuesToGain.at(2);
    Press("Play");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().raid && game->State().raid->state == "Playing"; }));
    game->StepSeconds(1);
    // Leaving through the pause page is enough: the star was earned while the raid ran, and no
    // victory is needed.
    Press("Pause");
    Press("Exit");
    ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }, 1000));
    game->StepSeconds(1);
    EXPECT_TRUE(startable("NightQuest"));

    // The torpedo mission is the Nakajima's: its briefing and its lock name the plane that opens it, and a player owns
    // it from the first plane on.
    const std::vector<MissionData>& missions = DataManager::Instance()->balanceData->Missions;
    const MissionData& torpedo = *std::ranges::find(missions, "TorpedoQuest", &MissionData::MissionSystemName);
    const std::string& plane = AchievementManager::Instance()->TorpedoPlaneMissionName;
    EXPECT_THAT(torpedo.MissionDescription, HasSubstr(plane));
    EXPECT_THAT(torpedo.LockedMissionReason, HasSubstr(plane));
    // No plane was bought in this test, so this shows that the plane which opens the mission is
    // already among the player's own.
    ASSERT_NE(DataManager::Instance()->GetSavedPlaneData(plane), nullptr);
    Open();
    EXPECT_TRUE(startable("TorpedoQuest"));
}

TEST_F(MenusJourney, TheAdvertPaysAfterItsThreeSecondsAndIsRecorded)
{
    const int money = Save().Money();
    // Tapped directly, because Press would let at least 0.8 s go by and the limit of three seconds
    // could not be tested closely.
    game->Tap("Advert");
    game->StepSeconds(2.8f);
    EXPECT_EQ(Save().Money(), money) << "not before the advert has run";
    // The second tap comes at 2.8 s, while the advert is still running. Half a second later 3.3 s
    // have passed and the first one has paid.
    game->Tap("Advert");
    game->StepSeconds(0.5f);
    const int paid = Save().Money() - money;
    EXPECT_GT(paid, 0);
    EXPECT_TRUE(game->Shows("PremiumShopPopup"));
    EXPECT_FALSE(Save().LastAdsWatched.empty());
    EXPECT_EQ(Save().CurrentDayCounter, 1);
    // Long enough for an advert started by the second tap to have run and paid as well. The sum
    // must still be that of one.
    game->StepSeconds(5);
    EXPECT_EQ(Save().Money(), money + paid) << "a second press while it ran paid nothing more";
}

TEST_F(MenusJourney, EachShowOfTheMenuDecidesTheAdvertAndTheDayAnew)
{
    const auto advertShown = [] {
        return std::ranges::any_of(Widgets::Visible(), [](const WidgetReport& widget) {
            return widget.IsReachable && widget.Widget->Name == "Advert";
        });
    };
    // Leaves the menu and comes back, since the offer is worked out when the page is shown and not
    // while it stays open.
    const auto awayAndBack = [&] {
        Press("Logbook");
        Press("Back");
        ASSERT_TRUE(game->Shows("MainMenu"));
    };
    for (int watched = 1; watched <= 3; ++watched) {
        SCOPED_TRACE(Concat("advert ", watched));
        ASSERT_TRUE(advertShown());
        game->Tap("Advert");
        // Half a second more than the advert takes, so the count has gone up when it is read.
        game->StepSeconds(3.5f);
        ASSERT_EQ(Save().CurrentDayCounter, watched);
        game->StepSeconds(3);
        awayAndBack();
        EXPECT_FALSE(advertShown()) << "not within the hour";
        // One minute more than the hour between two adverts. It is done after the third one too,
        // so the offer missing below is due to the daily limit and not to the hour.
        game->Clock().Skip(61 * 60);
        awayAndBack();
    }
    EXPECT_FALSE(advertShown()) << "three a day";
    game->Clock().Skip(24 * 3600);
    awayAndBack();
    EXPECT_TRUE(advertShown()) << "a new day";
    // The count goes back when the menu is shown on the new day, before any advert has been
    // watched.
    EXPECT_EQ(Save().CurrentDayCounter, 0);
}

TEST_F(MenusJourney, TheLeaderboardListsTheBestScoresPostedFromThisDevice)
{
    // Goes from the menu to the board and collects the scores as they are listed. It leaves the
    // board open, so a caller that wants the menu again has to go back twice.
    const auto board = [&] {
        Press("Logbook");
        Press("Leaderboard");
        EXPECT_TRUE(game->Shows("LeaderboardUI"));
        std::vector<std::string> scores;
        for (const WidgetReport& widget : Widgets::Visible())
            if (widget.Widget->Name == "Score")
                scores.push_back(widget.Text);
        return scores;
    };
    EXPECT_THAT(board(), IsEmpty());
    EXPECT_THAT(Widgets::Visible(), Contains(testing::Field(&WidgetReport::Text, "Fly a raid to post a score.")));
    Press("Back");
    Press("Back");

    // Each raid posts the best score as it stands at its end, when the raid is banked.
    for (const int best : {4200, 5100}) {
        Save().Statistic.BestScore = best;
        Press("Play");
        ASSERT_TRUE(game->StepUntil([&] { return game->State().raid && game->State().raid->state == "Playing"; }));
        PlayerController& plane = *GameManager::Instance()->Player;
        plane.model.HpCurrent = 0; // shot down
        ASSERT_TRUE(plane.CheckForDeath());
        ASSERT_TRUE(game->StepUntil(
            [&] {
                // Waits for the button to be in reach and not just for the page, since the press
                // that follows needs it.
                return std::ranges::any_of(Widgets::Visible(), [](const WidgetReport& widget) {
                    return widget.IsReachable && widget.Widget->Name == "Exit";
                });
            },
            3000));
        Press("Exit");
        ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "MainMenu" && game->Shows("MainMenu"); }));
        game->StepSeconds(1);
    }
    EXPECT_THAT(board(), ElementsAre("5100", "4200"));
    Press("Back");
    EXPECT_TRUE(game->Shows("LogbookUI")) << "back from the board is the logbook";

    // Kept on the device from one run to the next.
    Open();
    EXPECT_THAT(board(), ElementsAre("5100", "4200"));
}

TEST_F(MenusJourney, TheSketchTheDialsAndTheListsFollowAMouse)
{
    options.Mouse = true;
    Open();
    // Drags a node from its centre in five equal moves over five frames, so the pages see a moving
    // pointer and not one jump. The pause at the end lets a slide or a page turn finish.
    const auto drag = [&](const std::string& path, Vec2 by) {
        const Rect area = UIManager::Instance()->node.Find(path)->Get<RectTransform>()->ScreenRect();
        game->Down(0, area.Center());
        for (int i = 1; i <= 5; ++i) {
            game->Step();
            game->Move(0, area.Center() + by * (static_cast<float>(i) / 5));
        }
        game->Step(2);
        game->Up(0);
        game->Step(40);
    };
    Press("Hangar");
    Press("Open");
    // Noted first, so the check asks for exactly one plane further on, whichever one the hangar
    // opened with.
    const int shown = ShopUI::Instance()->CurrentPlaneIndex();
    drag("ShopUI/Content/Stage/Grip", {-Screen::Width() * 0.4f, 0});
    EXPECT_EQ(ShopUI::Instance()->CurrentPlaneIndex(), shown + 1) << "dragged leftward, the next plane";

    Press("Upgrades");
    const ScrollView& rows =
        *UIManager::Instance()->node.Find("ShopUI/Content/Lower/UpgradeList/Rows")->Get<ScrollView>();
    // An upward drag of a fifth of the screen's height pulls the rows up, and the offset grows
    // from the top of the list.
    drag("ShopUI/Content/Lower/UpgradeList/Rows", {0, Screen::Height() * 0.2f});
    EXPECT_GT(rows.Offset(), 0) << "the list scrolls under the dragged pointer";
    Press("Back");
    Press("Back");

    Press("Options");
    const float volume = Save().MusicVolume;
    drag("SettingsUI/Content/Body/Sheet/Content/Volumes/Music", {-Screen::Width() * 0.15f, 0});
    EXPECT_LT(Save().MusicVolume, volume);
}

TEST_F(MenusJourney, TheDailyRewardPaysEightDaysRunningAndStartsItsCycleAgain)
{
    const BalanceData& balance = *DataManager::Instance()->balanceData;
    // A running total that the loop adds each money reward to. A day that paid twice or not at all
    // would put it out from then on.
    int money = Save().Money();
    for (int day = 0; day < 8; ++day) {
        SCOPED_TRACE(day);
        Press("Daily");
        ASSERT_TRUE(game->Shows("DailyRewardUI"));
        // The cycle has seven rewards, so days 0 to 6 take them in turn and day 7 gives 7 % 7 = 0,
        // the first reward again.
        const DailyRewardData& reward = balance.DailyRewards.at(static_cast<size_t>(day % 7));
        // Counted before the claim, because an item reward is checked as a gain on what the player
        // had.
        const int items = DataManager::Instance()->GetItemsCount("NuclearBomb");
        Press("ClaimButton");
        if (reward.RewardType == "money") {
            money += reward.RewardCount;
            EXPECT_EQ(Save().Money(), money);
        } else {
            EXPECT_EQ(DataManager::Instance()->GetItemsCount("NuclearBomb"), items + reward.RewardCount);
        }
        EXPECT_EQ(Save().LastRewardGainingDay, day % 7);
        Press("Back");
        // A full day goes by between claims, after the page is closed, so the next visit finds a
        // new reward to claim.
        game->Clock().Skip(24 * 3600);
        game->Step(2);
    }
}

TEST_F(MenusJourney, EverySpendAndEveryGainIsSeenAndHeardAtThePurse)
{
    // Within a second of the change, a sound of that name plays and the figure of the change shows.
    const auto answered = [&](std::string_view sound, const std::string& figure) {
        bool heard = false, seen = false;
        for (int frame = 0; frame < 50 && !(heard && seen); ++frame) {
            game->Step();
            for (const Voice& voice : Mixer::Current().Mix())
                heard |= voice.Clip && voice.Clip->Name().starts_with(sound);
            seen |= std::ranges::any_of(Widgets::Visible(), [&](const WidgetReport& w) { return w.Text == figure; });
        }
        EXPECT_TRUE(heard) << sound;
        EXPECT_TRUE(seen) << figure;
    };
    Press("Items");
    // Equipping an item not owned buys it.
    const int money = Save().Money();
    // A bare tap, because Press would run forty frames or more and both the sound and the figure
    // could be over before anyone looked.
    game->Tap("Equip");
    // The figure expected below is worked out from this change, so the purse must have changed
    // before it is compared.
    ASSERT_LT(Save().Money(), money);
    answered("sounds/spend", Concat("-", money - Save().Money()));
    Press("Back");

    Press("Daily");
    const int before = Save().Money();
    game->Tap("ClaimButton");
    ASSERT_GT(Save().Money(), before) << "the first day pays money";
    answered("sounds/coin", Concat("+", Save().Money() - before));
}

TEST_F(MenusJourney, EachSwitchOfTheOptionsPointsAtTheWordItIsSetTo)
{
    Press("Options");
    // Reads a switch by its picture: a mark left of the knob's centre points at the word on the
    // left, otherwise at the one on the right. The word is then compared with the saved setting.
    const auto leans = [](const char* name) {
        Node& cell = *UIManager::Instance()->node.Find(
            Concat("SettingsUI/Content/Body/Sheet/Content/Switches/", name, "Switch"));
        const float knob = cell.Find(Concat(name, "/Face/Picture"))->Get<RectTransform>()->ScreenRect().Center().x;
        const float mark = cell.Find(Concat(name, "/Face/Picture/Mark"))->Get<RectTransform>()->ScreenRect().Center().x;
        const std::string& left = cell.Find("Low")->Get<Label>()->Text;
        const std::string& right = cell.Find("High")->Get<Label>()->Text;
        return mark < knob ? left : right;
    };
    EXPECT_EQ(leans("Water"), Save().BeautifulWater ? "FINE" : "PLAIN");
    EXPECT_EQ(leans("Quality"), Save().UIQuality ? "HIGH" : "LOW");
    EXPECT_EQ(leans("Stick"), Save().ControlPosition == 1 ? "FLOAT" : "FIXED");
    // All three are turned over and read again, so each switch is seen in both of its positions,
    // whatever the settings were at the start.
    Press("Water");
    Press("Quality");
    Press("Stick");
    EXPECT_EQ(leans("Water"), Save().BeautifulWater ? "FINE" : "PLAIN");
    EXPECT_EQ(leans("Quality"), Save().UIQuality ? "HIGH" : "LOW");
    EXPECT_EQ(leans("Stick"), Save().ControlPosition == 1 ? "FLOAT" : "FIXED");
}

TEST_F(MenusJourney, OnATallScreenTheLoadoutAndTheOptionsStandLargerDownToTheirMainAction)
{
    // One row for each page tested: the button that leads there, the page, a widget that must grow
    // and the button at its foot.
    struct Page {
        const char* Button;
        const char* Name;
        /// What grows.
        const char* Grown;
        const char* Action;
    };
    const Page pages[] = {{"Items", "PreRaidUI", "Slot1", "Play"}, {"Options", "SettingsUI", "Water", "Tutorial"}};
    const auto shown = [](std::string_view name) {
        std::vector<Rect> areas;
        for (const WidgetReport& report : Widgets::Visible())
            if (report.Widget->Name == name)
                areas.push_back(report.Area);
        return areas;
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.Name);
        Screen::SetSize({360, 640});
        game->Step(3);
        Press(page.Button);
        ASSERT_TRUE(game->Shows(page.Name));
        ASSERT_FALSE(shown(page.Grown).empty());
        // Measured in canvas units on the usual shape, so the comparison with the tall one shows
        // growth of the page itself and not of the canvas.
        const float usual = shown(page.Grown).front().Size().x / Canvas::Scale();
        Screen::SetSize({360, 840});
        game->Step(3);
        EXPECT_GT(shown(page.Grown).front().Size().x / Canvas::Scale(), usual * 1.2f);
        ASSERT_EQ(shown(page.Action).size(), 1u);
        const Rect action = shown(page.Action).front();
        // What stands lowest over the main action, the backdrop and the window of a list aside.
        float lowest = Infinity;
        for (const WidgetReport& report : Widgets::Visible())
            if (report.Area.Min.y > action.Max.y && !report.Widget->Get<ScrollView>())
                lowest = std::min(lowest, report.Area.Min.y);
        EXPECT_LT((lowest - action.Max.y) / Canvas::Scale(), 160.f)
            << "the room above the main action is not left empty";
        ExpectSoundLayout();
        // Back to the usual shape before leaving, so the menu is pressed at the same size on each
        // turn.
        Screen::SetSize({360, 640});
        game->Step(3);
        Press("Back");
    }
}

TEST_F(MenusJourney, OptionsTakeEffectAndOutliveARestart)
{
    Press("Options");
    Press("Water");
    Press("Quality");
    EXPECT_EQ(Quality::Level(), QualityLevel::Low) << "at once, behind the page";
    // A dial turns under a sideways drag from its face.
    const Rect dial = UIManager::Instance()
                          ->node.Find("SettingsUI/Content/Body/Sheet/Content/Volumes/Sound")
                          ->Get<RectTransform>()
                          ->ScreenRect();
    game->Down(0, dial.Center());
    // Frames pass between the press, the move and the lift, so the dial sees three separate
    // events, as it would from a hand.
    game->Step(2);
    game->Move(0, dial.Center() - Vec2(Screen::Width() * 0.15f, 0));
    game->Step(2);
    game->Up(0);
    game->Step(2);
    // The drag covers 15% of the screen's width to the left and must leave the dial near half. A
    // margin of 0.02 allows for rounding on the way.
    EXPECT_NEAR(Save().SoundVolume, 0.5f, 0.02f);
    Press("Back");
    EXPECT_EQ(Quality::Level(), QualityLevel::Low);

    // The restart separates what was saved from what was merely set in memory. The quality is read
    // from the graphics side as well, so the saved choice must also be applied.
    Open();
    EXPECT_TRUE(Save().BeautifulWater);
    EXPECT_FALSE(Save().UIQuality);
    EXPECT_EQ(Quality::Level(), QualityLevel::Low);
    EXPECT_NEAR(Save().SoundVolume, 0.5f, 0.02f);
}

TEST_F(LessonsJourney, ARamThatKillsTheLessonsPlaneAtOnceBringsItBackInsteadOfEndingTheRaid)
{
    // Starts straight in the lessons' scene, with no menu before it, and waits until the lessons
    // run before it touches the plane.
    Restart("TutorialScene");
    ASSERT_TRUE(game->StepUntil([] { return TutorialManager::Runs(); }));
    game->StepSeconds(2);
    PlayerController& plane = *Scenes::Find<PlayerController>();
    plane.model.HpCurrent = 0;
    ASSERT_TRUE(plane.CheckForDeath());
    // Five seconds cover the loss and the return. The checks then ask for the outcome from several
    // sides: no defeat page, a raid still playing, a living plane and lessons that go on.
    game->StepSeconds(5);
    EXPECT_FALSE(game->Shows("DefeatWindow"));
    ASSERT_TRUE(game->State().raid);
    EXPECT_EQ(game->State().raid->state, "Playing");
    EXPECT_TRUE(plane.IsAlive());
    EXPECT_TRUE(TutorialManager::Runs());
}

TEST_F(LessonsJourney, APageThatStopsTheLessonHasTheScreenToItselfUntilItCloses)
{
    Restart("TutorialScene");
    ASSERT_TRUE(game->StepUntil([] { return TutorialManager::Runs(); }));
    game->StepSeconds(2);
    // Either of two widgets is enough: the skip button or the first lesson's card. When a page
    // stops the lesson, both have to be out of sight.
    const auto lessonInView = [] {
        return std::ranges::any_of(Widgets::Visible(), [](const WidgetReport& report) {
            return report.Widget->Name == "Skip" || report.Widget->Name == "Steer";
        });
    };
    ASSERT_TRUE(lessonInView());
    Press("Pause");
    ASSERT_TRUE(game->Shows("PauseWindow"));
    EXPECT_FALSE(lessonInView());
    Press("Resume");
    // The lessons are given four seconds to come back after the page closes before they are looked
    // for again.
    game->StepSeconds(4);
    EXPECT_TRUE(lessonInView());
}

/// The first node of that name under the root, shown or not.
Ref<Node> Named(Node& root, std::string_view name)
{
    // The root itself is compared first and then each branch to its end before the next one, so of
    // two nodes with the same name the earlier branch wins. When there is none the result is
    // empty, which callers have to test.
    if (root.Name == name)
        return root;
    for (Node& child : root.Children())
        if (const Ref<Node> found = Named(child, name))
            return found;
    return nullptr;
}

TEST_F(LessonsJourney, TheLessonsInTheAirLeaveTheFieldAheadTheGaugesTheHintsAndTheControlsInView)
{
    // Steering by the field, by a floating stick or by a fixed one; a tilting player steers by the field in the
    // lessons.
    struct Controls {
        int Type;
        int Position;
    };
    // All four pairs of the two settings. Each one is saved before the restart, so the lessons
    // come up with it from the start.
    for (const Controls controls : {Controls{0, 1}, Controls{0, 0}, Controls{1, 1}, Controls{1, 0}}) {
        SCOPED_TRACE(Concat("control type ", controls.Type, ", position ", controls.Position));
        Save().ControlType = controls.Type;
        Save().ControlPosition = controls.Position;
        DataManager::Instance()->SaveUserData();
        Restart("TutorialScene");
        ASSERT_TRUE(game->StepUntil([] { return TutorialManager::Runs(); }));
        game->StepSeconds(1);
        const TutorialManager& tutorial = *TutorialManager::Instance();
        const GameUI& hud = *GameUI::Instance();
        Node& pages = *Scenes::FindByName("Core")->Find("Pages");
        const auto area = [](const Ref<Node>& node) { return node->Get<RectTransform>()->ScreenRect(); };
        // What a lesson's card must not cover. The list is made once for each pair of settings and
        // measured again at each shape, as the nodes stay the same while their places change.
        std::vector<Ref<Node>> kept = {hud.HealthObject, hud.FuelObject, hud.OverheatObject};
        for (const char* name : {"Pause", "Secondary", "Additional", "Items"})
            kept.push_back(Named(*pages.Find("IngameUI"), name));
        kept.push_back(Named(*pages.Find("SlowMotionUI"), "Hint"));
        kept.push_back(Named(tutorial.node, "Skip"));
        // The arrows that point at what a lesson asks for, and their captions.
        for (const Ref<Node>& helper : {tutorial.LeftRightHelper, tutorial.UpDownHelper, tutorial.RightLeftBarrelHelper,
                                        tutorial.BotTopLoopHelper, tutorial.FireButtonHelper, tutorial.OverheatHelper,
                                        tutorial.MissileBombHelper, tutorial.ActiveItemHelper})
            for (Node& part : helper->Children())
                kept.emplace_back(part);
        const Ref<Image> ring = hud.StickBaseTransform->node.Get<Image>();
        // Position 0 is the fixed stick, whose ring is shown from the start. It joins the list of
        // kept parts in that case alone, as a floating one has no place of its own yet.
        EXPECT_EQ(ring->IsEnabled(), controls.Position == 0) << "a fixed stick waits in view for the thumb";
        if (controls.Position == 0)
            kept.push_back(hud.StickBaseTransform->node);
        for (const Int2& shape : Shapes) {
            Screen::SetSize(shape);
            game->Step();
            // The upper third of the screen, as y grows upward: on a screen 840 high it runs from
            // 560 to 840.
            const Rect ahead{{0, Screen::Height() * 2 / 3}, {Screen::Width(), Screen::Height()}};
            for (const TutorialDict& lesson : tutorial.Tutorials) {
                const std::string_view name = lesson.ObjectToShow->Name;
                // Only the lessons flown in the air are held to these limits. Others in the same
                // list, such as those on the menu's pages, are passed over.
                constexpr std::string_view air[] = {"Steer",   "Climb",  "Swerve", "Dive",   "Fire", "Overheat",
                                                    "Rockets", "Target", "Fuel",   "Repair", "Item"};
                if (std::ranges::find(air, name) == std::end(air))
                    continue;
                SCOPED_TRACE(Concat(lesson.ObjectToShow->Name, " at ", shape.y));
                EXPECT_TRUE(area(lesson.ObjectToShow).Intersection(ahead).IsEmpty())
                    << "the top third, whence enemies come";
                for (const Ref<Node>& other : kept) {
                    // A name that was not found left an empty reference in the list, and it has to
                    // stop the test here before its area is asked for.
                    ASSERT_TRUE(other);
                    EXPECT_TRUE(area(lesson.ObjectToShow).Intersection(area(other)).IsEmpty()) << other->Name;
                }
            }
            const Rect heat = area(hud.OverheatObject);
            const Rect hint = area(tutorial.OverheatHelper);
            EXPECT_LT(hint.Max.y, heat.Min.y + 1) << "the heat hint stands under the gauge";
            // The hint must reach past the gauge's middle on both sides, so that it stands beneath
            // it and not just lower down somewhere else.
            EXPECT_TRUE(hint.Min.x < heat.Center().x && heat.Center().x < hint.Max.x);
        }

        // An achievement's banner leaves the skip and pause buttons in view.
        AchievementUI::Instance()->ShowPopUp("Bring down 1 airship", "100", "KilledAirships");
        game->StepSeconds(1);
        const Ref<Node> banner = Named(*pages.Find("AchievementPopUp"), "Banner");
        ASSERT_TRUE(banner->IsActive());
        for (const Ref<Node>& control : {Named(tutorial.node, "Skip"), Named(*pages.Find("IngameUI"), "Pause")})
            EXPECT_TRUE(area(banner).Intersection(area(control)).IsEmpty()) << control->Name;

        // A life lost: the countdown that brings the plane back is read whole.
        PlayerController& plane = *GameManager::Instance()->Player;
        plane.model.HpCurrent = 0;
        ASSERT_TRUE(plane.CheckForDeath());
        ASSERT_TRUE(game->StepUntil([&] { return game->Shows("GameCounter"); }, 500));
        // Collects the areas of the visible widgets that lie at or below a node, by climbing from
        // each one through its parents. The climb stops at the match, so each widget counts once.
        const auto seenUnder = [](const Node& root) {
            std::vector<Rect> seen;
            for (const WidgetReport& report : Widgets::Visible())
                for (Ref<Node> at = report.Widget; at; at = at->Parent())
                    if (at.Get() == &root) {
                        seen.push_back(report.Area);
                        break;
                    }
            return seen;
        };
        for (const Int2& shape : Shapes) {
            SCOPED_TRACE(shape.y);
            Screen::SetSize(shape);
            game->Step();
            const std::vector<Rect> count = seenUnder(*pages.Find("GameCounter"));
            ASSERT_FALSE(count.empty());
            // Here all lessons are looked at, but those not shown give no areas, so in effect the
            // card now on the screen is compared with the countdown's figures.
            for (const TutorialDict& lesson : tutorial.Tutorials)
                for (const Rect& card : seenUnder(*lesson.ObjectToShow))
                    for (const Rect& figure : count)
                        EXPECT_TRUE(card.Intersection(figure).IsEmpty()) << lesson.ObjectToShow->Name;
        }
        // The plane must be back before the next pair of settings restarts the scene, which also
        // shows that the countdown came to its end after the changes of shape.
        ASSERT_TRUE(game->StepUntil([&] { return !game->Shows("GameCounter") && plane.IsAlive(); }, 1000));
    }
}

TEST_F(LessonsJourney, TheLessonsCanBeSkippedFromTheRaidAndReplayedFromTheOptions)
{
    Restart("TutorialScene");
    // Asks for the manager to exist and checks after three seconds that it runs, so a start that
    // takes a moment is allowed for.
    ASSERT_TRUE(game->StepUntil([] { return TutorialManager::Instance() != nullptr; }));
    game->StepSeconds(3);
    EXPECT_TRUE(TutorialManager::Runs());
    Press("Skip");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "MainMenu" && game->Shows("MainMenu"); }));
    EXPECT_FALSE(TutorialManager::Instance());
    // Skipping counts as having passed the lessons, so the next start goes to the menu and does
    // not ask for them again.
    EXPECT_EQ(Services::KeyValues().GetInt("TutorialPassed"), 1);

    Press("Options");
    Press("Tutorial");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "TutorialScene"; }, 6000));
    // The replay takes the mark back while the lessons are on. It is set anew when they are
    // finished or skipped.
    EXPECT_EQ(Services::KeyValues().GetInt("TutorialPassed"), 0);
    ASSERT_TRUE(game->StepUntil([] { return TutorialManager::Runs(); }));

    // Skipped again, the menus and a raid still work.
    game->StepSeconds(2);
    Press("Skip");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "MainMenu" && game->Shows("MainMenu"); }));
    // Another second on the menu, in which a mark that had not been set would send the player back
    // to the lessons.
    game->StepSeconds(1);
    EXPECT_EQ(game->State().scene, "MainMenu") << "the lessons are not asked for any more";
    Press("Play");
    EXPECT_TRUE(game->StepUntil([&] { return game->State().raid && game->State().raid->state == "Playing"; }));
    // The lessons were left early this time, so this checks that the parts they had hidden come
    // back after a skip as well as after a finished course.
    ExpectWholeHud();
}

} // namespace
} // namespace larkwing
