#include "support/fixtures.h"
#include "support/pilot.h"

#include "data/data_manager.h"
#include "data/documents/document_text.h"
#include "engine/graphics/renderers.h"
#include "engine/input/screen.h"
#include "engine/services/application.h"
#include "engine/services/services.h"
#include "engine/ui/widgets.h"
#include "raid/modes/game_manager.h"
#include "raid/plane/player_controller.h"
#include "raid/plane/player_view.h"

namespace larkwing {
namespace {

constexpr float FlightLevel = 6;

/// The designed levels, reached from the menu and flown through the screen alone.
class LevelsJourney : public JourneyTest {
protected:
    /// A player with five raids behind them, an achievement at its third level and the torpedo bomber in the hangar, so
    /// that every level is open.
    LevelsJourney()
    {
        Menu();
        SaveData save = Stored();
        save.Statistic.RaidCount = 5;
        save.AchievementLevels = {{.AchievementName = "Killer", .AchievementLevel = 3}};
        save.HavingPlanes().push_back({.PlaneName = "Petrel"});
        Services::KeyValues().SetString(DataManager::Instance()->saveDataPath, ToJson(save));
        Services::KeyValues().Flush();
        Menu();
        game->StepSeconds(1);
    }

    void Menu()
    {
        Restart("MainMenu");
        ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
        game->StepSeconds(1);
    }

    static SaveData Stored()
    {
        return *ParseSave(Services::KeyValues().GetString(DataManager::Instance()->saveDataPath)).Document;
    }

    RaidReport Raid() const { return game->State().raid.value_or(RaidReport{}); }

    /// For a failure's message: where the raid stood.
    std::string Where() const
    {
        const RaidReport raid = Raid();
        return Concat(testing::PrintToString(game->State().pages), " ", raid.state, " at ", raid.distance, ", hull ",
                      raid.hull, ", fuel ", raid.fuel);
    }

    static std::optional<WidgetReport> Reachable(std::string_view name)
    {
        for (const WidgetReport& widget : Widgets::Visible())
            if (widget.IsReachable && widget.Widget->Name == name)
                return widget;
        return std::nullopt;
    }

    static std::string TextOf(std::string_view name)
    {
        for (const WidgetReport& widget : Widgets::Visible())
            if (widget.Widget->Name == name)
                return widget.Text;
        return "";
    }

    static bool Seen(std::string_view text)
    {
        return std::ranges::any_of(Widgets::Visible(), [&](const WidgetReport& widget) { return widget.Text == text; });
    }

