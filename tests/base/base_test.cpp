/*
 * Checks the player's base through the running game: its stored documents, crafting and
 * deliveries, upgrades, mines, windows, taps and camera. Tests set stock or stored text directly,
 * let time pass, and then compare the live buildings, the labels or the stored text with worked
 * values. StepSeconds plays the time frame by frame, while Clock().Skip moves the clock in one
 * jump. The fixtures based on BaseTest open the whole base, and the lighter ones load the farm's
 * assets and build what they need. Restarting on the same store stands for closing and reopening
 * the game.
 */
#include "support/fixtures.h"

#include "base/farm_loader.h"
#include "base/manufacture.h"
#include "base/screen.h"
#include "base/upgrades.h"
#include "base/windows.h"
#include "campaign/map_buildings.h"
#include "content/base/base.h"
#include "content/base/windows.h"
#include "content/campaign/campaign.h"
#include "engine/core/json.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/services/services.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace larkwing {
namespace {

using T = ProductTypes;

// Gives the raw text, so that tests pin down the stored form itself and not an object read back
// from it.
std::string Stored(const std::string& key)
{
    return Services::KeyValues().GetString(key);
}

FarmBuildingsController& Base()
{
    // Asked for anew at each use, so that it stays right after a restart or a load has put another
    // controller in place. It needs the controller to exist.
    return *FarmBuildingsController::Instance();
}

class BaseTest : public JourneyTest {
protected:
    BaseTest() { Open(); }

    // Tests also call this midway, after writing to the store: the restart makes the loaders read
    // the changed documents as at a new start.
    void Open()
    {
        Restart("Farm v2");
        // Gives the loaders time to read their documents. A test that needs the moment before that
        // has to start the game itself.
        game->StepSeconds(0.4f);
    }

