/*
 * Drops fuel, repair, ammo and life pickups near a flying plane and checks what they give, when
 * they leave and what is counted. The fixture prepares the balance, the pages and the pool before
 * the plane flies, and pickups are then taken from that pool. The results are read from the
 * plane's model, from counters and from whether the pickup's node is still active. A second
 * fixture flies the first lessons, where other rules hold for what is counted and what is taken
 * away.
 */
#include "raid/plane/plane_fixture.h"

#include "content/raid/plane/pickups.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/renderers.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/pool/pool_manager.h"
#include "menus/tutorial_manager.h"
#include "raid/plane/pickups.h"
#include "raid/plane/powerup_arrow.h"

namespace larkwing {
namespace {

class PickupsTest : public PlaneTest {
protected:
    explicit PickupsTest(bool lessonsPlane = false)
    {
        // Set before Fly, so that the plane is flown with the choice already made.
        lessons = lessonsPlane;
        // The balance is copied, changed and put back as a whole, which leaves the one it came
        // from untouched. The booster "life" is the entry that the life pickup shows in the
        // database.
        auto balance = std::make_shared<BalanceData>(*data->balanceData);
        balance->Boosters = {{.BoosterSystemName = "life", .BoosterNameWiki = "life"}};
        data->balanceData = balance;
        pages = MakePages();
        pool = MakeWith<PoolManager>([](PoolManager& made) { content::AddPickupPools(made); });
        Fly();
        plane->Button1();
        game->Step();
    }

    /// Taken from the pool ahead of the plane, where the plane reaches it within a frame or two.
    Ref<Node> Spawn(const Template& pickup, Vec3 offset = {0, 0, 3})
    {
        const Vec3 at = plane->node.Position() + offset;
        // Height comes from the sea level and not from the offset, whose y has no effect. The
        // offset's x and z count from where the plane is at this moment.
        const Ref<Node> spawned = pool->Spawn(pickup, {at.x, SpawnableObject::SeaLevel, at.z});
        game->Step(3);
        return spawned;
    }