    /// Along the menu's missions to the one whose name or first task reads so, and into it.
    void Fly(const std::string& mission, const std::string& scene)
    {
        for (int i = 0; i < 8 && !Seen(mission); ++i) {
            game->Tap("Next");
            game->Step(5);
        }
        ASSERT_TRUE(Seen(mission));
        game->Tap("PlayQuest");
        ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == scene && Raid().state == "Playing"; }));
        // The HUD fades in before it takes presses.
        game->StepSeconds(0.5f);
    }

    std::optional<Vec3> Plane() const
    {
        for (const Ref<Node>& node : game->NodesWith("PlayerController"))
            if (node->Tag == "Player")
                return node->Position();
        return std::nullopt;
    }

    /// Holds the finger where the plane is to go across the corridor.
    void SteerTo(float x, std::optional<float> z = std::nullopt)
    {
        const std::optional<Vec3> plane = Plane();
        if (!plane)
            return;
        // The plane flies to a point a little above the finger, so that the finger does not hide it.
        const Vec2 at = game->Project({x, FlightLevel, z.value_or(plane->z)});
        const Vec2 point{at.x, at.y - std::round(Screen::Height() * 0.05f)};
        if (!finger_)
            game->Down(0, point);
        else
            game->Move(0, point);
        finger_ = true;
    }

    void Lift()
    {
        if (finger_)
            game->Up(0);
        finger_ = false;
    }

    /// The nearest of those nodes ahead of the plane.
    std::optional<Vec3> NextAhead(std::string_view className, float behind = 4) const
    {
        const std::optional<Vec3> plane = Plane();
        std::optional<Vec3> best;
        if (!plane)
            return best;
        for (const Ref<Node>& node : game->NodesWith(className)) {
            const Vec3 at = node->Position();
            if (at.z > plane->z - behind && (!best || at.z < best->z))
                best = at;
        }
        return best;
    }

    /// Taps through a dialogue's phrases while one is up.
    bool TalkThrough()
    {
        if (!game->Shows("DialogueUI"))
            return false;
        Lift();
        game->StepSeconds(1.6f);
        if (Reachable("Click"))
            game->Tap("Click");
        // The card fades out before the finger goes back to the field under it.
        game->StepSeconds(0.3f);
        return true;
    }

    /// Sends away a page that holds the raid, such as a new enemy's card.
    bool Dismiss()
    {
        if (!Reachable("Resume") || game->Shows("PauseWindow"))
            return false;
        Lift();
        game->Tap("Resume");
        game->StepSeconds(3.5f);
        return true;
    }

    /// Flies until a result page is up, steering by `steer` each frame.
    std::string FlyUntilEnd(const std::function<void()>& steer, float maxSeconds = 120, int* dialogues = nullptr)
    {
        for (int frame = 0; frame < maxSeconds * 50; ++frame) {
            if (game->Shows("WinWindow"))
                break;
            if (game->Shows("DefeatWindowMission") && Reachable("Again"))
                break;
            const bool talking = game->Shows("DialogueUI");
            if (dialogues && talking && !talking_)
                ++*dialogues;
            talking_ = talking;
            if (!TalkThrough() && !Dismiss()) {
                if (Raid().state == "Playing")
                    steer();
                game->Step();
            }
        }
        Lift();
        game->StepSeconds(0.5f);
        return game->Shows("WinWindow") ? "WinWindow" : game->Shows("DefeatWindowMission") ? "DefeatWindowMission" : "";
    }

    /// The last task whose star the win page has shown, once the stars have all come up.
    std::string LastStar()
    {
        game->StepSeconds(7);
        return TextOf("Task");
    }

    /// The nearest enemy ahead whose name begins so.
    std::optional<Vec3> Enemy(std::string_view kind) const
    {
        const std::optional<Vec3> plane = Plane();
        std::optional<Vec3> best;
        for (const Ref<Node>& node : game->NodesWith("EnemyController")) {
            const Vec3 at = node->Position();
            if (plane && node->Name.starts_with(kind) && at.z > plane->z && (!best || at.z < best->z))
                best = at;
        }
        return best;
    }

    /// The nearest depot not yet passed, when the camera's field would take it in.
    std::optional<Vec3> DepotInView() const
    {
        const std::optional<Vec3> plane = Plane();
        std::optional<Vec3> best;
        for (const Ref<Node>& node : game->NodesWith("ActiveObject")) {
            const Vec3 at = node->Position();
            // Its lamp goes out once it is on film.
            const Ref<Node> lamp = node->Find("Trigger");
            if (plane && node->Name.starts_with("PhotoTarget") && lamp && lamp->IsActiveSelf() &&
                at.z > plane->z + 40 && at.z < plane->z + 140 && at.x > plane->x - 38 && at.x < plane->x + 18 &&
                (!best || at.z < best->z))
                best = at;
        }
        return best;
    }

    /// A pilot that dodges and takes fuel flies until a result page, and the dialogues are tapped through. Returns the
    /// page and counts the dialogues that came up.
    std::string FlyWithPilot(int& dialogues, float maxSeconds = 150)
    {
        Pilot pilot(*game, Flying::FuelAndDodge, 7);
        bool talking = false;
        for (int frame = 0; frame < maxSeconds * 50; ++frame) {
            if (game->Shows("WinWindow") || (game->Shows("DefeatWindowMission") && Reachable("Again")))
                break;
            if (game->Shows("DialogueUI")) {
                if (!talking)
                    ++dialogues;
                talking = true;
                game->StepSeconds(1.6f);
                if (Reachable("Click"))
                    game->Tap("Click");
                continue;
            }
            talking = false;
            pilot.Step();
        }
        game->StepSeconds(0.5f);
        return game->Shows("WinWindow") ? "WinWindow" : game->Shows("DefeatWindowMission") ? "DefeatWindowMission" : "";
    }

    /// How near the point comes to any searchlight's beam.
    float NearestBeam(Vec3 point) const
    {
        float nearest = Infinity;
        for (const Ref<Node>& beam : game->NodesWith("FlashlightTrigger")) {
            const Vec3 from = beam->Position();
            const Vec3 along = beam->Forward();
            const float length = 11.2f * beam->Parent()->LocalScale().z;
            const float t = std::clamp(glm::dot(point - from, along), 0.f, length);
            nearest = std::min(nearest, glm::length(point - (from + along * t)));
        }
        return nearest;
    }

    /// Across the corridor to where the beams are farthest, drawn a little toward the fuel.
    void SteerInTheDark()
    {
        const std::optional<Vec3> plane = Plane();
        if (!plane)
            return;
        const std::optional<Vec3> fuel = NextAhead("FuelController");
        float best = 0, bestScore = -Infinity;
        for (float x = -16; x <= 16; x += 2) {
            const float clear = std::min(NearestBeam({x, FlightLevel, plane->z}), 30.f);
            const float lure = fuel && fuel->z - plane->z < 200 ? -std::abs(fuel->x - x) * 0.3f : 0;
            const float score = clear + lure - std::abs(x - plane->x) * 0.05f;
            if (score > bestScore) {
                bestScore = score;
                best = x;
            }
        }
        SteerTo(best);
    }

    /// Far across from the shore, and up to a searchlight's sweep only while its beam is clear of the plane's height:
    /// the plane holds back at the beam's wall, and goes through once the beam has just swept out of reach, above the
    /// plane on its way up or below it on its way down, which leaves it time to be through before the beam comes back.
    void SlipPastTheLights(std::optional<float> wantX = std::nullopt)
    {
        const std::optional<Vec3> plane = Plane();
        if (!plane)
            return;
        const float x = wantX.value_or(16);
        // The wall of a beam is as thick as its trigger, and the wings and tail reach past the plane's middle.
        constexpr float wall = 16, band = 8;
        bool hold = false, going = false;
        std::map<const Node*, float> heights;
        for (const Ref<Node>& beam : game->NodesWith("FlashlightTrigger")) {
            const Vec3 from = beam->Position();
            const Vec3 along = beam->Forward();
            // The beam's line where it crosses the plane's track, as if it reached so far.
            const float height = along.x > 0.05f ? from.y + along.y / along.x * (x - from.x) : FlightLevel;
            heights[beam.Get()] = height;
            const auto last = beamHeights_.find(beam.Get());
            const float ahead = from.z - plane->z;
            if (ahead < -wall || ahead > wall + 8)
                continue;
            if (ahead < wall) {
                going = true;
                continue;
            }
            const float rising = last == beamHeights_.end() ? 0 : height - last->second;
            const bool clear = (rising > 0 && height > FlightLevel + band && height < FlightLevel + 24) ||
                               (rising < 0 && height < FlightLevel - band && height > FlightLevel - 14);
            hold = hold || !clear;
        }
        beamHeights_ = std::move(heights);
        SteerTo(x, plane->z + (hold && !going ? -40.f : 40.f));
    }

    static bool IsAlarmed()
    {
        const Ref<GameManager> driver = GameManager::Instance();
        return driver && driver->IsPlayerAvailable();
    }

    int Canisters() const { return static_cast<int>(game->NodesWith("FuelController").size()); }

    /// The depots on the coast whose lamps are lit, waiting for their picture.
    int Depots() const
    {
        return static_cast<int>(std::ranges::count_if(game->NodesWith("ActiveObject"), [](const Ref<Node>& node) {
            const Ref<Node> lamp = node->Find("Trigger");
            return node->Name.starts_with("PhotoTarget") && lamp && lamp->IsActiveSelf();
        }));
    }

    /// Which of the mission's tasks have ever been done, as the save keeps it.
    static std::array<bool, 3> Gains(std::string_view mission)
    {
        const SaveData saved = Stored();
        const auto record = std::ranges::find(saved.MissionsSaved, mission, &MissionSaveData::MissionSystemName);
        if (record == saved.MissionsSaved.end())
            return {};
        return {record->Gain1, record->Gain2, record->Gain3};
    }

    bool finger_ = false;
    bool talking_ = false;
    std::map<const Node*, float> beamHeights_;
};

