#include "content/raid/plane/player_rig.h"

#include "content/effects/effects.h"
#include "content/effects/sounds.h"
#include "content/kit/palette.h"
#include "content/raid/camera.h"
#include "content/raid/plane/clips.h"
#include "content/raid/plane/plane_templates.h"
#include "content/raid/stage.h"
#include "content/raid/weapons/weapons.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine_local.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/renderers.h"
#include "engine/graphics/shape.h"
#include "engine/physics/collider.h"
#include "foundations/motion/fake_children.h"
#include "foundations/resources_load_manager.h"
#include "raid/modes/game_manager.h"
#include "raid/plane/input/input_manager.h"
#include "raid/plane/player_controller.h"
#include "raid/plane/player_view.h"
#include "raid/plane/raid_link.h"
#include "raid/plane/weapons/weapon_manager.h"

namespace larkwing::content {
namespace {

/// A soft oval, darkest in the middle, for shadows thrown by projectors.
PicturePtr Blob()
{
    static const PicturePtr blob = Picture::Paint("PlaneShadow", {64, 64}, [](Vec2 at) {
        const Vec2 d = (at - Vec2(0.5f)) * 2.0f;
        const float fade = Clamp01(1 - glm::dot(d, d));
        return Colors::White.WithAlpha(fade * fade);
    });
    return blob;
}

const MaterialPtr& SphereMaterial()
{
    return PerEngine([] {
        auto material = std::make_shared<Material>();
        material->Blending = Blend::Additive;
        material->Tint = palette::Booster.WithAlpha(0.35f);
        material->TwoSided = true;
        return material;
    });
}

void AddShadow(PlayerController& plane)
{
    Node& shadow = plane.node.AddChild("Shadow");
    auto& shadows = shadow.Add<ShadowController>();
    Node& down = shadow.AddChild("Down").Turned({90, 0, 0});
    auto& below = down.Add<Projector>(Blob(), 7);
    below.Aimed = true;
    below.AspectRatio = 1.6f;
    below.LowQualityOnly = true;
    below.Tint = Colors::Black.WithAlpha(0.9f);
    auto& sunward = shadow.AddChild("Sunward").Add<Projector>(Blob(), 5);
    sunward.LowQualityOnly = true;
    sunward.Tint = Colors::Black.WithAlpha(0.75f);
    shadows.VerticalProjector = below;
    shadows.HorizontalProjector = sunward;
    plane.ShadowContr = shadows;
}

/// The bubble shown while nothing can hurt the plane.
Node& AddDefenceSphere(Node& parent)
{
    static const MeshPtr bubble = Shape::Sphere(7.5f, 16).Painted(Colors::White).Build();
    Node& sphere = parent.AddChild("DefenceSphere").Scaled({1, 0.55f, 1});
    auto& look = sphere.Add<MeshRenderer>(bubble, SphereMaterial());
    look.CastsShadow = false;
    sphere.SetActive(false);
    return sphere;
}

/// The rig's shakes, a short jolt and a long heavy one, and the raid's opening move.
Animator& AddShakes(Node& shake)
{
    auto& animator = shake.Add<Animator>();
    const auto jolt = [](float s, float l) {
        auto clip = std::make_shared<AnimationClip>();
        clip->Move("", VectorCurve::Smooth({{0, {}},
                                            {l * 0.15f, {s, 0.6f * s, 0}},
                                            {l * 0.35f, {-0.7f * s, -0.3f * s, 0}},
                                            {l * 0.55f, {0.4f * s, 0.25f * s, 0}},
                                            {l * 0.8f, {-0.15f * s, -0.1f * s, 0}},
                                            {l, {}}}));
        return clip;
    };
    animator.AddTrigger("ShakeTrigger", jolt(0.8f, 0.3f));
    animator.AddTrigger("ShakeBigTrigger", jolt(2.5f, 0.9f));
    // The raid opens close over the plane's tail and pulls back and up to the view it is flown from.
    auto intro = std::make_shared<AnimationClip>();
    intro->Move("", VectorCurve::Smooth({{0, {0, -72, 40}}, {1.2f, {0, -30, 16}}, {2.6f, {}}}));
    animator.AddTrigger("IntroTrigger", intro);
    return animator;
}

/// The HUD's bindings to the plane's weapons: the field fires the guns while it steers, the second button the
/// rockets while held, the third drops a bomb. Each new input source is bound again.
class FireBindings final : public Component {
public:
    Ref<PlayerController> plane;

private:
    void Update() override
    {
        const Ref<InputManager> hub = InputManager::Instance();
        if (!hub || !plane || hub->CurrentInput() == bound_)
            return;
        bound_ = hub->CurrentInput();
        hub->Button1().AddListener(*this, [this] { Guns(true); });
        hub->Button1Up().AddListener(*this, [this] { Guns(false); });
        hub->Button2().AddListener(*this, [this] { plane->Button2(); });
        hub->Button2Up().AddListener(*this, [this] { plane->Button2Up(); });
        hub->Button3().AddListener(*this, [this] { plane->Button3(); });
    }

