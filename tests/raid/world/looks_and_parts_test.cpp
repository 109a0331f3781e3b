/*
 * Checks how enemies look when hit, paralysed or moving, and how the parts of a large enemy, the
 * enemy registry and the searchlight behave. LooksTest reads colours from the material of a view's
 * renderer after stepping the game, as flashes and pulses run over time. PartsTest builds a body
 * with two towers whose destroyed events lead back to the body, so a hit on a tower changes what
 * the body can take. The searchlight tests place nodes around the plane and step the game so that
 * rays and contacts are worked out.
 */
#include "raid/world/world_fixture.h"

#include "engine/graphics/shape.h"
#include "engine/physics/collider.h"
#include "raid/world/enemy_generator.h"
#include "raid/world/enemy_part.h"
#include "raid/world/enemy_view.h"
#include "raid/world/searchlight.h"

namespace larkwing {
namespace {

// Compares red, green and blue to within 0.01 and leaves alpha out.
testing::Matcher<Color> IsColor(Color expected)
{
    return testing::AllOf(testing::Field(&Color::r, testing::FloatNear(expected.r, 0.01f)),
                          testing::Field(&Color::g, testing::FloatNear(expected.g, 0.01f)),
                          testing::Field(&Color::b, testing::FloatNear(expected.b, 0.01f)));
}

class LooksTest : public WorldTest {
protected:
    // A view with one box to tint. With animated off it is a view that does not react with colour.
    EnemyView& View(bool animated = true)
    {
        return MakeWith<EnemyView>([&](EnemyView& view) {
            view.NeedToAnimateHit = animated;
            view.Rends = {view.node.Add<MeshRenderer>(Shape::Box(Vec3(1)).Build())};
        });
    }