TEST_F(LevelsJourney, TheFuelRunIsWonWithEveryCanisterAndLostOnAnEmptyTank)
{
    const int before = Stored().Money();
    Fly("Reach the buoys", "FuelRun");
    EXPECT_EQ(TextOf("TimeLeft"), "0:49");
    const int canisters = Canisters();
    EXPECT_GT(canisters, 0);

    // A slalom from canister to canister.
    const auto slalom = [&] {
        const std::optional<Vec3> next = NextAhead("FuelController");
        SteerTo(next ? next->x : 0);
    };
    ASSERT_EQ(FlyUntilEnd(slalom), "WinWindow") << Where();
    EXPECT_EQ(LastStar(), "Take every canister");
    const int paid = Stored().Money() - before;
    EXPECT_EQ(paid, 100 + 150 + 200) << "the tasks pay as the page comes up";

    // Again gives the whole level back, and the tasks do not pay twice. Leaving a result banks the raid's own money
    // and what its achievements earned, which are not the tasks'.
    int banked = 0;
    const auto again = [&] {
        banked += GameManager::Instance()->Money + GameManager::Instance()->MoneyAchievements;
        game->Tap("Again");
        game->StepSeconds(0.5f);
    };
    again();
    EXPECT_EQ(Raid().state, "Playing");
    EXPECT_EQ(Canisters(), canisters);
    // Down the middle the canisters stay out of reach and the tank runs dry before the buoys.
    ASSERT_EQ(FlyUntilEnd([&] { SteerTo(0); }), "DefeatWindowMission") << Where();
    EXPECT_LE(Raid().fuel, 0);
    EXPECT_TRUE(Seen("Out of fuel"));
    EXPECT_EQ(Stored().Money() - before - banked, paid);

    again();
    EXPECT_EQ(Raid().state, "Playing");
    EXPECT_EQ(Canisters(), canisters);
    ASSERT_EQ(FlyUntilEnd(slalom), "WinWindow");
    EXPECT_EQ(LastStar(), "Take every canister");
    EXPECT_EQ(Stored().Money() - before - banked, paid) << "each task pays once, across restarts too";

    // Closing the game on the page banks the raid as its Exit would.
    const int raids = Stored().Statistic.RaidCount;
    banked += GameManager::Instance()->Money + GameManager::Instance()->MoneyAchievements;
    Application::Quit();
    Restart("MainMenu");
    game->Step();
    EXPECT_EQ(Stored().Statistic.RaidCount, raids + 1);
    EXPECT_EQ(Stored().Money() - before - banked, paid);
}

