#include "content/raid/boosters/boosters.h"

namespace larkwing::content {

TemplateRef BoosterPickup(std::string_view)
{
    return {};
}

std::span<const TemplateRef> BoosterPickups()
{
    return {};
}

ComponentDictionary& AddCameraEffects(Camera& camera)
{
    return camera.node.Add<ComponentDictionary>();
}

RaidBoosters AddBoostersAndItems(Node& raid, PoolManager&)
{
    Node& node = raid.AddChild("Boosters");
    return {node.Add<BoostersManager>(), node.Add<ActiveItemsManager>()};
}

} // namespace larkwing::content
