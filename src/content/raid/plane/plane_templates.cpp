/*
 * Builds the flyable planes and lists them by name in the resource registry. A fixed table pairs
 * each name with its model; a template made once per row wraps that model with weapon sockets and
 * a view. Registration hands those templates to the registry, while the name check reads the table
 * alone.
 */
#include "content/raid/plane/plane_templates.h"

#include "content/effects/sounds.h"
#include "content/models/planes.h"
#include "content/raid/plane/clips.h"
#include "engine/graphics/renderers.h"
#include "foundations/resources_load_manager.h"
#include "raid/plane/player_view.h"
#include "raid/plane/weapons/weapon_manager.h"

namespace larkwing::content {
namespace {

/// A fitting of the model, or a new one where the model has none.
Node& Socket(Node& plane, std::string_view name, Vec3 fallback)
{
    // A node that the model already carries wins, and the fallback position is then ignored.
    if (const Ref<Node> marked = plane.Find(name))
        return *marked;
    return plane.AddChild(std::string(name)).At(fallback);
}

/// How the plane looks while the cloud cover hides it: its own colours, faint and cool.
MaterialPtr Ghost(const MaterialPtr& usual)
{
    // A copy, because the usual material is shared and tinting it would fade the plane for good. A
    // null one starts from the default.
    auto ghost = std::make_shared<Material>(usual ? *usual : *Material::Default());
    ghost->Blending = Blend::Alpha;
    ghost->Tint = Color(0.8f, 0.9f, 1, 0.3f);
    return ghost;
}

/// The plane as the raid flies it: its model with the weapon sockets and the view that binds it to the HUD.
void BuildPlane(Node& root, const Template& model)
{
    Node& plane = model.Instantiate(root);
    auto& weapons = root.Add<WeaponManager>();
    weapons.PrimaryWeaponsSockets = {Socket(plane, "GunLeft", {-1.9f, -0.15f, 1.4f}),
                                     Socket(plane, "GunRight", {1.9f, -0.15f, 1.4f})};
    weapons.SecondaryWeaponsSockets = {Socket(plane, "PylonLeft", {-3.2f, -0.45f, 0.2f}),
                                       Socket(plane, "PylonRight", {3.2f, -0.45f, 0.2f})};
    weapons.AdditionalWeaponSocket = Socket(plane, "Belly", {0, -0.95f, 0});

    auto& view = root.Add<PlayerView>();
    view.EngineSound = OptionalClip(sounds::Engine);
    if (const AudioClipPtr hit = OptionalClip(sounds::PlayerHit))
        view.HitBulletClips = {hit};
    view.UsualColor = Colors::White;
    view.AlertColor = Color(1, 0.35f, 0.3f);
    // The model turns its own propeller.
    view.Rend = plane.Get<MeshRenderer>();
    // The three lists run in parallel: index i is one part, its usual material and its ghost, so
    // they must grow together.
    for (const Ref<MeshRenderer>& part : plane.GetAllInChildren<MeshRenderer>()) {
        view.Rends.push_back(part);
        view.UsualMaterials.push_back(part->SharedMaterial());
        view.InivzableMaterials.push_back(Ghost(part->SharedMaterial()));
    }
}

// The model is held as a function, so the table can be constexpr and no model is made until a
// rig's builder calls it.
struct PlaneRig {
    std::string_view Name;
    const Template& (*Model)();
};

constexpr PlaneRig Rigs[] = {{"Nakajima", &models::Nakajima},
                             {"Kestrel", &models::Kestrel},
                             {"Shrike", &models::Shrike},
                             {"Petrel", &models::Petrel},
                             {"Condor", &models::Condor}};

const Template& RigOf(const PlaneRig& rig)
{
    // One slot per row, found by the rig's place in the table: Shrike is &Rigs[2], so slot 2. The
    // argument must therefore be a reference into Rigs, never a copy. Slots hold pointers and the
    // vector keeps its size, so returned references stay valid.
    static std::vector<std::unique_ptr<Template>> made(std::size(Rigs));
    auto& slot = made[static_cast<size_t>(&rig - Rigs)];
    if (!slot)
        slot = std::make_unique<Template>("Plane " + std::string(rig.Name),
                                          [model = rig.Model](Node& root) { BuildPlane(root, model()); });
    return *slot;
}

} // namespace

bool IsPlaneRig(std::string_view prefabName)
{
    // The match is exact, case included.
    return std::ranges::any_of(Rigs, [&](const PlaneRig& rig) { return rig.Name == prefabName; });
}

void RegisterPlanes(ResourcesLoadManager& registry)
{
    // A name already in the registry keeps its entry, so calling this twice adds no duplicates.
    for (const PlaneRig& rig : Rigs)
        if (!FindBy(registry.Planes, &TemplateDictionary::Name, rig.Name))
            registry.Planes.push_back({std::string(rig.Name), RigOf(rig)});
}

} // namespace larkwing::content
