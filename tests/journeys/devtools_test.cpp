/*
 * Drives the developer tools as a player would, with touches and keys, and judges them by what can
 * be read back: visible widgets, the save, the key-value store, scene nodes and the log. The
 * fixtures build on each other: one opens the main menu and the cheat page, the next goes on from
 * there to the test menu, and the last also serves a picture from a loopback server. Options and
 * settings have to be in place before the menu is opened, because opening it restarts the game.
 * After input the tests step the game by frames or seconds, or until a condition holds, before
 * they look at the result.
 */
#include "support/fixtures.h"
#include "support/layout_checks.h"
#include "support/loopback_server.h"

#include "app/game.h"
#include "data/data_manager.h"
#include "data/documents/document_text.h"
#include "devtools/input_probe.h"
#include "devtools/instancing_test.h"
#include "devtools/www_test.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/picture.h"
#include "engine/input/input.h"
#include "engine/services/files.h"
#include "engine/services/services.h"
#include "engine/ui/widgets.h"

namespace larkwing {
namespace {

/// The text of the visible widget of that name, or nothing.
std::optional<std::string> TextOf(std::string_view name)
{
    // The first visible widget with the name wins. A hidden widget gives nothing, just like one
    // that does not exist, so a comparison with an expected text fails in both cases.
    for (const WidgetReport& widget : Widgets::Visible())
        if (widget.Widget->Name == name)
            return widget.Text;
    return std::nullopt;
}

int Money()
{
    // Reads the save held in memory, not the key-value store, so the figure can outlive a wipe of
    // the store.
    return DataManager::Instance()->saveData.Money();
}

KeyValueStore& Store()
{
    return Services::KeyValues();
}

class DevToolsTest : public JourneyTest {
protected:
    // Set in the constructor so that it holds before the first restart; a test that wants the mode
    // off changes it before calling OpenMenu.
    DevToolsTest() { options.Dev = true; }

    // Starts the game afresh, so it also serves to get out of a raid. A failed ASSERT in here ends
    // only this helper, not the test that called it.
    void OpenMenu()
    {
        Restart("MainMenu");
        ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
        game->Step(10);
    }

    /// Three fingers down for the time it takes.
    void HoldThreeFingers(float seconds)
    {
        // The fingers land side by side at x 150, 250 and 350, all at y 300, and stay down
        // together while the time runs.
        for (int finger = 0; finger < 3; ++finger)
            game->Down(finger, {150.f + 100.f * static_cast<float>(finger), 300});
        game->StepSeconds(seconds);
        for (int finger = 0; finger < 3; ++finger)
            game->Up(finger);
        game->Step(2);
    }

    void HoldF1(float seconds)
    {
        InputFeed::SetKey(Key::F1, true);
        game->StepSeconds(seconds);
        InputFeed::SetKey(Key::F1, false);
        game->Step(2);
    }

    // Expects the main menu to be up and leaves the game in a raid, so a test that needs the menu
    // again must reopen it. The wait uses EXPECT because ASSERT cannot be used in a function that
    // returns a value; if the raid never starts, the empty report stands in and no empty optional
    // is read.
    int PlayAndReadHullMax()
    {
        game->Tap("Play");
        EXPECT_TRUE(game->StepUntil([&] { return game->State().raid && game->State().raid->state == "Playing"; }));
        return game->State().raid.value_or(RaidReport{}).hullMax;
    }

