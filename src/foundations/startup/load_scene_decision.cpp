/*
 * Initialises the storage if there is a manager for it and leaves the main menu to a later call of
 * InitSceneLogic; without one, Start loads the menu itself.
 */
#include "foundations/startup/load_scene_decision.h"

#include "data/data_storage_manager.h"
#include "engine/scene/scenes.h"
#include "foundations/log.h"

namespace larkwing {

void LoadSceneDecision::Start()
{
    Log::Write("Initing storage!", LogColors::Blue, 18);
    if (const Ref<DataStorageManager> storage = DataStorageManager::Instance())
        return storage->Init();
    Log::Write("DataStorageManager is null! Loading level....");
    InitSceneLogic();
}

void LoadSceneDecision::InitSceneLogic()
{
    Scenes::LoadAsync("MainMenu");
}

} // namespace larkwing