TEST_F(LevelsJourney, TheTorpedoRunSinksAGunboatAndIsLostWithoutOne)
{
    Fly("Sink a ship", "TorpedoQuest");
    ASSERT_TRUE(Reachable("Additional")) << "the launcher is fitted";
    EXPECT_EQ(TextOf("Count"), "2");

    // Clear of the boats and on to the fuel, holding the torpedoes: the buoys without a sinking are a defeat.
    std::optional<Vec3> last;
    const auto shy = [&] {
        std::optional<Vec3> boat = Enemy("Gunboat");
        if (const std::optional<Vec3> layer = Enemy("Minelayer"); layer && (!boat || layer->z < boat->z))
            boat = layer;
        const std::optional<Vec3> plane = Plane();
        const std::optional<Vec3> fuel = NextAhead("FuelController");
        if (boat && plane && boat->z - plane->z < 160) {
            // Where the boat will cross the plane's path; the plane keeps to the other side.
            const float across = last ? (boat->x - last->x) * 50 : 0;
            const float passing = boat->x + across * (boat->z - plane->z) / 44;
            last = boat;
            SteerTo(passing > 0 ? -16 : 16);
            return;
        }
        last.reset();
        SteerTo(fuel ? std::clamp(fuel->x, -16.f, 16.f) : 0);
    };
    ASSERT_EQ(FlyUntilEnd(shy), "DefeatWindowMission") << Where();
    EXPECT_GT(Raid().fuel, 0) << "lost at the buoys, not for want of fuel";
    EXPECT_TRUE(Seen("No ship sunk"));

    game->Tap("Again");
    game->StepSeconds(0.5f);
    EXPECT_EQ(TextOf("Count"), "2") << "the launcher is loaded again";
    // Lined up on the first gunboat's course, the torpedo goes when the boat is a few seconds ahead.
    // Aimed off where the boat will be: the torpedo falls behind the plane, then runs at 75 against the boat's 44.
    bool launched = false;
    std::optional<Vec3> seen;
    const auto attack = [&] {
        const std::optional<Vec3> boat = Enemy("Gunboat");
        const std::optional<Vec3> plane = Plane();
        if (!boat || !plane) {
            SteerTo(0);
            return;
        }
        const float across = seen ? (boat->x - seen->x) * 50 : 0;
        seen = boat;
        const float ahead = boat->z - plane->z;
        const float meet = (ahead + 111) / 75;
        const float aim = boat->x + across * meet;
        SteerTo(std::clamp(aim, -16.f, 16.f));
        if (!launched && ahead < 260 && std::abs(aim) < 16 && std::abs(plane->x - aim) < 2) {
            game->Tap("Additional");
            launched = true;
        }
    };
    const std::string end = FlyUntilEnd(attack);
    ASSERT_EQ(end, "WinWindow") << Where();
    EXPECT_EQ(LastStar(), "Hit a gunboat with a running torpedo");
    EXPECT_EQ(Gains("TorpedoQuest"), (std::array{true, true, true}));
}

