/*
 * Pairs the name of each scene with the function that builds it, and opens the first one in an
 * engine that already runs. StartGame registers the whole list, checks the wanted name, then loads
 * it and switches at once, so that a scene that cannot be opened is told to the caller as a
 * StartupError.
 */
#include "app/game.h"

#include "content/base/base.h"
#include "content/campaign/campaign.h"
#include "content/devtools/devtools.h"
#include "content/foundations/core.h"
#include "content/foundations/title.h"
#include "content/menus/main_menu.h"
#include "content/menus/menu_pages.h"
#include "content/menus/tutorial_scenes.h"
#include "content/raid/levels/levels.h"
#include "content/raid/origin.h"
#include "engine/core/console.h"
#include "engine/services/application.h"

namespace larkwing {

std::vector<SceneDefinition> SceneList()
{
    std::vector<SceneDefinition> scenes = {
        {"FirstScene", content::BuildFirstScene},
        {"MainMenu", content::BuildMainMenuScene},
        {"Origin", content::BuildOriginScene},
        {"TutorialScene", content::BuildTutorialScene},
        {"TutorialPC", content::BuildDesktopTutorialScene},
        {"menu", content::BuildSimpleMenuScene},
        {"FuelRun", content::BuildFuelRunScene},
        {"ScriptedMission", content::BuildScriptedMissionScene},
        {"NightMission", content::BuildNightMissionScene},
        {"NightQuest", content::BuildNightQuestScene},
        {"TorpedoQuest", content::BuildTorpedoQuestScene},
        {"Farm v2", content::BuildFarmScene},
        {content::MissionMapScene, content::BuildMissionMapScene},
    };
    for (const content::BattleScene& battle : content::BattleScenes())
        scenes.push_back({battle.Name, battle.Build});
    // Asked while the list is being made, so the engine must already know whether it is in
    // developer mode; otherwise these scenes are never registered.
    if (Application::IsDev())
        std::ranges::move(content::DevScenes(), std::back_inserter(scenes));
    return scenes;
}

void StartGame(const std::string& scene)
{
    for (SceneDefinition& definition : SceneList())
        Scenes::Register(std::move(definition));

    const std::string first = scene.empty() ? "FirstScene" : scene;
    if (!Scenes::Exists(first))
        throw StartupError(Concat("there is no scene named \"", first, "\""));
    // Made before the load and kept across it, so that the named scene finds the core in place.
    // The test is on the argument: naming "FirstScene" outright makes the core here too, while an
    // empty name does not.
    if (!scene.empty())
        content::Core().Instantiate().KeepAcrossLoads();
    Scenes::Load(first);
    Scenes::SwitchIfDue();
    // A build that fails leaves another scene current, so the name is compared after the switch.
    if (Scenes::Current() != first)
        throw StartupError(Concat("the scene \"", first, "\" could not be built"));
}

} // namespace larkwing