    Color Tint(const EnemyView& view) { return view.Rends[0]->SharedMaterial()->Tint; }
};

TEST_F(LooksTest, AHitFlashesGreenToRedByTheDamageAndFadesBack)
{
    const EnemyView& view = View();
    // Green turns to a yellow of about 1, 0.92, 0.016 at 0.5 and then to red at 1. So 0.25 and
    // 0.75 lie halfway along each stretch, for example 0.92 / 2 = 0.46 green at 0.75. Values above
    // 1 stay red.
    const std::pair<float, Color> cases[] = {
        {0.25f, {0.5f, 0.96f, 0.008f, 1}},
        {0.75f, {1, 0.46f, 0.008f, 1}},
        {1.3f, {1, 0, 0, 1}},
    };
    for (const auto& [coef, color] : cases)
        EXPECT_THAT(view.FlashColor(coef), IsColor(color)) << coef;

    EnemyView& flashing = View();
    const Color usual = Tint(flashing);
    flashing.OnHit(1);
    // Seven steps in, the flash is close to its full red; ten more bring the usual colour back
    // exactly, with no trace left.
    game->Step(7);
    EXPECT_GT(Tint(flashing).r, 0.9f);
    EXPECT_LT(Tint(flashing).g, 0.2f);
    game->Step(10);
    EXPECT_EQ(Tint(flashing), usual);
    // The two views must not share a material, or one hit would tint both.
    EXPECT_NE(flashing.Rends[0]->SharedMaterial(), View().Rends[0]->SharedMaterial()) << "each flashes alone";
}

TEST_F(LooksTest, AParalysedEnemyPulsesBlueForItsGameSecondsAndDoesNotFlash)
{
    EnemyView& view = View();
    const Color usual = Tint(view);
    view.SetParalyzed(5);
    game->StepSeconds(1);
    EXPECT_THAT(Tint(view), IsColor({0, 0, 1, 1}));
    // A hit must not start a flash now, as both effects would write the same tint.
    view.OnHit(1);
    game->Step(1);
    EXPECT_FALSE(view.IsFlashing());
    // Six seconds pass with the clock stopped, more than the four that are left, so real time
    // would have ended the paralysis here.
    clock.SetScale(0);
    game->StepSeconds(6);
    EXPECT_TRUE(view.paralyzed) << "a pause does not use it up";
    clock.SetScale(1);
    // 1 + 4.2 game seconds is just over the 5 asked for.
    game->StepSeconds(4.2f);
    EXPECT_FALSE(view.paralyzed);
    EXPECT_EQ(Tint(view), usual);

    // The switch that turns off the hit animation turns off paralysis as well.
    EnemyView& plain = View(false);
    plain.SetParalyzed(5);
    EXPECT_FALSE(plain.paralyzed);
}

TEST_F(LooksTest, ShowsOneSetWhileMovingAndTheOtherWhileStanding)
{
    EnemyView& view = View();
    view.MovingObjects = {view.node.AddChild("Wake")};
    view.IdleObjects = {view.node.AddChild("Anchor")};
    // Both directions are checked, as each call has to switch one set on and the other off.
    for (const bool moving : {true, false}) {
        view.SetMoving(moving);
        EXPECT_EQ(view.MovingObjects[0]->IsActiveSelf(), moving);
        EXPECT_EQ(view.IdleObjects[0]->IsActiveSelf(), !moving);
    }
}

class PartsTest : public WorldTest {
protected:
    /// A fortress of 500 hit points with two towers of 200, each bound as content binds them.
    EnemyController& Fortress()
    {
        EnemyController& body = Enemy([](EnemyController& made) {
            made.Model.CurrentHP = made.Model.MaxHP = 500;
            made.ColliderParent = made.node.AddChild("Hittable");
            for (const char* name : {"West", "East"}) {
                EnemyPart& part = made.node.AddChild(name).Add<EnemyPart>();
                part.EController = made;
                part.HPBar = part.node.AddChild("Bar").Scaled({4, 1, 1});
                // Two bindings answer the fall of a part: this one lets the body check whether it
                // is still shielded, the next takes the part's hit points off the body.
                part.OnDestroyed.Bind(made, [&made] { made.PartDestroyed(); });
                part.OnDestroyed.Bind(made, [&part] { part.ReduceHP(); });
                made.Parts.emplace_back(part);
            }
        });
        body.Init();
        return body;
    }
};

TEST_F(PartsTest, EachPartTakesItsHitsAndTheBodyIsShieldedUntilTheLastFalls)
{
    EnemyController& body = Fortress();
    EnemyPart& west = *body.Parts[0];
    EXPECT_FALSE(body.ColliderParent->IsActiveSelf());
    EXPECT_FALSE(west.OnHit(Shot(150), false));
    // 150 of 200 points are gone, so the bar shrinks from 4 to 4 × 50 / 200 = 1.
    EXPECT_THAT(west.HPBar->LocalScale(), IsAt({1, 1, 1}));

    int destroyed = 0;
    west.OnDestroyed.AddListener(west, [&] { ++destroyed; });
    EXPECT_TRUE(west.OnHit(Shot(60), false));
    // 50 - 60 = -10: the count is not held at zero, so code reading it has to expect negative
    // values.
    EXPECT_EQ(west.HPCount, -10);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(west.node.IsActiveSelf());
    EXPECT_FALSE(body.ColliderParent->IsActiveSelf());
    // 500 - 200 = 300. The share is the part's full 200, not the 210 of damage dealt.
    EXPECT_EQ(body.Model.CurrentHP, 300) << "the fallen part took its share off the body";

    // Exactly 200 is enough to bring a part down. With no tower standing the shield opens, and the
    // body keeps 300 - 200 = 100.
    body.Parts[1]->OnHit(Shot(200), false);
    EXPECT_TRUE(body.ColliderParent->IsActiveSelf());
    EXPECT_EQ(body.Model.CurrentHP, 100);
    EXPECT_FALSE(body.death);
}

TEST_F(PartsTest, APartIgnoresItsOwnBodysFireAndAnythingBeforeItIsSetUp)
{
    EnemyController& body = Fortress();
    // Fire counts as the body's own when its owner is the body's node or a node below it.
    for (const Ref<Node>& firer : {Ref<Node>(body.node), Ref<Node>(body.node.AddChild("Gun"))}) {
        Ref<IBullet> ownRocket = Shot(500);
        ownRocket.As<EnemyShot>()->Data.Owner = firer;
        // OnHit returns true although no hit points are lost, so its result alone does not prove
        // damage.
        EXPECT_TRUE(body.Parts[0]->OnHit(ownRocket, true)) << firer->Name;
        EXPECT_EQ(body.Parts[0]->HPCount, 200) << firer->Name;
    }

    // This part has no body and was never set up, so even a hit that may kill is turned away.
    EnemyPart& loose = Make<EnemyPart>();
    EXPECT_FALSE(loose.OnHit(Shot(500), true));
    EXPECT_EQ(loose.HPCount, 200);
}

TEST_F(PartsTest, TheRegistryFindsATypeInTheFirstGroupThatHoldsIt)
{
    const Template early("Early", [](Node&) {});
    const Template late("Late", [](Node&) {});
    EnemyGenerator& registry = MakeWith<EnemyGenerator>([&](EnemyGenerator& made) {
        // Boat is in both groups with different templates, which shows that the order of the
        // groups decides. Tank shows that later groups are searched too.
        made.Enemies = {{"Sea", {{"Boat", early}}}, {"Coast", {{"Tank", late}, {"Boat", late}}}};
    });
    ASSERT_TRUE(registry.GetTemplate("Boat"));
    EXPECT_EQ(registry.GetTemplate("Boat")->Template, TemplateRef(early));
    EXPECT_EQ(registry.GetTemplate("Tank")->Template, TemplateRef(late));
    // The lookup is case-sensitive; a miss gives null and is logged.
    EXPECT_FALSE(registry.GetTemplate("boat"));
    EXPECT_EQ(Logged("Haven't find boat enemy in dict. returning NULL"), 1);
}

TEST_F(PartsTest, ASearchlightsBeamReachesTheGroundAndItsTriggerLivesNearThePlane)
{
    // The box is 2 high, so its top lies at -99. From the light at y = 1 the beam is 100 long, the
    // length used below.
    Scenes::CreateNode("Ground").At({0, -100, 0}).With<BoxCollider>(Vec3(400, 2, 400));
    RayController& light = MakeWith<RayController>([](RayController& made) {
        made.ray = made.node.AddChild("Beam").Turned({90, 0, 0});
        made.Triggers = made.node.AddChild("Trigger");
        made.Mask = LayerMask::All();
        made.node.SetPosition({0, 1, 0});
    });
    game->Step(1);
    EXPECT_THAT(light.ray->LocalScale(), IsAt(RayController::BeamScale(100), 0.05f));
    EXPECT_THAT(RayController::BeamScale(100), IsAt({2.115f, 1, 8.89f}));

    // Distances along z from the plane, negative behind it. One shown and one hidden case on
    // either side pin the range without fixing its exact ends.
    const std::pair<float, bool> cases[] = {{-150, false}, {-50, true}, {90, true}, {120, false}};
    for (const auto& [ahead, shown] : cases) {
        light.node.SetPosition({0, 1, Plane().Position().z + ahead});
        game->Step(1);
        EXPECT_EQ(light.Triggers->IsActiveSelf(), shown) << ahead;
    }
}

TEST_F(PartsTest, TheTriggerTellsTheRaidWhenThePlaneIsInTheLight)
{
    Plane().Tag = "Player";
    // The collider sits on an untagged child, so the trigger has to recognise the plane from the
    // node above it.
    Plane().AddChild("Wing").With<SphereCollider>(1.f);
    Scenes::CreateNode("Light").At({0, 6, -60}).With<SphereCollider>(3.f).With<FlashlightTrigger>();
    // It touches the light too, 2 units away with radii of 3 and 1, but lacks the tag and must not
    // be reported.
    Scenes::CreateNode("Crate").At({0, 6, -58}).With<SphereCollider>(1.f);
    game->Step(3);
    // The plane is reported once a step while it stays in the light. Counting the crate as well
    // would go beyond 3.
    EXPECT_GE(world.Sightings, 2);
    EXPECT_LE(world.Sightings, 3);
}

} // namespace
} // namespace larkwing
