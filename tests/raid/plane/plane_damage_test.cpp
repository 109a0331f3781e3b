/*
 * Puts a flying plane through fuel burn, charges, rounds, rams and crashes, then checks what is
 * left of it. Blows go straight to the controller's methods and the results are read from its
 * model, while lives and defeats come from the probe's raid driver. Hull changes show as soon as
 * the call returns, but fuel charges, the countdown and the end of a raid need frames, so those
 * tests step the game before they look.
 */
#include "raid/plane/plane_fixture.h"

#include "engine/physics/collider.h"
#include "foundations/pages/ui_manager.h"

namespace larkwing {
namespace {

class PlaneDamageTest : public PlaneTest {
protected:
    PlaneDamageTest()
    {
        pages = MakePages();
        Fly();
        // A plane that is not held flies in slow motion, so the button goes down and a frame runs
        // to bring the scale to 1 before a test counts seconds.
        plane->Button1();
        game->Step();
    }

    Ref<UIManager> pages;
};

TEST_F(PlaneDamageTest, TheFuelBurnsAGameSecondASecondAndTheAlarmSoundsAtThirtyPercent)
{
    // The tank of 40 loses one a second: 27.5 s leave 12.5, just above the alarm's 12. One more
    // second leaves 11.5, and the flag has dropped.
    game->StepSeconds(27.5f);
    EXPECT_NEAR(Model().FuelCurrent(), 12.5f, 0.1f);
    EXPECT_TRUE(plane->canPlayEndFuelSound);
    game->StepSeconds(1);
    EXPECT_FALSE(plane->canPlayEndFuelSound);
    EXPECT_FALSE(plane->falling);

    // 27.5 + 1 + 11.6 is 40.1 s, just past the tank's 40.
    game->StepSeconds(11.6f);
    EXPECT_TRUE(plane->falling);
    EXPECT_EQ(Model().FuelCurrent(), 0);
    const float height = plane->PlaneParent->Position().y;
    game->Step(10);
    EXPECT_LT(plane->PlaneParent->Position().y, height);

    // Down into the sea, which ends the raid.
    Node& sea = Scenes::CreateNode("Water").At({0, SpawnableObject::SeaLevel - 0.5f, 0});
    sea.Tag = "Terrain";
    sea.Add<BoxCollider>(Vec3(400, 1, 400));
    game->StepSeconds(8);
    EXPECT_TRUE(plane->defeat);
    EXPECT_EQ(probe::Defeats(), 1);
}

TEST_F(PlaneDamageTest, WhileFuelMayNotBeSpentAPartTankStaysAsItIs)
{
    // The refusal needs two things at once: a tank that is not full and a value below the present
    // one. So 20 to 10 is refused, while 40 to 30 and 20 to 30 go through.
    struct Case {
        float Fuel;
        bool CanSpend;
        float Written, Kept;
    };
    // The tank holds 40.
    for (const Case c :
         {Case{20, false, 10, 20}, Case{20, true, 10, 10}, Case{40, false, 30, 30}, Case{20, false, 30, 30}}) {
        PlayerModel model;
        model.FuelMax = 40;
        model.FuelCurrent(c.Fuel);
        model.CanSpendFuel = c.CanSpend;
        model.FuelCurrent(c.Written);
        EXPECT_EQ(model.FuelCurrent(), c.Kept) << c.Fuel << " " << c.CanSpend << " " << c.Written;
    }

    Model().FuelCurrent(20);
    Model().CanSpendFuel = false;
    // Without the flag, five seconds would leave 15.
    game->StepSeconds(5);
    EXPECT_EQ(Model().FuelCurrent(), 20);
}

TEST_F(PlaneDamageTest, AChargeIsCutToWhatTheTankAndTheHullHold)
{
    Model().FuelCurrent(32);
    // The charge flows in over some frames, and its size is cut at the call to the 8 that fit.
    // Burning goes on meanwhile, hence 32 + 8 - 0.4 = 39.6 after 0.4 s.
    plane->ChargeFuel(0.3f, 1);
    game->StepSeconds(0.2f);
    EXPECT_GT(Model().FuelCurrent(), 32);
    EXPECT_LT(Model().FuelCurrent(), 40);
    // Full, less what burned meanwhile.
    game->StepSeconds(0.2f);
    EXPECT_NEAR(Model().FuelCurrent(), 40 - 0.4f, 0.05f);

    Model().FuelCurrent(4);
    plane->ChargeFuel(0.3f, 1);
    game->StepSeconds(0.4f);
    // With room to spare the whole charge lands: 26 is 0.65 of the tank, halfway between the
    // arguments 0.3 and 1.
    EXPECT_NEAR(Model().FuelCurrent(), 4 + 26 - 0.4f, 0.1f);

    Model().HpCurrent = 90;
    plane->ChargeHealth(0.5f);
    EXPECT_EQ(Model().HpCurrent, 100);
}

TEST_F(PlaneDamageTest, ARoundTakesItsWholeDamageAndTheShieldTakesOwnedRounds)
{
    // The fraction is dropped: 30.9 takes 30 off the hull of 100.
    EXPECT_FALSE(plane->OnHit(Round(30.9f), true));
    EXPECT_EQ(Model().HpCurrent, 70);

    plane->ShieldEffect = true;
    // True means that the shield took the round.
    EXPECT_TRUE(plane->OnHit(Round(50), false));
    EXPECT_EQ(Model().HpCurrent, 70);
    // A round of no one's is not the shield's.
    EXPECT_FALSE(plane->OnHit(Round(20, false), false));
    EXPECT_EQ(Model().HpCurrent, 50);

    // Nor is a ram.
    plane->TouchedEnemy();
    EXPECT_EQ(Model().HpCurrent, 0);
    EXPECT_TRUE(plane->defeat);
}

TEST_F(PlaneDamageTest, AContinueLeavesThePlaneUntouchableForTwoGameSeconds)
{
    plane->UntouchableStart();
    game->Step();
    plane->OnHit(Round(500), true);
    plane->TouchedEnemy();
    plane->TouchedTerrain(Scenes::CreateNode("Cliff"));
    EXPECT_EQ(Model().HpCurrent, 100);
    EXPECT_TRUE(plane->DefenceSphere->IsActiveSelf());

    game->StepSeconds(2.1f);
    EXPECT_FALSE(plane->Untouchable);
    EXPECT_FALSE(plane->DefenceSphere->IsActiveSelf());
    plane->TouchedEnemy();
    EXPECT_TRUE(plane->defeat);
}

TEST_F(PlaneDamageTest, ADeathSpendsALifeOnTheCountdownOrEndsTheRaid)
{
    probe::SetLives(1);
    plane->TouchedEnemy();
    game->Step();
    EXPECT_EQ(probe::Lives(), 0);
    EXPECT_EQ(Scale(), 0);
    EXPECT_EQ(Services::KeyValues().GetString("CounterFrom"), "continue");
    EXPECT_TRUE(pages->GetIsPageActive("GameCounter"));

    // The countdown's continue puts the plane back.
    pages->HidePage("GameCounter");
    plane->Reinit();
    TimeScaleManager::Instance()->SetScale(1);
    game->Step(2);
    EXPECT_FALSE(plane->defeat);
    EXPECT_EQ(Model().HpCurrent, 100);

    // Cleared so that the last check can tell a second countdown from the first one's leftover.
    Services::KeyValues().Delete("CounterFrom");
    // Reinit gives no untouchable spell of its own, so this ram kills at once, now with no life
    // left.
    plane->TouchedEnemy();
    game->StepSeconds(0.5f);
    EXPECT_EQ(probe::Defeats(), 0);
    EXPECT_FALSE(pages->GetIsPageActive("GameCounter"));
    game->StepSeconds(0.2f);
    EXPECT_EQ(probe::Defeats(), 1);
    EXPECT_EQ(Services::KeyValues().GetString("CounterFrom"), "");
}

TEST_F(PlaneDamageTest, ABigShakeComesAtMostOnceInEightGameSeconds)
{
    game->StepSeconds(1);
    plane->MakeCameraShakingBig();
    const float first = plane->lastBigShakeTime;
    EXPECT_GT(first, 0);
    game->StepSeconds(5);
    // A refused shake must not restart the wait: 5 + 3.2 s count from the first one and pass the
    // eight.
    plane->MakeCameraShakingBig();
    EXPECT_EQ(plane->lastBigShakeTime, first);
    game->StepSeconds(3.2f);
    plane->MakeCameraShakingBig();
    EXPECT_GT(plane->lastBigShakeTime, first + 8);
    EXPECT_EQ(Logged("MAKING VERY BIG CAMERA SHAKE!"), 2);
}

TEST_F(PlaneDamageTest, OneDeathCostsOneLifeHoweverManyBlowsLandInItsFrame)
{
    probe::SetLives(2);
    // Each of the three blows would kill alone, and no frame runs between them.
    plane->OnHit(Round(150), true);
    plane->TouchedEnemy();
    plane->TouchedTerrain(Scenes::CreateNode("Cliff"));
    game->Step();
    EXPECT_EQ(probe::Lives(), 1);
}

TEST_F(PlaneDamageTest, TheHullStopsAtNothingHoweverHardTheWreckIsHit)
{
    plane->OnHit(Round(150), true);
    EXPECT_EQ(Model().HpCurrent, 0);
    plane->OnHit(Round(22), true);
    EXPECT_EQ(Model().HpCurrent, 0) << "a wreck is hit again before it is gone";
}

} // namespace
} // namespace larkwing
