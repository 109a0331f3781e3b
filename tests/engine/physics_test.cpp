/*
 * Checks rays, sphere overlaps, contact callbacks and rigid bodies in scenes built of a few
 * colliders. Listener turns the callbacks into text, and Ball makes the unit spheres that most
 * scenes consist of. Contact tests pose the nodes, run game->Step() and then read Take(), so an
 * expected string holds what was heard since the last take. Queries need no step and are asked
 * straight after a node moves.
 */
#include "support/fixtures.h"

#include "engine/graphics/shape.h"
#include "engine/physics/physics.h"

namespace larkwing {
namespace {

// Writes + for enter, = for stay and - for exit, each before the other node's name, so one string
// comparison checks the kind, order and number of calls.
class Listener final : public Component {
public:
    std::string Take() { return std::exchange(heard_, ""); }
    std::function<void(Collider&)> WhenEntered;

private:
    void OnContactEnter(Collider& other) override
    {
        // Noted before the hook runs, so the entry stands even if the hook deactivates a node.
        heard_ += "+" + other.node.Name;
        if (WhenEntered)
            WhenEntered(other);
    }
    void OnContactStay(Collider& other) override { heard_ += "=" + other.node.Name; }
    void OnContactExit(Collider& other) override { heard_ += "-" + other.node.Name; }

    std::string heard_;
};

// The radius is 1, so two balls touch while their centres are less than 2 apart: at 1.95 they
// meet, at 2.1 they do not.
Node& Ball(const std::string& name, Vec3 position, int layer = 0)
{
    Node& ball = Scenes::CreateNode(name).At(position).With<SphereCollider>(1);
    ball.Layer = layer;
    return ball;
}

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, RaysAndSpheresMeetEveryShapeAtItsScaledSurface)
{
    // Each shape reaches 1 from its centre towards the ray, so at scale 3 and z = 20 the near
    // surface lies at z = 17 for all four.
    const Collider::Volume volumes[] = {Collider::Sphere{1}, Collider::Box{Vec3(2)}, Collider::Capsule{1, 6, 1},
                                        Collider::Triangles{Shape::Box(Vec3(2)).Build()}};
    for (const Collider::Volume& volume : volumes) {
        SCOPED_TRACE(volume.index());
        Node& node =
            Scenes::CreateNode("shape").At({0, 0, 20}).Turned({0, 90, 0}).Scaled(3).With<Collider>(volume, Vec3());
        // The direction is 5 long, and the hit point must come out right all the same.
        const auto hit = Physics::Raycast({{0, 0.01f, 0}, Axis::Forward * 5.f});
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->Point, IsAt({0, 0, 17}, 0.05f));
        EXPECT_THAT(hit->Normal, IsAt(-Axis::Forward, 0.05f));
        EXPECT_FALSE(Physics::Raycast({}, 16.9f));
        // From z = 15 a radius of 2.1 reaches to 17.1, just past the surface, and 1.9 only to
        // 16.9.
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 15}, 2.1f).size(), 1u);
        EXPECT_THAT(Physics::OverlapSphere({0, 0, 15}, 1.9f), IsEmpty());
        node.DestroyNow();
    }
}

TEST_F(PhysicsTest, QueriesSeePosesAsTheyAreAtTheCallNearestFirst)
{
    Node& carrier = Scenes::CreateNode("carrier");
    Node& near = Ball("near", {50, 0, 5});
    near.SetParent(carrier);
    Ball("far", {0, 0, 30});
    Node& other = Ball("other layer", {0, 0, 10}, 9);
    // The ray starts inside this ball, and it must not be reported.
    Ball("round the origin", {});
    const auto names = [] {
        std::vector<std::string> found;
        for (const RaycastHit& hit : Physics::RaycastAll({}, 100, LayerMask::Of({0})))
            found.push_back(hit.Target->node.Name);
        return found;
    };

    EXPECT_THAT(names(), ElementsAre("far"));
    carrier.Translate({-50, 0, 0});
    EXPECT_THAT(names(), ElementsAre("near", "far"));
    // A pose that is not a number takes the child out of the results without upsetting the query
    // for the rest.
    carrier.SetPosition(Vec3(NAN));
    EXPECT_THAT(names(), ElementsAre("far"));
    carrier.SetPosition({-50, 0, 0});
    near.SetActive(false);
    EXPECT_THAT(names(), ElementsAre("far"));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 29}, 100).front()->node.Name, "far");
    other.Layer = 0;
    other.Translate({0, 0, 0.01f});
    EXPECT_THAT(names(), ElementsAre("other layer", "far"));
}

