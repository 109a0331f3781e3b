/*
 * Finds the active node named Handle and drags it with a simulated finger, returning false without
 * a press when there is none.
 */
#include "support/battle.h"

#include "drive/harness.h"
#include "engine/scene/scenes.h"

namespace larkwing {

bool PullTheSlotHandle(Harness& game)
{
    game.Step(20);
    const Ref<Node> handle = Scenes::FindByName("Handle");
    if (!handle || !handle->IsActive())
        return false;
    const Vec2 grip = game.Project(handle->Position() + handle->Right() * 3.0f);
    game.Down(0, grip);
    // One step per move makes it a gradual drag, from 30 to 300 off the grip.
    for (int i = 1; i <= 10; ++i) {
        game.Move(0, grip - Vec2(0, 30.0f * static_cast<float>(i)));
        game.Step();
    }
    game.Up(0);
    game.Step(300);
    return true;
}

} // namespace larkwing
