#include "content/raid/plane/pickups.h"

#include "content/effects/effects.h"
#include "content/effects/sounds.h"
#include "content/kit/palette.h"
#include "content/models/pickups.h"
#include "content/raid/plane/clips.h"
#include "content/raid/stage.h"
#include "engine/graphics/renderers.h"
#include "engine/graphics/shape.h"
#include "engine/physics/collider.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/sound/sfx_manager.h"
#include "raid/plane/pickups.h"
#include "raid/plane/powerup_arrow.h"

namespace larkwing::content {
namespace {

using models::Emblem;

/// The chime of a pickup that the plane does not sound itself: heard as the pickup leaves, when it was taken.
class PickSound final : public Component {
public:
    AudioClipPtr Clip;

private:
    void OnDisable() override
    {
        const Ref<Pickup> pickup = node.Get<Pickup>();
        if (Clip && pickup && pickup->Used && SFXManager::Instance())
            SFXManager::Instance()->PlaySound(Clip, 1);
    }
};

// The badges' drawings, white on a dark disc, so that the marker's tint gives them their colour. Each shape is a
// distance below 0 inside.

float Circle(Vec2 p, Vec2 centre, float radius)
{
    return glm::length(p - centre) - radius;
}

float Box(Vec2 p, Vec2 centre, Vec2 half)
{
    const Vec2 d = glm::abs(p - centre) - half;
    return glm::length(glm::max(d, Vec2(0))) + std::min(std::max(d.x, d.y), 0.0f);
}

/// A drop of fuel: a round bottom drawn up to a point.
float Drop(Vec2 p)
{
    const float body = Circle(p, {0, -0.12f}, 0.3f);
    const float height = (p.y + 0.12f) / 0.62f;
    const float cone = std::abs(p.x) - 0.3f * (1 - height) * std::sqrt(std::max(0.0f, 1 - height * 0.2f));
    return p.y > -0.12f ? std::min(body, std::max(cone, -p.y - 0.12f)) : body;
}

float Cross(Vec2 p)
{
    return std::min(Box(p, {}, {0.12f, 0.38f}), Box(p, {}, {0.38f, 0.12f}));
}

/// Three rounds standing side by side.
float Rounds(Vec2 p)
{
    float d = 1;
    for (const float x : {-0.24f, 0.0f, 0.24f}) {
        d = std::min(d, Box(p, {x, -0.1f}, {0.07f, 0.2f}));
        d = std::min(d, Circle(p, {x, 0.1f}, 0.07f));
        d = std::min(d, Box(p, {x, 0.06f}, {0.07f, 0.04f}));
    }
    return d;
}

float Heart(Vec2 p)
{
    p.y -= 0.05f;
    const float lobes = std::min(Circle(p, {-0.15f, 0.08f}, 0.18f), Circle(p, {0.15f, 0.08f}, 0.18f));
    const float tip = std::max(std::abs(p.x) * 0.95f + (p.y + 0.35f) * 0.8f - 0.33f, -(p.y + 0.38f));
    const float point = std::max(std::abs(p.x) - (p.y + 0.38f) * 0.95f, p.y - 0.1f);
    return std::min(lobes, std::max(point, tip - 0.2f));
}

/// A bolt, for boosters.
float Bolt(Vec2 p)
{
    const float upper = std::max(Box(p, {0.04f, 0.17f}, {0.1f, 0.2f}), p.x * 0.8f - p.y * 0.4f - 0.08f);
    const float lower = std::max(Box(p, {-0.04f, -0.17f}, {0.1f, 0.2f}), -p.x * 0.8f + p.y * 0.4f - 0.08f);
    return std::min(upper, lower);
}

float IconDistance(Emblem emblem, Vec2 p)
{
    switch (emblem) {
    case Emblem::Fuel:
        return Drop(p);
    case Emblem::Repair:
        return Cross(p);
    case Emblem::Ammunition:
        return Rounds(p);
    case Emblem::Life:
        return Heart(p);
    default:
        return Bolt(p);
    }
}

PicturePtr Badge(Emblem emblem)
{
    static std::map<Emblem, PicturePtr> painted;
    PicturePtr& badge = painted[emblem];
    if (!badge)
        badge = Picture::Paint("Badge" + ToText(static_cast<int>(emblem)), {96, 96}, [emblem](Vec2 at) {
            const Vec2 p = at - Vec2(0.5f);
            const float edge = 1.5f / 96;
            const float disc = glm::length(p) - 0.47f;
            const float ring = std::abs(glm::length(p) - 0.43f) - 0.035f;
            const float icon = IconDistance(emblem, p * 1.25f) / 1.25f;
            const float inDisc = Clamp01(0.5f - disc / edge);
            const float white = std::max(Clamp01(0.5f - ring / edge), Clamp01(0.5f - icon / edge));
            const Color dark = Color::Hex(0x1B2530);
            return Color(dark.r + (1 - dark.r) * white, dark.g + (1 - dark.g) * white, dark.b + (1 - dark.b) * white,
                         inDisc * (0.75f + 0.25f * white));
        });
    return badge;
}

/// The badge that stands at the plane's height over the pickup.
Node& AddMarker(Node& parent, Emblem emblem)
{
    Node& marker = parent.AddChild("Marker");
    auto& arrow = marker.Add<PowerupArrowController>();
    arrow.ControllerColor = models::EmblemColor(emblem);
    arrow.Alphas = {1};
    Node& spin = marker.AddChild("Spin");
    arrow.ObjectToRotate = spin;
    auto& badge = spin.AddChild("Badge").Add<SpriteRenderer>(Badge(emblem), Vec2(7));
    badge.FacesCamera = true;
    badge.Order = 5;
    arrow.Rends = {badge};
    return marker;
}

MeshPtr Body(Emblem emblem)
{
    const Color color = models::EmblemColor(emblem);
    const Color dark = palette::Ink;
    switch (emblem) {
    case Emblem::Fuel: {
        static const MeshPtr drum = (Shape::Cylinder(1.3f, 2.6f, 12).Painted(color) +
                                     Shape::Cylinder(1.36f, 0.25f, 12).Moved({0, 0.6f, 0}).Painted(dark) +
                                     Shape::Cylinder(1.36f, 0.25f, 12).Moved({0, 1.8f, 0}).Painted(dark))
                                        .Moved({0, -0.6f, 0})
                                        .Build();
        return drum;
    }
    case Emblem::Repair: {
        static const MeshPtr kit = (Shape::Box({2.6f, 1.4f, 2.6f}).Painted(palette::Cream) +
                                    Shape::Box({0.6f, 0.1f, 2.0f}).Moved({0, 0.72f, 0}).Painted(color) +
                                    Shape::Box({2.0f, 0.1f, 0.6f}).Moved({0, 0.72f, 0}).Painted(color))
                                       .Build();
        return kit;
    }
    case Emblem::Ammunition: {
        static const MeshPtr crate =
            (Shape::Box({3.2f, 1.3f, 2.0f}).Painted(palette::Olive) + Shape::Box({3.3f, 0.35f, 2.1f}).Painted(color) +
             Shape::Box({0.5f, 0.2f, 0.3f}).Moved({0, 0.75f, 0}).Painted(dark))
                .Build();
        return crate;
    }
    default: {
        static const MeshPtr buoy =
            (Shape::Cylinder(1.6f, 0.6f, 16).Painted(color) + Shape::Cylinder(0.9f, 0.7f, 16).Painted(palette::Cream))
                .Build();
        return buoy;
    }
    }
}

/// A floating pickup: the body on the water, the collider that the plane flies through, and the marker.
template <class Kind>
Kind& BuildPickup(Node& root, Emblem emblem)
{
    root.Layer = stage::layer::Touch;
    // From the sea to well above the plane, so that flying over it is a touch.
    root.Add<BoxCollider>(Vec3(7, 40, 7), Vec3(0, 18, 0));
    auto& pickup = root.Add<Kind>();
    pickup.Hp = 10;
    pickup.hitSocket = root;
    Node& body = root.AddChild("Body");
    body.Add<MeshRenderer>(Body(emblem));
    models::AddEmblem(body, emblem).At({0, 2.4f, 0});
    pickup.ObjectToWaterPosition = body;
    pickup.EffectPickFX = effects::PickupFlash(models::EmblemColor(emblem));
    pickup.EffectPickSocket = body;
    pickup.destroyFXs = {effects::Explosion()};
    AddMarker(root, emblem);
    return pickup;
}

} // namespace

const Template& FuelPickup()
{
    static const Template fuel("FuelPickup", [](Node& root) { BuildPickup<FuelController>(root, Emblem::Fuel); });
    return fuel;
}

const Template& RepairPickup()
{
    static const Template repair("RepairPickup",
                                 [](Node& root) { BuildPickup<RepairController>(root, Emblem::Repair); });
    return repair;
}

const Template& AmmoPickup()
{
    static const Template ammo("AmmoPickup", [](Node& root) { BuildPickup<AmmoController>(root, Emblem::Ammunition); });
    return ammo;
}

const Template& LifePickup()
{
    static const Template life("LifePickup", [](Node& root) {
        BuildPickup<HealthController>(root, Emblem::Life);
        root.Add<PickSound>().Clip = OptionalClip(sounds::PickupLife);
    });
    return life;
}

const Template& PowerupMarker()
{
    static const Template marker("PowerupMarker", [](Node& root) { AddMarker(root, Emblem::Booster); });
    return marker;
}

const Template& PickupShadow()
{
    static const Template shadow("PickupShadow", [](Node& root) {
        static const PicturePtr blob = Picture::Paint("PickupShadow", {48, 48}, [](Vec2 at) {
            const Vec2 d = (at - Vec2(0.5f)) * 2.0f;
            return Colors::White.WithAlpha(Clamp01(1 - glm::dot(d, d)));
        });
        auto& projector = root.Turned({90, 0, 0}).Add<Projector>(blob, 4);
        projector.Aimed = true;
        projector.LowQualityOnly = true;
        projector.Tint = Colors::Black.WithAlpha(0.85f);
    });
    return shadow;
}

void AddPickupPools(PoolManager& pool)
{
    const TemplateRef rows[] = {FuelPickup(), RepairPickup(), AmmoPickup(), LifePickup()};
    for (const TemplateRef& row : rows)
        if (!pool.Lists(row))
            pool.Register({.Source = row, .Count = 6, .Grows = true});
    const TemplateRef effects[] = {effects::PickupFlash(models::EmblemColor(Emblem::Fuel)),
                                   effects::PickupFlash(models::EmblemColor(Emblem::Repair)),
                                   effects::PickupFlash(models::EmblemColor(Emblem::Ammunition)),
                                   effects::PickupFlash(models::EmblemColor(Emblem::Life)),
                                   effects::Explosion(),
                                   effects::BigExplosion()};
    for (const TemplateRef& effect : effects)
        if (!pool.Lists(effect))
            pool.Register({.Source = effect, .Count = 3, .Grows = true});
}

} // namespace larkwing::content
