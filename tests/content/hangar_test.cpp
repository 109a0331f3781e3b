/*
 * Holds the planes and their upgrades to the rules of the hangar: the opening prices, what a
 * ladder of upgrades must contain and how planes compare along the list. The tests read the lists
 * straight from the balance and find upgrades by name through the DataManager. Where a finished
 * plane matters, they compare the sums that Upgraded builds.
 */
#include "support/fixtures.h"

#include "data/data_manager.h"

namespace larkwing {
namespace {

class HangarTest : public EngineTest {
protected:
    /// The plane with its whole ladder bought.
    PlaneCharacteristics Upgraded(const PlaneData& plane) const
    {
        // Works on a copy, so the plane's record stays as loaded. Only the five values added below
        // grow; the rest keep the plane's base. Each name in the ladder must have a record, as the
        // lookup is dereferenced directly.
        PlaneCharacteristics sum = plane.Characteristics;
        for (const std::string& name : plane.AvailableUpgrades) {
            const PlaneCharacteristics& step = data.GetUpgradeData(name)->UpgradeEffect;
            sum.Hp += step.Hp;
            sum.Speed += step.Speed;
            sum.MaxSpeed += step.MaxSpeed;
            sum.TurnAngle += step.TurnAngle;
            sum.FuelCapacity += step.FuelCapacity;
        }
        return sum;
    }

    DataManager& data = Make<DataManager>();
    const BalanceData& balance = *data.balanceData;
};

TEST_F(HangarTest, TheFirstPlaneAndItsFirstUpgradeCostSixHundredTogether)
{
    const PlaneData& first = balance.Planes.at(0);
    EXPECT_EQ(first.Name, "Nakajima");
    ASSERT_FALSE(first.AvailableUpgrades.empty());
    EXPECT_EQ(first.AvailableUpgrades[0], "Armor0");
    EXPECT_EQ(first.Price + data.GetUpgradeData("Armor0")->Price, 600);
}

TEST_F(HangarTest, EveryLadderMendsTheHullStretchesTheFuelAndTunesTheEngine)
{
    ASSERT_EQ(balance.Planes.size(), 5u);
    for (const PlaneData& plane : balance.Planes) {
        SCOPED_TRACE(plane.Name);
        // Each flag turns true once some step of the ladder brings that gain, so the order of the
        // steps does not matter.
        bool hull = false, fuel = false, engine = false, weapon = false;
        for (const std::string& name : plane.AvailableUpgrades) {
            const UpgradeData& step = *data.GetUpgradeData(name);
            hull |= step.UpgradeEffect.Hp > 0;
            fuel |= step.UpgradeEffect.FuelCapacity > 0;
            engine |= step.UpgradeEffect.Speed > 0;
            weapon |= !step.UpgradeEffect.Bombs.empty();
            // Comparing two truths checks both directions: a weapon step must carry bombs, and a
            // step of another type must not.
            EXPECT_EQ(step.Type == "Weapon", !step.UpgradeEffect.Bombs.empty()) << name;
            EXPECT_FALSE(step.DescriptionName.empty() || step.DescriptionNameAsBonus.empty() ||
                         step.Description.empty())
                << name;
        }
        EXPECT_TRUE(hull && fuel && engine && weapon);
        const PlaneCharacteristics best = Upgraded(plane);
        EXPECT_GT(best.MaxSpeed, best.Speed) << "the top speed stays above the cruise";
        EXPECT_GT(best.TurnAngle, 0);
    }
}

TEST_F(HangarTest, EachPlaneCostsMoreAndTheBestOutlastsTheFirst)
{
    // Starts at the second plane because each is compared with the one before it; equal prices
    // fail too.
    for (size_t i = 1; i < balance.Planes.size(); ++i)
        EXPECT_GT(balance.Planes[i].Price, balance.Planes[i - 1].Price) << balance.Planes[i].Name;

    const PlaneCharacteristics first = Upgraded(balance.Planes.front());
    const PlaneCharacteristics best = Upgraded(balance.Planes.back());
    EXPECT_GE(best.Hp, 2 * first.Hp);
    // Multiplying first matters for whole numbers: 100 * 3 / 2 is 150, while 100 * (3 / 2) is 100.
    EXPECT_GE(best.FuelCapacity, first.FuelCapacity * 3 / 2);
}

} // namespace
} // namespace larkwing