TEST_F(LevelsJourney, AContinueGivesTheTorpedoRunItsLauncherBack)
{
    Fly("Sink a ship", "TorpedoQuest");
    // Away from the boats' courses and the canisters, until the gunners or the empty tank bring the plane down.
    const auto dry = [&] {
        const std::optional<Vec3> boat = Enemy("Gunboat");
        const std::optional<Vec3> fuel = NextAhead("FuelController");
        SteerTo(fuel ? (fuel->x > 0 ? -16 : 16) : boat && boat->x > 0 ? -16 : 16);
    };
    ASSERT_EQ(FlyUntilEnd(dry), "DefeatWindowMission") << Where();
    game->Tap("Continue");
    ASSERT_TRUE(game->StepUntil([&] { return Raid().state == "Playing" && game->State().gameScale > 0; }, 400));
    game->StepSeconds(0.5f);
    ASSERT_TRUE(Reachable("Additional")) << "the rebuilt plane carries the launcher again";
    EXPECT_EQ(TextOf("Count"), "2");
}

TEST_F(LevelsJourney, AContinueGivesThePhotoRaidItsCameraBackAndItsPlaneStillCatchesTheMoon)
{
    // Every opaque part of the plane flown now is lifted well above its own colours, so that it reads on the night sea.
    const auto moonlit = [] {
        const PlayerView& view = *GameManager::Instance()->Player->View;
        return std::ranges::all_of(view.Rends, [](const Ref<MeshRenderer>& part) {
            const Material& look = *part->SharedMaterial();
            return look.Blending != Blend::Opaque || look.Tint.r > 2;
        });
    };
    Fly("Reach the end of the coast", "NightQuest");
    EXPECT_TRUE(moonlit());
    ASSERT_TRUE(Reachable("Additional"));
    EXPECT_EQ(TextOf("Count"), "5");
    ASSERT_EQ(FlyUntilEnd([&] {
                  const std::optional<Vec3> balloon = Enemy("Balloon");
                  SteerTo(balloon ? std::clamp(balloon->x, -16.f, 16.f) : 10);
              }),
              "DefeatWindowMission")
        << Where();
    game->Tap("Continue");
    ASSERT_TRUE(game->StepUntil([&] { return Raid().state == "Playing" && game->State().gameScale > 0; }, 400));
    game->StepSeconds(0.5f);
    ASSERT_TRUE(Reachable("Additional")) << "the camera's button is back";
    game->Tap("Additional");
    game->Step(2);
    EXPECT_EQ(TextOf("Count"), "4") << "and it takes pictures";
    EXPECT_TRUE(moonlit()) << "the rebuilt plane too";
}