    static ResourcesController& Purse() { return *FarmFacade::ResourcesController(); }
};

TEST_F(BaseTest, TheDocumentsKeepTheirForm)
{
    Purse().Increase(Resources::Gold, 10);
    // A change of the purse is stored at once, without SaveAllLoaders. The list runs gold, iron,
    // rebels, and 600 + 10 gives 610.
    EXPECT_EQ(Stored("ResourcesController"), R"({"Resources":[610,200,30]})");

    game->Step();
    SaveAllLoaders();
    // Taken right after the save with no step between, because the text below must match SaveTime
    // to the letter.
    const std::string now = DateTime::Now().ToIso();
    const std::string text = Stored("FarmBuildings");
    EXPECT_TRUE(text.starts_with(R"({"Buildings":[{"Name":")")) << text;
    EXPECT_THAT(text,
                HasSubstr(Concat(R"({"Name":"Academy I","Type":3,"SlotName":"AcademySlot","Construction":null,)",
                                 R"("Production":{"Status":1,"Min":0.0,"Max":0.0,"Leftovers":0.0,"SaveTime":")", now,
                                 R"(","Boosters":[],"Amount":1.0,"Interval":8.0},"Storage":null,"Objects":{}})")));
    // The gold storage writes the purse's gold as its own amount, so the 10 added above show here
    // as 610.
    EXPECT_THAT(text,
                HasSubstr(R"({"Name":"Gold Storage I","Type":9,"SlotName":"GoldStorageSlot","Construction":null,)"
                          R"("Production":null,"Storage":{"Products":[{"Type":8,"Capacity":1000.0,"Amount":610.0}]},)"
                          R"("Objects":{}})"));
}

TEST_F(BaseTest, FinishedBoostersArePrunedAndNoneReachesAProducerOrADelivery)
{
    const DateTime now = DateTime::Now();
    // Writes one booster in the stored form, so that the finished and running ones differ in
    // nothing but times, type and id.
    const auto booster = [](DateTime start, DateTime finish, int type, const char* id) {
        return Concat(R"({"StartTime":")", start.ToIso(), R"(","FinishTime":")", finish.ToIso(), R"(","BuildingType":)",
                      type, R"(,"SpeedUpValue":0.5,"Id":")", id, R"("})");
    };
    const std::string running = booster(now, now.AddDays(1), 5, "1b4e28ba-2fa1-11d2-883f-0016d3cca427");
    // No producing building of the base is a gold mine, so its finished booster is not for the base to prune.
    const std::string mine = booster(now.AddDays(-2), now.AddDays(-1), 12, "7c9e6679-7425-40de-944b-e07fc1f90ae7");
    Services::KeyValues().SetString(
        "Boosters", Concat("[", booster(now.AddDays(-2), now.AddDays(-1), 5, "0f8fad5b-d9cb-469f-a165-70867728950e"),
                           ",", running, ",", mine, "]"));
    Open();
    // Three boosters went in, and the finished one of type 5 is gone. The other two must come back
    // unchanged and in their old order, since the whole text is compared.
    EXPECT_EQ(Stored("Boosters"), "[" + running + "," + mine + "]");
    EXPECT_THAT(Base().Factory->ResourceProducer().Boosters, IsEmpty());

    // A full fighters row: no craft takes machines, so only deliveries change them.
    (*Base().Hangar->ProductsStorage())[T::Fighters]->SetAmount(4);
    const float machines = Base().Hangar->ProductsStorage()->GetResourceAmount(T::Machines);
    // Long enough for one delivery and too short for a second. Had the running booster reached the
    // delivery, the difference below would not be exactly 1.
    game->StepSeconds(10.5f);
    EXPECT_EQ(Base().Hangar->ProductsStorage()->GetResourceAmount(T::Machines) - machines, 1)
        << "a delivery is the factory's Amount alone";
}

TEST_F(BaseTest, AnUpgradePaysOnceKeepsTheStockAndCraftingGoesOn)
{
    HangarBase& hangar = *Base().Hangar;
    (*hangar.ProductsStorage())[T::Machines]->SetAmount(7);
    UpgradeController& upgrades = *FarmFacade::UpgradeController();
    upgrades.Upgrade(hangar);
    const auto paid = Purse().GetAmount();
    // Read into a copy, so that the purse after the second press can be compared whole, iron and
    // rebels included.
    EXPECT_EQ(paid.at(Resources::Gold), 600 - 180);
    upgrades.Upgrade(hangar);
    EXPECT_EQ(Purse().GetAmount(), paid) << "a second press pays nothing";

    // Jumps past the construction time; the steps after it let the controller notice that the
    // building is ready.
    game->Clock().Skip(31);
    game->Step(2);
    ASSERT_EQ(Base().ReadyConstructions.size(), 1u);
    // With no crew to be had no craft starts meanwhile, so the count stays still.
    (*Base().Barracks->ProductsStorage())[T::Soldiers]->SetAmount(0);
    // Lets the empty crew row take effect before the machines are counted, so that a craft
    // starting between the count and the switch cannot change the number.
    game->StepSeconds(0.5f);
    const float machines = hangar.ProductsStorage()->GetResourceAmount(T::Machines);
    // This puts a new building in the old one's place, so the checks that follow go through
    // Base().Hangar and no longer through the reference taken at the top.
    Base().FinishConstruction(Base().ReadyConstructions.front());
    ASSERT_TRUE(Base().Hangar);
    EXPECT_EQ(Base().Hangar->GetInfo().BuildingName, "Hangar II");
    EXPECT_EQ(Base().Hangar->ProductsStorage()->GetResourceAmount(T::Machines), machines);
    // Compares the storage itself and not its amounts. A recipe still tied to the old storage
    // would go on drawing on stock that no longer belongs to a building of the base.
    EXPECT_EQ(Base().BombersHangar->GetRecipe()->Data.ProductAmounts[1].Storage, Base().Hangar->ProductsStorage())
        << "the bombers take their machines from the new hangar";

    const float fighters = Base().Hangar->ProductsStorage()->GetResourceAmount(T::Fighters);
    (*Base().Barracks->ProductsStorage())[T::Soldiers]->SetAmount(5);
    // The crew is back, so a rise in fighters shows that crafting took up again in the new
    // building.
    game->StepSeconds(25);
    EXPECT_GT(Base().Hangar->ProductsStorage()->GetResourceAmount(T::Fighters), fighters);
}

TEST_F(BaseTest, ASaveBeforeTheDocumentIsReadKeepsTheStoredBase)
{
    SaveAllLoaders();
    const std::string saved = Stored("FarmBuildings");
    Quit();
    // Started by hand and stepped once, because the wait in Open would let the document be read
    // before the save. The save in between must not write an empty base over the stored one.
    game.emplace(options, "Farm v2");
    game->Step();
    SaveAllLoaders();
    EXPECT_EQ(Stored("FarmBuildings"), saved);
}

TEST_F(BaseTest, ADamagedDocumentIsKeptAsideAndTheBaseOpens)
{
    // Two kinds of damage: this text breaks off in the middle, while the next is well-formed JSON
    // with a string where a list belongs.
    Services::KeyValues().SetString("FarmBuildings", R"({"Buildings":[{"Name":)");
    Services::KeyValues().SetString("ResourcesController", R"({"Resources":"many"})");
    Open();
    // The damaged text is kept to the letter under its key with a suffix, while the base opens
    // with its nine buildings and starting gold.
    EXPECT_EQ(Stored("FarmBuildings.unreadable"), R"({"Buildings":[{"Name":)");
    EXPECT_EQ(Base().Buildings().size(), 9u);
    EXPECT_EQ(Purse().GetAmount().at(Resources::Gold), 600);

    // A number too wide for an int is kept aside whole, through a flush and a new start.
    const KeyValueStore::Value wide = int64_t{1} << 40 | 7;
    // The shift binds tighter than the or, so the value is 2^40 + 7 = 1099511627783. Cut down to
    // 32 bits it would be 7, which the comparison below would show.
    Services::KeyValues().Set("Boosters", wide);
    Services::KeyValues().Flush();
    Open();
    // An ASSERT, because the next line follows the pointer that Find returns.
    ASSERT_TRUE(Services::KeyValues().Has("Boosters.unreadable"));
    EXPECT_EQ(*Services::KeyValues().Find("Boosters.unreadable"), wide);
}

TEST_F(BaseTest, AClockSetBackBreaksNothing)
{
    UpgradeController& upgrades = *FarmFacade::UpgradeController();
    upgrades.Upgrade(*Base().Academy);
    // One day back, to a time before the upgrade was ordered. The construction must neither count
    // as ready nor be lost.
    game->Clock().Skip(-86400);
    game->StepSeconds(1);
    EXPECT_TRUE(Base().ReadyConstructions.empty());
    // Makes up for the day and adds 16 s. With the second already played, 17 s have passed since
    // the order, enough for the Academy.
    game->Clock().Skip(86400 + 16);
    game->Step(2);
    EXPECT_EQ(Base().ReadyConstructions.size(), 1u);
}

TEST_F(BaseTest, TimeAwayFromTheBaseMakesNothingAndTheFirstDeliveryBackIsAnIntervalOff)
{
    // Full bomb and bomber rows: no craft takes casings or chemicals, so only deliveries change them.
    (*Base().BombWorkshop->ProductsStorage())[T::Bombs]->SetAmount(4);
    (*Base().BombersHangar->ProductsStorage())[T::Bombers]->SetAmount(2);
    // Both lambdas go through Base() at each call, since the scene changes twice before the last
    // reading.
    const auto casings = [] { return Base().BombWorkshop->ProductsStorage()->GetResourceAmount(T::BombCasing); };
    const auto chemicals = [] { return Base().Laboratory->ProductsStorage()->GetResourceAmount(T::Chemicals); };
    const float casingsBefore = casings();
    const float chemicalsBefore = chemicals();

    Scenes::LoadAsync("MainMenu");
    // The load runs over several frames, so the test steps until the scene has really changed.
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "MainMenu"; }));
    // Two and a half delivery intervals of 12 s: if time away counted, the amounts would have
    // risen.
    game->StepSeconds(30);
    EXPECT_EQ(casings(), casingsBefore);
    Scenes::LoadAsync(FarmSceneName);
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == FarmSceneName; }));
    game->StepSeconds(5);
    EXPECT_EQ(casings(), casingsBefore);
    EXPECT_EQ(chemicals(), chemicalsBefore);
    // 5 + 8 = 13 s after the return, past one interval of 12 s and well short of the second. The
    // check after 5 s shows that no delivery left over from before comes early.
    game->StepSeconds(8);
    EXPECT_EQ(casings(), casingsBefore + 1) << "one Interval of 12 s after the return";
    EXPECT_EQ(chemicals(), chemicalsBefore + 1);
}

