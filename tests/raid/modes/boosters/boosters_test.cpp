/*
 * Checks that boosters change the plane, the raid, the clock and the screen when they start, and
 * put them back when they end. UseBooster starts one; its lifetime, another pick, ClearAll or, for
 * the invisibility, being seen ends it. Effects are read from the objects acted on, and the
 * routine handles are checked beside them. Some undoing must happen within the call itself, so
 * whether a test steps a frame before a check is part of what it checks. The last test needs no
 * raid and drives the time bar by itself.
 */
#include "raid/modes/boosters/raid_fixture.h"

#include "raid/modes/boosters/boosters_manager.h"
#include "raid/modes/game_ui.h"
#include "raid/plane/weapons/weapon_manager.h"

namespace larkwing {
namespace {

class BoostersTest : public RaidRigTest {
protected:
    // Members are built in the order they are declared, so the manager exists by the time it is
    // handed the coil and the frost here.
    BoostersTest()
    {
        boosters.ElectricSphere = coil;
        boosters.BWEffect = frost;
    }

    // The name must have a record in the balance, as the result is used without a check. The base
    // fixture has already waited for the balance to load.
    float Lifetime(std::string_view name) { return float(data.GetBoosterData(name)->BoosterLifetime); }

    Node& coil = Scenes::CreateNode("Coil").Hidden();
    PostProcessing& frost = Scenes::CreateNode("Frost").Add<PostProcessing>();
    BoostersManager& boosters = Make<BoostersManager>();
};

// Lets one test body run for each booster name: On tells whether the effect shows in the game, and
// Handle finds the routine behind it. A new timed booster needs a branch in the one and an entry
// in the other.
class EachBooster : public BoostersTest, public testing::WithParamInterface<std::string_view> {
public:
    bool On();
    RoutineHandle& Handle();
};

// Defence, Invize and Freeze count as on only while both of their signs hold. A name with no
// branch of its own falls through to the fuel check, which serves FuelAdditive.
bool EachBooster::On()
{
    const std::string_view name = GetParam();
    if (name == "Defence")
        return plane.ShieldEffect && plane.DefenceSphere->IsActiveSelf();
    if (name == "Invize")
        return !raid.SeePlayer() && plane.View->InvizableMode;
    if (name == "LaserGun")
        return plane.LaserGunMode;
    if (name == "Tesla")
        return coil.IsActiveSelf();
    if (name == "Freeze")
        return clock.virtualMultiplierDouble == 0 && frost.IsEnabled();
    return !plane.model.CanSpendFuel;
}

// The table holds pointers to members, applied to this test's manager, so the caller gets the live
// handle and not a copy. A name outside the table makes at() throw.
RoutineHandle& EachBooster::Handle()
{
    const std::map<std::string_view, RoutineHandle BoostersManager::*> handles = {
        {"Defence", &BoostersManager::ShieldCor},    {"Invize", &BoostersManager::InvizeCor},
        {"LaserGun", &BoostersManager::LaserGunCor}, {"Tesla", &BoostersManager::TeslaCor},
        {"Freeze", &BoostersManager::FreezeCor},     {"FuelAdditive", &BoostersManager::FuelCor}};
    return boosters.*handles.at(GetParam());
}

TEST_P(EachBooster, ActsForItsLifetimeOnTheGameClockThenUndoesItself)
{
    // On reads the frost for Freeze, so it must be off before the booster starts.
    frost.SetEnabled(false);
    const float lifetime = Lifetime(GetParam());
    boosters.UseBooster(std::string(GetParam()));
    game->Step();
    EXPECT_TRUE(On());
    EXPECT_TRUE(Handle().IsRunning());

    // Slow motion stretches it tenfold, and a pause holds it.
    game->StepSeconds(lifetime / 2);
    clock.SetScale(0);
    game->StepSeconds(lifetime * 2);
    clock.SetScale(0.1f);
    // Take a lifetime of 10 seconds: 5 pass at full speed, 20 at scale 0 count for nothing, and 49
    // at a tenth count as 4.9. That makes 9.9, so the booster still acts; the 2 seconds that
    // follow add 0.2 and carry it past its end.
    game->StepSeconds(lifetime * 10 / 2 - 1);
    EXPECT_TRUE(On());
    game->StepSeconds(2);
    EXPECT_FALSE(On());
    EXPECT_FALSE(Handle().IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Boosters, EachBooster,
                         testing::Values("Defence", "Invize", "LaserGun", "Tesla", "Freeze", "FuelAdditive"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(BoostersTest, APickEndsTheRunningBoosterAndTheSameOneStartsAfresh)
{
    boosters.UseBooster("Invize");
    game->Step();
    boosters.UseBooster("Defence");
    // No frame is stepped before these checks, so the second pick itself has to undo the first
    // booster and stop its routine.
    EXPECT_TRUE(raid.SeePlayer());
    EXPECT_FALSE(plane.View->InvizableMode);
    EXPECT_FALSE(boosters.InvizeCor.IsRunning());

    const float lifetime = Lifetime("Defence");
    // The second pick comes at 0.75 of the lifetime. At 1.5 the shield still stands, though the
    // first run would have ended at 1. Another 0.3 brings the second run to 1.05 of its own time,
    // and the shield is gone.
    game->StepSeconds(lifetime * 0.75f);
    boosters.UseBooster("Defence");
    game->StepSeconds(lifetime * 0.75f);
    EXPECT_TRUE(plane.ShieldEffect);
    game->StepSeconds(lifetime * 0.3f);
    EXPECT_FALSE(plane.ShieldEffect);
}

TEST_F(BoostersTest, BeingSeenEndsTheInvisibilityWithinAFrame)
{
    boosters.UseBooster("Invize");
    game->Step(3);
    // The sighting is reported to the raid and not to the boosters, so the running booster gets
    // one frame to notice it and end.
    raid.MakeSawPlayer();
    game->Step();
    EXPECT_FALSE(boosters.InvizeCor.IsRunning());
    EXPECT_FALSE(plane.View->InvizableMode);
    EXPECT_EQ(Logged("We SAW player"), 1);
}

TEST_F(BoostersTest, TheGunsHoldTheirFireWhileThePlaneIsOutOfSight)
{
    plane.WeaponManager = planeNode.Add<WeaponManager>();
    const Ref<WeaponModule> gun = planeNode.AddChild("Gun").Add<WeaponModule>();
    gun->TriggerMode = true;
    plane.WeaponManager->PrimaryWeapons = {gun};
    plane.WeaponManager->StartPrimaryFire();
    ASSERT_TRUE(gun->fireStarted);

    boosters.UseBooster("Invize");
    // Fire stops within the call that hides the plane, but comes back only in the frame after the
    // sighting.
    EXPECT_FALSE(gun->fireStarted);
    game->Step();
    raid.MakeSawPlayer();
    game->Step();
    EXPECT_TRUE(gun->fireStarted);

    // The trigger is released before the plane hides this time, so ending the invisibility has no
    // fire to bring back.
    plane.WeaponManager->EndPrimaryFire();
    boosters.UseBooster("Invize");
    boosters.ClearAll();
    EXPECT_FALSE(gun->fireStarted);
}

TEST_F(BoostersTest, TheCoinPaysFiveWhateverTheMultiplierAndClearsTheRunningBooster)
{
    boosters.UseBooster("LaserGun");
    raid.Money = 10;
    raid.MultiplierCoefficient = 3;
    boosters.UseBooster("MoneySmall");
    // The coin adds 5 to the 10 already there; multiplied by 3 it would have made 25.
    EXPECT_EQ(raid.Money, 15);
    EXPECT_FALSE(plane.LaserGunMode);
    // The gun's mode is off as soon as the coin is used, while its routine is given a frame to
    // stop.
    game->Step();
    EXPECT_FALSE(boosters.LaserGunCor.IsRunning());
}

TEST_F(BoostersTest, ClearingUndoesTheFrostAndLetsThePlayerBeSeenEvenWhenIdle)
{
    // The panel starts hidden, so finding it active shows that Freeze turned it on.
    auto& hud = MakeWith<GameUI>([](GameUI& ui) { ui.FreezePanel = ui.node.AddChild("Frost").Hidden(); });
    boosters.UseBooster("Freeze");
    game->Step();
    EXPECT_TRUE(hud.FreezePanel->IsActiveSelf());
    boosters.ClearAll();
    EXPECT_EQ(clock.virtualMultiplierDouble, 1);
    EXPECT_FALSE(frost.IsEnabled());
    EXPECT_FALSE(hud.FreezePanel->IsActiveSelf());

    // No booster runs now and the raid is told directly that the player is unseen; ClearAll must
    // reset that all the same.
    raid.SeePlayer(false);
    boosters.ClearAll();
    EXPECT_TRUE(raid.SeePlayer());
}

TEST_F(BoostersTest, ANameWithoutARecordStartsNothing)
{
    boosters.UseBooster("Defence");
    // The unknown name is logged and still ends the running booster, so a failed lookup does not
    // leave the earlier one in place.
    boosters.UseBooster("Parachute");
    game->Step();
    EXPECT_FALSE(plane.ShieldEffect);
    EXPECT_EQ(Logged("Using booster:Parachute"), 1);
}

TEST_F(BoostersTest, ColoursGoByNameAndDefaultToWhite)
{
    // Only Tesla has an entry, so asking for Freeze takes the white fallback. SetColor leaves its
    // result in CurrentColor, while GetColor hands it back.
    boosters.Colors = {{"Tesla", Colors::Black}};
    boosters.SetColor("Tesla");
    EXPECT_EQ(boosters.CurrentColor, Colors::Black);
    EXPECT_EQ(boosters.GetColor("Freeze"), Colors::White);
}

using TimeBarTest = EngineTest;

TEST_F(TimeBarTest, TheFadeRunsFromTheFirstSegmentOneStepAFrame)
{
    auto& bar = MakeWith<BoosterTimelineController>([](BoosterTimelineController& b) {
        for (int i = 0; i < 5; ++i)
            b.Sprites.push_back(b.node.AddChild("Segment").Add<SpriteRenderer>());
        b.DecolorizeColors = {Colors::White.WithAlpha(0.2f), Colors::White.WithAlpha(0.4f),
                              Colors::White.WithAlpha(0.6f)};
        b.DeselectedColor = Colors::White.WithAlpha(0.1f);
        b.HavingColor = Colors::White;
    });
    game->Step();
    // Five segments and three fade colours make a step of one seventh, not one fifth, so the fade
    // has a share in the division.
    EXPECT_FLOAT_EQ(bar.stepValue, 1.f / 7);

    const Color tint = Color::Hex(0x58C4F0);
    // The calls take the place of frames, each allowed to move the fade one step. They end with
    // segment 4 in the full tint, the three before it in the fade colours, faintest next to the
    // lit one (0.2, 0.4, 0.6 going back), and segment 0 already at the deselected 0.1.
    for (int frame = 0; frame < 6; ++frame)
        bar.SetBoosterPercent(0.5f, tint);
    EXPECT_EQ(bar.currentIndex, 4);
    std::vector<float> alphas;
    for (const Ref<SpriteRenderer>& sprite : bar.Sprites)
        alphas.push_back(sprite->Tint.a);
    EXPECT_THAT(alphas, ElementsAre(0.1f, 0.6f, 0.4f, 0.2f, 1.f));
    EXPECT_EQ(bar.Sprites[4]->Tint.WithAlpha(1), tint);

    // Clearing takes effect at once, with no fade: the index returns to 0 and even the lit segment
    // takes the deselected colour.
    bar.ClearSprites();
    EXPECT_EQ(bar.currentIndex, 0);
    EXPECT_EQ(bar.Sprites[4]->Tint, bar.DeselectedColor);
}

} // namespace
} // namespace larkwing