TEST_F(LevelsJourney, APhotoFlashThatEndsUnderThePausePageLeavesTheGameStill)
{
    // On a desktop the camera has a key, which still works while the pause page is up.
    options.Mouse = true;
    Menu();
    Fly("Reach the end of the coast", "NightQuest");
    // Paused with a depot in the camera's field.
    for (int frame = 0; frame < 60 * 50 && !DepotInView(); ++frame) {
        if (!Dismiss()) {
            SteerTo(-16);
            game->Step();
        }
    }
    ASSERT_TRUE(DepotInView()) << Where();
    Lift();
    game->Tap("Pause");
    game->StepSeconds(0.5f);
    ASSERT_TRUE(game->Shows("PauseWindow"));
    game->Type(Key::Space);
    game->StepSeconds(1);
    EXPECT_TRUE(game->Shows("PauseWindow"));
    EXPECT_EQ(game->State().gameScale, 0) << "the flash ended under the pause page and left the clock alone";

    game->Tap("Resume");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().gameScale > 0; }, 400));
    EXPECT_EQ(Raid().state, "Playing");
    game->Step(5);
    EXPECT_EQ(TextOf("Count"), "4") << "the picture was taken";
    EXPECT_EQ(Raid().state, "Playing");
}

TEST_F(LevelsJourney, TheScriptedMissionBriefsTalksAndEndsPastTheFortressAndAgainTalksAgain)
{
    Fly("The Iron Fortress", "ScriptedMission");
    EXPECT_TRUE(game->Shows("DialogueUI")) << "the briefing";
    EXPECT_EQ(game->State().gameScale, 0) << "holds the raid";
    const int before = Stored().Money();
    int dialogues = 0;
    ASSERT_EQ(FlyWithPilot(dialogues), "WinWindow") << Where();
    EXPECT_EQ(dialogues, 3) << "the briefing and the two on the way";
    EXPECT_EQ(LastStar(), "") << "the level has no task: crossing its end lights no star";
    EXPECT_EQ(Stored().Money(), before);
    EXPECT_EQ(Gains("ScriptedMission"), (std::array{false, false, false}));

    game->Tap("Again");
    game->StepSeconds(0.5f);
    EXPECT_TRUE(game->Shows("DialogueUI")) << "the briefing again";
    int again = 0;
    ASSERT_EQ(FlyWithPilot(again), "WinWindow") << Where();
    EXPECT_EQ(again, 3) << "the level's dialogues play on every try";
}