TEST_F(BaseTest, AnUpgradeReadyWhileTheMapIsOpenGetsItsButtonAtTheBaseAlone)
{
    FarmFacade::UpgradeController()->Upgrade(*Base().Academy);
    Scenes::LoadAsync("MissionMap");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "MissionMap"; }));
    // Outlasts the Academy's construction, so that it becomes ready while the map is open.
    game->StepSeconds(20);
    // Finds the controller again at each call, because the node of one scene is of no use in the
    // other. Its children are the buttons, so their count tells how many buildings wait.
    const auto ready = [&] { return game->NodesWith("UpgradeButtonsController").front()->ChildCount(); };
    EXPECT_EQ(ready(), 0) << "no button on the map for a building of the base";

    Scenes::LoadAsync(FarmSceneName);
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == FarmSceneName; }));
    game->Step(3);
    EXPECT_EQ(ready(), 1);
}

TEST_F(BaseTest, StockSpentAfterTheLastSaveStaysSpentWhenTheMapOpens)
{
    game->Step();
    // Puts an older stock into the store. If opening the map read that back, the fighters spent
    // afterwards would return.
    SaveAllLoaders();
    (*Base().Hangar->ProductsStorage())[T::Fighters]->SetAmount(3);
    Scenes::LoadAsync("MissionMap");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "MissionMap"; }));
    game->Step(30);
    // The tolerance of one leaves room for a craft that ends during these steps.
    EXPECT_NEAR(Base().Hangar->ProductsStorage()->GetResourceAmount(T::Fighters), 3, 1);
}

TEST_F(BaseTest, WhatTheBaseHoldsIsWrittenWhenTheGameLosesFocusOrCloses)
{
    game->Step();
    SaveAllLoaders();
    (*Base().Hangar->ProductsStorage())[T::Fighters]->SetAmount(3);
    // Stands for the player switching to another application. No save is called here, so the text
    // checked below can come only from the loss of focus.
    InputFeed::SetFocus(false);
    game->Step(2);
    EXPECT_THAT(Stored("FarmBuildings"), HasSubstr(R"({"Type":7,"Capacity":4.0,"Amount":3.0})"));
    InputFeed::SetFocus(true);
    game->Step();

    // And when the game is closed at the base.
    (*Base().Hangar->ProductsStorage())[T::Fighters]->SetAmount(2);
    // The amount is now 2 and no longer 3, so the text written at the loss of focus cannot satisfy
    // the last check.
    Application::Quit();
    Quit();
    game.emplace(options, "Farm v2");
    // Read before the new game has made a step, so this is what closing left behind.
    EXPECT_THAT(Stored("FarmBuildings"), HasSubstr(R"({"Type":7,"Capacity":4.0,"Amount":2.0})"));
}

TEST_F(BaseTest, TheFirstVillagePaysANewBaseAndTheRebelsLineShowsItsRoom)
{
    // A building of the campaign map is placed in the open base, so that the village can pay into
    // this purse without a change of scene.
    Node& site = content::MapBuildingLevel(static_cast<int>(BuildingTypes::Village), 1).Instantiate();
    game->Step();
    auto& village = *site.Get<Village>();
    TimeBasedResourceProducer& producer = village.ResourceProducer();
    // Full at once, without waiting. The largest int passed to Unload then asks for everything the
    // village holds.
    producer.CurrentAmount = producer.Max;
    const int rebels = Purse().GetAmount().at(Resources::Rebels);
    village.Unload(Purse(), std::numeric_limits<int>::max());
    EXPECT_GT(Purse().GetAmount().at(Resources::Rebels), rebels) << "a new base is not already full";

    const Ref<ManufactureWindow> production = Scenes::Find<ManufactureWindow>();
    game->Step(2);
    const std::string held = ToText(Purse().GetAmount().at(Resources::Rebels));
    // The number after the slash is the room for rebels given by the villages in the stored map
    // document, and there is none yet.
    EXPECT_EQ(production->RebelsAmount->Text, held + "/0") << "no village held yet";
    // One stored village with a Max of 60 is enough for the label to change to 60 within two
    // steps.
    Services::KeyValues().SetString("MissionBuildings",
                                    R"({"Buildings":[{"Name":"Fishing Village","Type":13,)"
                                    R"("Production":{"Max":60.0,"Amount":1.0,"Interval":300.0}}]})");
    game->Step(2);
    EXPECT_EQ(production->RebelsAmount->Text, held + "/60");
}

TEST_F(BaseTest, StoredAmountsBelowZeroOrAboveTheRoomAreReadWithinIt)
{
    (*Base().Hangar->ProductsStorage())[T::Fighters]->SetAmount(1);
    (*Base().Hangar->ProductsStorage())[T::Machines]->SetAmount(2);
    game->Step();
    SaveAllLoaders();
    std::string buildings = Stored("FarmBuildings");
    // Each pair swaps an exact piece of the saved text for the same piece with an impossible
    // amount. The search relies on the form in which the amounts were just saved.
    for (const auto& [from, to] :
         {std::pair{R"("Type":7,"Capacity":4.0,"Amount":1.0)", R"("Type":7,"Capacity":4.0,"Amount":-1e9)"},
          std::pair{R"("Type":2,"Capacity":8.0,"Amount":2.0)", R"("Type":2,"Capacity":8.0,"Amount":1e9)"}}) {
        const size_t at = buildings.find(from);
        // Without this stop a piece that is not found would make replace throw, and the failure
        // would not say which piece was missing.
        ASSERT_NE(at, std::string::npos) << from;
        buildings.replace(at, std::string_view(from).size(), to);
    }
    Services::KeyValues().SetString("FarmBuildings", buildings);
    Services::KeyValues().SetString("ResourcesController", R"({"Resources":[-1090,-5,30]})");
    Open();
    // The two amounts below zero are read as 0, while the 30 in the same list is kept.
    EXPECT_EQ(Purse().GetAmount(),
              (std::map<Resources, int>{{Resources::Gold, 0}, {Resources::Iron, 0}, {Resources::Rebels, 30}}));
    EXPECT_EQ(Scenes::Find<ResurcesTopPanel>()->Gold->Text, "0");
    EXPECT_EQ(Base().Hangar->ProductsStorage()->GetResourceAmount(T::Fighters), 0);
    EXPECT_NEAR(Base().Hangar->ProductsStorage()->GetResourceAmount(T::Machines), 8, 1)
        << "its room, less a craft begun";
}

