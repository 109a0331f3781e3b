/*
 * Walks the simple menu by taps: into the settings and back, then through Play and a mission card
 * until the raid is being played.
 */
#include "support/fixtures.h"

namespace larkwing {
namespace {

using SimpleMenuTest = JourneyTest;

/// The middle of the first reachable widget of that name whose text is as given.
std::optional<Vec2> Reachable(std::string_view name, std::string_view text)
{
    // The text is compared too, since the name alone would take the first card whatever mission it
    // shows.
    for (const WidgetReport& widget : Widgets::Visible())
        if (widget.IsReachable && widget.Widget->Name == name && widget.Text == text)
            return widget.Area.Center();
    return std::nullopt;
}

TEST_F(SimpleMenuTest, ItsOptionsComeBackToItAndItsFirstMissionFlies)
{
    Restart("menu");
    ASSERT_TRUE(game->StepUntil([&] { return game->Shows("SimpleMenuUI"); }));
    game->Step(10);
    game->Tap("Settings");
    ASSERT_TRUE(game->StepUntil([&] { return game->Shows("SettingsUI"); }));
    game->Step(10);
    game->Tap("Back");
    ASSERT_TRUE(game->StepUntil([&] { return game->Shows("SimpleMenuUI"); }));
    // Back has to return to the menu the settings were opened from.
    EXPECT_FALSE(game->Shows("MainMenu"));

    game->Step(10);
    game->Tap("Play");
    ASSERT_TRUE(game->StepUntil([&] { return Reachable("Card", "The Long Coast").has_value(); }));
    game->Tap(*Reachable("Card", "The Long Coast"));
    // The raid report is optional, so it is tested before its state is read.
    ASSERT_TRUE(game->StepUntil([&] { return game->State().raid && game->State().raid->state == "Playing"; }));
    EXPECT_EQ(game->State().scene, "Origin");
}

} // namespace
} // namespace larkwing