TEST_F(LevelsJourney, TheScriptedMissionIsLostShotDownAndAgainBriefsAnew)
{
    Fly("The Iron Fortress", "ScriptedMission");
    // After the canisters and nothing else, through the fighters' fire: the spare life and then the last go.
    const auto reckless = [&] {
        const std::optional<Vec3> fuel = NextAhead("FuelController");
        SteerTo(fuel ? std::clamp(fuel->x, -16.f, 16.f) : 0);
    };
    std::string end;
    for (int life = 0; life < 3 && end != "Again"; ++life) {
        ASSERT_EQ(FlyUntilEnd(reckless), "DefeatWindowMission") << Where();
        if (!Reachable("Continue")) {
            end = "Again";
            break;
        }
        game->Tap("Continue");
        ASSERT_TRUE(game->StepUntil([&] { return Raid().state == "Playing" && game->State().gameScale > 0; }, 400));
    }
    ASSERT_EQ(end, "Again") << "down to the last life";
    EXPECT_TRUE(Seen("Shot down"));
    EXPECT_EQ(Gains("ScriptedMission"), (std::array{false, false, false}));

    game->Tap("Again");
    game->StepSeconds(0.5f);
    EXPECT_TRUE(game->Shows("DialogueUI")) << "the briefing again";
    EXPECT_EQ(Raid().lives, 1) << "and the spare life";
}

TEST_F(LevelsJourney, TheNightMissionIsLostAtTheEndOnceTheLightsHaveFoundThePlane)
{
    Fly("Lights Out", "NightMission");
    // Into the first beam, then away from the lights and on to the fuel: the end of the harbour, seen, is a defeat.
    std::set<std::string> tunes;
    const auto seen = [&] {
        tunes.insert(game->State().music.value_or("none"));
        if (IsAlarmed())
            SteerInTheDark();
        else
            SteerTo(-16);
    };
    ASSERT_EQ(FlyUntilEnd(seen), "DefeatWindowMission") << Where();
    EXPECT_THAT(tunes, testing::IsSupersetOf({"QuestSpy", "QuestSpySaw"})) << "the spy's tune, then the alarm's";
    EXPECT_GT(Raid().hull, 0) << "lost at the end, not shot down";
    EXPECT_GT(Raid().fuel, 0);
    EXPECT_TRUE(Seen("The searchlights found you"));
}

TEST_F(LevelsJourney, TheNightHudSaysTheGunsAreSilentAndHoldsBackItsEmptyCountersUntilTheLightsFindThePlane)
{
    // The score and the purse, as the player sees them at the top.
    const auto counters = [] {
        std::vector<std::string> shown;
        for (const WidgetReport& widget : Widgets::Visible())
            if (widget.Widget->Name == "Count" &&
                (widget.Widget->Parent()->Name == "Score" || widget.Widget->Parent()->Name == "Gold"))
                shown.push_back(widget.Text);
        return shown;
    };
    Fly("Lights Out", "NightMission");
    for (int frame = 0; frame < 500 && TalkThrough(); ++frame)
        game->Step();
    SteerTo(16);
    game->StepSeconds(2);
    ASSERT_FALSE(IsAlarmed());
    EXPECT_TRUE(Seen("SILENT"));
    EXPECT_THAT(counters(), IsEmpty()) << "nothing to count while the guns hold their fire";

    // Into the lights: the harbour wakes, and the guns with it.
    for (int frame = 0; frame < 60 * 50 && !IsAlarmed(); ++frame) {
        if (!TalkThrough() && !Dismiss())
            SteerTo(-16);
        game->Step();
    }
    ASSERT_TRUE(IsAlarmed()) << Where();
    game->StepSeconds(0.5f);
    EXPECT_FALSE(Seen("SILENT"));
    EXPECT_THAT(counters(), ElementsAre("0", "0"));
    Lift();
}