    void Hold(Key key, float seconds)
    {
        InputFeed::SetKey(key, true);
        game->StepSeconds(seconds);
        InputFeed::SetKey(key, false);
        game->Step(2);
    }
};

TEST_F(DevToolsTest, WithoutDeveloperModeNoKeyGestureOrSceneReachesTheTools)
{
    options.Dev = false;
    OpenMenu();
    // Both holds last longer than the two seconds that open the page in developer mode, so length
    // is not what keeps it shut.
    HoldThreeFingers(2.5f);
    HoldF1(2.5f);
    EXPECT_FALSE(game->Shows("CheatMenu"));
    EXPECT_THAT(game->State().pages, Not(Contains("CheatMenu")));
    // The scene must be missing from the list, and starting directly in a test scene by name must
    // be refused as well.
    EXPECT_EQ(std::ranges::count(SceneList(), std::string("TestMenu"), &SceneDefinition::Name), 0);
    EXPECT_THROW(Restart("WeaponSystemTestScene"), StartupError);
}

TEST_F(DevToolsTest, TheHoldTogglesThePageAndEachCheatTakesEffect)
{
    OpenMenu();
    // The hull without the cheat, kept for comparison at the end. Reading it starts a raid, hence
    // the second OpenMenu.
    const int hull = PlayAndReadHullMax();
    ASSERT_GT(hull, 0);
    OpenMenu();
    // 1.9 and 2.1 seconds bracket the two-second threshold from either side.
    HoldThreeFingers(1.9f);
    EXPECT_FALSE(game->Shows("CheatMenu")) << "a hold under two seconds";
    HoldThreeFingers(2.1f);
    ASSERT_TRUE(game->Shows("CheatMenu"));
    EXPECT_EQ(TextOf("SwitchHp"), "100% hp");
    EXPECT_EQ(TextOf("InfinityAmmo"), "Infinity ammo: OFF");

    const int money = Money();
    game->Tap("AddMoney");
    EXPECT_EQ(Money(), money + 5000);
    // Counts records by mission name instead of just looking for one, so that an added record
    // shows even where the mission already had one.
    const auto records = [](const std::string& mission) {
        return std::ranges::count(DataManager::Instance()->saveData.MissionsSaved, mission,
                                  &MissionSaveData::MissionSystemName);
    };
    // One that is there but locked must open as well.
    if (MissionSaveData* torpedo = DataManager::Instance()->GetSaveMissionDataBySystemName("TorpedoQuest"))
        torpedo->Available = false;
    // Taken after the lock above and before the taps. Each tap is expected to add one record: if
    // TorpedoQuest had one, it has two afterwards, and the lookup by name below must still return
    // an available one.
    const auto before = std::pair(records("NightQuest"), records("TorpedoQuest"));
    game->Tap("OpenNight");
    game->Tap("OpenTorpedo");
    EXPECT_EQ(std::pair(records("NightQuest"), records("TorpedoQuest")),
              std::pair(before.first + 1, before.second + 1));
    for (const char* mission : {"NightQuest", "TorpedoQuest"}) {
        const MissionSaveData* record = DataManager::Instance()->GetSaveMissionDataBySystemName(mission);
        ASSERT_NE(record, nullptr) << mission;
        EXPECT_TRUE(record->Available) << mission;
    }
    game->Tap("InfinityAmmo");
    EXPECT_EQ(Store().GetInt("InfinityAmmo"), 1);
    EXPECT_EQ(TextOf("InfinityAmmo"), "Infinity ammo: OFF") << "the label waits for the next show";
    // Unlike the ammo label, this one changes at once.
    game->Tap("SwitchHp");
    EXPECT_EQ(Store().GetInt("CheatHP"), 1);
    EXPECT_EQ(TextOf("SwitchHp"), "10000% hp");

    // Held on, the page goes again.
    HoldThreeFingers(2.1f);
    EXPECT_FALSE(game->Shows("CheatMenu"));
    // The page is closed and the main menu is still up, so no restart is needed. Going from 100%
    // to 10000% is a factor of 100: a hull of 50 would read 5000.
    EXPECT_EQ(PlayAndReadHullMax(), hull * 100);
}

TEST_F(DevToolsTest, TheFullWipeStartsANewGameThatPlays)
{
    OpenMenu();
    const int fresh = Money();
    HoldF1(2.1f);
    ASSERT_TRUE(game->Shows("CheatMenu"));
    game->Tap("AddMoney");
    game->Tap("SwitchHp");
    // Something besides the cheats' own values, to show that the wipe reaches other keys too.
    Store().SetString("FarmBuildings", "[]");
    // Without this proof that the money had changed, finding the starting sum after the wipe would
    // show nothing.
    ASSERT_EQ(Money(), fresh + 5000);

    game->Tap("ClearSaves");
    // A new game begins with the lessons, which a returning pilot skips.
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "TutorialScene"; }, 1000));
    game->Step(100);
    game->Tap("Skip");
    ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }, 1000));
    game->StepSeconds(1);
    // The text must match the log line letter for letter, spelling included, and appear exactly
    // once.
    EXPECT_EQ(Logged("Clearead all objects in scene"), 1);
    EXPECT_EQ(Money(), fresh);
    EXPECT_FALSE(Store().Has("CheatHP"));
    EXPECT_FALSE(Store().Has("FarmBuildings"));
    EXPECT_FALSE(game->Shows("CheatMenu"));
    game->Step(10);
    EXPECT_GT(PlayAndReadHullMax(), 0);
}