// Loads the farm's assets but opens no scene, so that a test decides when a loader appears and can
// change the purse before that.
class ResourcesTest : public EngineTest {
protected:
    ResourcesTest() { content::LoadFarmAssets(); }

    static ResourcesController& Purse() { return *FarmFacade::ResourcesController(); }
};

TEST_F(ResourcesTest, AChangeBeforeTheLoaderAndAShortListLoseNothing)
{
    Services::KeyValues().SetString("ResourcesController", R"({"Resources":[100,50,5]})");
    // Done while no loader exists. The change has to be carried over to the stored amounts: 100 +
    // 10 = 110, not the starting gold plus 10.
    Purse().Increase(Resources::Gold, 10);
    Make<FarmResourcesLoader>();
    game->Step();
    EXPECT_EQ(Purse().GetAmount().at(Resources::Gold), 110);
    EXPECT_EQ(Stored("ResourcesController"), R"({"Resources":[110,50,5]})");

    // A list with gold alone: gold becomes 7, and iron and rebels keep the 50 and 5 they had.
    Services::KeyValues().SetString("ResourcesController", R"({"Resources":[7]})");
    Make<FarmResourcesLoader>();
    game->Step();
    EXPECT_EQ(Purse().GetAmount(),
              (std::map<Resources, int>{{Resources::Gold, 7}, {Resources::Iron, 50}, {Resources::Rebels, 5}}));
}

TEST_F(ResourcesTest, FiltersChainAndComeOff)
{
    // Takes one off each increase of gold, so the number of filters at work can be read from the
    // result.
    struct LessOne final : IResourceAffector {
        Resources ResourceType() const override { return Resources::Gold; }
        ResourcesController::AffectType AffectType() const override
        {
            return ResourcesController::AffectType::Increase;
        }
        int AffectDelegate(int amount) override { return amount - 1; }
    } affector, second;
    // Affect gives back the controller, so calls can be chained. One filter turns 10 into 9.
    Purse().Affect(affector).Increase(Resources::Gold, 10);
    EXPECT_EQ(Purse().GetAmount().at(Resources::Gold), content::StartGold + 9);
    // Each read through the facade keeps the filters already registered.
    Purse().Affect(second);
    // Both filters apply, one after the other: 10 - 1 - 1 = 8, and 9 + 8 = 17 above the start.
    Purse().Increase(Resources::Gold, 10);
    EXPECT_EQ(Purse().GetAmount().at(Resources::Gold), content::StartGold + 17);
    Purse().RemoveAffect(second);
    // The filter is for increases, so the reduction takes the full 10: 17 - 10 = 7. With the last
    // filter gone the increase adds a full 10, which gives 17 again.
    Purse().Reduce(Resources::Gold, 10).RemoveAffect(affector).Increase(Resources::Gold, 10);
    EXPECT_EQ(Purse().GetAmount().at(Resources::Gold), content::StartGold + 17);
}

class MineTest : public EngineTest {
protected:
    MineTest() { content::LoadFarmAssets(); }

    /// A controller with one mine in one slot, and a loader.
    MineBase& Build()
    {
        // Hidden while it is put together, so that its components do not start with half their
        // fields set.
        Node& site = Scenes::CreateNode("Site").Hidden();
        auto& controller = site.Add<FarmBuildingsController>();
        Node& place = site.AddChild("Slot");
        auto& slot = place.Add<BuildingSlot>();
        slot.Name = "MineSlot";
        Node& building = place.AddChild("Mine");
        building.Tag = "FarmBuilding";
        auto& rate = building.Add<ProductionProperties>();
        // One unit in 10 s is 0.1 a second, which fills the room of 100 in 1000 s. The amounts
        // expected in the tests below rest on this rate.
        rate.Interval = 10;
        rate.Amount = 1;
        rate.Max = 100;
        auto& mine = building.Add<MineBase>();
        mine.Type = BuildingTypes::GoldMine;
        mine._buildingSlot = slot;
        building.Add<BuildingInfo>().BuildingName = "Gold Mine I";
        Scenes::CreateNode("Loader").Add<FarmLoader>();
        // Shown last, when slot, rate, type and name are set and the loader exists.
        site.SetActive(true);
        (void)controller;
        game->StepSeconds(0.3f);
        return mine;
    }
};

TEST_F(MineTest, WhatAMineHoldsSurvivesASaveAndItsCapFeedsTheWindow)
{
    MineBase& mine = Build();
    EXPECT_EQ(BuildingInfoProvider::GetMineCapacity(mine), 100);
    // 300 s at 0.1 a second give 30.
    game->Clock().Skip(300);
    game->Step();
    EXPECT_NEAR(mine.ResourceProducer().CurrentAmount, 30, 0.1f);
    SaveAllLoaders();
    // The text stops after the point, because the few frames played add a small fraction to the
    // 30.
    EXPECT_THAT(Stored("FarmBuildings"), HasSubstr(R"("Min":0.0,"Max":100.0,"Leftovers":30.)"));

    // Ten minutes later the mine has gone on filling from what it held.
    options.Now = options.Now.AddSeconds(900);
    // The date is counted from the start of the first game, which had already run 300 s when it
    // saved. The mine was thus closed for 600 s: 30 + 60 = 90.
    Restart();
    content::LoadFarmAssets();
    MineBase& again = Build();
    EXPECT_NEAR(again.ResourceProducer().CurrentAmount, 90, 0.2f);

    // One stopped when saved makes nothing while the game is closed.
    again.ResourceProducer().Stop();
    SaveAllLoaders();
    // Another 900 s would add 90 and fill the mine to its cap of 100, so a reading of 90 shows
    // that it stood still.
    options.Now = options.Now.AddSeconds(900);
    Restart();
    content::LoadFarmAssets();
    EXPECT_NEAR(Build().ResourceProducer().CurrentAmount, 90, 0.2f);

    // What a mine held is read within its room.
    for (const auto& [stored, held] : {std::pair{"-500.0", 0.f}, std::pair{"5000.0", 100.f}}) {
        std::string text = Stored("FarmBuildings");
        const size_t at = text.find(R"("Leftovers":)");
        // Replaces everything from the key to the next comma, so the number that was stored there
        // need not be known.
        text.replace(at, text.find(',', at) - at, Concat(R"("Leftovers":)", stored));
        Services::KeyValues().SetString("FarmBuildings", text);
        Restart();
        content::LoadFarmAssets();
        // -500 is read as 0 and 5000 as the cap of 100.
        EXPECT_NEAR(Build().ResourceProducer().CurrentAmount, held, 0.2f) << stored;
    }
}

