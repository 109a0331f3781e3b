#include "raid/plane/weapons/raid_link.h"

#include "data/services/analytics_manager.h"
#include "foundations/raid_driver.h"

namespace larkwing::inline WeaponSystem::raid {

float WorldSpeed()
{
    return IRaidDriver::Current ? IRaidDriver::Current->GetSpeed() : 0;
}

Ref<Node> Plane()
{
    return IRaidDriver::Current ? IRaidDriver::Current->GetPlane() : nullptr;
}

Ref<Node> PlaneAbove(const Node& node)
{
    const Ref<Node> plane = Plane();
    return plane && node.IsWithin(*plane) ? plane : nullptr;
}

std::optional<float> SideStepAbove(const Node&)
{
    return std::nullopt;
}

TemplateRef LaserBullet(Ref<Node>)
{
    return {};
}

void NearMiss(Ref<Node>, IBullet&) {}

void SawPlayer() {}

void Count(Counter) {}

bool IsGunboat(const ActiveObject&)
{
    return false;
}

void LaunchedTorpedo(Ref<Node>, Ref<Node>) {}
void HitedNavalAction(bool) {}
void MissedNaval() {}

void MultiKill(int kills)
{
    if (kills >= 2)
        if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
            analytics->MakeEvent("MULTIPLIER", "MULTIKILL", static_cast<float>(std::min(kills, 5)));
}

bool TutorialRunning()
{
    return false;
}
void TutorialOverheat() {}
void TutorialCooldown() {}

} // namespace larkwing::inline WeaponSystem::raid
