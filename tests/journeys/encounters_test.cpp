#include "support/fixtures.h"

#include "content/raid/stage.h"
#include "data/data_manager.h"
#include "data/documents/document_text.h"
#include "engine/physics/physics.h"
#include "engine/services/key_value_store.h"
#include "engine/services/services.h"
#include "raid/modes/boosters/booster_controller.h"
#include "raid/modes/game_manager.h"
#include "raid/plane/pickups.h"
#include "raid/plane/player_controller.h"
#include "raid/plane/weapons/mine.h"

namespace larkwing {
namespace {

constexpr int Minute = 3000;

/// What the raid meets on its way: pickups, boosters, items, enemies. The pilot here steers the finger onto whatever
/// it still has to meet, and goes for fuel whenever the tank is half empty.
class EncountersTest : public JourneyTest {
protected:
    /// A hull of a hundred times, so that only what the test is after can end the flight.
    void Open(uint64_t seed, bool tough = true)
    {
        options.Seed = seed;
        Restart("MainMenu");
        ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
        game->Step(10);
        Services::KeyValues().SetInt("CheatHP", tough ? 1 : 0);
        Services::KeyValues().Flush();
        // These journeys start from a player who owns the first plane, however the menus grant it.
        DataManager& data = *DataManager::Instance();
        if (data.saveData.HavingPlanes().empty()) {
            data.saveData.HavingPlanes().push_back({.PlaneName = data.balanceData->Planes.front().Name});
            data.saveData.SelectedPlaneIndex = 0;
        }
        // Rockets, so that an ammunition box has something to fill.
        HavingPlane& plane = data.saveData.HavingPlanes()[data.saveData.SelectedPlaneIndex];
        plane.HavingUpgrades = {"MissileRail2"};
        plane.TurnedUpgrades = {true};
        data.SaveUserData();
    }

    void Play()
    {
        game->Tap("Play");
        ASSERT_TRUE(game->StepUntil([&] { return Raid().state == "Playing"; }));
        ASSERT_TRUE(game->StepUntil([&] { return Reachable("Field").has_value(); }));
        game->Step(15);
        game->Down(0, {270, 400});
        home = Plane().value_or(Vec3(0)).z;
    }

    RaidReport Raid() const { return game->State().raid.value_or(RaidReport{}); }
    static GameManager& Driver() { return *GameManager::Instance(); }

    static std::optional<Vec2> Reachable(std::string_view name)
    {
        for (const WidgetReport& widget : Widgets::Visible())
            if (widget.IsReachable && widget.Widget->Name == name)
                return widget.Area.Center();
        return std::nullopt;
    }

    /// A first-sight page stops the raid; its button and the countdown bring it back, and the finger goes down anew.
    void PastPages()
    {
        if (!(game->Shows("EnemyInfoUI") || game->Shows("ItemInfoUI")) || !Reachable("Resume"))
            return;
        ++pagesSeen;
        game->Up(0);
        game->Tap("Resume");
        game->StepUntil([&] { return !game->Shows("GameCounter") && Reachable("Field"); });
        game->Step(15);
        game->Down(0, {270, 400});
    }

    /// Presses Again once the defeat page offers it, and puts the finger down in the new raid.
    void AgainFromTheDefeat()
    {
        game->Up(0);
        ASSERT_TRUE(game->StepUntil([&] { return Reachable("Again").has_value(); }));
        game->Tap("Again");
        ASSERT_TRUE(game->StepUntil([&] { return Raid().state == "Playing" && Reachable("Field"); }));
        game->Step(15);
        game->Down(0, {270, 400});
    }

    std::optional<Vec3> Plane() const
    {
        const Ref<Node> plane = Scenes::FindWithTag("Player");
        return plane ? std::optional(plane->Position()) : std::nullopt;
    }

    /// The nearest node ahead of the plane with that component, and the wish that it passes.
    std::optional<Vec3> Nearest(std::string_view className, const std::function<bool(const Node&)>& wanted = nullptr)
    {
        const std::optional<Vec3> plane = Plane();
        if (!plane)
            return std::nullopt;
        std::optional<Vec3> nearest;
        for (const Ref<Node>& node : game->NodesWith(className)) {
            const Vec3 at = node->Position();
            if (at.z < plane->z - 2 || at.z > plane->z + 260 || (wanted && !wanted(*node)))
                continue;
            if (!nearest || glm::distance(at, *plane) < glm::distance(*nearest, *plane))
                nearest = at;
        }
        return nearest;
    }

