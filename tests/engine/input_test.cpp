#include "support/fixtures.h"

#include "engine/backend/window.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"

namespace larkwing {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ATapWithinOneFrameIsSeenAsAPressAndThenARelease)
{
    game->Down(3, {10, 20});
    game->Up(3);
    InputFeed::SetKey(Key::Space, true);
    game->Step();
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Began);
    EXPECT_TRUE(Input::Pressed(MouseButton::Left));

    game->Step();
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::Released(MouseButton::Left));
    EXPECT_TRUE(Input::Pressed(Key::Space));
    EXPECT_FALSE(Input::DevPressed(Key::Space));

    game->Step();
    EXPECT_THAT(Input::Touches(), IsEmpty());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
}

TEST_F(InputTest, TheMouseIsAFingerAndLosingFocusReleasesEverything)
{
    options.Mouse = true;
    Restart();
    game->Down(0, {10, 20});
    game->Down(1, {10, 20});
    InputFeed::SetKey(Key::P, true);
    game->Step();
    game->Move(0, {15, 20});
    game->Step();
    EXPECT_EQ(Input::Touches()[0].Delta, Vec2(5, 0));

    InputFeed::SetFocus(false);
    game->Step();
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::Released(MouseButton::Left) && Input::Released(MouseButton::Right) && Input::Released(Key::P));
}

TEST(Screen, KeepsTheNearestShapeBetweenBars)
{
    EXPECT_EQ(Screen::FitInto({540, 960}), (Rect{{0, 0}, {540, 960}}));
    EXPECT_EQ(Screen::FitInto({1920, 1080}), (Rect{{555, 0}, {1365, 1080}}));
    EXPECT_EQ(Screen::FitInto({90, 410}), (Rect{{0, 100}, {90, 310}}));
}

TEST(Screen, ARequestedRateIsMetByAWholeFractionOfTheDisplays)
{
    for (const auto& [display, asked, refreshes] :
         {std::tuple(60, 50, 1), {144, 50, 2}, {240, 50, 4}, {30, 50, 1}, {120, 0, 1}})
        EXPECT_EQ(RefreshesPerFrame(display, asked), refreshes);
}

} // namespace
} // namespace larkwing
