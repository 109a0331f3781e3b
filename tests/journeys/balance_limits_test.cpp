#include "support/documents.h"
#include "support/fixtures.h"

#include "engine/core/json_value.h"
#include "engine/services/files.h"
#include "engine/services/key_value_store.h"
#include "engine/services/services.h"
#include "foundations/pages/ui_manager.h"

namespace larkwing {
namespace {

/// Every number of the document, the version too, set to `value`.
void SetEveryNumber(Json::Value& value, double to)
{
    if (auto* members = std::get_if<Json::Members>(&value.Data))
        for (Json::Member& member : *members)
            SetEveryNumber(member.Content, to);
    else if (auto* array = std::get_if<Json::Array>(&value.Data))
        for (Json::Value& element : *array)
            SetEveryNumber(element, to);
    else if (value.As<double>())
        value.Data = to;
}

/// A balance whose every number is at the edge of what its fields hold, or far past it: the menus and a raid must
/// play on it, with nothing converted past its type's range.
class BalanceLimitsTest : public JourneyTest, public testing::WithParamInterface<double> {
protected:
    void Open()
    {
        Json::Value balance = Json::Parse(Files::ReadAsset("DataStorage/BalanceData.json"));
        SetEveryNumber(balance, GetParam());
        const std::filesystem::path copy = options.Data / "DataStorage/BalanceData.json";
        std::filesystem::create_directories(copy.parent_path());
        Files::Replace(copy, Written(balance));
        Restart("MainMenu");
        ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
        game->StepSeconds(1);
    }

    static bool Reachable(std::string_view name)
    {
        return std::ranges::any_of(Widgets::Visible(),
                                   [name](const WidgetReport& w) { return w.IsReachable && w.Widget->Name == name; });
    }

    /// Where the numbers lead somewhere else, as to the shop for a price that no purse holds, the walk goes on.
    void PressIfThere(std::string_view widget)
    {
        const auto settled = [] { return !UIManager::Instance() || !UIManager::Instance()->ProcessingTransition; };
        game->StepUntil(settled);
        if (!Reachable(widget))
            return;
        game->Tap(widget);
        game->StepUntil(settled);
        game->Step(40);
    }
};

TEST_P(BalanceLimitsTest, TheMenusAndARaidPlayOn)
{
    Open();
    // A first visit may open on an offer.
    if (game->Shows("PremiumShopUI"))
        PressIfThere("Back");
    for (const char* widget : {"Hangar", "Open", "Next", "BuyPlane", "Upgrades", "Buy", "Back", "Back", "Items", "Buy",
                               "Back", "Logbook", "Trophies", "Back", "Back", "Database", "Back", "Daily", "Back"}) {
        SCOPED_TRACE(widget);
        PressIfThere(widget);
    }
    // The first mission is a raid or, with its type at the limit, a mission: either starts from here.
    for (const char* widget : {"Back", "Back", "Play", "PlayQuest"})
        PressIfThere(widget);

    ASSERT_TRUE(game->StepUntil([&] { return game->State().raid && game->State().raid->state == "Playing"; }));
    game->Step(30);
    // Steering from side to side over a minute of the raid, through what it meets.
    for (int second = 0; second < 60; ++second) {
        game->Down(0, {second % 2 ? 100.f : 440.f, 400});
        game->StepSeconds(1);
        game->Up(0);
        game->Step(2);
        for (const char* way : {"Resume", "Continue", "Again"})
            if (std::ranges::any_of(Widgets::Visible(),
                                    [way](const WidgetReport& w) { return w.IsReachable && w.Widget->Name == way; }))
                game->Tap(way);
    }
    ASSERT_TRUE(game->State().raid);
    EXPECT_GT(game->State().raid->distance, 0);
    // Out through the pause page, and once more round the menus with what the raid left.
    PressIfThere("Pause");
    PressIfThere("Exit");
    ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
    for (const char* widget : {"Hangar", "Open", "Upgrades", "Back", "Back", "Logbook", "Back"})
        PressIfThere(widget);
}

INSTANTIATE_TEST_SUITE_P(Numbers, BalanceLimitsTest, testing::Values(1e30, 2147483647.0),
                         [](const testing::TestParamInfo<double>& info) {
                             return info.param > 3e9 ? std::string("Huge") : std::string("IntMax");
                         });

} // namespace
} // namespace larkwing