    /// A ram ends any hull: out of the way of an aircraft that is about to meet the plane.
    std::optional<Vec3> Dodge()
    {
        const std::optional<Vec3> plane = Plane();
        if (!plane || !dodging)
            return std::nullopt;
        const auto inTheWay = [&](const Ref<Node>& node) {
            const Vec3 at = node->Position();
            return at.z > plane->z - 12 && at.z < plane->z + 70 && std::abs(at.x - plane->x) < 14;
        };
        const auto aside = [&](Vec3 at) { return Vec3(at.x > plane->x ? at.x - 16 : at.x + 16, plane->y, plane->z); };
        // An aircraft's body can fly apart from the node that carries its rules.
        for (const Ref<Node>& node : game->NodesWith("Collider"))
            if (node->Layer == stage::layer::Aircraft && inTheWay(node))
                return aside(node->Position());
        for (const Ref<Node>& mine : game->NodesWith("Mine"))
            if (dodgingMines && inTheWay(mine))
                return aside(mine->Position());
        return std::nullopt;
    }

    /// Flies on, the finger on the first target that `choose` gives, until `done` holds or the time is up.
    bool FlyUntil(const std::function<bool()>& done, const std::function<std::optional<Vec3>()>& choose, int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            if (done())
                return true;
            if (Raid().state == "Defeat") {
                if (defeatFails)
                    ADD_FAILURE() << "down after " << frame / 50 << " s with " << Raid().fuel << " fuel and "
                                  << Raid().hull << " hull ";
                return false;
            }
            PastPages();
            if (frame % 150 == 0 && Reachable("Secondary"))
                game->Tap("Secondary");
            if (frame % 5 == 0) {
                const RaidReport raid = Raid();
                std::optional<Vec3> target = Dodge();
                if (!target && raid.fuel < raid.fuelMax / 2)
                    target = Nearest("FuelController");
                if (!target)
                    target = choose();
                if (!target)
                    target = Nearest("FuelController");
                // Sideways only: the world comes to the plane, and far forward it would meet it with no warning.
                if (const std::optional<Vec3> plane = Plane(); plane && target)
                    game->Move(0, game->Project({target->x, plane->y, home}));
                else
                    game->Move(0, {270, 400});
            }
            game->Step();
        }
        return done();
    }