TEST_F(MineTest, AccrualStopsAtTheCapAndCollectionKeepsTheFraction)
{
    // A producer on its own, without building or scene, so that what it holds depends on the clock
    // and on these calls alone.
    TimeBasedResourceProducer producer;
    producer.Interval = 60;
    producer.Amount = 5;
    producer.Max = 100;
    producer.Start();
    // Ten intervals of 60 s at 5 each make 50.
    game->Clock().Skip(600);
    producer.Produce();
    EXPECT_NEAR(producer.CurrentAmount, 50, 1e-3f);
    // Twenty more intervals would bring it to 150, so the cap of 100 cuts in. The second Produce
    // shows that a full producer stays at its cap.
    game->Clock().Skip(1200);
    producer.Produce();
    producer.Produce();
    EXPECT_EQ(producer.CurrentAmount, 100);
    EXPECT_EQ(producer.Status, TimeBasedResourceProducer::Statuses::Stopped);

    producer.CurrentAmount = 50.75f;
    // Whole units leave and the fraction stays: 50 of 50.75 are paid out and 0.75 is kept for the
    // next collection.
    EXPECT_EQ(producer.Unload(2147483647), 50);
    EXPECT_NEAR(producer.Leftovers, 0.75f, 1e-4f);
    producer.Min = 10;
    producer.CurrentAmount = 7.5f;
    EXPECT_EQ(producer.Unload(5), 0) << "below the least that may be collected";
    // A request for everything is served although the 7.5 held is also under Min. Again whole
    // units alone are paid out.
    EXPECT_EQ(producer.Unload(2147483647), 7);
}

TEST_F(MineTest, AMineBarShowsWhatTheMineHoldsAndCollectsIt)
{
    MineBase& mine = Build();
    MakeWith<BuildingShortInfoBarBuilder>([](BuildingShortInfoBarBuilder& builder) {
        builder.BarTemplate = &content::NameBar();
        builder.MineBarTemplate = &content::MineBar();
    });
    // The cast of a pointer gives null for another kind of bar, so the next line can fail with a
    // message where a reference cast would throw.
    auto* bar = dynamic_cast<ShortInfoForMine*>(&BuildingShortInfoBarBuilder::Create(mine));
    ASSERT_TRUE(bar) << "a mine gets the mine bar";
    // 305 s make 30.5 units: the label shows the whole 30, while the slider shows the true share
    // of 0.305.
    game->Clock().Skip(305);
    game->Step(2);
    EXPECT_EQ(bar->Amount->Text, "30/100");
    EXPECT_NEAR(bar->Slider->FillAmount, 0.305f, 1e-3f);

    const int gold = FarmFacade::ResourcesController()->GetAmount().at(Resources::Gold);
    bar->OnCollectClick();
    game->Step();
    // The 30 whole units reach the purse, and the half unit left behind is shown as 0.
    EXPECT_EQ(FarmFacade::ResourcesController()->GetAmount().at(Resources::Gold), gold + 30);
    EXPECT_EQ(bar->Amount->Text, "0/100");

    // With no room at all the share cannot be had by dividing, so the slider must show a plain 0.
    mine.ResourceProducer().Max = 0;
    game->Step();
    EXPECT_EQ(bar->Amount->Text, "0/0");
    EXPECT_EQ(bar->Slider->FillAmount, 0);
}

} // namespace
} // namespace larkwing

namespace larkwing {
namespace {

using BaseThreadsTest = BaseTest;

// Uses BaseTest under another suite name, so that it can be chosen or left out separately when
// tests are run.
TEST_F(BaseThreadsTest, UpgradesLoadsAndExitsInTheMiddleOfCraftingRaceCleanly)
{
    // Frames no longer wait for the workers, so crafts can still be under way when buildings are
    // switched, loaded or torn down.
    game->Clock().WaitsForWorkers = false;
    Purse().Increase(Resources::Gold, 5000).Increase(Resources::Iron, 5000).Increase(Resources::Rebels, 500);
    const auto total = [] {
        float sum = 0;
        // Walks through the stock of the whole base while crafts may be changing it. Buildings
        // without a storage fail the cast and are passed over.
        for (const Ref<BuildingBase>& building : Base().Buildings())
            if (auto* store = dynamic_cast<IProductStorage*>(building.Get()))
                for (const ProductPtr& product : store->ProductsStorage()->Products())
                    sum += product->Amount();
        return sum;
    };
    for (int round = 0; round < 2; ++round) {
        FarmFacade::UpgradeController()->Upgrade(*Base().Hangar);
        FarmFacade::UpgradeController()->Upgrade(*Base().BombWorkshop);
        game->StepSeconds(5);
        game->Clock().Skip(300);
        game->StepSeconds(0.5f);
        // Goes over a copy, because the loop body erases from the controller's own list.
        for (const ConstructionPtr& ready : std::vector(Base().ReadyConstructions)) {
            Base().FinishConstruction(ready);
            std::erase(Base().ReadyConstructions, ready);
        }
        game->StepSeconds(5);
        Scenes::Find<FarmLoader>()->Load(); // a load while crafts run
        game->StepSeconds(5);
    }
    EXPECT_EQ(Base().Hangar->GetInfo().BuildingName, "Hangar III");
    // How far the crafts get depends on how the threads fall, so the stock is held to bounds and
    // not to exact numbers.
    EXPECT_GT(total(), 0);
    // Held by its own pointer, so that both readings are of the same storage.
    const StoragePtr hangar = Base().Hangar->ProductsStorage();
    EXPECT_LE(hangar->GetResourceAmount(T::Fighters), hangar->GetCapacity(T::Fighters));
    Restart("Farm v2"); // and an exit with crafts in flight
    game->StepSeconds(1);
    EXPECT_EQ(Base().Buildings().size(), 9u);
}

} // namespace
} // namespace larkwing