/// Opens the test menu from the cheat page, and each scene from there.
class TestScenesTest : public DevToolsTest {
protected:
    void OpenTestMenu()
    {
        OpenMenu();
        HoldF1(2.1f);
        game->Tap("TestMenu");
        ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "TestMenu"; }));
        game->Step(5);
    }

    // A missing widget reads as an empty text, so a check on it fails instead of reading an empty
    // optional.
    std::string Status() { return TextOf("Status").value_or(""); }
};

TEST_F(TestScenesTest, EverySceneLoadsAnswersItsKeysAndIsLeft)
{
    OpenTestMenu();
    game->Step(15);
    ExpectSoundLayout();
    EXPECT_EQ(TextOf("MONEY"), ToText(Money()));
    EXPECT_EQ(TextOf("BEST_SCORE"), "0");

    // Button is tapped in the test menu, Scene is the name the game must then report, and Check
    // runs while that scene is up. Two cases share the scene InputTesting, so the button is what
    // tells them apart.
    struct Case {
        const char* Button;
        const char* Scene;
        std::function<void()> Check;
    };
    const std::vector<Case> cases = {
        {"Weapons", "WeaponSystemTestScene",
         [&] {
             game->Tap("AddRockets");
             game->Tap("AddManyRockets");
             game->Tap("AddBombs");
             game->Step();
             EXPECT_EQ(TextOf("Rockets"), "25");
             EXPECT_EQ(TextOf("Bombs"), "10");
             // Compared with a count from before the key, so rockets already in the scene cannot
             // pass for the one fired.
             const size_t before = game->NodesWith("Rocket").size();
             game->Type(Key::Space);
             game->Step();
             EXPECT_GT(game->NodesWith("Rocket").size(), before) << "a rocket from the left turret";
             game->Type(Key::LeftAlt);
             game->Step();
             EXPECT_FALSE(game->NodesWith("Bomb").empty());
         }},
        {"Sound", "SFXTestScene",
         [&] {
             game->Type(Key::Space);
             EXPECT_THAT(Status(), HasSubstr("Following sound on"));
             game->Type(Key::M);
             game->Type(Key::K);
             game->Type(Key::Space);
             EXPECT_THAT(Status(), HasSubstr("Following sound off"));
             game->Tap("Theme");
             EXPECT_THAT(Status(), HasSubstr("theme Raid"));
         }},
        {"Input", "InputTesting",
         [&] {
             EXPECT_EQ(Status(), "Source: Keyboard");
             // The key stays down while the axis is read; Type would have let it go again.
             InputFeed::SetKey(Key::LeftArrow, true);
             game->Step(3);
             EXPECT_THAT(TextOf("Axes").value_or(""), HasSubstr("X -1.00"));
             InputFeed::SetKey(Key::LeftArrow, false);
             game->Type(Key::LeftControl);
             EXPECT_THAT(TextOf("Events").value_or(""), HasSubstr("Button1"));
             game->Type(Key::Digit3);
             // The digit switches the source inside the scene, whereas the next case enters the
             // same scene with Tilt already chosen.
             EXPECT_EQ(Status(), "Source: Tilt");
         }},
        {"InputTilt", "InputTesting", [&] { EXPECT_EQ(Status(), "Source: Tilt"); }},
        {"Pool", "PoolTestScene",
         [&] {
             game->Step(60);
             EXPECT_THAT(Status(), HasSubstr("Out: 2000, spawned so far: 2000")) << "the pool holds no more";
             // The pool must empty before it fills again. The second figure is a running total, so
             // the next full wave brings it from 2000 to 4000 while the number out is 2000 once
             // more.
             EXPECT_TRUE(game->StepUntil([&] { return Status().starts_with("Out: 0,"); }, 200));
             EXPECT_TRUE(game->StepUntil([&] { return Status() == "Out: 2000, spawned so far: 4000"; }, 200));
         }},
        {"Resources", "ResourceFiltersTestScene",
         [&] {
             // Skips the five characters before the number; stoi passes over any space and stops
             // at the first character that is not a digit.
             const auto gold = [&] { return std::stoi(Status().substr(5)); };
             game->Type(Key::G);
             const int once = gold();
             game->Type(Key::A);
             game->Type(Key::A);
             game->Type(Key::G);
             EXPECT_EQ(gold(), once + 8) << "two filters take two off";
             game->Type(Key::R);
             game->Type(Key::G);
             // With one filter removed the gain is 9, so 8 + 9 = 17. Registering a filter again
             // brings the gain back to 8, which makes the 25 below.
             EXPECT_EQ(gold(), once + 17);
             EXPECT_THAT(Status(), HasSubstr("filters 1"));
             game->Tap("Register");
             game->Tap("Gain");
             EXPECT_EQ(gold(), once + 25) << "the buttons do what the keys do";
         }},
        {"Components", "ComponentsTestScene",
         [&] {
             game->Type(Key::B);
             game->Type(Key::N);
             game->StepSeconds(1);
             EXPECT_EQ(Status(), "Thrown 1, dropped 1");
             EXPECT_GE(Logged("Collide!"), 1) << "the ball meets the shield";

             game->Type(Key::M);
             // At 0.6 seconds the pop-up is looked at in mid-life; 0.8 more, 1.4 in all, must see
             // it gone.
             game->StepSeconds(0.6f);
             const auto popUps = game->NodesWith("MultiplierAnimator");
             ASSERT_EQ(popUps.size(), 1u);
             EXPECT_GT(popUps[0]->LocalScale().x, 1) << "it grows";
             EXPECT_GT(popUps[0]->Position().y, 1) << "and rises";
             game->StepSeconds(0.8f);
             EXPECT_THAT(game->NodesWith("MultiplierAnimator"), IsEmpty()) << "its life is over";

             const Ref<Node> bar = Scenes::FindByName("Bar");
             std::set<float> widths;
             // Eight samples half a second apart. The set drops equal widths and sorts the rest,
             // so its size counts the different widths and its last element is the widest.
             for (int quarter = 0; quarter < 8; ++quarter, game->StepSeconds(0.5f))
                 widths.insert(bar->LocalScale().x);
             EXPECT_GE(widths.size(), 3u) << "the bar widens and narrows as the turntable turns";
             EXPECT_LE(*widths.rbegin(), 4);
         }},
        {"CameraPan", "CameraPanTestScene",
         [&] {
             // Copied before the drag; the node is looked up again afterwards for its new
             // position.
             const Vec3 start = game->NodesWith("SimpleCamMove").at(0)->Position();
             game->Down(0, {270, 300});
             game->Step(2);
             game->Move(0, {270, 500});
             game->Step(2);
             game->Up(0);
             game->Step(2);
             EXPECT_GT(glm::distance(game->NodesWith("SimpleCamMove").at(0)->Position(), start), 1);
             game->Type(Key::T);
             EXPECT_EQ(Status(), "Map camera");
         }},
        {"Plane", "PlayerControllerTestScene",
         [&] {
             EXPECT_TRUE(game->StepUntil([&] { return game->State().raid && game->State().raid->state == "Playing"; }));
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Button);
        game->Tap(test.Button);
        // Each case returns to the test menu, so this wait cannot be met by the scene before, even
        // when two cases in a row share one.
        ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == test.Scene; }));
        game->Step(10);
        ExpectSoundLayout();
        test.Check();
        // Compared as a string_view because two plain char pointers would compare addresses, not
        // text. This scene is left by its button, the others by Escape.
        if (std::string_view(test.Scene) == "PlayerControllerTestScene")
            game->Tap("Leave");
        else
            game->Type(Key::Escape);
        ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "TestMenu"; }));
        game->Step(5);
    }
    game->Tap("MainMenu");
    EXPECT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
}

