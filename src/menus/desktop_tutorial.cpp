/*
 * Steps through two picture pages and, on paging past the second, leaves for the main menu.
 * CurStep holds the position; the turning methods change it and ShowNeedablePage applies it to the
 * pages and arrows. Ending stores the passed flag, removes the start-up objects, loads the menu
 * and destroys this node.
 */
#include "menus/desktop_tutorial.h"

#include "data/services/analytics_manager.h"
#include "data/services/turbo_www.h"
#include "engine/scene/scenes.h"
#include "engine/services/services.h"
#include "foundations/log.h"
#include "foundations/startup/persistence.h"

namespace larkwing {
namespace {

void SetActive(const Ref<Node>& node, bool active)
{
    if (node)
        node->SetActive(active);
}

} // namespace

// A step beyond the two pages changes nothing, so the second page stays as it is while Ending
// runs.
void TutorialManagerPC::ShowNeedablePage()
{
    if (CurStep == static_cast<int>(TutorialSteps::ControlsPage)) {
        SetActive(ControlsPage, true);
        SetActive(GameTargetsPage, false);
        SetActive(LeftButton, false);
        SetActive(RightButton, true);
    } else if (CurStep == static_cast<int>(TutorialSteps::GameTargetsPage)) {
        SetActive(ControlsPage, false);
        SetActive(GameTargetsPage, true);
        SetActive(LeftButton, true);
        SetActive(RightButton, true);
    }
}

void TutorialManagerPC::TurnPageRight()
{
    // Tested before the increment: at step 1 Ending starts and CurStep becomes 2, so another right
    // turn straight after does not start it again.
    if (CurStep == static_cast<int>(TutorialSteps::GameTargetsPage))
        StartRoutine(Ending());
    ++CurStep;
    ShowNeedablePage();
}

void TutorialManagerPC::TurnPageLeft()
{
    if (CurStep == 0)
        return;
    --CurStep;
    ShowNeedablePage();
}

Routine TutorialManagerPC::Ending()
{
    Log::Write("Called skip tutorial!", LogColors::Blue, 18);
    if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
        analytics->MakeEvent("TUTORIAL", "TUTORIAL_MILESTONES", "skiped");
    else
        Log::Write("There is no analytics manager. fix it", LogColors::Yellow, 12);
    // Has to be set before the menu loads: FirstFlightGate reads it at its start, and 0 would send
    // the player to its lessons scene.
    Services::KeyValues().SetInt("TutorialPassed", 1);
    Services::KeyValues().Flush();
    Log::Write("Before main core checker deleting!", LogColors::Blue, 18);
    SetActive(LoadingPanel, true);
    if (const Ref<TurboWWWManager> web = TurboWWWManager::Instance()) {
        Log::Write("TurboWWWManager.Instance == !null", LogColors::Blue, 18);
        if (const Ref<Node> core = web->node.Parent())
            core->Destroy();
    }
    co_await EndOfFrame();
    co_await EndOfFrame();
    Log::Write("Destroyed turboWWWManager.Instance", LogColors::Blue, 18);
    if (const Ref<MainCoreChecker> checker = Scenes::Find<MainCoreChecker>())
        checker->node.Destroy();
    co_await EndOfFrame();
    co_await EndOfFrame();
    Log::Write("Destroyed gameObject main core checker deleting!", LogColors::Blue, 18);
    co_await Scenes::LoadAsync("MainMenu");
    co_await EndOfFrame();
    co_await EndOfFrame();
    Log::Write("After loading scene main core checker deleting!", LogColors::Blue, 18);
    // Comes last, because this routine belongs to the node it destroys.
    node.Destroy();
}

} // namespace larkwing
