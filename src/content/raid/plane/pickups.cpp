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

// The badges: each kind's own outline, filled white so that the marker's tint gives it its colour, edged in ink and
// with a soft shadow so that it reads on bright sand and dark water alike. Each shape is a distance below 0 inside,
// in a square of side 1 about its middle.

float Circle(Vec2 p, Vec2 centre, float radius)
{
    return glm::length(p - centre) - radius;
}

float Box(Vec2 p, Vec2 centre, Vec2 half, float round = 0)
{
    const Vec2 d = glm::abs(p - centre) - (half - Vec2(round));
    return glm::length(glm::max(d, Vec2(0))) + std::min(std::max(d.x, d.y), 0.0f) - round;
}

float Segment(Vec2 p, Vec2 a, Vec2 b, float radius)
{
    const Vec2 along = b - a;
    const float t = Clamp01(glm::dot(p - a, along) / glm::dot(along, along));
    return glm::length(p - a - along * t) - radius;
}

/// Any simple outline.
float Polygon(Vec2 p, std::span<const Vec2> points)
{
    float nearest = glm::dot(p - points[0], p - points[0]);
    float side = 1;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2 edge = points[j] - points[i];
        const Vec2 w = p - points[i];
        const Vec2 b = w - edge * Clamp01(glm::dot(w, edge) / glm::dot(edge, edge));
        nearest = std::min(nearest, glm::dot(b, b));
        const bool up = p.y >= points[i].y, down = p.y<points[j].y, left = edge.x * w.y> edge.y * w.x;
        if ((up && down && left) || (!up && !down && !left))
            side = -side;
    }
    return side * std::sqrt(nearest);
}

/// Fuel: a can, taller than wide, its corner cut for the spout and a handle on top, as the fuel gauge shows it.
float Can(Vec2 p)
{
    const float body = std::max(Box(p, {0, -0.07f}, {0.27f, 0.36f}, 0.05f), p.x + p.y - 0.42f);
    const float handle = Box(p, {-0.1f, 0.33f}, {0.14f, 0.06f}, 0.03f);
    const float spout = Segment(p, {0.17f, 0.2f}, {0.3f, 0.38f}, 0.045f);
    return std::min({body, handle, spout});
}

/// The cross pressed into the can's face, in ink.
float CanCross(Vec2 p)
{
    return std::min(Segment(p, {-0.14f, -0.3f}, {0.14f, 0.1f}, 0.035f),
                    Segment(p, {0.14f, -0.3f}, {-0.14f, 0.1f}, 0.035f));
}

/// Repair: a spanner across the badge, its open jaw up to the right.
float Spanner(Vec2 p)
{
    const float handle = Segment(p, {-0.3f, -0.3f}, {0.12f, 0.12f}, 0.075f);
    const float head = std::max(Circle(p, {0.17f, 0.17f}, 0.19f), -Circle(p, {0.28f, 0.28f}, 0.11f));
    return std::min(handle, head);
}

/// Ammunition: a crate, wider than tall, so that it looks like no round.
float Crate(Vec2 p)
{
    return Box(p, {0, -0.02f}, {0.4f, 0.27f}, 0.04f);
}

/// Its bands, in ink on the crate's face.
float CrateBands(Vec2 p)
{
    return std::min(Box(p, {-0.19f, -0.02f}, {0.03f, 0.27f}), Box(p, {0.19f, -0.02f}, {0.03f, 0.27f}));
}

float Heart(Vec2 p)
{
    // Drawn in a frame of its own, its point at the origin and its lobes a unit up.
    constexpr float scale = 0.78f;
    p = (p - Vec2(0, -0.39f)) / scale;
    p.x = std::abs(p.x);
    const auto squared = [](Vec2 v) { return glm::dot(v, v); };
    const float d = p.y + p.x > 1
                        ? std::sqrt(squared(p - Vec2(0.25f, 0.75f))) - std::sqrt(2.f) / 4
                        : std::sqrt(std::min(squared(p - Vec2(0, 1)), squared(p - 0.5f * std::max(p.x + p.y, 0.f)))) *
                              (p.x - p.y < 0 ? -1.f : 1.f);
    return d * scale;
}

/// A bolt, for boosters.
float Bolt(Vec2 p)
{
    static const Vec2 points[] = {{0.1f, 0.44f},    {-0.26f, -0.04f}, {-0.02f, -0.04f},
                                  {-0.12f, -0.44f}, {0.26f, 0.08f},   {0.02f, 0.08f}};
    return Polygon(p, points);
}

float Outline(Emblem emblem, Vec2 p)
{
    switch (emblem) {
    case Emblem::Fuel:
        return Can(p);
    case Emblem::Repair:
        return Spanner(p);
    case Emblem::Ammunition:
        return Crate(p);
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
        badge = Picture::Paint("Badge" + ToText(static_cast<int>(emblem)), {128, 128}, [emblem](Vec2 at) {
            const Vec2 p = (at - Vec2(0.5f)) * 1.12f;
            constexpr float edge = 1.5f / 128, rim = 0.045f;
            const float shape = Outline(emblem, p);
            const float inside = Clamp01(0.5f - shape / edge);
            const float edged = Clamp01(0.5f - (shape - rim) / edge);
            const float shadow = 0.45f * Clamp01(1 - Outline(emblem, p + Vec2(-0.025f, 0.04f)) / 0.08f);
            float white = inside;
            if (emblem == Emblem::Fuel)
                white *= Clamp01(0.5f + CanCross(p) / edge);
            if (emblem == Emblem::Ammunition)
                white *= Clamp01(0.5f + CrateBands(p) / edge);
            const float alpha = std::max(edged, shadow);
            const Color ink = palette::Ink;
            const float w = alpha > 0 ? white / alpha : 0;
            return Color(ink.r + (1 - ink.r) * w, ink.g + (1 - ink.g) * w, ink.b + (1 - ink.b) * w, alpha);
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
    auto& badge = spin.AddChild("Badge").Add<SpriteRenderer>(Badge(emblem), Vec2(9));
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