TEST_F(LevelsJourney, ThePhotoRaidIsWonWithEveryDepotOnFilm)
{
    const int before = Stored().Money();
    Fly("Reach the end of the coast", "NightQuest");
    const int depots = Depots();
    EXPECT_GT(depots, 0);
    int pictures = 0;
    const auto reconnoitre = [&] {
        if (DepotInView() && pictures < 5) {
            game->Tap("Additional");
            ++pictures;
            return;
        }
        // Toward the coast for the next depot, else to the fuel, and by the lights only while their beams are away.
        const std::optional<Vec3> plane = Plane();
        std::optional<float> x;
        for (const Ref<Node>& node : game->NodesWith("ActiveObject")) {
            const Ref<Node> lamp = node->Find("Trigger");
            const Vec3 at = node->Position();
            if (plane && node->Name.starts_with("PhotoTarget") && lamp && lamp->IsActiveSelf() && at.z > plane->z &&
                at.z < plane->z + 320)
                x = std::clamp(at.x + 24, -16.f, 16.f);
        }
        const std::optional<Vec3> fuel = NextAhead("FuelController");
        if (!x && fuel && fuel->z - plane->z < 120)
            x = std::clamp(fuel->x, -16.f, 16.f);
        // Wide of the balloon off the harbour mouth.
        if (const std::optional<Vec3> balloon = Enemy("Balloon"); balloon && balloon->z - plane->z < 160)
            x = balloon->x > 0 ? -6.f : 6.f;
        SlipPastTheLights(x);
    };
    ASSERT_EQ(FlyUntilEnd(reconnoitre), "WinWindow") << Where();
    EXPECT_EQ(pictures, 5);
    EXPECT_EQ(LastStar(), "Photograph all five depots");
    EXPECT_EQ(Stored().Money() - before, 150 + 250 + 300) << "the end, never seen, and every depot";
    EXPECT_EQ(Gains("NightQuest"), (std::array{true, true, true}));

    // Again: the camera loaded, the slots blank and the first depots back on the coast, their lamps lit.
    game->Tap("Again");
    game->StepSeconds(0.5f);
    EXPECT_EQ(Raid().state, "Playing");
    EXPECT_EQ(TextOf("Count"), "5");
    EXPECT_EQ(Depots(), depots);
}

TEST_F(LevelsJourney, TheNightMissionIsWonUnseenAndAgainGivesTheHarbourBack)
{
    const int before = Stored().Money();
    Fly("Lights Out", "NightMission");
    int dialogues = 0;
    const int lights = static_cast<int>(game->NodesWith("FlashlightTrigger").size());
    std::set<std::string> tunes;
    const auto dark = [&] {
        tunes.insert(game->State().music.value_or("none"));
        ASSERT_FALSE(IsAlarmed()) << Where();
        const std::optional<Vec3> fuel = NextAhead("FuelController");
        const std::optional<Vec3> plane = Plane();
        SlipPastTheLights(fuel && plane && fuel->z - plane->z < 120 ? std::optional(std::clamp(fuel->x, -16.f, 16.f))
                                                                    : std::nullopt);
    };
    ASSERT_EQ(FlyUntilEnd(dark, 150, &dialogues), "WinWindow") << Where();
    EXPECT_EQ(dialogues, 1) << "the briefing";
    EXPECT_TRUE(tunes.contains("QuestSpy"));
    EXPECT_FALSE(tunes.contains("QuestSpySaw")) << "never seen";
    EXPECT_EQ(LastStar(), "");
    EXPECT_EQ(Stored().Money(), before);
    EXPECT_EQ(Gains("NightMission"), (std::array{false, false, false}));

    // The same harbour again, its briefing first; its task has paid.
    const int banked = GameManager::Instance()->Money + GameManager::Instance()->MoneyAchievements;
    game->Tap("Again");
    game->StepSeconds(0.5f);
    EXPECT_TRUE(game->Shows("DialogueUI")) << "the briefing again";
    EXPECT_FALSE(IsAlarmed());
    EXPECT_EQ(static_cast<int>(game->NodesWith("FlashlightTrigger").size()), lights);
    ASSERT_EQ(FlyUntilEnd(dark), "WinWindow") << Where();
    EXPECT_EQ(Stored().Money() - before, banked) << "only the raid's own money";
}

} // namespace
} // namespace larkwing
