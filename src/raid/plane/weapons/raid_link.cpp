/*
 * Passes questions and notices from the weapons to the raid through free functions that keep no
 * state. Each call looks up its manager, driver or plane controller anew, so a change of raid
 * needs no rebinding here. Where a lookup finds nothing, a question gets an empty, false or zero
 * answer and a notice is dropped, which spares the callers their own null checks.
 */
#include "raid/plane/weapons/raid_link.h"

#include "data/services/analytics_manager.h"
#include "menus/tutorial_manager.h"
#include "raid/modes/game_manager.h"
#include "raid/plane/player_controller.h"
#include "raid/world/enemy_controller.h"

namespace larkwing::inline WeaponSystem::raid {

namespace {

Ref<PlayerController> ControllerAbove(const Node& node)
{
    return node.GetInParent<PlayerController>();
}

} // namespace

Ref<Node> PlaneAbove(const Node& node)
{
    const Ref<PlayerController> plane = ControllerAbove(node);
    return plane ? Ref<Node>(plane->node) : nullptr;
}

// Empty means that no plane is above the node. A plane that did not move sideways gives 0, so
// callers can tell the two apart.
std::optional<float> SideStepAbove(const Node& node)
{
    const Ref<PlayerController> plane = ControllerAbove(node);
    return plane ? std::optional(plane->LastXDifference) : std::nullopt;
}

TemplateRef LaserBullet(Ref<Node> plane)
{
    const Ref<PlayerController> controller = plane ? plane->Get<PlayerController>() : nullptr;
    return controller && controller->LaserGunMode ? controller->LaserBullet : TemplateRef();
}

// The controller is taken with Get from the given node, not searched for with GetInParent, so pass
// the plane's own node, such as the one PlaneAbove returns.
void NearMiss(Ref<Node> plane, IBullet& bullet)
{
    if (const Ref<PlayerController> controller = plane ? plane->Get<PlayerController>() : nullptr)
        controller->BulletMissed(Ref<IBullet>(&bullet));
}

bool IsGunboat(const ActiveObject& object)
{
    // The pointer form of dynamic_cast gives null for an object of another class, so anything but
    // an enemy answers false.
    const auto* enemy = dynamic_cast<const EnemyController*>(&object);
    return enemy && enemy->Model.EnemyType == SaveEnemyType::Gunboat;
}

float WorldSpeed()
{
    return IRaidDriver::Current ? IRaidDriver::Current->GetSpeed() : 0;
}

Ref<Node> Plane()
{
    return IRaidDriver::Current ? IRaidDriver::Current->GetPlane() : nullptr;
}

void SawPlayer()
{
    if (const Ref<GameManager> driver = GameManager::Instance())
        driver->MakeSawPlayer();
}

void Count(Counter counter)
{
    // Without a GameManager the event is lost; nothing is kept to be added later.
    const Ref<GameManager> driver = GameManager::Instance();
    if (!driver)
        return;
    switch (counter) {
    case Counter::Fired:
        ++driver->TotalFired;
        break;
    case Counter::FiredRockets:
        ++driver->TotalFiredRockets;
        break;
    case Counter::FiredBombs:
        ++driver->TotalFiredBombs;
        break;
    case Counter::Hit:
        ++driver->TotalHit;
        break;
    case Counter::HitRockets:
        ++driver->TotalHitRockets;
        break;
    case Counter::HitBombs:
        ++driver->TotalHitBombs;
        break;
    }
}

void LaunchedTorpedo(Ref<Node> torpedo, Ref<Node> cameraSocket)
{
    const Ref<GameManager> driver = GameManager::Instance();
    // Both arguments are dereferenced, so a null torpedo drops the notice, while a missing camera
    // socket is replaced by the torpedo itself.
    if (driver && torpedo)
        driver->LaunchedTorpedo(*torpedo, cameraSocket ? *cameraSocket : *torpedo);
}

void HitedNavalAction(bool inAction)
{
    if (const Ref<GameManager> driver = GameManager::Instance())
        driver->HitedNavalAction(inAction);
}

void MissedNaval()
{
    if (const Ref<GameManager> driver = GameManager::Instance())
        driver->MissedNaval();
}

void MultiKill(int kills)
{
    // The reported value is capped at 5: one kill sends nothing, three send 3, and seven send 5.
    if (kills >= 2)
        if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
            analytics->MakeEvent("MULTIPLIER", "MULTIKILL", static_cast<float>(std::min(kills, 5)));
}

bool TutorialRunning()
{
    return TutorialManager::Runs();
}
void TutorialOverheat()
{
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance())
        tutorial->GotOverheat();
}
void TutorialCooldown()
{
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance())
        tutorial->GotColldown();
}

} // namespace larkwing::inline WeaponSystem::raid
