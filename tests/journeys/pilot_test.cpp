#include "support/fixtures.h"
#include "support/pilot.h"

namespace larkwing {
namespace {

/// Raids flown from the menu by a pilot that sees only the screen.
class PilotTest : public JourneyTest {
protected:
    Flight FlyOnce(Flying flying, uint64_t seed, float maxSeconds)
    {
        options.Seed = seed;
        Restart("MainMenu");
        EXPECT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
        game->Step(10);
        game->Tap("Play");
        EXPECT_TRUE(game->StepUntil([&] { return game->State().raid && game->State().raid->state == "Playing"; }));
        game->Step(10);
        return Pilot(*game, flying, seed).Fly(maxSeconds);
    }
};

TEST_F(PilotTest, AFingerHeldStillEndsTheRaidWithinMinutes)
{
    const Flight flight = FlyOnce(Flying::HoldStill, 1, 300);
    EXPECT_TRUE(flight.defeated);
    EXPECT_GT(flight.seconds, 5);
}

TEST_F(PilotTest, TheSameSeedFliesTheSameRaid)
{
    const Flight first = FlyOnce(Flying::FuelAndDodge, 3, 60);
    const Flight again = FlyOnce(Flying::FuelAndDodge, 3, 60);
    EXPECT_EQ(first.seconds, again.seconds);
    EXPECT_EQ(first.end.score, again.end.score);
    EXPECT_EQ(first.end.distance, again.end.distance);
}

} // namespace
} // namespace larkwing
