/*
 * Checks what the player sees and touches: gauges, scratches, counters, the plane's tint and the
 * steering field. The real HUD page is put up and the plane flown beneath it. Most tests write to
 * the model or the raid, run a frame and read the widgets, because the display is refreshed by the
 * frame and not by the write. The tint is the exception and changes within the call.
 */
#include "raid/plane/plane_fixture.h"

#include "content/raid/hud.h"
#include "engine/graphics/renderers.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundations/pages/ui_manager.h"
#include "raid/modes/game_ui.h"

namespace larkwing {
namespace {

class PlaneViewTest : public PlaneTest {
protected:
    PlaneViewTest()
    {
        UIManager& pages = Make<Canvas>().node.Add<UIManager>();
        content::AddHudPage(pages);
        game->Step();
        // The HUD is shown before the plane is built, as the plane's view works on the HUD's
        // images.
        pages.ShowPageImmediate("IngameUI");
        Fly();
        plane->Button1();
        game->Step(5);
        hud = GameUI::Instance();
    }

    std::vector<bool> Scratches() const
    {
        std::vector<bool> shown;
        for (const Ref<Node>& scratch : hud->Scratches)
            shown.push_back(scratch->IsActiveSelf());
        return shown;
    }

    Ref<GameUI> hud;
};

TEST_F(PlaneViewTest, TheGaugesFollowTheFuelAndTheHull)
{
    Model().FuelCurrent(10);
    game->Step();
    // 10 of 40 is a quarter. The tolerance covers the 0.02 that the frame itself burns.
    EXPECT_NEAR(plane->View->fuelImg->FillAmount, 10.f / 40, 0.01f);
    // The level inside the bar, not the bar's frame, which stays whole.
    EXPECT_EQ(plane->View->fuelImg->node.Name, "Level");
    EXPECT_EQ(plane->View->fuelImg->node.Parent()->Name, "Bar");

    struct Case {
        int Hull;
        std::vector<bool> Shown;
    };
    // Damage fills the row from its end: at 49 the last two scratches show, and the first joins
    // them by 0.
    for (const Case& c :
         {Case{80, {false, false, false}}, Case{49, {false, true, true}}, Case{0, {true, true, true}}}) {
        Model().HpCurrent = c.Hull;
        game->Step();
        EXPECT_NEAR(plane->View->healthImg->FillAmount, c.Hull / 100.f, 0.001f);
        EXPECT_EQ(Scratches(), c.Shown) << c.Hull;
    }
}

TEST_F(PlaneViewTest, TheCountersShowTheRaidAndTheWeaponsWithoutRoundsHideTheirButtons)
{
    probe::SetLives(2);
    game->Step();
    EXPECT_TRUE(hud->HealthParent->IsActiveSelf());
    EXPECT_EQ(hud->HealthCount->Text, "x2");
    probe::SetLives(0);
    game->Step();
    EXPECT_FALSE(hud->HealthParent->IsActiveSelf());

    // The test plane has guns alone.
    EXPECT_EQ(hud->SecondaryCount->Text, "0");
    // What is hidden is the holder two levels above the button, so the count and the button go
    // together.
    EXPECT_FALSE(hud->Button2->node.Parent()->Parent()->IsActiveSelf());
    EXPECT_FALSE(hud->Button3->node.Parent()->Parent()->IsActiveSelf());
}

TEST_F(PlaneViewTest, TheAlarmTintsThePlaneUnlessItIsInvisible)
{
    PlayerView& view = *plane->View;
    // Black makes the red channel read as one minus the alarm: 0 at full alarm, 0.5 at half.
    view.AlertColor = Colors::Black;
    plane->SetAllert(1);
    EXPECT_EQ(view.Rend->SharedMaterial()->Tint.r, 0);
    plane->SetAllert(0.5f);
    EXPECT_NEAR(view.Rend->SharedMaterial()->Tint.r, 0.5f, 0.01f);

    view.SetInvizable();
    const Color ghost = view.Rend->SharedMaterial()->Tint;
    EXPECT_LT(ghost.a, 1) << "the cloud cover shows as a faded plane";
    // While the plane is invisible the alarm must leave the faded tint alone. After SetUsual it
    // works again.
    plane->SetAllert(1);
    EXPECT_EQ(view.Rend->SharedMaterial()->Tint.r, ghost.r);
    view.SetUsual();
    plane->SetAllert(1);
    EXPECT_EQ(view.Rend->SharedMaterial()->Tint.r, 0);
}

TEST_F(PlaneViewTest, HoldingTheFieldSteersAndFiresTheGuns)
{
    // The constructor left the button pressed, so it is let go first; otherwise the touch would
    // prove nothing.
    plane->Button1Up();
    game->Step();
    const Vec2 field(Screen::Width() / 2, Screen::Height() / 2);
    // The press goes through the screen rather than Button1, so the HUD's own wiring is tested
    // too.
    game->Down(0, field);
    game->Step(2);
    EXPECT_TRUE(plane->PressedScreen);
    EXPECT_EQ(Scale(), 1);
    for (const Ref<WeaponModule>& gun : plane->WeaponManager->PrimaryWeapons)
        EXPECT_TRUE(gun->fireStarted);

    game->Up(0);
    game->Step(2);
    EXPECT_FALSE(plane->PressedScreen);
    EXPECT_FLOAT_EQ(Scale(), 0.1f);
    for (const Ref<WeaponModule>& gun : plane->WeaponManager->PrimaryWeapons)
        EXPECT_FALSE(gun->fireStarted);
}

} // namespace
} // namespace larkwing