    void Guns(bool firing)
    {
        if (!plane->WeaponManager)
            return;
        if (!firing)
            plane->WeaponManager->EndPrimaryFire();
        else if (raid::IsPlaying())
            plane->StartFiring();
    }

    Ref<BaseInput> bound_;
};

/// Lifts the parts of each plane built for the raid, the first and those after a continue. The view's alarm tint
/// runs from the lifted colour; the invisible look is left faint, and taken again when it ends.
class Moonlit final : public Component {
public:
    static constexpr float Lift = 3.6f;

private:
    void LateUpdate() override
    {
        const Ref<PlayerController> plane = node.Get<PlayerController>();
        const Ref<PlayerView> view = plane ? plane->View : nullptr;
        if (!view)
            return;
        if (view != lifted_) {
            lifted_ = view;
            view->UsualColor = Lit(view->UsualColor);
            view->AlertColor = Lit(view->AlertColor);
        }
        if (view->InvizableMode)
            return;
        for (size_t i = 0; i < view->Rends.size() && i < view->UsualMaterials.size(); ++i) {
            const Ref<MeshRenderer>& part = view->Rends[i];
            if (part && part->SharedMaterial() == view->UsualMaterials[i])
                part->OwnMaterial()->Tint = Lit(view->UsualMaterials[i]->Tint);
        }
    }

    static Color Lit(Color color) { return Color(color.r * Lift, color.g * Lift, color.b * Lift, color.a); }

    Ref<PlayerView> lifted_;
};

/// Where the finger's ray lands: a sheet at the flight level, wider than any screen shows.
void AddSteeringField(Node& scene)
{
    Node& field = scene.AddChild("SteeringField").At({0, stage::FlightLevel, 0});
    field.Layer = stage::layer::Steering;
    field.Add<BoxCollider>(Vec3(2 * stage::WidestSeenX, 0.2f, 1200));
}

} // namespace

PlayerController& AddPlayerPlane(Node& scene, bool lessons)
{
    // The plane is built from these at its start, whoever else registers them.
    if (const Ref<ResourcesLoadManager> registry = ResourcesLoadManager::Instance()) {
        RegisterPlanes(*registry);
        weapons::RegisterAll(*registry);
    }
    if (!InputManager::Instance())
        scene.AddChild("Input").Add<InputManager>();
    AddSteeringField(scene);

    Node& root = scene.AddChild("Player").At({0, stage::FlightLevel, stage::PlaneZ});
    root.Tag = "Player";
    root.Layer = stage::layer::Player;
    PlayerController& plane = lessons ? root.Add<PlayerControllerTutorial>() : root.Add<PlayerController>();
    root.Add<FireBindings>().plane = plane;

    Node& modelParent = root.AddChild("ModelParent");
    Node& planeParent = modelParent.AddChild("PlaneParent");
    // The body goes where the model goes: held in the corridor, and down into the sea when the fuel is out.
    planeParent.Tag = "Player";
    planeParent.Layer = stage::layer::Player;
    planeParent.Add<BoxCollider>(Vec3(9, 3, 7));
    planeParent.Add<Rigidbody>();
    planeParent.Add<PlayerTrigger>();
    planeParent.Add<PlayerBulletCatcher>();
    plane.ModelParent = modelParent;
    plane.PlaneParent = planeParent;
    plane.BoosterParent = planeParent.AddChild("BoosterParent");
    plane.hitSocket = planeParent;
    plane.DefenceSphere = AddDefenceSphere(*plane.BoosterParent);
    AddShadow(plane);

    plane.HorizontalOffset = stage::CorridorHalfWidth;
    plane.Raycastable = LayerMask::Of({stage::layer::Steering});
    plane.NearestSteeringZ = stage::RearmostZ;
    plane.FarthestSteeringZ = stage::ForemostZ;
    plane.EndFuelSound = OptionalClip(sounds::LowFuel);
    plane.FuelFillClip = plane.AmmoFillClip = plane.RepairFillClip = OptionalClip(sounds::Pickup);
    plane.destroyFXs = {effects::BigExplosion()};
    plane.LaserBullet = weapons::LaserRound();
    if (const AudioClipPtr blast = OptionalClip(sounds::BigExplosion))
        plane.destroyVFXs = {blast};

    Node& rig = scene.AddChild("CameraRig");
    auto& follow = rig.Add<FakeChildren>();
    follow.HorizontalPosition = true;
    follow.LerpCoef = 3;
    follow.HaveToDespawnAfter = false;
    follow.Init(root, rig);
    Node& shake = rig.AddChild("Shake");
    Animator& shakes = AddShakes(shake);
    plane.anim = {shakes};
    if (const Ref<GameManager> driver = scene.GetInChildren<GameManager>(Inactive::Include))
        driver->CameraAnimator.push_back(shakes);
    AddRaidCamera(shake).node.Add<AudioListener>();
    plane.CameraParent = rig;
    return plane;
}

void LightForNight(PlayerController& plane)
{
    plane.node.GetOrAdd<Moonlit>();
}

} // namespace larkwing::content