TEST_F(TestScenesTest, ClearingTheStoreEmptiesItAndLeavesTheGameRunning)
{
    OpenTestMenu();
    // Gives the store a key to lose; otherwise the check below could pass without any clearing.
    Store().SetInt("CheatHP", 1);
    const int money = Money();
    game->Tap("ClearStore");
    game->Step(5);
    EXPECT_FALSE(Store().Has("CheatHP"));
    EXPECT_EQ(game->State().scene, "TestMenu");
    EXPECT_EQ(Money(), money) << "the save in memory is kept, to be written back";
    game->Tap("Sound");
    EXPECT_TRUE(game->StepUntil([&] { return game->State().scene == "SFXTestScene"; }));
}

TEST_F(TestScenesTest, TwentyFiveHundredSpheresDrawInThreeBatches)
{
    OpenTestMenu();
    game->Tap("Instancing");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "InstancingTestScene"; }));
    // Finds the spawner anew at each call instead of holding on to it between frames.
    const auto spawner = [&] { return game->NodesWith("SpawnControlle").at(0)->Get<SpawnControlle>(); };
    // The spheres are waited for over up to 3000 steps, and the batches are read only once all
    // 2500 are there.
    ASSERT_TRUE(game->StepUntil([&] { return spawner()->_cashedObjects.size() == 2500; }, 3000));
    game->Draw();
    std::vector<size_t> sizes;
    for (const auto& batch : spawner()->_batches)
        sizes.push_back(batch.size());
    // Full batches of 1000 come first and the remainder last: 2500 = 1000 + 1000 + 500.
    EXPECT_THAT(sizes, ElementsAre(1000, 1000, 500));
    // Three indices make a triangle, so this is the triangle count of one sphere. The first two
    // batches hold 2000 spheres; more triangles than those have means that the third was drawn
    // too.
    const size_t sphere = spawner()->MyMesh->Indices().size() / 3;
    EXPECT_GT(static_cast<size_t>(game->DrawStats().Triangles), 2000 * sphere) << "more than two batches are seen";
    // Far below the 2500 calls that drawing the spheres one by one would take.
    EXPECT_LE(game->DrawStats().DrawCalls, 60);
    EXPECT_THAT(Status(), HasSubstr("1000 + 1000 + 500"));
    game->Type(Key::Escape);
    EXPECT_TRUE(game->StepUntil([&] { return game->State().scene == "TestMenu"; }));
}

