#include "raid/plane/plane_fixture.h"

#include "engine/graphics/renderers.h"
#include "foundations/pages/ui_manager.h"

namespace larkwing {
namespace {

class PlaneFlightTest : public PlaneTest {
protected:
    PlaneFlightTest()
    {
        Fly();
        plane->Button1();
        game->Step();
    }

    /// Holds a finger over a point at the plane's height, `offset` from the plane.
    void SteerBy(Vec3 offset)
    {
        game->Down(0, FingerFor(plane->node.Position() + offset));
        game->Step();
    }
};

TEST_F(PlaneFlightTest, APlaneClosesPartOfTheWayButNoFasterThanItsSpeed)
{
    struct Case {
        float Offset, FirstStep;
    };
    // 40 units a second is 0.8 a frame; within 2.67 units the 30 % is the shorter.
    for (const Case c : {Case{20, 0.8f}, Case{2, 0.6f}, Case{-2, -0.6f}}) {
        SCOPED_TRACE(c.Offset);
        game->Down(0, FingerFor(plane->node.Position() + Vec3(c.Offset, 0, 0)));
        plane->Button1();
        // The first frame is still in slow motion.
        game->Step();
        const float x = plane->node.Position().x;
        game->Step();
        EXPECT_NEAR(plane->node.Position().x - x, c.FirstStep, 0.05f);
        EXPECT_NEAR(plane->node.Position().y, 6, 0.01f);
        game->Up(0);
        plane->Button1Up();
        // Back to the start, with the camera settled behind it.
        plane->Reinit();
        game->Step(250);
    }
}

TEST_F(PlaneFlightTest, ThePlaneBanksIntoTheTurnAndTheShadowNarrowsWithTheHeading)
{
    SteerBy({5, 0, 0});
    game->Step(5);
    EXPECT_LT(plane->TargetAngle, -0.5f);
    game->Up(0);
    game->Step(200);

    SteerBy({-5, 0, 0});
    game->Step(5);
    EXPECT_GT(plane->TargetAngle, 0.5f);

    plane->PlaneParent->SetEulerAngles({0, 350, 0});
    game->Step();
    EXPECT_NEAR(plane->ShadowContr->HorizontalProjector->AspectRatio, 0.5f, 0.001f);
}

TEST_F(PlaneFlightTest, ThePlaneParentIsHeldInsideTheCorridor)
{
    plane->PlaneParent->SetPosition({27, 6, -60});
    game->Step();
    EXPECT_FLOAT_EQ(plane->PlaneParent->Position().x, 26);
}

TEST_F(PlaneFlightTest, LiftingTheFingerSlowsTheRaidUnlessTheClockIsStopped)
{
    UIManager& pages = MakePages();
    game->Step();

    plane->Button1Up();
    game->Step();
    EXPECT_FLOAT_EQ(Scale(), 0.1f);
    EXPECT_TRUE(pages.GetIsPageActive("SlowMotionUI"));

    plane->Button1();
    game->Step();
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FALSE(pages.GetIsPageActive("SlowMotionUI"));

    TimeScaleManager::Instance()->SetScale(0);
    plane->Button1Up();
    game->Step();
    EXPECT_FLOAT_EQ(Scale(), 0);
}

} // namespace
} // namespace larkwing