namespace larkwing {
namespace {

TEST_F(BaseTest, TheAirfieldIsDraggedPinchedAndZoomed)
{
    // Finds where the ray through a screen point meets the plane y = 0. The height falls to zero
    // at -Origin.y / Direction.y: from a height of 20 with a slope of -0.5 that is 40 along the
    // ray. A level ray would have no answer.
    const auto ground = [](Vec2 screen) {
        const Ray ray = Camera::Main()->ScreenPointToRay(screen);
        return ray.At(-ray.Origin.y / ray.Direction.y);
    };
    const Vec3 grabbed = ground({270, 300});
    game->Down(0, {270, 300});
    game->Step();
    // Ten small moves of (-5, 8) lead from (270, 300) to (220, 380), with a frame after each, as a
    // real finger would travel.
    for (int step = 1; step <= 10; ++step) {
        game->Move(0, {270 - 5.f * static_cast<float>(step), 300 + 8.f * static_cast<float>(step)});
        game->Step();
    }
    game->Up(0);
    game->Step();
    // The point first grabbed must now lie under the finger's last place.
    EXPECT_THAT(ground({220, 380}), IsAt(grabbed, 0.05f)) << "the ground follows the finger";
    EXPECT_EQ(Base().Hangar->GetInfo().BuildingName, "Hangar I");
    EXPECT_FALSE(Scenes::Find<FarmInfoUIController>()->IsWindowShown) << "a drag is no tap";

    // The screen distance between two fixed buildings serves as a measure of zoom: it grows as the
    // camera comes closer.
    const auto spread = [&] {
        const Vec2 a = game->Project(Base().Academy->node.Position());
        const Vec2 b = game->Project(Base().Laboratory->node.Position());
        return Length(a - b);
    };
    const float before = spread();
    InputFeed::TurnWheel(2);
    game->Step(2);
    EXPECT_GT(spread(), before * 1.2f) << "the wheel zooms in";

    const float wheeled = spread();
    // The fingers start 140 pixels apart and end 60 apart around the same middle.
    game->Down(0, {200, 480});
    game->Down(1, {340, 480});
    game->Step();
    game->Move(0, {240, 480});
    game->Move(1, {300, 480});
    game->Step();
    game->Up(0);
    game->Up(1);
    game->Step();
    EXPECT_LT(spread(), wheeled) << "pinching in zooms out";
}

} // namespace
} // namespace larkwing

