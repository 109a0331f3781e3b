#include "support/battle.h"
#include "support/documents.h"
#include "support/fixtures.h"

#include "base/buildings.h"
#include "base/controllers.h"
#include "base/resources.h"
#include "engine/core/json_value.h"
#include "engine/services/key_value_store.h"
#include "engine/services/services.h"
#include "engine/ui/widgets.h"

#include <regex>

namespace larkwing {
namespace {

/// What every number and every date of a stored document becomes.
struct Limits {
    const char* Name;
    std::optional<double> Number;
    const char* Date;
    /// Whether the kinds and states of things are spoiled too, or only their amounts, rates and times.
    bool Kinds = true;
};

/// Numbers to `limits.Number`, dates to `limits.Date`, and documents kept as text within a document likewise.
void Spoil(Json::Value& value, const Limits& limits)
{
    if (auto* members = std::get_if<Json::Members>(&value.Data))
        for (Json::Member& member : *members) {
            if (!limits.Kinds && (member.Name == "Type" || member.Name == "Status"))
                continue;
            Spoil(member.Content, limits);
        }
    else if (auto* array = std::get_if<Json::Array>(&value.Data))
        for (Json::Value& element : *array)
            Spoil(element, limits);
    else if (value.As<double>() && limits.Number)
        value.Data = *limits.Number;
    else if (const std::string* text = value.As<std::string>()) {
        if (DateTime::ParseIso(*text))
            value.Data = std::string(limits.Date);
        else if (text->starts_with('{') || text->starts_with('[')) {
            try {
                Json::Value inner = Json::Parse(*text);
                Spoil(inner, limits);
                value.Data = Written(inner);
            } catch (const Json::Error&) {
            }
        }
    }
}

constexpr std::array<const char*, 6> Documents{"FarmBuildings",    "ResourcesController", "Boosters",
                                               "MissionBuildings", "ConquiredItems",      "MissionProgress"};

/// The base's and the map's documents, as a real game wrote them, with every number and date at the edge of what
/// they hold or far past it: the base, the map and a battle must play on them, and show only amounts in range.
class StoredLimitsTest : public JourneyTest, public testing::WithParamInterface<Limits> {
protected:
    static bool Reachable(std::string_view name)
    {
        return std::ranges::any_of(Widgets::Visible(),
                                   [name](const WidgetReport& w) { return w.IsReachable && w.Widget->Name == name; });
    }

    void PressIfThere(std::string_view widget, int frames = 20)
    {
        if (!Reachable(widget))
            return;
        game->Tap(widget);
        game->Step(frames);
    }

    bool ReachScene(std::string_view scene)
    {
        return game->StepUntil([&] { return game->State().scene == scene; }, 600);
    }

    void TapEachBuilding()
    {
        // Asked again each time, since a finished upgrade puts a new building in its place.
        for (size_t i = 0; i < game->NodesWith("BuildingBase").size(); ++i) {
            const Ref<Node> building = game->NodesWith("BuildingBase")[i];
            SCOPED_TRACE(building->Name);
            game->Tap(game->Project(building->Position() + Vec3(0, 1.5f, 0)));
            game->Step(20);
            // A tap on one whose upgrade is done puts up the next level instead.
            if (building) {
                EXPECT_TRUE(Reachable("Close")) << "its window opens";
            }
            ExpectAmountsInRange();
            PressIfThere("Close");
        }
        PressIfThere("ProductionButton");
        ExpectAmountsInRange();
        PressIfThere("Close");
        game->Step(20);
    }

    /// A base, its map and a battle left, so that every document is written.
    void Play()
    {
        Restart("MainMenu");
        ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
        game->Step(10);
        game->Tap("Base");
        ASSERT_TRUE(ReachScene("Farm v2"));
        game->StepSeconds(150);
        for (const Ref<Node>& building : game->NodesWith("BarracksBase")) {
            game->Tap(game->Project(building->Position() + Vec3(0, 1.5f, 0)));
            game->Step(10);
            PressIfThere("Upgrade");
            PressIfThere("Close");
        }
        game->Tap("ToMap");
        ASSERT_TRUE(ReachScene("MissionMap"));
        game->Step(60);
        EnterBattle();
        PressIfThere("Exit");
        ASSERT_TRUE(ReachScene("MissionMap"));
        game->Step(20);
        game->Tap("ToBase");
        ASSERT_TRUE(ReachScene("Farm v2"));
        game->Step(20);
    }

    void EnterBattle()
    {
        for (const Ref<Node>& place : game->NodesWith("MissionNode"))
            if (place && place->Name == "Harbour") {
                game->Tap(game->Project(place->Position()));
                game->Step(10);
                ExpectAmountsInRange();
            }
        game->Tap("Start");
        ASSERT_TRUE(game->StepUntil([&] { return game->State().scene.starts_with("Battle"); }, 300));
        game->StepSeconds(1.5f);
        for (int i = 0; i < 6; ++i) {
            game->Down(0, {i % 2 ? 150.f : 400.f, 60});
            game->Step(10);
            game->Move(0, {i % 2 ? 400.f : 150.f, 60});
            game->Step(10);
            game->Up(0);
            game->StepSeconds(0.5f);
        }
    }

