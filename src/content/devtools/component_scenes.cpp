/*
 * Builds three test scenes: one that gathers small effect and motion components, one for two ways
 * of moving a camera, and one for filters on resource gains. Each builder calls AddTestScene
 * first, because the camera, the screen for the buttons and the status label come from it, and
 * then adds its own nodes. A small component polls keys in Update, and on-screen buttons call the
 * same public methods, so key and button act alike. The status lines read the live objects every
 * frame through ShowEachFrame.
 */
#include "base/buildings.h"
#include "content/base/base.h"
#include "content/devtools/scenes.h"
#include "content/devtools/test_screen.h"
#include "content/kit/kit.h"
#include "content/models/scenery.h"
#include "devtools/bad_weather.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "engine/graphics/shape.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "foundations/effects/delayed_destroy.h"
#include "foundations/effects/mesh_changing.h"
#include "foundations/effects/multiplier_animator.h"
#include "foundations/effects/ping_pong_animators.h"
#include "foundations/effects/shield.h"
#include "foundations/motion/fake_transform.h"
#include "foundations/motion/rotators.h"
#include "foundations/motion/simple_cam_move.h"
#include "foundations/motion/touch_camera.h"
#include "foundations/pool/pool_manager.h"
#include "raid/modes/scene/light_map_assign.h"
#include "raid/modes/scene/look_at_helper.h"

namespace larkwing::content::devtools {
namespace {

using kit::Margin;

// Builds a new mesh on every call, so code that runs once per instance, such as a template's build
// function, keeps the result in a static.
MeshPtr Solid(Shape shape, Color color)
{
    return shape.Painted(color).Build();
}

const Template& Ball()
{
    // The template and its mesh are function statics: both are made on first use, and balls made
    // later share the one mesh.
    static const Template ball("TestBall", [](Node& root) {
        static const MeshPtr mesh = Solid(Shape::Sphere(0.4f, 10), palette::Brass);
        root.With<MeshRenderer>(mesh).With<Rigidbody>(1.f).Add<SphereCollider>(0.4f).IsTrigger = false;
    });
    return ball;
}

/// The pop-up of a score multiplier, pooled.
const Template& MultiplierPopUp()
{
    static const Template popUp("MultiplierPopUp", [](Node& root) {
        auto& animator = root.Add<MultiplierAnimator>();
        // The sprite starts null because the figure is known only at spawn time, when PopUp calls
        // SetMultiplier. Sprites pairs each figure from 2 to 5 with its picture.
        animator.Rend = root.Add<SpriteRenderer>(nullptr, Vec2(1));
        animator.Rend->FacesCamera = true;
        for (int figure = 2; figure <= 5; ++figure)
            animator.Sprites.push_back({figure, Picture::Load(Concat("multipliers/x", figure))});
        animator.DespawnAfter = 1.2f;
        animator.EndScale = Vec3(3);
        animator.StartColor = palette::Brass;
        animator.EndColor = palette::Brass.WithAlpha(0);
    });
    return popUp;
}

/// Keys of the components scene: B throws a ball at the shield, N drops one that goes after three seconds, M pops up
/// the next multiplier.
class ComponentsKeys final : public Component {
public:
    Ref<Node> Shield;
    int Thrown = 0;
    int Dropped = 0;
    int Multiplier = 1;

    void PopUp()
    {
        // Steps before it shows, so from the initial 1 the first press gives 1 % 5 + 1 = 2. The
        // count moves on even when the pool returns no node, in which case nothing is shown.
        Multiplier = Multiplier % 5 + 1;
        if (const Ref<Node> shown = PoolManager::Instance()->Spawn(MultiplierPopUp(), {2, 0, -8}))
            shown->Get<MultiplierAnimator>()->SetMultiplier(Multiplier);
    }

    void Throw()
    {
        if (!Shield)
            return;
        // Starts 6 away from the shield along z: with the shield at (5, 2, 5) the ball appears at
        // (5, 2, -1). Less the radii 1.6 and 0.4 the gap is 4, which a z speed of 14 crosses in
        // about 0.29 seconds, well before DelayedDestroy's 4 seconds are up.
        Node& ball = Ball().Instantiate(Shield->Position() + Vec3(0, 0, -6), Quat());
        ball.Get<Rigidbody>()->Velocity = {0, 2, 14};
        ball.Add<DelayedDestroy>(4.f);
        ++Thrown;
    }