namespace larkwing {
namespace {

TEST_F(BaseTest, AWindowSaysWhyABuildingCanOrCannotBeUpgraded)
{
    // The text is copied before the window closes, and the step afterwards lets the closing finish
    // before another window opens.
    const auto text = [&](BuildingBase& building) {
        BuildingInfoWindowBase& window = BuildingInfoWindowsBuilder::Create(building);
        std::string shown = window._description->Text;
        window.Hide();
        game->Step();
        return shown;
    };
    EXPECT_THAT(text(*Base().Academy),
                HasSubstr("\nNext upgrade: Academy II\nCost: Gold:120 Iron:30 Rebels:0 \nCan upgrade"));
    EXPECT_THAT(text(*Base().Hangar), HasSubstr("\nNot all requirements have been met!\nRequire built: \nFactory II"));
    // Takes the whole starting gold, so the building that could be upgraded a moment ago is now
    // refused for its price.
    Purse().Reduce(Resources::Gold, 600);
    EXPECT_THAT(text(*Base().Academy), HasSubstr("\nCan't afford!"));
    EXPECT_FALSE(Scenes::Find<FarmInfoUIController>()->IsWindowShown) << "closing lifts the mask";
}

TEST_F(BaseTest, EachKindOfWindowShowsItsStockItsRateAndWhatTheNextLevelAdds)
{
    // Stock that crafts and deliveries may have changed is read from the building, so the table
    // need not know how far they have got.
    const auto amount = [](IProductStorage& building, ProductTypes type) {
        return ToText(building.GetStorageProperties()->Products()[type].Amount);
    };
    // The rates are amount over interval, cut to two places: the Academy's 1 in 8 s is 0.125 and
    // shows as 0.12, and casings at 1 in 12 s show as 0.08. An empty Gain means that no gain is
    // checked for that building.
    const struct {
        BuildingBase* Building;
        std::string Stock;
        std::string Gain;
    } windows[] = {
        {Base().Academy.Get(), "Soldiers: 0.12/sec", "Generation <color=green>+0.05/sec</color>"},
        {Base().BombWorkshop.Get(),
         "BombCasing: \nGeneration 0.08/sec\nCapacity: " + amount(*Base().BombWorkshop, T::BombCasing) + "/6",
         "Capacity <color=green>+4</color>\nGeneration <color=green>+0.03/sec</color>"},
        {Base().GoldStorage.Get(), "Gold: 600/1000", "Capacity <color=green>+1500</color>"},
        {Base().Hangar.Get(), "Fighters: " + amount(*Base().Hangar, T::Fighters) + "/4",
         "Capacity <color=green>+4</color>"},
        {Base().Laboratory.Get(), "Chemicals capacity: " + amount(*Base().Laboratory, T::Chemicals) + "/6", ""},
        {Base().Barracks.Get(), "Soldiers capacity: " + amount(*Base().Barracks, T::Soldiers) + "/10",
         "Capacity <color=green>+10</color>"},
    };
    for (const auto& expected : windows) {
        BuildingInfoWindowBase& window = BuildingInfoWindowsBuilder::Create(*expected.Building);
        game->Step();
        const std::string& name = expected.Building->GetInfo().BuildingName;
        std::vector<std::string> texts;
        // Hidden labels are gathered too, so the test does not depend on which page of the window
        // is in front. A label's whole text must match, not a part of it.
        for (const Ref<Label>& label : window.node.GetAllInChildren<Label>(Inactive::Include))
            texts.push_back(label->Text);
        EXPECT_THAT(texts, Contains(expected.Stock)) << name;
        if (!expected.Gain.empty()) {
            EXPECT_THAT(texts, Contains(expected.Gain)) << name;
        }
        window.Hide();
        game->Step();
    }
}

TEST_F(BaseTest, EveryBuildingAndItsNameAreInSightOnWideAndNarrowScreens)
{
    // At the first level, and then with every building put up to the last, where they stand largest.
    for (const bool top : {false, true})
        for (const Int2& size : {Int2{540, 960}, Int2{540, 1260}, Int2{720, 960}}) {
            // The size is read when the game starts, so a new screen needs a fresh Open.
            options.Size = size;
            Open();
            // The raised buildings are stored, and a later Open can bring them back at level III.
            // The name is tested so that they are not switched a second time.
            if (top && Base().Academy->GetInfo().BuildingName != "Academy III") {
                // Goes over a copy, because switching a building changes the list that Buildings
                // returns.
                for (const Ref<BuildingBase>& building : std::vector(Base().Buildings()))
                    Base().SwitchOldBuildingToNewOne(*building,
                                                     content::BuildingLevel(static_cast<int>(building->Type), 3));
                game->Step(3);
            }
            ASSERT_EQ(Base().Academy->GetInfo().BuildingName, top ? "Academy III" : "Academy I");
            const Rect screen{{}, Vec2(size)};
            const std::vector<WidgetReport> widgets = Widgets::Visible();
            std::vector<Rect> plates;
            for (const Ref<BuildingBase>& building : Base().Buildings()) {
                const std::string& name = building->GetInfo().BuildingName;
                EXPECT_TRUE(screen.Contains(game->Project(building->node.Position()))) << name << " " << size.y;
                const auto shown =
                    std::ranges::find_if(widgets, [&](const WidgetReport& widget) { return widget.Text == name; });
                // An ASSERT, because the lines below follow the iterator. It also keeps plates and
                // buildings in step, so that an index means the same building in both.
                ASSERT_NE(shown, widgets.end()) << name << " " << size.y;
                // Cutting the label's area to the screen must leave it unchanged, which holds only
                // when the whole label is visible.
                EXPECT_EQ(shown->Area.Intersection(screen), shown->Area) << name << " is cut off";
                // The label lies on a plate, its parent, and it is the larger rectangle of the
                // plate that must stay clear of other things.
                plates.push_back(shown->Widget->Parent()->Get<RectTransform>()->ScreenRect());
            }
            // No plate lies on another, on the foot or the roof of any building, or under the base's buttons.
            const std::vector<Ref<BuildingBase>> buildings = Base().Buildings();
            for (size_t k = 0; k < plates.size(); ++k) {
                SCOPED_TRACE(Concat(buildings[k]->GetInfo().BuildingName, " at ", size.x, "x", size.y));
                // Starting at k + 1 compares each pair once and keeps a plate from being tested
                // against itself.
                for (size_t other = k + 1; other < plates.size(); ++other)
                    EXPECT_TRUE(plates[k].Intersection(plates[other]).IsEmpty())
                        << buildings[other]->GetInfo().BuildingName;
                // Where the largest buildings leave no room between them, a plate may rest on its own building's foot.
                for (const Ref<BuildingBase>& building : buildings)
                    for (const float height : {0.f, 4.f})
                        if (!top || building != buildings[k]) {
                            EXPECT_FALSE(
                                plates[k].Contains(game->Project(building->node.Position() + Vec3(0, height, 0))))
                                << building->GetInfo().BuildingName;
                        }
                for (const WidgetReport& widget : widgets)
                    if (widget.IsReachable) {
                        // Plates may overlap plain pictures and texts; what counts here are
                        // widgets that a tap can reach.
                        EXPECT_TRUE(plates[k].Intersection(widget.Area).IsEmpty()) << widget.Widget->Name;
                    }
            }
        }
}

TEST_F(BaseTest, TheInfoButtonLeadsToTheDescriptionAndBack)
{
    // Looks among the visible widgets, so a page that exists but is hidden counts as not shown.
    const auto shows = [](std::string_view name) {
        return std::ranges::any_of(Widgets::Visible(), [&](const WidgetReport& widget) {
            return widget.Widget && widget.Widget->Name == name;
        });
    };
    for (const char* kind : {"Academy", "Barracks"}) {
        // The cast gives both branches of the choice the common type BuildingBase; two different
        // building classes would not compile here.
        BuildingBase& building =
            std::string_view(kind) == "Academy" ? static_cast<BuildingBase&>(*Base().Academy) : *Base().Barracks;
        BuildingInfoWindowsBuilder::Create(building);
        game->Step(2);
        ASSERT_TRUE(shows("Upgrade")) << kind;
        // The same button turns the page both ways, so Help and Upgrade must change places at each
        // tap.
        game->Tap("Info");
        game->Step(2);
        EXPECT_TRUE(shows("Help")) << kind;
        EXPECT_FALSE(shows("Upgrade")) << kind;
        game->Tap("Info");
        game->Step(2);
        EXPECT_FALSE(shows("Help")) << kind;
        EXPECT_TRUE(shows("Upgrade")) << kind;
        game->Tap("Close");
        game->Step(2);
    }
}

TEST_F(BaseTest, RequirementsArePlacedFromTheirTemplatesAndAnUpgradePastTheLevelStillCounts)
{
    // Reads the template's own node, so the requirement must be in place there before a copy is
    // made.
    Node& hangarTwo = content::BuildingLevel(1, 2).Prototype();
    ASSERT_TRUE(hangarTwo.Find("Requirements"));
    EXPECT_EQ(hangarTwo.Get<Requirements>()->ToList().size(), 1u);

    // Factory III stands where Hangar II asks for Factory II.
    FarmFacade::ConstructionController()->Construct(content::BuildingLevel(5, 3), *Base().Factory, true);
    game->Step(2);
    ASSERT_EQ(Base().Factory->GetInfo().BuildingName, "Factory III");
    // Works the upgrade out again after the factory has changed; the status read below is the
    // result of this call.
    Base().Hangar->GetInfo().GetUpgradeInfo();
    EXPECT_EQ(Base().Hangar->GetInfo().UpgradeInfo->Status, BuildingUpgradeInfo::None);

    // Placing again keeps what matches by name and takes away what no template names.
    Node& holder = Scenes::CreateNode("Holder");
    auto& requirements = holder.Add<Requirements>();
    // Has a name that matches no template, so placing again must remove it.
    Node& stray = holder.AddChild("Requirements").AddChild("Stray");
    stray.Add<RequireResources>();
    // Has the template's exact name, so it must be taken as already placed.
    Node& kept = holder.Find("Requirements")->AddChild(content::BuildingLevel(5, 2).Name());
    requirements._requirements = {&content::BuildingLevel(5, 2)};
    requirements.InstantiateRequirements();
    ASSERT_EQ(std::ranges::distance(holder.Find("Requirements")->Children()), 1);
    // Compares addresses: the child is the very node made above and not a new copy under the same
    // name.
    EXPECT_EQ(&*holder.Find("Requirements")->Children().begin(), &kept);

    Node& resources = Scenes::CreateNode("Resources");
    resources.Add<Requirements>();
    resources.AddChild("Requirements").AddChild("Gold").Add<RequireResources>();
    // Asking before the requirement has been worked out is an error of the caller, so it throws
    // and does not answer with a yes or no.
    EXPECT_THROW(resources.Get<Requirements>()->ToList().front()->IsHadBeenMet(), std::logic_error)
        << "a resource requirement was never worked out";
}

} // namespace
} // namespace larkwing

