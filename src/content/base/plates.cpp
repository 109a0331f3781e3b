#include "content/base/plates.h"

#include "base/screen.h"
#include "content/kit/kit.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace larkwing::content {
namespace {

/// Canvas units of room round a name, and between a plate and what it must not touch.
constexpr Vec2 Padding{18, 8};
constexpr float Gap = 6;

/// The screen box round what a building shows above the ground, or nothing while any of it is behind the camera.
std::optional<Rect> Footprint(const Camera& camera, const Node& building)
{
    const Ref<MeshRenderer> mesh = building.Get<MeshRenderer>();
    if (!mesh || !mesh->Model)
        return std::nullopt;
    Bounds local = mesh->Model->GetBounds();
    if (local.IsEmpty())
        return std::nullopt;
    // What lies under the ground is never seen.
    local.Min.y = std::max(local.Min.y, 0.f);
    Rect box{Vec2(Infinity), Vec2(-Infinity)};
    for (int k = 0; k < 8; ++k) {
        const Vec3 corner{k & 1 ? local.Max.x : local.Min.x, k & 2 ? local.Max.y : local.Min.y,
                          k & 4 ? local.Max.z : local.Min.z};
        const Vec3 point = camera.WorldToScreenPoint(building.WorldPose().TransformPoint(corner));
        if (point.z <= 0)
            return std::nullopt;
        box.Min = glm::min(box.Min, Vec2(point));
        box.Max = glm::max(box.Max, Vec2(point));
    }
    return box;
}

bool Touches(const Rect& a, const Rect& b, float gap)
{
    return a.Min.x < b.Max.x + gap && b.Min.x < a.Max.x + gap && a.Min.y < b.Max.y + gap && b.Min.y < a.Max.y + gap;
}

bool Within(const Rect& inner, const Rect& outer)
{
    return inner.Intersection(outer) == inner;
}

void Show(Node& bar, bool shown)
{
    for (const auto& component : bar.Components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()))
            graphic->SetEnabled(shown);
    for (Node& child : bar.Children())
        child.SetActive(shown);
}

} // namespace

void NamePlates::LateUpdate()
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const float scale = Canvas::Scale();
    const Vec2 screen(Screen::Size());
    const float side = kit::Margin / 2 * scale;
    const Rect room{{side, BottomBand * scale}, {screen.x - side, screen.y - TopBand * scale}};
    const float gap = Gap * scale;

    struct Plate {
        Ref<BuildingShortInfoBar> Bar;
        Rect Building;
    };
    std::vector<Plate> plates;
    for (Node& child : node.Children())
        if (const Ref<BuildingShortInfoBar> bar = child.Get<BuildingShortInfoBar>(); bar && bar->Bound())
            if (const std::optional<Rect> footprint = Footprint(*camera, bar->Bound()->node))
                plates.push_back({bar, *footprint});
    // From the top of the screen down, so that a plate below its building meets the next row's plates in order.
    std::ranges::sort(plates, [](const Plate& a, const Plate& b) { return a.Building.Max.y > b.Building.Max.y; });

    std::erase_if(sides_, [&](const auto& entry) {
        return std::ranges::none_of(plates, [&](const Plate& plate) { return &plate.Bar->node == entry.first; });
    });
    std::vector<Rect> taken;
    for (const Plate& plate : plates) {
        Node& bar = plate.Bar->node;
        const Ref<Label> name = plate.Bar->buildingName;
        // A bar that its own rules hide (its building out of sight) stays hidden.
        if (!name || !name->node.IsActiveSelf())
            continue;
        TextLayout layout;
        layout.Build(name->Text, name->Style);
        const Vec2 units = layout.Size + 2.f * Padding;
        if (const Ref<RectTransform> area = bar.Get<RectTransform>(); area && area->SizeDelta() != units)
            area->SetSizeDelta(units);
        const Vec2 half = units * scale / 2.f;
        const Rect& building = plate.Building;
        const Vec2 middle = building.Center();
        // Under, over, left of and right of the building, each clear of everything; and where nothing is clear, on
        // its own building, low down, which it then still names plainly.
        const Vec2 places[] = {
            {middle.x, building.Min.y - gap - half.y},
            {middle.x, building.Max.y + gap + half.y},
            {building.Min.x - gap - half.x, middle.y},
            {building.Max.x + gap + half.x, middle.y},
            {middle.x, building.Min.y + half.y},
            {middle.x, Lerp(building.Min.y + half.y, building.Max.y - half.y, 0.35f)},
            {middle.x, Lerp(building.Min.y + half.y, building.Max.y - half.y, 0.7f)},
        };
        constexpr int OnItsOwn = 4;
        constexpr int Sides = static_cast<int>(std::size(places));
        const auto fits = [&](int side) -> std::optional<Rect> {
            Vec2 at = places[side];
            at.x = std::clamp(at.x, room.Min.x + half.x, std::max(room.Min.x + half.x, room.Max.x - half.x));
            const Rect rect{at - half, at + half};
            const bool clear =
                Within(rect, room) &&
                std::ranges::none_of(plates,
                                     [&](const Plate& other) {
                                         return (side < OnItsOwn || other.Bar != plate.Bar) &&
                                                Touches(rect, other.Building, gap);
                                     }) &&
                std::ranges::none_of(taken, [&](const Rect& other) { return Touches(rect, other, gap); });
            return clear ? std::optional(rect) : std::nullopt;
        };
        // A plate keeps its side while that stays clear, so that it does not hop about as the view moves.
        int& kept = sides_[&bar];
        std::optional<Rect> chosen = kept >= 0 && kept < OnItsOwn ? fits(kept) : std::nullopt;
        for (int side = 0; !chosen && side < Sides; ++side)
            if ((chosen = fits(side)))
                kept = side;
        if (!chosen) {
            Show(bar, false);
            continue;
        }
        bar.SetPosition(Vec3(chosen->Center(), 0));
        taken.push_back(*chosen);
    }
}

} // namespace larkwing::content