    void Drop()
    {
        Ball().Instantiate(Vec3(-5, 5, 1), Quat()).Add<DelayedDestroy>(3.f);
        ++Dropped;
    }

private:
    void Update() override
    {
        if (Input::Pressed(Key::B))
            Throw();
        if (Input::Pressed(Key::N))
            Drop();
        if (Input::Pressed(Key::M))
            PopUp();
    }
};

const Template& TunnelPiece()
{
    static const Template piece("TunnelPiece", [](Node& root) {
        // Two walls, centred at x -1.6 and 1.6 and 0.4 thick, leave an opening 2.8 wide and
        // measure 3.6 across the outside, which is the roof's width. The roof is 0.4 high and
        // centred at 3.2, so its underside rests on the wall tops at 3. The mesh is static, so
        // every piece shares it.
        static const MeshPtr arch = [] {
            Shape shape = Shape::Box({0.4f, 3, 2}).Moved({-1.6f, 1.5f, 0});
            shape += Shape::Box({0.4f, 3, 2}).Moved({1.6f, 1.5f, 0});
            shape += Shape::Box({3.6f, 0.4f, 2}).Moved({0, 3.2f, 0});
            return shape.Painted(palette::Rock).Build();
        }();
        root.Add<MeshRenderer>(arch);
    });
    return piece;
}

} // namespace

void BuildComponentsTestScene(Node& scene)
{
    TestScreen test =
        AddTestScene(scene, "COMPONENTS",
                     "B: throw a ball at the shield, which ripples. N: drop a ball that is gone after "
                     "three seconds. M: the next score multiplier pops up. The sphere breathes, the "
                     "tunnel is laid from one piece, the pointer faces the cube and spins, the sign faces "
                     "the camera, and the bar on the turntable widens as it turns across.",
                     {0, 9, -16}, {0, 1, 4});
    Node& floor = scene.AddChild("Floor").At({0, -0.5f, 4});
    floor.Add<MeshRenderer>(Solid(Shape::Box({40, 1, 30}), palette::Field));
    floor.Add<BoxCollider>(Vec3(40, 1, 30)).IsTrigger = false;

    static const Template rippleCopy("RippleCopy", [](Node&) {});
    auto rippleMaterial = std::make_shared<Material>();
    rippleMaterial->Shader = "ripple";
    rippleMaterial->Blending = Blend::Additive;
    rippleMaterial->Tint = palette::Booster;
    Node& shieldNode = scene.AddChild("Shield").At({5, 2, 5});
    shieldNode.Add<MeshRenderer>(Solid(Shape::Sphere(1.6f, 16), palette::Booster.WithAlpha(0.5f)));
    shieldNode.Add<SphereCollider>(1.6f).IsTrigger = false;
    auto& shield = shieldNode.Add<Shield>();
    shield.Speed = 3;
    shield.Force = 2;
    shield.CopyTemplate = rippleCopy;
    shield.ShieldMat = rippleMaterial;
    shield.ScaleOfsset = 1.02f;
    // Placed at the shield's own position. The two are set separately, so moving the shield means
    // changing both.
    scene.AddChild("ShieldMarker").At({5, 2, 5}).Add<SendPosToShader>().Shield = shieldNode;

    auto& keys = test.Screen.Add<ComponentsKeys>();
    keys.Shield = shieldNode;
    AddTestButton(test.Screen, "Throw", "THROW (B)", 0, 0).OnClick.Bind(keys, [&keys] { keys.Throw(); });
    AddTestButton(test.Screen, "Drop", "DROP (N)", 1, 0).OnClick.Bind(keys, [&keys] { keys.Drop(); });
    AddTestButton(test.Screen, "PopUp", "MULTIPLIER (M)", 0, 1).OnClick.Bind(keys, [&keys] { keys.PopUp(); });
    // PopUp looks the pool up at each press, so it is enough that the template is registered
    // before the first one.
    scene.AddChild("Pool").Add<PoolManager>().Register({.Source = MultiplierPopUp(), .Count = 3});

    Node& sign = scene.AddChild("Sign").At({-2.5f, 5, -2});
    sign.AddChild("Face").Add<MeshRenderer>(
        Solid(Shape::Box({2.4f, 1.2f, 0.1f}).Moved({0, 0, -0.05f}), palette::Cream));
    sign.Add<FakeTransform>();
    Node& turntable = scene.AddChild("Turntable").At({-1, 0.2f, -5});
    turntable.Add<MeshRenderer>(Solid(Shape::Cylinder(1.2f, 0.2f, 16), palette::Slate));
    turntable.Add<Rotator1>(Vec3(0, 45, 0), Rotator1::Space::World);
    Node& bar = turntable.AddChild("Bar").At({0, 0.4f, 0});
    bar.Add<MeshRenderer>(Solid(Shape::Box({0.6f, 0.3f, 0.3f}), palette::Alert));
    auto& catcher = bar.Add<FakeTransform>();
    catcher.UpdateScale = true;
    catcher.ClearRotationNotY = true;
    catcher.MaxScale = 4;

    Node& breathing = scene.AddChild("Breathing").At({-5, 1.5f, 5});
    auto& changing = breathing.Add<MeshChanging>();
    changing.Filt = breathing.Add<MeshRenderer>(nullptr, nullptr);
    breathing.Add<Rotator1>(Vec3(0, 30, 0));

    Node& tunnel = scene.AddChild("Tunnel");
    Node& source = TunnelPiece().Instantiate(tunnel);
    auto& laying = tunnel.Add<LightMapAssign>();
    // The pieces are 2 deep and the step is 2.2, which leaves a gap of 0.2 between neighbours. The
    // source piece already stands in the tunnel, and the same template serves for the rest.
    laying.tunnelPieces = 5;
    laying.pieceTemplate = TunnelPiece();
    laying.sourcePiece = source;
    laying.offset = {0, 0, 2.2f};

    Node& target = scene.AddChild("Target").At({3.5f, 0.5f, -2});
    target.Add<MeshRenderer>(Solid(Shape::Box(Vec3(1)), palette::Red));
    target.Add<Rotate>();
    Node& pointer = scene.AddChild("Pointer").At({-3.5f, 2.5f, -2});
    // Aiming and spinning are split over two nodes: the parent is turned towards the target and
    // the child spins, so neither rotation overwrites the other. The cone is turned by 90 about x
    // so that it points along z, the way the parent faces.
    Node& spinner = pointer.AddChild("Spinner");
    spinner.Add<MeshRenderer>(Solid(Shape::Cone(0.5f, 0, 1.6f).Turned({90, 0, 0}), palette::Cream));
    auto& look = pointer.Add<LookAtHelper>();
    look.LookAtObject = target;
    look.RotationObject = spinner;
    look.RotationSpeed = 90;

    Node& lamp = AddWidget(test.Screen, "Lamp", Place::At(Anchor::TopRight, {-Margin - 40, -400}, {80, 80}));
    auto& fade = lamp.Add<FadeObjectAnimator>();
    fade.ImagesToAnimate = {lamp.Add<Image>(Colors::White)};
    fade.From = palette::Fuel;
    fade.To = palette::Alert;
    ShowEachFrame(test.Status, [&keys] { return Concat("Thrown ", keys.Thrown, ", dropped ", keys.Dropped); });
}

void BuildCameraPanTestScene(Node& scene)
{
    TestScreen test = AddTestScene(scene, "CAMERA PAN",
                                   "Drag the ground to move the camera. T switches to the map camera, which pans with "
                                   "one finger and zooms and rolls with two.",
                                   {0, 30, -20}, {0, 0, 0});
    // The drag takes hold on one layer and follows another, so the ground is on both.
    Node& ground = scene.AddChild("Ground").At({0, -0.5f, 0});
    ground.Add<MeshRenderer>(Solid(Shape::Box({120, 1, 120}), palette::Field));
    ground.Layer = SimpleCamMove::GrabLayer;
    ground.Add<BoxCollider>(Vec3(120, 1, 120));
    // Has no renderer, so it is unseen. At 400 it reaches well past the ground's 120, so a drag
    // begun on the ground can go on beyond its edge.
    Node& plane = scene.AddChild("DragPlane").At({0, -0.5f, 0});
    plane.Layer = SimpleCamMove::DragLayer;
    plane.Add<BoxCollider>(Vec3(400, 1, 400));
    for (int k = 0; k < 12; ++k)
        scene.AddChild(Concat("Marker", k))
            .At({-50.f + 9.f * static_cast<float>(k), 1, -30.f + 5.f * static_cast<float>(k)})
            .Add<MeshRenderer>(Solid(Shape::Box({2, 2 + static_cast<float>(k % 4), 2}), palette::Slate));

    // AddTestScene names its camera node "Camera". The result of Find is dereferenced directly, so
    // that name has to stay as it is.
    Node& dragged = *scene.Find("Camera");
    dragged.Add<SimpleCamMove>();

    Node& map = scene.AddChild("MapCamera").At({0, 40, 0}).Hidden();
    // Looking straight down, the view is almost parallel to the world's up axis, which therefore
    // cannot orient the picture. Forward is passed as the up direction instead, so +z points to
    // the top of the screen.
    map.LookAt({0, 0, 0.01f}, Axis::Forward);
    auto& orthographic = map.Add<Camera>();
    orthographic.Orthographic = true;
    orthographic.OrthographicSize = 30;
    // Toggle leaves the scene's own camera active, so while the map is shown there are two, and
    // Priority has to decide between them.
    orthographic.Priority = 5;
    map.Add<TouchCamera>();

    // Hands control from one camera to the other. The map node's own active flag is the state, so
    // there is no second flag to fall out of step. Both refs must be set before the first Toggle.
    class Switch final : public Component {
    public:
        Ref<Node> Dragged;
        Ref<Node> Map;

        void Toggle()
        {
            // The map starts hidden, so the first call gives toMap true: the map camera appears
            // and dragging stops. The next call reverses both.
            const bool toMap = !Map->IsActiveSelf();
            Map->SetActive(toMap);
            Dragged->Get<SimpleCamMove>()->SetEnabled(!toMap);
        }

    private:
        void Update() override
        {
            if (Input::Pressed(Key::T))
                Toggle();
        }
    };
    auto& toggle = test.Screen.Add<Switch>();
    toggle.Dragged = dragged;
    toggle.Map = map;
    AddTestButton(test.Screen, "Switch", "SWITCH (T)", 0, 0).OnClick.Bind(toggle, [&toggle] { toggle.Toggle(); });
    ShowEachFrame(test.Status, [&map] { return std::string(map.IsActiveSelf() ? "Map camera" : "Drag camera"); });
}

void BuildResourceFiltersTestScene(Node& scene)
{
    TestScreen test = AddTestScene(scene, "RESOURCE FILTERS",
                                   "A: take one off every gold gain, once more. R: one filter less. G: gain 10 gold. "
                                   "S: spend 10 gold.");
    LoadFarmAssets();
    // Read once: every read through the facade starts the filters afresh.
    Farm::ResourcesController* resources = FarmFacade::ResourcesController();
    models::AddSea(scene).At({0, -1, 0});
    scene.AddChild("ResourcesLoader").Add<FarmResourcesLoader>();
    Node& weather = scene.AddChild("BadWeather");
    auto& affector = weather.Add<BadWetaherAffector>();

    class Keys final : public Component {
    public:
        // May be null, in which case Change does nothing and the status line shows 0 gold.
        Farm::ResourcesController* resources = nullptr;

        void Change(bool gain)
        {
            if (!resources)
                return;
            gain ? resources->Increase(Farm::ResourcesController::Resources::Gold, 10)
                 : resources->Reduce(Farm::ResourcesController::Resources::Gold, 10);
        }

    private:
        void Update() override
        {
            if (Input::Pressed(Key::G))
                Change(true);
            if (Input::Pressed(Key::S))
                Change(false);
        }
    };
    auto& keys = weather.Add<Keys>();
    keys.resources = resources;
    AddTestButton(test.Screen, "Register", "FILTER + (A)", 0, 1).OnClick.Bind(affector, [&affector] {
        affector.Register();
    });
    AddTestButton(test.Screen, "Unregister", "FILTER - (R)", 1, 1).OnClick.Bind(affector, [&affector] {
        affector.Unregister();
    });
    AddTestButton(test.Screen, "Gain", "+10 GOLD (G)", 0, 0).OnClick.Bind(keys, [&keys] { keys.Change(true); });
    AddTestButton(test.Screen, "Spend", "-10 GOLD (S)", 1, 0).OnClick.Bind(keys, [&keys] { keys.Change(false); });
    ShowEachFrame(test.Status, [&affector, resources] {
        // Gold is read each frame through the pointer kept above and not through the facade, which
        // would start the filters afresh on every frame.
        const int gold = resources ? resources->GetAmount()[Farm::ResourcesController::Resources::Gold] : 0;
        return Concat("Gold ", gold, ", filters ", affector.Registrations);
    });
}

} // namespace larkwing::content::devtools