    Ref<UIManager> pages;
    Ref<PoolManager> pool;
};

TEST_F(PickupsTest, AFuelCanisterPoursInTheMiddleOfItsRange)
{
    Model().FuelCurrent(4);
    const Ref<Node> canister = Spawn(content::FuelPickup());
    game->StepSeconds(0.4f);

    // The canister gives 0.65 * 40 = 26, so the tank goes from 4 to about 30. The pouring takes
    // time, hence the 0.4 s before this.
    EXPECT_NEAR(Model().FuelCurrent(), 4 + 0.65f * 40, 0.6f);
    EXPECT_FALSE(canister->IsActiveSelf());
    EXPECT_EQ(probe::Counter("PickedFuels"), 1);
    EXPECT_EQ(probe::Counter("GeneratedFuels"), 1);
}

TEST_F(PickupsTest, WhatTheFullPlaneCannotUseStaysForLater)
{
    const Ref<Node> kit = Spawn(content::RepairPickup());
    const Ref<Node> box = Spawn(content::AmmoPickup(), {12, 0, 3});
    EXPECT_TRUE(kit->IsActiveSelf());
    EXPECT_TRUE(box->IsActiveSelf());
    EXPECT_EQ(probe::Counter("PickedArmors"), 0);
    EXPECT_EQ(probe::Counter("PickedAmmo"), 0);

    // Out and in again, once the hull is damaged.
    Model().HpCurrent = 40;
    // The kit was already touching the plane when it was refused. Taking it 40 away for two frames
    // makes the return a new contact.
    kit->SetPosition(kit->Position() + Vec3(0, 0, 40));
    game->Step(2);
    kit->SetPosition(plane->node.Position() + Vec3(0, 0, 3));
    game->Step(3);
    // Wants more than 29 points of repair, without fixing the exact amount.
    EXPECT_GT(Model().HpCurrent, 40 + 29);
    EXPECT_FALSE(kit->IsActiveSelf());
    EXPECT_EQ(probe::Counter("PickedArmors"), 1);
    EXPECT_EQ(probe::Counter("GeneratedArmors"), 1);
}

TEST_F(PickupsTest, APickupPassedOrShotDownDepartsUncounted)
{
    const Ref<Node> canister = Spawn(content::FuelPickup(), {40, 0, 0});
    // Moved by hand so that the test need not fly past it; one frame is enough for the canister to
    // notice.
    canister->SetPosition({40, SpawnableObject::SeaLevel, -401});
    game->Step();
    EXPECT_FALSE(canister->IsActiveSelf());
    // A pickup that leaves unused still counts as generated. In the fuel run this is what costs
    // the star for taking every canister.
    EXPECT_EQ(probe::Counter("GeneratedFuels"), 1);
    EXPECT_EQ(probe::Counter("PickedFuels"), 0);

    const Ref<Node> kit = Spawn(content::RepairPickup(), {40, 0, 200});
    const Ref<RepairController> repair = kit->Get<RepairController>();
    // A plain round is refused and the kit stays. The rocket below does the same damage of 50 and
    // is accepted, so the kind of shot decides and not its strength.
    EXPECT_FALSE(repair->OnHit(Round(50), true));
    EXPECT_TRUE(kit->IsActiveSelf());

    ProbeRocket& rocket = Make<ProbeRocket>();
    rocket.data.BulletDamage = 50;
    rocket.data.Owner = plane->node;
    EXPECT_TRUE(repair->OnHit(Ref<IBullet>(&rocket), true));
    game->Step();
    EXPECT_FALSE(kit->IsActiveSelf());
    EXPECT_EQ(probe::Counter("GeneratedArmors"), 1);
    EXPECT_EQ(probe::Counter("PickedArmors"), 0);
}

/// The first lessons, at the step that asks for fuel.
class LessonPickupsTest : public PickupsTest {
protected:
    // The base constructor has finished before this body runs, so the lesson's flag goes in as an
    // argument and the plane is already flying when the tutorial is made.
    LessonPickupsTest() : PickupsTest(true)
    {
        tutorial = Make<TutorialManager>();
        tutorial->CurrentStep = CurrentTutorialStep::GameFuelPick;
    }

