/*
 * Animates a building from the state of its construction and its store. Start creates the
 * scaffold, crane, particle effects and parked planes once as child nodes, and Update then only
 * switches, scales and turns them. Nothing is pushed to it during the work: each frame it polls
 * the construction and compares the result with the last frame to catch the moment of completion.
 * The finish of a level comes the other way, as the controller's Built event, which BuiltShow
 * passes on through Celebrate. That only sets a flag, and the next Update able to show the effect
 * clears it.
 */
#include "content/base/life.h"

#include "base/buildings.h"
#include "base/constructions.h"
#include "base/controllers.h"
#include "base/storage.h"
#include "content/kit/palette.h"
#include "content/models/scenery.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderers.h"
#include "engine/scene/engine_time.h"
#include "foundations/sound/sfx_manager.h"

namespace larkwing::content {
namespace {

constexpr Color Dust = Color::Hex(0xCDBE9A);
constexpr Color Smoke = Color::Hex(0x8E8A84);

/// Poles and planks round a building, 1 unit high: the site scales it up as the work goes on.
const MeshPtr& Scaffold()
{
    static const MeshPtr mesh = [] {
        const Color wood = Color::Hex(0xB08A55);
        Shape shape;
        for (int x = -2; x <= 2; ++x)
            for (const float z : {-3.2f, 3.2f}) {
                // Five steps of 1.6 put the poles at x from -3.2 to 3.2, on both long sides, ten
                // in all.
                const Vec3 foot{1.6f * static_cast<float>(x), 0, z};
                shape += Shape::Rod(foot, foot + Vec3(0, 1, 0), 0.05f, 0.05f, 4).Painted(wood);
            }
        for (const float y : {0.33f, 0.66f, 1.f})
            for (const float z : {-3.2f, 3.2f})
                shape += Shape::Box({6.8f, 0.04f, 0.5f}).Moved({0, y, z}).Painted(wood.Shaded(1.1f));
        return shape.Build();
    }();
    return mesh;
}

/// A tower crane's mast, with the jib apart so that it can turn.
const MeshPtr& CraneMast()
{
    static const MeshPtr mesh =
        Shape::Box({0.4f, 8, 0.4f}).Moved({0, 4, 0}).Painted(palette::Fuel.Shaded(0.9f)).Build();
    return mesh;
}

const MeshPtr& CraneJib()
{
    static const MeshPtr mesh = [] {
        // Placed off centre so that the origin lies on the mast: the beam reaches from z = -1.7 to
        // 5.3, and turning the node swings the long arm round while the counterweight stays
        // behind.
        Shape shape = Shape::Box({0.3f, 0.3f, 7}).Moved({0, 0, 1.8f}).Painted(palette::Fuel.Shaded(0.9f));
        shape += Shape::Box({0.8f, 0.8f, 0.9f}).Moved({0, -0.1f, -1.6f}).Painted(palette::Slate);
        shape += Shape::Rod({0, 0, 4.6f}, {0, -3, 4.6f}, 0.03f, 0.03f, 3).Painted(palette::Ink);
        return shape.Build();
    }();
    return mesh;
}

/// A small fighter, parked.
const MeshPtr& ParkedPlane(bool bomber)
{
    static const auto make = [](bool large) {
        const float s = large ? 1.5f : 1;
        Shape shape = Shape::Cone(0.35f * s, 0.15f * s, 3 * s, 6).Turned({90, 0, 0}).Moved({0, 0.45f, 0});
        shape += Shape::Box({4 * s, 0.08f, 0.8f * s}).Moved({0, 0.45f, 0.3f * s});
        shape += Shape::Box({1.5f * s, 0.06f, 0.5f * s}).Moved({0, 0.55f, -1.3f * s});
        shape += Shape::Box({0.06f, 0.6f * s, 0.5f * s}).Moved({0, 0.8f, -1.3f * s});
        return shape.Painted(palette::Olive).Build();
    };
    // Both sizes are built on the first call and then shared by all hangars, so a parked plane
    // costs a node but no new mesh.
    static const MeshPtr fighter = make(false);
    static const MeshPtr large = make(true);
    return bomber ? large : fighter;
}

ParticleSystem& AddPuffs(Node& parent, std::string name, Vec3 at, Color color, float rate, Vec3 box)
{
    return parent.AddChild(std::move(name))
        .At(at)
        .Add<ParticleSystem>(ParticleStyle{
            .Sprite = models::Puff(),
            .Rate = rate,
            .MaxParticles = 40,
            .Box = box,
            .Direction = Axis::Up,
            .Cone = 35,
            .Lifetime = {1.6f, 2.6f},
            .Speed = {0.6f, 1.4f},
            .Size = {1.3f, 2.1f},
            .Spin = {-20, 20},
            .Acceleration = {0.3f, 0.1f, 0},
            .Colors = {{0, color.WithAlpha(0)}, {0.15f, color.WithAlpha(0.55f)}, {1, color.WithAlpha(0)}},
            .Growth = Curve::Linear({{0, 0.6f}, {1, 2.2f}}),
        });
}

bool Smokes(models::Building look)
{
    return look == models::Building::Factory || look == models::Building::BombWorkshop;
}

} // namespace

void BuildingLife::Start()
{
    // Remembered before any bounce changes it. Update always scales from this value, so repeated
    // celebrations cannot make the building drift in size.
    scale_ = node.LocalScale();
    Node& site = node.AddChild("Site").Hidden();
    scaffold_ = site.AddChild("Scaffold").With<MeshRenderer>(Scaffold());
    Node& crane = site.AddChild("Crane").At({4.6f, 0, -3.6f}).With<MeshRenderer>(CraneMast());
    jib_ = crane.AddChild("Jib").At({0, 8, 0}).With<MeshRenderer>(CraneJib());
    dust_ = AddPuffs(site, "Dust", {0, 0.3f, 0}, Dust, 5, {6, 0, 6});
    // With a rate of 0 it gives off nothing by itself; puffs come only from the Emit calls in
    // Update.
    burst_ = AddPuffs(node, "Burst", {0, 0.3f, 0}, Dust, 0, {7, 0, 7});
    if (Smokes(Look))
        // Over the chimneys at the back of the hall.
        smoke_ = AddPuffs(node, "Smoke", {-1.5f, 6, -3}, Smoke, 3 + static_cast<float>(Level), {2.4f, 0, 0.4f});
    if (Look == models::Building::Hangar || Look == models::Building::BombersHangar)
        for (int k = 0; k < 3; ++k) {
            // Bombers are larger and stand 6.5 apart, at x = -6.5, 0 and 6.5; fighters stand 4.5
            // apart.
            const bool bomber = Look == models::Building::BombersHangar;
            // In a row on the apron before the doors.
            const Vec3 at{(static_cast<float>(k) - 1) * (bomber ? 6.5f : 4.5f), 0, bomber ? 8.5f : 7};
            planes_.emplace_back(node.AddChild("Parked").At(at).With<MeshRenderer>(ParkedPlane(bomber)).Hidden());
        }
}

void BuildingLife::Update()
{
    const Ref<BuildingInfo> info = node.Get<BuildingInfo>();
    const std::shared_ptr<Construction> work = info ? info->ConstructionInfo : nullptr;
    const bool underWay = work && work->Status != Construction::Statuses::None;
    // Turns the percentage into a fraction held within 0 to 1, which the scaffold's height and the
    // completion test below both use.
    const float done = underWay ? Clamp01(work->ReadyPercentage() / 100) : 0;
    if (Ref<Node> site = scaffold_ ? scaffold_->Parent() : nullptr)
        site->SetActive(underWay);
    if (underWay) {
        // The mesh is 1 unit high, so this scale is its height in the building's own units: 0.6 at
        // the start, 3.6 at half way and 6.6 when done. It never begins at zero, so the site is
        // visible at once.
        scaffold_->SetLocalScale({1, 0.6f + 6 * done, 1});
        jib_->SetLocalRotation(Euler({0, static_cast<float>(EngineTime::Now()) * 18, 0}));
        dust_->Emitting = done < 1;
        // True only on the first frame at full progress, because ready_ still holds the last
        // frame's answer. Without that test the cloud and the sound would repeat every frame until
        // the player finishes the work.
        if (done >= 1 && !ready_) {
            // The work is done: a last cloud, and the call to come and finish it.
            burst_->Emit(16);
            if (const Ref<SFXManager> sound = SFXManager::Instance())
                sound->PlaySound(AudioClip::LoadVariants("sounds/built"));
        }
    }
    // Has to come after the test above. It falls back to false when the construction goes away,
    // which arms the effect for the next one.
    ready_ = underWay && done >= 1;

    if (celebrate_ && burst_) {
        celebrate_ = false;
        burst_->Emit(28);
        raised_ = EngineTime::Now();
        if (const Ref<SFXManager> sound = SFXManager::Instance())
            sound->PlaySound(AudioClip::LoadVariants("sounds/built"));
    }
    if (raised_) {
        // The new level springs up from a little below its size and settles.
        constexpr float Rise = 0.6f;
        const float t = static_cast<float>(EngineTime::Now() - *raised_) / Rise;
        // A damped swing in height that starts at 0.75, overshoots to about 1.16 near t = 0.35 and
        // reaches exactly 1 at t = 1. The last frame therefore leaves the building at its
        // remembered scale before the timer is cleared.
        const float bounce = t >= 1 ? 1 : 1 - 0.25f * (1 - t) * std::cos(t * 9.f);
        node.SetLocalScale(scale_ * Vec3(1, bounce, 1));
        if (t >= 1)
            raised_.reset();
    }

    const Ref<BuildingBase> building = node.Get<BuildingBase>();
    // Not every building is a store, so the cast may give null, and the planes are then left as
    // they are.
    auto* store = building ? dynamic_cast<IProductStorage*>(&*building) : nullptr;
    if (!planes_.empty() && store) {
        const ProductTypes kind =
            Look == models::Building::BombersHangar ? ProductTypes::Bombers : ProductTypes::Fighters;
        const StoragePtr stock = store->ProductsStorage();
        // Shows at most three planes however many are in stock: 2 fighters show two, 14 show
        // three. A missing store counts as empty.
        const int parked = stock ? std::clamp(ToInt(stock->GetResourceAmount(kind)), 0, 3) : 0;
        for (size_t k = 0; k < planes_.size(); ++k)
            planes_[k]->SetActive(static_cast<int>(k) < parked);
    }
}

void BuildingLife::Celebrate()
{
    // Shown once the building has started and has its effects.
    celebrate_ = true;
}

void BuiltShow::Start()
{
    if (const Ref<FarmBuildingsController> buildings = FarmBuildingsController::Instance())
        buildings->Built.Bind(*this, [](BuildingBase& built) {
            // Buildings without the effects component are passed over.
            if (const Ref<BuildingLife> life = built.node.Get<BuildingLife>())
                life->Celebrate();
        });
}

} // namespace larkwing::content