class PictureTest : public TestScenesTest {
protected:
    // Makes a white picture of 4 by 2 pixels and keeps its PNG bytes for the server. The sides
    // differ, so a swapped width and height would show in the size check.
    PictureTest()
    {
        Bitmap picture({4, 2});
        for (Color32& pixel : picture.Pixels)
            pixel = Color32::From(Colors::White);
        picture.SavePng(directory.Path / "picture.png");
        png = *Files::Read(directory.Path / "picture.png");
    }

    void Open(const std::string& address)
    {
        // Written before OpenTestMenu, whose restart brings the game up with the new settings. The
        // address goes into the JSON as it is, so it must contain no quotes or backslashes.
        Files::Replace(options.Data / "settings.json", Concat(R"({"WWWTestLink":")", address, "\"}"));
        OpenTestMenu();
        game->Tap("Picture");
        ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "PictureTestScene"; }));
    }

    // Works only once the picture scene is up, since at(0) throws when there is no such node.
    MaterialPtr Board() { return game->NodesWith("WWWTest").at(0)->Get<WWWTest>()->Mat; }

    LoopbackServer server;
    std::string png;
};

TEST_F(PictureTest, ThePictureArrivesOnTheBoard)
{
    server.Serve("/picture.png", {png});
    Open(server.Url("/picture.png"));
    ASSERT_TRUE(StepUntilAnswered(*game, [&] { return Board()->Texture != nullptr; }));
    EXPECT_EQ(Board()->Texture->Size, Vec2(4, 2));
    // One more frame, so that the status text can follow the texture.
    game->Step();
    EXPECT_EQ(Status(), "Picture arrived.");
    EXPECT_EQ(Logged("started "), 0);
    // Exactly one request: the picture is not fetched again in later frames.
    EXPECT_EQ(server.RequestsTo("/picture.png"), 1);
    ExpectSoundLayout();
    game->Tap("Back");
    EXPECT_TRUE(game->StepUntil([&] { return game->State().scene == "TestMenu"; }));
}

TEST_F(PictureTest, AFailedDownloadIsLoggedAndAnEmptyAddressIsSaid)
{
    server.Serve("/picture.png", {"gone", 404});
    Open(server.Url("/picture.png"));
    ASSERT_TRUE(StepUntilAnswered(*game, [&] { return Logged("Errored ") > 0; }));
    EXPECT_EQ(Board()->Texture, nullptr);

    // Rewrites the settings and restarts within the same test. With no address there is no answer
    // to wait for, so a few frames are enough.
    Open("");
    game->Step(5);
    EXPECT_EQ(Status(), "No address: set WWWTestLink in settings.json.");
}

} // namespace
} // namespace larkwing
