#include "menus/first_flight_gate.h"

#include "engine/scene/scenes.h"
#include "engine/services/services.h"

namespace larkwing {

void FirstFlightGate::Start()
{
    if (!LessonsScene.empty() && Services::KeyValues().GetInt("TutorialPassed") == 0)
        Scenes::LoadAsync(LessonsScene);
}

} // namespace larkwing
