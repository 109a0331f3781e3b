/*
 * Spawns treasures from the pool, ages them on the game's own clock, and shows or hides the slot
 * machine with the number picked so far.
 */
#include "campaign/treasures.h"

#include "campaign/slot_machine.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/time_scale_manager.h"

namespace larkwing {

void RaidStuffManager::OnEnable()
{
    if (SlotMachineObject)
        SlotMachineObject->SetActive(false);
}

void RaidStuffManager::GenerateTreasure(Vec3 position)
{
    if (Ref<PoolManager> pool = PoolManager::Instance(); pool && TreasureTemplate)
        pool->Spawn(TreasureTemplate, position, Quat());
}

void RaidStuffManager::ShowSlotMachine()
{
    // The count is handed over before the machine is activated, so it is already set when the
    // machine appears.
    if (SWC)
        SWC->SetTreasuresCount(TreasureCount);
    if (SlotMachineObject)
        SlotMachineObject->SetActive(true);
}

void RaidStuffManager::HideSlotMachine()
{
    if (SlotMachineObject)
        SlotMachineObject->SetActive(false);
}

void TreasureController::Update()
{
    if (Ref<TimeScaleManager> clock = TimeScaleManager::Instance())
        curPassedTime += clock->GetDelta();
}

void TreasureController::DestroyStuff()
{
    Ref<PoolManager> pool = PoolManager::Instance();
    if (!pool) {
        node.Destroy();
        return;
    }
    // The effect comes before the despawn because it takes its position from the treasure's node.
    if (PickFx)
        pool->Spawn(PickFx, node.Position(), Quat());
    pool->Despawn(node);
}

} // namespace larkwing
