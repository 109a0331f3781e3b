/*
 * Gives empty bodies to the update, contact and start methods of the player, its views, pickups,
 * the arrow and the input classes, for a program that needs these members to exist but not to act.
 * Hits and death checks answer false, and routines end at once. The real input sources define some
 * of the same members, and a program may hold one definition of each, so the two must not be
 * linked together.
 */
#include "content/raid/plane/pickups.h"
#include "content/raid/plane/plane_templates.h"
#include "content/raid/plane/player_rig.h"
#include "data/data_manager.h"
#include "raid/plane/input/gyro_input.h"
#include "raid/plane/input/input_manager.h"
#include "raid/plane/input/mobile_input.h"
#include "raid/plane/input/pc_input.h"
#include "raid/plane/pickups.h"
#include "raid/plane/player_controller.h"
#include "raid/plane/player_view.h"
#include "raid/plane/powerup_arrow.h"

namespace larkwing::inline PlayerControllerSystem {
Routine PlayerController::InstallControlling()
{
    // The co_return is what makes this body a coroutine, so the caller still gets a Routine to
    // wait on.
    co_return;
}
void PlayerController::ProcessFuel() {}
bool PlayerController::OnHit(Ref<IBullet>, bool)
{
    return false;
}
void PlayerController::TouchedEnemy() {}
bool PlayerController::CheckForDeath()
{
    return false;
}
Routine PlayerController::WaitForDefeat()
{
    co_return;
}
void PlayerController::SpawnExplosion() {}
void PlayerController::Start() {}
void PlayerController::Update() {}
void PlayerController::OnDestroy() {}
void PlayerView::Start() {}
void PlayerView::Update() {}
void PlayerView::FixedUpdate() {}
void PlayerView::OnDisable() {}
void PlayerViewTutorial::Start() {}
void PlayerViewTutorial::Update() {}
void PlayerViewTutorial::OnDisable() {}
void PlayerTrigger::Start() {}
void PlayerTrigger::OnContactEnter(Collider&) {}
bool Pickup::OnHit(Ref<IBullet>, bool)
{
    return false;
}
void Pickup::Despawn() {}
void Pickup::OnEnable() {}
void Pickup::Update() {}
void Pickup::OnContactEnter(Collider&) {}
void PowerupArrowController::OnEnable() {}
void PowerupArrowController::FixedUpdate() {}
} // namespace larkwing::inline PlayerControllerSystem
namespace larkwing::inline InputManagerModule {
void InputManager::Awake()
{
    Singleton::Awake();
}
void InputManager::Update() {}
BaseInput& InputManager::Source()
{
    // The fallback is static because a reference is returned and must outlive the call. Callers
    // without a current input all share this one object and its events.
    static BaseInput none;
    return currentInput ? *currentInput : none;
}
void MobileInput::Start() {}
void MobileInput::Tick() {}
void MobileGyroInput::Start() {}
void MobileGyroInput::Tick() {}
} // namespace larkwing::inline InputManagerModule
