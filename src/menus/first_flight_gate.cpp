#include "menus/first_flight_gate.h"

#include "engine/scene/scenes.h"
#include "engine/services/services.h"

namespace larkwing {

void FirstFlightGate::Start()
{
    const KeyValueStore& store = Services::KeyValues();
    if (!LessonsScene.empty() && store.Has("TutorialPassed") && store.GetInt("TutorialPassed") == 0)
        Scenes::LoadAsync(LessonsScene);
}

} // namespace larkwing