    Ref<TutorialManager> tutorial;
};

TEST_F(LessonPickupsTest, ALessonsCanisterFillsTheTankAndTakesEveryOtherAwayUncounted)
{
    Model().FuelCurrent(10);
    // At 200 ahead, this canister and the kit are out of the plane's reach, so whatever happens to
    // them comes from the lesson.
    const Ref<Node> far = Spawn(content::FuelPickup(), {30, 0, 200});
    const Ref<Node> kit = Spawn(content::RepairPickup(), {-30, 0, 200});
    // Spawned last, since picking it up ends the step that the other two have to witness.
    const Ref<Node> near = Spawn(content::FuelPickup());
    game->StepSeconds(0.4f);

    EXPECT_NEAR(Model().FuelCurrent(), 10 + 0.65f * 40, 0.6f);
    EXPECT_FALSE(near->IsActiveSelf());
    EXPECT_FALSE(far->IsActiveSelf()) << "the lesson is learnt";
    EXPECT_TRUE(kit->IsActiveSelf()) << "another kind's lesson is still to come";
    EXPECT_EQ(probe::Counter("PickedFuels"), 0);
    // Both canisters count as generated although the tally of picked ones stays at zero.
    EXPECT_EQ(probe::Counter("GeneratedFuels"), 2);
    EXPECT_EQ(tutorial->CurrentStep, CurrentTutorialStep::GameHpPick);
}

TEST_F(PickupsTest, AnExtraLiveIsAddedAndShownInTheDatabaseOnce)
{
    game->StepSeconds(10.5f);
    Spawn(content::LifePickup(), {0, 0, 30});
    EXPECT_TRUE(pages->GetIsPageActive("ItemInfoUI"));
    EXPECT_EQ(data->saveData.ShowEnemyWiki, "life");
    // The page is closed before the flight goes on; the life is checked after that.
    pages->HidePage("ItemInfoUI");
    game->StepSeconds(1.5f);
    EXPECT_EQ(probe::Lives(), 1);
    EXPECT_EQ(probe::Counter("PickedHealth"), 1);

    game->StepSeconds(5);
    Spawn(content::LifePickup(), {0, 0, 30});
    // The second life is added all the same, but its entry has been shown once and does not come
    // up again.
    EXPECT_FALSE(pages->GetIsPageActive("ItemInfoUI"));
    game->StepSeconds(1.5f);
    EXPECT_EQ(probe::Lives(), 2);
}

TEST_F(PickupsTest, EachKindOfPickupIsKnownByTheOutlineOfItsBadge)
{
    const Template* kinds[] = {&content::FuelPickup(), &content::RepairPickup(), &content::AmmoPickup(),
                               &content::LifePickup()};
    // Where each badge stands solid, as its silhouette shows from afar.
    std::vector<std::vector<bool>> outlines;
    for (const Template* kind : kinds) {
        // Placed to the side and far ahead, so that the plane does not take it before its badge is
        // read.
        const Ref<Node> pickup = Spawn(*kind, {40, 0, 300});
        const Ref<SpriteRenderer> badge = pickup->GetInChildren<PowerupArrowController>()->Rends.at(0);
        const Bitmap pixels = badge->Sprite->Rasterize(Int2(badge->Sprite->Size));
        std::vector<bool>& solid = outlines.emplace_back();
        // Opacity alone is looked at. Two badges of one shape in different colours would count as
        // the same.
        for (const Color32& pixel : pixels.Pixels)
            solid.push_back(pixel.a > 128);
    }
    // Starting the second index after the first compares each pair once and no badge with itself:
    // four kinds make six pairs.
    for (size_t a = 0; a < outlines.size(); ++a)
        for (size_t b = a + 1; b < outlines.size(); ++b) {
            size_t differ = 0;
            for (size_t i = 0; i < outlines[a].size() && i < outlines[b].size(); ++i)
                differ += outlines[a][i] != outlines[b][i];
            // More than a tenth of the pixels must differ; for a badge of 64 by 64 that would be
            // at least 410 of 4096.
            EXPECT_GT(static_cast<float>(differ) / static_cast<float>(outlines[a].size()), 0.1f)
                << kinds[a]->Name() << " and " << kinds[b]->Name();
        }
}

TEST_F(PickupsTest, TheMarkerStandsBelowThePlaneOverItsPickupAndTurnsOnTheGameClock)
{
    plane->node.SetPosition({0, 20, -60});
    const Ref<Node> canister = Spawn(content::FuelPickup(), {30, -20, 200});
    const Ref<PowerupArrowController> marker = canister->GetInChildren<PowerupArrowController>();
    game->Step();
    const Vec3 at = marker->node.Position();
    // The marker hangs 5 below the plane's height of 20 and takes its x and z from the pickup.
    EXPECT_NEAR(at.y, 15, 0.01f);
    EXPECT_NEAR(at.x, canister->Position().x, 0.01f);
    EXPECT_NEAR(at.z, canister->Position().z, 0.01f);

    const float turn = marker->ObjectToRotate->LocalEulerAngles().y;
    game->Step(10);
    // Adding 360 before the remainder keeps the turn positive when the angle wraps: from 350 to 6
    // gives 16, not -344.
    const float turned = std::fmod(marker->ObjectToRotate->LocalEulerAngles().y - turn + 360, 360.0f);
    // At 80 degrees a second, ten frames of 0.02 s make 16 degrees.
    EXPECT_NEAR(turned, 80 * 0.2f, 0.5f);

    TimeScaleManager::Instance()->SetScale(0);
    const float stopped = marker->ObjectToRotate->LocalEulerAngles().y;
    const Vec3 still = canister->Position();
    game->Step(10);
    EXPECT_FLOAT_EQ(marker->ObjectToRotate->LocalEulerAngles().y, stopped);
    // The pickup has to stop along with its marker, as both go by the same clock.
    EXPECT_THAT(canister->Position(), IsAt(still));
}

} // namespace
} // namespace larkwing