    int pagesSeen = 0;
    bool dodging = true;
    bool dodgingMines = true;
    float home = 0;
    bool defeatFails = true;
};

/// Each kind of pickup and booster, and where the raid counts it. The small money has no counter of its own.
struct Kind {
    const char* ClassName;
    const char* SystemName;
    int GameManager::*Picked;
};

const Kind Kinds[] = {
    {"FuelController", "", &GameManager::PickedFuels},
    {"RepairController", "", &GameManager::PickedArmors},
    {"AmmoController", "", &GameManager::PickedAmmo},
    {"HealthController", "", &GameManager::PickedHealth},
    {"BoosterController", "Defence", &GameManager::PickedDefenceBooster},
    {"BoosterController", "Invize", &GameManager::PickedInvizeBooster},
    {"BoosterController", "LaserGun", &GameManager::PickedLasergunBooster},
    {"BoosterController", "Tesla", &GameManager::PickedTeslaBooster},
    {"BoosterController", "Freeze", &GameManager::PickedFreezeBooster},
    {"BoosterController", "FuelAdditive", &GameManager::PickedFuelBooster},
    {"BoosterController", "MoneySmall", nullptr},
};

TEST_F(EncountersTest, EachPickupAndBoosterIsTakenByFlyingThroughIt)
{
    Open(11);
    Play();
    defeatFails = false;

    std::set<std::string> missing;
    const auto key = [](const Kind& kind) { return std::string(*kind.SystemName ? kind.SystemName : kind.ClassName); };
    for (const Kind& kind : Kinds)
        missing.insert(key(kind));
    int looks = 0;
    const auto met = [&] {
        for (const Kind& kind : Kinds)
            if (kind.Picked && Driver().*kind.Picked > 0)
                missing.erase(key(kind));
        if (++looks % 50 == 0 && missing.contains("MoneySmall") && Logged("Using booster:MoneySmall") > 0)
            missing.erase("MoneySmall");
        return missing.empty();
    };
    const auto wanted = [&](const Node& node) {
        const Ref<BoosterController> booster = node.Get<BoosterController>();
        return !booster || missing.contains(booster->SystemName);
    };
    const auto nearestWanted = [&]() -> std::optional<Vec3> {
        std::optional<Vec3> best;
        const Vec3 plane = Plane().value_or(Vec3(0));
        for (const Kind& kind : Kinds)
            if (missing.contains(key(kind)))
                if (const std::optional<Vec3> at = Nearest(kind.ClassName, wanted))
                    if (!best || glm::distance(*at, plane) < glm::distance(*best, plane))
                        best = at;
        return best;
    };
    // Again gives a whole new raid, whose counters start from nothing: what was met stays met.
    for (int raid = 0; raid < 15 && !met(); ++raid) {
        if (FlyUntil(met, nearestWanted, 10 * Minute))
            break;
        met();
        AgainFromTheDefeat();
    }
    EXPECT_THAT(missing, IsEmpty());
    EXPECT_GT(pagesSeen, 0) << "a first sight of each kind opens its page";
}

TEST_F(EncountersTest, ItemsInTheSlotsAreSpentAndDoTheirWork)
{
    Open(12);
    DataManager& data = *DataManager::Instance();
    for (const char* item : {"NuclearBomb", "AirSupport", "UltRestoring"}) {
        data.AddBoughtItem(item, 2);
        data.saveData.EquippedItems.push_back(item);
    }
    data.SaveUserData();
    Play();

    const auto count = [&](std::string_view name) {
        for (const HavingItem& item : DataManager::Instance()->saveData.HavingItems)
            if (item.ItemName == name)
                return item.ItemCount;
        return -1;
    };
    const auto near = [&] { return Nearest("EnemyController"); };
    // The bomb is spent where it can take something with it.
    ASSERT_TRUE(FlyUntil([&] { return Nearest("EnemyController").has_value(); }, near, 2 * Minute));
    const int score = Raid().score;
    game->Tap("Item1");
    game->Step();
    EXPECT_EQ(count("NuclearBomb"), 1);
    FlyUntil([] { return false; }, near, 8 * 50);
    EXPECT_GT(Raid().score, score) << "the blast hit what was near";

    game->Tap("Item2");
    game->Step();
    EXPECT_EQ(count("AirSupport"), 1);
    FlyUntil([] { return false; }, near, 8 * 50);

    const float fuel = Raid().fuel;
    game->Tap("Item3");
    game->Step(3);
    EXPECT_EQ(count("UltRestoring"), 1);
    EXPECT_GT(Raid().fuel, fuel) << "the field kit refuels";

    // A second press within the cool-down spends nothing.
    game->Tap("Item1");
    game->Step();
    EXPECT_EQ(count("NuclearBomb"), 1);
}

TEST_F(EncountersTest, PickupsOverLandRestOnTheGround)
{
    Open(5);
    Play();
    // Counted once it has been over land for longer than the world takes to tend its pickups.
    std::map<const Pickup*, int> overLand;
    std::set<const Pickup*> grounded;
    const auto check = [&] {
        // The flight lasts until the raid reaches land.
        Driver().Player->Untouchable = true;
        Driver().Player->model.CanSpendFuel = false;
        std::map<const Pickup*, int> still;
        for (const Pickup& pickup : Pickup::InPlay()) {
            const Vec3 at = pickup.node.Position();
            const auto ground = Physics::Raycast({Vec3(at.x, stage::FlightLevel + 30, at.z), -Axis::Up}, 80,
                                                 LayerMask::Of({stage::layer::Terrain}));
            if (!ground || ground->Point.y < stage::SeaLevel + 1 || at.z > stage::FarthestSeenZ)
                continue;
            const int frames = still[&pickup] = overLand[&pickup] + 1;
            if (frames > 10) {
                EXPECT_GE(pickup.WaterPosition, ground->Point.y) << "buried at " << at.x << ", " << at.z;
                grounded.insert(&pickup);
            }
        }
        overLand = std::move(still);
        return grounded.size() >= 3;
    };
    EXPECT_TRUE(FlyUntil(
        check, [] { return std::nullopt; }, 4 * Minute))
        << grounded.size() << " seen over land";
}

TEST_F(EncountersTest, EnemiesGoDownToTheGunsAndARamCostsHull)
{
    Open(13);
    Play();
    // Ships and ground targets: the guns reach them, and flying over them is no ram.
    const auto near = [&] {
        return Nearest("Collider", [](const Node& node) { return node.Layer == stage::layer::Target; });
    };
    const auto killed = [&] { return Driver().TotalKilledAir + Driver().TotalKilledNaval + Driver().TotalKilledLand; };
    ASSERT_TRUE(FlyUntil([&] { return killed() >= 3; }, near, 4 * Minute));
    EXPECT_GT(Raid().score, 0);
    EXPECT_GT(Driver().TotalHit, 0);

    // Into the nearest aircraft: the hull pays when they meet.
    const auto aircraft = [&] {
        return Nearest("EnemyController", [](const Node& node) { return node.Layer == stage::layer::Aircraft; });
    };
    const int hull = Raid().hull;
    dodging = false;
    EXPECT_TRUE(FlyUntil([&] { return Raid().hull < hull; }, aircraft, 4 * Minute));
}

TEST_F(EncountersTest, AMineThatThePlaneFliesOverCostsItsDamageAndNoMore)
{
    Open(15);
    Play();
    dodgingMines = false;
    const auto mine = [&] { return Nearest("Mine"); };
    const std::string touched = "Hited player's collider ";
    int hullBefore = 0;
    float damage = 0;
    std::map<const Mine*, float> near;
    // Each frame, the damage of the mines that lie under the plane's way, to tell which one it met.
    const auto met = [&] {
        if (Logged(touched) > 0)
            return true;
        hullBefore = Raid().hull;
        near.clear();
        const std::optional<Vec3> plane = Plane();
        for (const Ref<Node>& node : game->NodesWith("Mine"))
            if (plane && std::abs(node->Position().z - plane->z) < 20)
                near[node->Get<Mine>().Get()] = node->Get<Mine>()->data.BulletDamage;
        return false;
    };
    for (int raid = 0; raid < 6 && !FlyUntil(met, mine, 10 * Minute); ++raid)
        AgainFromTheDefeat();
    ASSERT_EQ(Logged(touched), 1) << "the plane flew into a mine";
    for (const auto& [laid, its] : near)
        if (!laid->node.IsActive())
            damage = its;
    ASSERT_GT(damage, 0) << "the mine that was met is gone";
    EXPECT_GE(hullBefore - Raid().hull, ToInt(damage));
    EXPECT_GT(Raid().hull, 0) << "a mine is no ram";
    game->Step(10);
    EXPECT_EQ(Raid().state, "Playing");
}

TEST_F(EncountersTest, AnEmptyTankBringsThePlaneDownAndAnExtraLifeBringsItBack)
{
    Open(14);
    Play();
    defeatFails = false;
    // Take a life, over as many raids as that takes, then keep away from fuel until the tank runs dry.
    const auto life = [&] { return Nearest("HealthController"); };
    for (int raid = 0; raid < 8 && !FlyUntil([&] { return Raid().lives > 0; }, life, 10 * Minute); ++raid)
        AgainFromTheDefeat();
    ASSERT_GT(Raid().lives, 0);
    const int lives = Raid().lives;
    const auto away = [&]() -> std::optional<Vec3> {
        const std::optional<Vec3> fuel = Nearest("FuelController");
        const std::optional<Vec3> plane = Plane();
        if (!fuel || !plane)
            return std::nullopt;
        return Vec3(fuel->x > 0 ? -stage::CorridorHalfWidth : stage::CorridorHalfWidth, plane->y, plane->z);
    };
    bool counted = false;
    for (int frame = 0; frame < 3 * Minute && !counted; ++frame) {
        if (const std::optional<Vec3> target = away())
            game->Move(0, game->Project(*target));
        PastPages();
        game->Step();
        counted = game->Shows("GameCounter") && Raid().lives == lives - 1;
    }
    ASSERT_TRUE(counted) << "a death with a life left counts down instead of ending the raid";
    EXPECT_TRUE(game->StepUntil([&] { return !game->Shows("GameCounter") && Raid().state == "Playing"; }));
    EXPECT_FALSE(game->Shows("DefeatWindow"));
    EXPECT_EQ(Raid().fuel, Raid().fuelMax) << "the plane comes back with a full tank";
}

} // namespace
} // namespace larkwing