namespace larkwing {
namespace {

/// Anything can be picked by a tap, not only buildings.
struct Pickable final : Component {};

// Keeps a list of its picks, so that a test can tell one pick from none or from several.
class PickableSelector final : public ObjectsByTapSelector<Pickable> {
public:
    Ref<Node> Highlight;
    std::vector<Ref<Pickable>> Picked;

    Ref<Node> selection() const override { return Highlight; }
    void OnSelectByTap(Pickable& picked) override
    {
        // The base class is called first and does the selecting; the selected object and the
        // highlight checked later come from there.
        ObjectsByTapSelector::OnSelectByTap(picked);
        Picked.emplace_back(picked);
    }
};

TEST_F(EngineTest, ATapPicksATaggedObjectAndALongOrTravellingPressDoesNot)
{
    Scenes::CreateNode("Eye").At({0, 0, -20}).Add<Camera>();
    Node& target = Scenes::CreateNode("Target").With<BoxCollider>(Vec3(4));
    target.Tag = "Pick";
    auto& pickable = target.Add<Pickable>();
    // Can be hit like the target but carries no tag, so a tap on it finds an object that must not
    // be picked.
    Scenes::CreateNode("Other").At({8, 0, 0}).With<BoxCollider>(Vec3(4));
    auto& selector = Make<PickableSelector>();
    selector.selectiveTag = "Pick";
    selector.Highlight = Scenes::CreateNode("Highlight").Hidden();
    game->Step();
    const auto screen = [](Vec3 world) { return Vec2(Camera::Main()->WorldToScreenPoint(world)); };
    const Vec2 on = screen({});

    // The cases lie close to the limits: 30 pixels of travel still make a tap and 31 do not, and a
    // press of 0.36 s is too long. The one that picks comes last, so the selection checked after
    // the loop is its work.
    const struct {
        const char* Case;
        float Held;
        float Travel;
        bool Picks;
    } presses[] = {
        {"held too long", 0.36f, 0, false},
        {"moved too far", 0.1f, 31, false},
        {"a tap", 0.2f, 30, true},
    };
    for (const auto& press : presses) {
        // Cleared for each press, so that a pick from one case cannot count for the next.
        selector.Picked.clear();
        game->Down(0, on);
        game->StepSeconds(press.Held);
        game->Move(0, on + Vec2(press.Travel, 0));
        game->Step();
        game->Up(0);
        game->Step(2);
        EXPECT_EQ(selector.Picked.size(), press.Picks ? 1u : 0u) << press.Case;
    }
    EXPECT_EQ(selector.selctedObject, pickable);
    EXPECT_TRUE(selector.Highlight->IsActiveSelf());

    // Aims at the middle of the untagged box, so the ray meets a collider and not empty space.
    game->Tap(screen({8, 0, 0}));
    game->Step();
    EXPECT_FALSE(selector.Highlight->IsActiveSelf()) << "another tag hides the highlight";
}

} // namespace
} // namespace larkwing

namespace larkwing {
namespace {

TEST_F(EngineTest, ABuildingKeepsItsOffsetUnderItsSlotAndTurnsWithIt)
{
    // Moved and turned, so that local and world values differ and a mix-up of the two would show.
    Node& slotNode = Scenes::CreateNode("Slot").At({5, 0, 5}).Turned({0, 90, 0});
    auto& slot = slotNode.Add<BuildingSlot>();
    Node& building = Scenes::CreateNode("Copy").At({0, 2, 0});
    building.SetLocalScale(Vec3(2));
    auto& base = building.Add<BuildingBase>();
    // The building's place, scale and turn before the call are taken as local to the slot: its
    // offset of (0, 2, 0) stays and puts it at (5, 2, 5) in the world, turned by the slot's 90
    // degrees.
    base.AttachToBuildingSlot(slot);
    EXPECT_EQ(building.Parent(), slotNode);
    EXPECT_NEAR(Length(building.LocalPosition() - Vec3(0, 2, 0)), 0, 1e-4f);
    EXPECT_NEAR(Length(building.LocalScale() - Vec3(2)), 0, 1e-4f);
    EXPECT_NEAR(building.EulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(base.Slot(), slot);
}

} // namespace
} // namespace larkwing
