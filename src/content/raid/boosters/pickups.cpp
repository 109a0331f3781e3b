/*
 * Builds the booster pickups and their pictures from one table of looks. Each row gives a name, a
 * function that draws a symbol and a face colour; EmblemMesh joins these into a badge, which
 * BuildPickup hangs on a pickup node and BoosterPicture renders as a portrait. Templates, meshes
 * and pictures are made on first request and kept in function statics, so later calls share them.
 * The row's name is the key throughout: it finds the template and the picture, and becomes the
 * controller's SystemName.
 */
#include "content/models/pickups.h"
#include "content/kit/palette.h"
#include "content/raid/boosters/boosters.h"
#include "content/raid/boosters/looks.h"
#include "content/raid/stage.h"
#include "engine/graphics/portrait.h"
#include "engine/graphics/renderers.h"
#include "engine/graphics/shape.h"
#include "engine/physics/collider.h"
#include "raid/modes/boosters/booster_controller.h"
#include "raid/plane/pickups.h"

#include <deque>

namespace larkwing::content {
namespace {

// Each emblem stands upright, its face toward -z, on a badge of the booster colour; the symbol alone tells the
// kinds apart.

constexpr float BadgeRadius = 4.2f;
constexpr Color Symbol = palette::Cream;

/// A flat outline of (x, up) points, raised toward the viewer from the badge's face.
Shape Relief(const Shape::Outline& outline, float depth = 0.35f)
{
    // The turn stands the flat outline up, so that its second coordinate becomes height and its
    // depth grows toward -z.
    return Shape::Extrude(outline, 0, depth).Turned({-90, 0, 0}).Moved({0, 0, -0.25f});
}

Shape::Outline Circle(float radius, Vec2 center = {}, int sides = 20)
{
    Shape::Outline points;
    for (int i = 0; i < sides; ++i) {
        // Starts at the top and goes round in equal steps; with 20 sides each is 18 degrees.
        const float degrees = -360.f * float(i) / float(sides);
        points.push_back(center + radius * Vec2(Sin(degrees), Cos(degrees)));
    }
    return points;
}

Shape Badge(Color face)
{
    const Shape rim = Shape::Extrude(Circle(BadgeRadius, {}, 24), -0.3f, 0.3f).Turned({-90, 0, 0});
    // The disc's front ends at -0.25 - 0.12 - 0.1 = -0.47, proud of the rim's at -0.3. A symbol's
    // back, once EmblemMesh has scaled it, lies at about -0.48, just clear of the disc, so a
    // change to any of these depths can sink the symbol or make the faces flicker.
    const Shape inner = Relief(Circle(BadgeRadius * 0.8f, {}, 24), 0.1f).Moved({0, 0, -0.12f});
    return rim.Painted(palette::Booster) + inner.Painted(face);
}

Shape ShieldSymbol()
{
    return Relief({{-1.1f, 1.1f},
                   {-0.35f, 1.25f},
                   {0, 1.35f},
                   {0.35f, 1.25f},
                   {1.1f, 1.1f},
                   {1.05f, 0.1f},
                   {0.6f, -0.7f},
                   {0, -1.3f},
                   {-0.6f, -0.7f},
                   {-1.05f, 0.1f}});
}

Shape CloudSymbol()
{
    return Relief(Circle(0.6f, {-0.65f, -0.2f})) + Relief(Circle(0.8f, {0.05f, 0.25f})) +
           Relief(Circle(0.55f, {0.75f, -0.25f})) +
           Relief({{-1.2f, -0.75f}, {1.25f, -0.75f}, {1.25f, -0.3f}, {-1.2f, -0.3f}});
}

/// Three beams leaving a muzzle.
Shape BeamSymbol()
{
    Shape beams = Relief({{-1.3f, -0.35f}, {-0.5f, -0.35f}, {-0.5f, 0.35f}, {-1.3f, 0.35f}});
    // The outer beams fan out, from 0.7 at the muzzle to 1.05 at the far end, while the middle one
    // runs straight; each narrows from 0.24 to 0.16.
    for (const float up : {-0.7f, 0.f, 0.7f})
        beams +=
            Relief({{-0.3f, up - 0.12f}, {1.35f, up * 1.5f - 0.08f}, {1.35f, up * 1.5f + 0.08f}, {-0.3f, up + 0.12f}});
    return beams;
}

Shape BoltSymbol()
{
    return Relief({{0.35f, 1.4f}, {-0.75f, 0.05f}, {-0.05f, 0.05f}, {-0.45f, -1.4f}, {0.8f, 0.25f}, {0.1f, 0.25f}});
}

Shape SnowflakeSymbol()
{
    Shape flake;
    // Each arm runs right through the middle and has twigs at both ends, so three arms make six
    // points.
    for (const float degrees : {0.f, 60.f, 120.f}) {
        Shape arm = Relief({{-0.12f, -1.35f}, {0.12f, -1.35f}, {0.12f, 1.35f}, {-0.12f, 1.35f}});
        for (const float tip : {-1.f, 1.f})
            arm += Relief({{0, tip * 0.75f}, {0.5f, tip * 1.15f}, {0.38f, tip * 1.27f}, {0, tip * 0.95f}}) +
                   Relief({{0, tip * 0.75f}, {-0.5f, tip * 1.15f}, {-0.38f, tip * 1.27f}, {0, tip * 0.95f}});
        flake += arm.Turned({0, 0, degrees});
    }
    return flake;
}

Shape DropSymbol()
{
    Shape::Outline drop = {{0, 1.4f}};
    for (int i = 0; i <= 12; ++i) {
        // Runs from 50 degrees down through -90, the bottom, at i = 6 and on to -230, which is
        // 130. The 80 degrees left open at the top are closed by straight sides to the tip.
        const float degrees = 50 - 280.f * float(i) / 12;
        drop.push_back(Vec2(0, -0.3f) + 0.85f * Vec2(Cos(degrees), Sin(degrees)));
    }
    return Relief(drop);
}

/// A coin: brass, with a raised star.
Shape CoinSymbol()
{
    Shape::Outline star;
    for (int i = 0; i < 10; ++i) {
        const float degrees = -36.f * float(i);
        // Even points are the star's tips, at 1.2, and odd ones its notches, at 0.5; ten steps of
        // 36 degrees give five tips.
        star.push_back((i % 2 ? 0.5f : 1.2f) * Vec2(Sin(degrees), Cos(degrees)));
    }
    return Relief(star);
}

// The symbol is a function, so its shape is built only when a mesh is wanted. The name must
// outlive the caches below, which keep a view of it as their key; a literal does.
struct BoosterLook {
    std::string_view name;
    Shape (*symbol)();
    Color face;
};

// A row's index here is also its template's index in Pickups.
const BoosterLook looks[] = {
    {"Defence", ShieldSymbol, palette::Ink},    {"Invize", CloudSymbol, palette::Ink},
    {"LaserGun", BeamSymbol, palette::Ink},     {"Tesla", BoltSymbol, palette::Ink},
    {"Freeze", SnowflakeSymbol, palette::Ink},  {"FuelAdditive", DropSymbol, palette::Ink},
    {"MoneySmall", CoinSymbol, palette::Brass},
};

/// Leans back toward the raid's camera and rocks from side to side, so that its face is never seen edge-on.
class Sway final : public Component {
    static constexpr float Lean = 40;
    static constexpr float Swing = 30;
    // In degrees of phase a second, so one full rock to both sides takes three seconds.
    static constexpr float Speed = 120;

