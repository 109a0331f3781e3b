/*
 * Tests the product stores, the duration text and the timed crafting that runs between stores. A
 * recipe names input stores with amounts, a result type and a time; a processor built from it
 * takes inputs when a craft starts and puts the product into its output store. The crafting tests
 * queue work with Add, advance the game by frames or seconds, then compare store amounts with the
 * counts the processor reports. Stores are shared pointers, so a test and its processors see the
 * same amounts.
 */
#include "support/fixtures.h"

#include <thread>

#include "base/crafting.h"

namespace larkwing {
namespace {

using T = ProductTypes;

// Each row reads type, capacity, starting amount: {Machines, 10, 4} has room for 6 more.
StoragePtr Store(std::vector<ProductSet> rows)
{
    return std::make_shared<ProductsStorage>(std::move(rows));
}

struct Workshop {
    StoragePtr Barracks = Store({{T::Soldiers, 100, 3}});
    StoragePtr Hangar = Store({{T::Machines, 100, 3}, {T::Fighters, 100, 0}});

    // Uses the stores held at the time of the call, so a test that swaps Barracks or Hangar must
    // do so before asking for the recipe.
    RecipeData Fighters(float time = 2) const
    {
        return {{{Barracks, T::Soldiers, 1}, {Hangar, T::Machines, 1}}, T::Fighters, 1, time};
    }
};

float Amount(const StoragePtr& store, T type)
{
    return store->GetResourceAmount(type);
}

class CraftingTest : public EngineTest {
protected:
    CraftingTest() { game->Step(); }
};

TEST(ProductStoreTest, PutsUpToCapacityAndPicksOnlyWhole)
{
    const StoragePtr store = Store({{T::Machines, 10, 4}, {T::Fighters, 5, 0}, {T::Gold, 1000, 0}});
    EXPECT_EQ(store->Products().size(), 2u) << "a resource row gets no product";
    EXPECT_TRUE(store->PutAmountOf(6, T::Machines));
    EXPECT_FALSE(store->PutAmountOf(1, T::Machines));
    EXPECT_EQ(Amount(store, T::Machines), 10);
    // A pick is all or nothing: asking for 11 of 10 yields 0 and leaves the 10 for the next pick.
    EXPECT_EQ(store->PickAmountOf(11, T::Machines), 0);
    EXPECT_EQ(store->PickAmountOf(10, T::Machines), 10);
    EXPECT_FALSE(store->PutAmountOf(3, T::Bombs)) << "a type it does not hold stores nothing";
    EXPECT_EQ(Amount(store, T::Bombs), 0);
    (*store)[T::Bombs]->SetAmount(5);
    // Writing 5 through the entry of a type without a row must not make the store report any.
    EXPECT_EQ(Amount(store, T::Bombs), 0);
}

TEST(DurationTextTest, ShowsHoursMinutesAndSecondsAsNeeded)
{
    // Leading units that are zero are left out, and hours wrap at a day: 25 hours shows as 01h.
    const std::pair<double, const char*> cases[] = {
        {3725, "01h : 02m : 05s"}, {125, "02m : 05s"}, {5, "05s"}, {25 * 3600, "01h : 00m : 00s"}, {0, "00s"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(GeneralExtensions::GetDateStringFromSeconds(seconds), text) << seconds;
}

TEST_F(CraftingTest, OneCraftRunsAtATimeAndInputsAndProductsAddUp)
{
    Workshop base;
    CraftingProcessor processor(base.Fighters(), 1, base.Hangar);
    processor.Add();
    EXPECT_EQ(Amount(base.Barracks, T::Soldiers), 2) << "inputs are taken when a craft starts";
    processor.Add();
    processor.Add();
    // The running craft counts as reserved too, so one running plus one queued gives 2, and the
    // third Add is refused.
    EXPECT_EQ(processor.ReservedCount(), 2) << "two soldiers left cover one more reservation, not two";
    EXPECT_EQ(processor.QueueCount(), 1);

    game->StepSeconds(1.9f);
    EXPECT_EQ(Amount(base.Hangar, T::Fighters), 0) << "not ready before its time";
    // 1.9 + 0.4 passes the two seconds of the recipe.
    game->StepSeconds(0.4f);
    EXPECT_EQ(Amount(base.Hangar, T::Fighters), 1);
    for (int frame = 0; frame < 500; ++frame) {
        processor.Add();
        game->Step();
    }
    // Three soldiers and three machines allow three crafts, however often Add is called.
    EXPECT_EQ(Amount(base.Hangar, T::Fighters), 3);
    EXPECT_EQ(Amount(base.Barracks, T::Soldiers), 0);
    EXPECT_EQ(Amount(base.Hangar, T::Machines), 0);
    EXPECT_EQ(processor.ReservedCount(), 0);
}

TEST_F(CraftingTest, NeverReservesBeyondTheRoomForTheResult)
{
    Workshop base;
    base.Hangar = Store({{T::Machines, 100, 50}, {T::Fighters, 10, 9}});
    // Raises soldiers to 53 beside 50 machines, so only the single free fighter place (9 of 10)
    // can limit the reservations.
    base.Barracks->PutAmountOf(50, T::Soldiers);
    CraftingProcessor processor(base.Fighters(30), 1, base.Hangar);
    processor.Add();
    processor.Add();
    EXPECT_EQ(processor.ReservedCount(), 1);
    game->StepSeconds(31);
    EXPECT_EQ(Amount(base.Hangar, T::Fighters), 10);
}

TEST_F(CraftingTest, ReadinessFollowsTheWallClockNotTheGame)
{
    Workshop base;
    CraftingProcessor processor(base.Fighters(60), 1, base.Hangar);
    processor.Add();
    // Moves the clock past the 60 seconds without playing them; the short step after it lets the
    // processor notice.
    game->Clock().Skip(61);
    game->StepSeconds(0.3f);
    EXPECT_EQ(Amount(base.Hangar, T::Fighters), 1);
}

TEST_F(CraftingTest, AQueuedCraftWhoseInputsWereTakenIsDropped)
{
    Workshop base;
    CraftingProcessor fighters(base.Fighters(1), 1, base.Hangar);
    fighters.Add();
    fighters.Add();
    ASSERT_EQ(fighters.QueueCount(), 1);
    // The first craft already took its machine, leaving 2. The queued one holds nothing yet, so
    // emptying the store leaves it unable to start.
    base.Hangar->PickAmountOf(2, T::Machines); // a bombers' hangar took the rest
    game->StepSeconds(2);
    EXPECT_EQ(fighters.ReservedCount(), 0);
    EXPECT_EQ(Amount(base.Hangar, T::Fighters), 1);
}

TEST_F(CraftingTest, AnAdoptedPoolDeliversIntoTheNewStoreAndARetiredOneEnds)
{
    Workshop base;
    auto old = std::make_unique<CraftingProcessor>(base.Fighters(1), 1, base.Hangar);
    old->Add();
    const StoragePtr bigger = Store({{T::Machines, 200, 0}, {T::Fighters, 200, 5}});
    CraftingProcessor fresh(base.Fighters(1), 1, bigger);
    fresh.Adopt(*old);
    // The old processor goes before the craft is ready, so the sixth fighter can only come through
    // the adopting one.
    old.reset();
    game->StepSeconds(1.5f);
    EXPECT_EQ(Amount(bigger, T::Fighters), 6);
    EXPECT_EQ(fresh.ReservedCount(), 0);

    CraftingProcessor retired(base.Fighters(1), 1, base.Hangar);
    retired.Add();
    retired.Retire();
    retired.Add();
    EXPECT_EQ(retired.ReservedCount(), 1) << "a retired processor is offered no more";
    game->StepSeconds(1.5f);
    // Ending waits for the craft already running, which still delivers its fighter.
    EXPECT_TRUE(retired.Ended());
    EXPECT_EQ(Amount(base.Hangar, T::Fighters), 1);
}

TEST_F(CraftingTest, ThreadsRacingTheMainThreadLoseNothing)
{
    // Frames no longer wait for the workers, so crafts really overlap with the main thread's
    // changes to the stores.
    game->Clock().WaitsForWorkers = false;
    Workshop base;
    base.Barracks = Store({{T::Soldiers, 1000, 400}});
    base.Hangar = Store({{T::Machines, 1000, 400}, {T::Fighters, 1000, 0}});
    const StoragePtr bombers = Store({{T::Bombers, 1000, 0}});
    auto fighters = std::make_unique<CraftingProcessor>(base.Fighters(0.05f), 1, base.Hangar);
    auto bombing = std::make_unique<CraftingProcessor>(
        RecipeData{{{base.Barracks, T::Soldiers, 1}, {base.Hangar, T::Machines, 1}}, T::Bombers, 1, 0.05f}, 1, bombers);
    for (int frame = 0; frame < 400; ++frame) {
        fighters->Add();
        if (bombing)
            bombing->Add();
        base.Barracks->PutAmountOf(0.5f, T::Soldiers);
        if (frame == 150) { // an upgrade in the middle: the new one takes over what runs
            auto next = std::make_unique<CraftingProcessor>(base.Fighters(0.05f), 1, base.Hangar);
            // Adopt must come before the move below, which destroys the old processor along with
            // anything not handed over.
            next->Adopt(*fighters);
            fighters = std::move(next);
        }
        if (frame == 300) {
            // The workers run when the machine lets them: a busy one may not have let them yet.
            for (int extra = 0; extra < 20000 && Amount(bombers, T::Bombers) == 0; ++extra) {
                std::this_thread::yield();
                game->Step();
            }
            bombing.reset(); // leaving the base: what is in flight is lost, nothing else
        }
        game->Step();
    }
    fighters.reset();
    // 400 at the start plus 400 frames of 0.5 makes 600, below the capacity of 1000, so no put is
    // refused for lack of room. Halves are exact in a float, which lets the sums be compared for
    // equality.
    const float soldiersIn = 400 + 0.5f * 400;
    const float used = soldiersIn - Amount(base.Barracks, T::Soldiers);
    EXPECT_EQ(400 - Amount(base.Hangar, T::Machines), used) << "each craft takes one of each";
    // A craft yields one product for one soldier, so more products than soldiers used would mean a
    // double delivery.
    EXPECT_LE(Amount(base.Hangar, T::Fighters) + Amount(bombers, T::Bombers), used);
    EXPECT_GE(Amount(base.Hangar, T::Fighters) + Amount(bombers, T::Bombers), used - 3)
        << "at most the crafts in flight when a processor went";
    EXPECT_GT(Amount(bombers, T::Bombers), 0);
}

} // namespace
} // namespace larkwing
