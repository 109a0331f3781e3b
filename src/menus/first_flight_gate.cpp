/*
 * Uses the stored "TutorialPassed" number to put the lessons before the menu: 0 means due, and
 * LessonsDue counts a missing key as due only in "FirstScene".
 */
#include "menus/first_flight_gate.h"

#include "engine/scene/scenes.h"
#include "engine/services/services.h"
#include "menus/tutorial_manager.h"

namespace larkwing {

bool FirstFlightGate::LessonsDue()
{
    const KeyValueStore& store = Services::KeyValues();
    if (TutorialManager::Runs())
        return false;
    if (!store.Has("TutorialPassed"))
        return Scenes::Current() == "FirstScene";
    return store.GetInt("TutorialPassed") == 0;
}

void FirstFlightGate::Due()
{
    // A stored 0, unlike a missing key, counts in other scenes too.
    Services::KeyValues().SetInt("TutorialPassed", 0);
    Services::KeyValues().Flush();
}

void FirstFlightGate::Start()
{
    if (!LessonsScene.empty() && Services::KeyValues().GetInt("TutorialPassed") == 0)
        Scenes::LoadAsync(LessonsScene);
}

} // namespace larkwing