    // A random start keeps pickups that appear together from rocking in step.
    void OnEnable() override { phase_ = CosmeticRandom().Range(0.f, 360.f); }

    void Update() override
    {
        phase_ = Repeat(phase_ + Speed * EngineTime::Delta(), 360);
        node.SetLocalEulerAngles({Lean, Swing * Sin(phase_), 0});
    }

    float phase_ = 0;
};

MeshPtr EmblemMesh(const BoosterLook& look)
{
    // Cream would be faint on the coin's brass, so that face takes a dark symbol.
    const Color symbol = look.face == palette::Brass ? palette::Ink : Symbol;
    // Symbols are drawn for a badge of radius 2.2. The factor is about 1.91, which takes a tip at
    // 1.4 to 2.7, inside the inner disc's 3.36.
    const float scale = BadgeRadius / 2.2f;
    return (Badge(look.face) + look.symbol().Scaled(scale).Painted(symbol)).Build();
}

void BuildPickup(Node& root, const BoosterLook& look)
{
    static std::map<std::string_view, MeshPtr> meshes;
    // A new name inserts an empty entry, which is filled at once, so every pickup of one kind
    // shares a mesh.
    MeshPtr& mesh = meshes[look.name];
    if (!mesh)
        mesh = EmblemMesh(look);

    root.Layer = stage::layer::Touch;
    // Reaches 1.8 past the badge's rim, and sits on the root, so the emblem's rocking does not
    // move it.
    root.Add<SphereCollider>(6.f);

    Node& emblem = root.AddChild("Emblem").With<MeshRenderer>(mesh).With<Sway>();
    // Behind the emblem and on the root too, so it doesn't rock; its size of 15 shows well past
    // the badge, which is 8.4 across.
    auto& halo = root.AddChild("Halo")
                     .At({0, -0.5f, 1.5f})
                     .Add<SpriteRenderer>(boosters::Glow(), Vec2(15), palette::Booster.WithAlpha(0.8f));
    halo.FacesCamera = true;
    halo.Blending = Blend::Additive;

    auto& pickup = root.Add<BoosterController>();
    pickup.SystemName = std::string(look.name);
    pickup.wikiName = std::string(look.name);
    pickup.YPosition = stage::FlightLevel;
    pickup.Hp = 10;
    pickup.hitSocket = emblem;
    pickup.EffectPickSocket = emblem;
    pickup.EffectPickFX = boosters::PickFlash();
}

const std::array<TemplateRef, std::size(looks)>& Pickups()
{
    static const auto templates = [] {
        // The list of every template must outlive these, so it has to exist before they do.
        Template::Known();
        // A deque, since adding at its end leaves earlier elements in place, and the references
        // already taken to them stay good.
        static std::deque<Template> made;
        std::array<TemplateRef, std::size(looks)> refs;
        for (size_t i = 0; i < std::size(looks); ++i) {
            const BoosterLook& look = looks[i];
            // Capturing the row by reference is sound because the table lives as long as the
            // program.
            refs[i] = made.emplace_back(Concat(look.name, "Booster"), [&look](Node& root) { BuildPickup(root, look); });
        }
        return refs;
    }();
    return templates;
}

} // namespace

TemplateRef BoosterPickup(std::string_view systemName)
{
    for (size_t i = 0; i < std::size(looks); ++i)
        if (looks[i].name == systemName)
            return Pickups()[i];
    // An unknown name gives an empty reference, and the templates aren't built for it.
    return {};
}

PicturePtr BoosterPicture(std::string_view systemName)
{
    static std::map<std::string_view, PicturePtr> pictures;
    // The extra life has its booster record for its page, and its picture is the heart that it floats under.
    if (systemName == HealthController::RecordName) {
        static const PicturePtr heart =
            Portrait("LifeEmblem", models::EmblemMesh(models::Emblem::Life), {.Angles = {0, 0, 0}, .Zoom = 1});
        return heart;
    }
    for (const BoosterLook& look : looks) {
        if (look.name != systemName)
            continue;
        // References into a map survive later insertions, so the one returned stays valid for
        // callers that hold it.
        PicturePtr& picture = pictures[look.name];
        if (!picture)
            picture = Portrait(Concat(look.name, "Emblem"), EmblemMesh(look), {.Angles = {0, 0, 0}, .Zoom = 1});
        return picture;
    }
    return nullptr;
}

std::span<const TemplateRef> BoosterPickups()
{
    // The span views a static array, so it may be kept; its order is that of the table.
    return Pickups();
}

} // namespace larkwing::content
