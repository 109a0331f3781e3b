/*
 * Builds node trees on demand from a stored function. Build makes each tree under the inactive
 * backstage holder, where it stays asleep; both forms of Instantiate then move it under its
 * parent, while Prototype leaves it there. A template is listed in the registry from its
 * construction to its destruction.
 */
#include "engine/scene/template.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

/// Never destroyed: templates held in statics of their own may go at exit after it, in any order.
std::vector<const Template*>& Registry()
{
    static auto* templates = new std::vector<const Template*>;
    return *templates;
}

} // namespace

Template::Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build))
{
    Registry().push_back(this);
}

Template::~Template()
{
    std::erase(Registry(), this);
}

const std::vector<const Template*>& Template::Known()
{
    return Registry();
}

Node& Template::Build() const
{
    Node& root = World::Current().Backstage().AddChild(name_);
    try {
        build_(root);
    } catch (...) {
        root.DestroyNow();
        throw;
    }
    return root;
}

Node& Template::Instantiate(Ref<Node> parent) const
{
    Node& root = Build();
    World::Place(root, parent ? *parent : World::Current().Stage());
    return root;
}

Node& Template::Instantiate(Vec3 position, Quat rotation, Ref<Node> parent) const
{
    Node& root = Build();
    Node& place = parent ? *parent : World::Current().Stage();
    // Place keeps the local pose, so the world pose is converted to the parent's space first, and
    // before the move, so that components wake where they belong. The builder's scale is kept.
    const Pose local = place.WorldPose().Localize({position, rotation});
    root.SetLocalPose({local.Position, local.Rotation, root.LocalScale()});
    World::Place(root, place);
    return root;
}

Node& Template::Prototype() const
{
    // The reference also tests empty once the prototype has been destroyed, and the next call then
    // builds another.
    if (!prototype_)
        prototype_ = Build();
    return *prototype_;
}

} // namespace engine