TEST_F(PhysicsTest, ContactsEnterStayAndExitAcrossPooling)
{
    auto& listener = Ball("zone", {}).Add<Listener>();
    Node& visitor = Ball("v", {9, 0, 0});
    // Each entry acts, then one step runs, then the zone must have heard exactly the text.
    // Deactivating a touching visitor brings an exit, while destroying it, in the last entry,
    // brings none.
    const std::pair<std::function<void()>, std::string> story[] = {
        {[] {}, ""},
        {[&] {
             visitor.SetPosition({1.5f, 0, 0});
         },
         "+v"},
        {[] {}, "=v"},
        {[&] { visitor.SetActive(false), visitor.SetActive(true); }, "-v+v"},
        {[&] { visitor.SetActive(false); }, "-v"},
        {[&] {
             visitor.SetActive(true), visitor.SetPosition({9, 0, 0});
         },
         ""},
        {[&] { visitor.SetPosition({}); }, "+v"},
        {[&] {
             visitor.SetPosition({2.1f, 0, 0});
         },
         "-v"},
        // A step too small to move it in the broad phase still meets.
        {[&] {
             visitor.SetPosition({1.95f, 0, 0});
         },
         "+v"},
        {[&] {
             visitor.SetPosition({2.1f, 0, 0});
         },
         "-v"},
        {[&] { visitor.SetPosition({}); }, "+v"},
        {[&] { visitor.DestroyNow(); }, ""},
    };
    for (const auto& [act, heard] : story) {
        act();
        game->Step();
        EXPECT_EQ(listener.Take(), heard);
    }
}

TEST_F(PhysicsTest, TheBodyAboveHearsOfOtherBodiesOnTouchingLayersOnly)
{
    // Layer 0 meets itself and layer 5, so the target on layer 6 goes unheard. Wing and tail
    // overlap as well, but belong to one body.
    const std::pair<int, int> touching[] = {{0, 0}, {0, 5}};
    Physics::SetTouchingLayers(touching);
    Node& plane = Scenes::CreateNode("plane").With<Rigidbody>();
    auto& listener = plane.Add<Listener>();
    Ball("wing", {}).SetParent(plane);
    Ball("tail", {0, 0, -1.5f}).SetParent(plane);
    auto& pickup = Ball("pickup", {0, 0, 1}, 5).Add<Listener>();
    Ball("target", {0, 0, 1}, 6);
    game->Step();
    EXPECT_EQ(listener.Take(), "+pickup");
    EXPECT_EQ(pickup.Take(), "+wing");
}

TEST_F(PhysicsTest, WhatOneContactTakesAwayTouchesNoMore)
{
    Node& pickup = Ball("pickup", {});
    auto& listener = pickup.Add<Listener>();
    // Both balls overlap the pickup, but the first contact deactivates it. The first ball still
    // hears its side of that contact, and the second hears nothing.
    listener.WhenEntered = [&](Collider&) { pickup.SetActive(false); };
    auto& first = Ball("first", {1.5f, 0, 0}).Add<Listener>();
    auto& second = Ball("second", {-1.5f, 0, 0}).Add<Listener>();
    game->Step();
    EXPECT_EQ(listener.Take(), "+first");
    EXPECT_EQ(first.Take(), "+pickup");
    EXPECT_EQ(second.Take(), "");
}

TEST_F(PhysicsTest, APushedBodyFliesFallsAndRestsOnWhatIsSolid)
{
    Scenes::CreateNode("floor").At({0, -1, 0}).Add<BoxCollider>(Vec3(200, 2, 200)).IsTrigger = false;
    // Not made solid like the floor and the ball, so the ball falls through it and is still heard.
    Ball("mist", {0, 3, 0});
    Node& ball = Ball("ball", {0, 6, 0});
    ball.Get<Collider>()->IsTrigger = false;
    auto& listener = ball.Add<Listener>();
    auto& body = ball.Add<Rigidbody>(2);
    body.AddForce({100, 0, 0});
    game->Step();
    // A force of 100 on a mass of 2 accelerates by 50, which over one step of 0.02 seconds gives
    // 1.
    EXPECT_NEAR(body.Velocity.x, 1, 0.01f);

    game->StepSeconds(3);
    // The floor is 2 thick around y = -1, so its top is at 0 and the ball rests with its centre
    // one radius above.
    EXPECT_NEAR(ball.Position().y, 1, 0.05f);
    EXPECT_GT(ball.Position().x, 1.5f);
    EXPECT_THAT(listener.Take(), AllOf(HasSubstr("+mist"), HasSubstr("+floor")));
}

} // namespace
} // namespace larkwing