    /// No amount below nothing, no share past the whole.
    static void ExpectAmountsInRange()
    {
        static const std::regex negative("-\\s*[0-9]");
        static const std::regex percent("([0-9]+)\\s*%");
        for (const WidgetReport& widget : Widgets::Visible()) {
            EXPECT_FALSE(std::regex_search(widget.Text, negative)) << widget.Widget->Name << ": " << widget.Text;
            for (auto it = std::sregex_iterator(widget.Text.begin(), widget.Text.end(), percent);
                 it != std::sregex_iterator(); ++it)
                EXPECT_LE(std::stod((*it)[1]), 100) << widget.Widget->Name << ": " << widget.Text;
        }
        if (ResourcesController* purse = FarmFacade::ResourcesController()) {
            for (const auto& [kind, amount] : purse->GetAmount())
                EXPECT_GE(amount, 0) << static_cast<int>(kind);
        }
    }
};

TEST_P(StoredLimitsTest, TheBaseTheMapAndABattlePlayOn)
{
    ASSERT_NO_FATAL_FAILURE(Play());
    Restart("MainMenu");
    KeyValueStore& store = Services::KeyValues();
    for (const char* key : Documents) {
        const std::string* text = std::get_if<std::string>(store.Find(key));
        ASSERT_TRUE(text && !text->empty()) << key << " was written";
        // The map's boosters are written only as it sells them: one running for the factory stands for them.
        const DateTime now = DateTime::Now();
        Json::Value document = Json::Parse(
            *text != "[]" ? *text
                          : Concat(R"([{"StartTime":")", now.ToIso(), R"(","FinishTime":")", now.AddDays(1).ToIso(),
                                   R"(","BuildingType":5,"SpeedUpValue":0.5,"Id":"booster"}])"));
        Spoil(document, GetParam());
        store.SetString(key, Written(document));
    }
    store.Flush();

    ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
    game->Step(10);
    ExpectAmountsInRange();
    game->Tap("Base");
    ASSERT_TRUE(ReachScene("Farm v2"));
    game->StepSeconds(1.5f);
    ExpectAmountsInRange();
    TapEachBuilding();
    // Whatever its stored times, no construction has more left than its level takes: the barracks' upgrade is done.
    game->StepSeconds(30);
    ExpectAmountsInRange();
    PressIfThere("Ready");
    if (DateTime::ParseIso(GetParam().Date)) {
        const BuildingInfo& barracks = FarmBuildingsController::Instance()->Barracks->GetInfo();
        EXPECT_EQ(barracks.BuildingName, "Barracks II");
        EXPECT_FALSE(barracks.ConstructionInfo);
    }

    game->Tap("ToMap");
    ASSERT_TRUE(ReachScene("MissionMap"));
    game->Step(60);
    ExpectAmountsInRange();
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    ExpectAmountsInRange();
    // To the battle's end, through the slot machine's spins and the reward, each paid onto what the base holds.
    ASSERT_TRUE(game->StepUntil([&] { return game->State().gameScale == 0; }, 6000));
    for (int pull = 0; pull < 10 && !Reachable("ToMap") && PullTheSlotHandle(*game); ++pull)
        ExpectAmountsInRange();
    game->StepUntil([&] { return Reachable("ToMap") || Reachable("Exit"); }, 600);
    PressIfThere("ToMap");
    PressIfThere("Exit");
    ASSERT_TRUE(ReachScene("MissionMap"));
    if (game->StepUntil([&] { return Reachable("Collect"); }, 200))
        PressIfThere("Collect");
    ExpectAmountsInRange();
    game->Step(20);
    game->Tap("ToBase");
    ASSERT_TRUE(ReachScene("Farm v2"));
    game->StepSeconds(1.5f);
    TapEachBuilding();
    ExpectAmountsInRange();
}

INSTANTIATE_TEST_SUITE_P(Numbers, StoredLimitsTest,
                         testing::Values(Limits{"Huge", 1e30, "9999-12-31T23:59:59"},
                                         Limits{"NegativeHuge", -1e30, "0001-01-01T00:00:00"},
                                         Limits{"IntMax", 2147483647.0, "1970-01-01T00:00:00"},
                                         Limits{"HugeAmounts", 1e30, "9999-12-31T23:59:59", false},
                                         Limits{"NegativeAmounts", -1e30, "0001-01-01T00:00:00", false},
                                         Limits{"IntMaxAmounts", 2147483647.0, "1970-01-01T00:00:00", false},
                                         Limits{"UnreadableTimes", std::nullopt, "not a time"}),
                         [](const testing::TestParamInfo<Limits>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace larkwing
