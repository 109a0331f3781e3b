/*
 * Fits a searchlight's beam to the surface it strikes and switches its triggers by the plane's
 * distance along z. A trigger touched by the player then tells the raid that the plane was seen,
 * so detection depends on the first component keeping the triggers active.
 */
#include "raid/world/searchlight.h"

#include "data/data_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundations/log.h"
#include "raid/world/world_links.h"

namespace larkwing::inline EnemyControllerSystem {

void RayController::OnEnable()
{
    node.SetLocalEulerAngles({0, 0, 0});
    if (IRaidDriver::Current)
        playerTransform = IRaidDriver::Current->GetPlane();
    if (const Ref<DataManager> data = DataManager::Instance(); data && AdditionalLightProjector)
        AdditionalLightProjector->SetActive(data->saveData.BeautifulWater);
}

void RayController::FixedUpdate()
{
    if (ray) {
        // A hit 100 units away gives a scale of 2.115, 1 and 8.89; a miss keeps the last scale.
        if (const auto hit = Physics::Raycast({ray->Position(), ray->Forward()}, 500, Mask); hit && hit->Target)
            ray->SetLocalScale(BeamScale(Distance(node.Position(), hit->Point)));
    }
    if (!playerTransform || !Triggers)
        return;
    const float ahead = node.Position().z - playerTransform->Position().z;
    if (Triggers->IsActiveSelf()) {
        // The window reaches both ways: at the default 100, a light 40 behind the plane stays on
        // and one 150 ahead goes off.
        if (ahead >= DistanceToActivate || -ahead >= DistanceToActivate)
            Triggers->SetActive(false);
    } else if (ahead <= DistanceToActivate && -ahead < DistanceToActivate) {
        Triggers->SetActive(true);
    }
}

void FlashlightTrigger::OnContactStay(Collider& other)
{
    // The collider may sit on a child of the tagged node, so its parents are searched too.
    for (Ref<Node> at = other.node; at; at = at->Parent()) {
        if (at->Tag != "Player")
            continue;
        Log::Write("Entered:" + other.node.Name, LogColors::Grey);
        if (links::Raid())
            links::Raid()->MakeSawPlayer();
        return;
    }
}

} // namespace larkwing::inline EnemyControllerSystem
