/*
 * Checks the start of the game: the one core object that survives scene loads, the curtain over a
 * load and the loading page. The fixture restarts into the main menu and lets it settle, and
 * Reload loads that scene again to provoke doubles. Node and routine counts taken beforehand are
 * compared afterwards, so anything left behind shows up as a difference.
 */
#include "support/fixtures.h"

#include "engine/scene/scheduler.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/startup/loading_screen_controller.h"
#include "foundations/startup/loading_ui.h"
#include "foundations/startup/persistence.h"

namespace larkwing {
namespace {

class StartupTest : public JourneyTest {
protected:
    StartupTest()
    {
        Restart("MainMenu");
        game->Step(20);
    }

    // The curtain counts as up for as long as its controller exists in the scene.
    static bool CurtainIsUp() { return bool(Scenes::Find<LoadingScreenController>()); }

    void Reload()
    {
        Scenes::Load("MainMenu");
        game->Step();
    }
};

TEST_F(StartupTest, ASecondCoreRemovesItselfAndADestroyedOneIsReplaced)
{
    const Ref<MainCoreChecker> core = Scenes::Find<MainCoreChecker>();
    const int nodes = game->Stats().nodes;
    Reload();
    EXPECT_THAT(Scenes::FindAll<MainCoreChecker>(), ElementsAre(core));
    EXPECT_EQ(game->Stats().nodes, nodes);

    core->node.Destroy();
    Reload();
    game->Step(20);
    EXPECT_THAT(game->State().pages, ElementsAre("MainMenu"));
    // `core` still refers to the destroyed object and so reads as empty, while the reload has put
    // another in its place.
    EXPECT_FALSE(core || CurtainIsUp());
    EXPECT_EQ(game->Stats().nodes, nodes);
}

TEST_F(StartupTest, TheCurtainNeverFlashesAndNeverOutstaysAClockSetBack)
{
    // Pairs of the seconds the curtain was up before the load and whether it still stands 0.7 s
    // after it. The last sets the clock back a day, which must not add a day's wait.
    for (const auto& [upFor, lingers] : {std::pair(0.3, true), {2.5, false}, {-86400.0, true}}) {
        LoadingScreenController::Show();
        game->Clock().Skip(upFor);
        Reload();
        game->StepSeconds(0.7f);
        EXPECT_EQ(CurtainIsUp(), lingers) << upFor;
        game->StepSeconds(0.1f);
        EXPECT_FALSE(CurtainIsUp()) << upFor;
    }
}

TEST_F(StartupTest, TheLoadingPageKeepsMovingWithinTheScreenAndOutlastsOtherPages)
{
    game->StepSeconds(1);
    // Taken before the page is shown and compared after it is hidden, to catch a routine that goes
    // on running.
    const int routines = Scheduler::Current().RoutineCount();
    UIManager::Instance()->ShowPage("LoadingUI");
    UIManager::Instance()->ShowPage("TitleUI");
    EXPECT_THAT(game->State().pages, ElementsAre("TitleUI", "LoadingUI"));
    UIManager::Instance()->HidePage("TitleUI");

    const Ref<LoadingUI> show = Scenes::Find<LoadingUI>();
    std::string texts;
    for (int i = 0; i < 7; ++i)
        game->Step(10), texts += show->LoadingText->Text.substr(7) + "|";
    // Cutting seven characters leaves the dots, which climb to three, fall to none and begin
    // again: 1, 2, 3, 2, 1, 0, 1.
    EXPECT_EQ(texts, ".|..|...|..|.||.|");

    Bounds sway;
    float brightest = 0;
    for (int i = 0; i < 6000; ++i) {
        game->Step();
        sway.Include(show->Plane->LocalPosition());
        brightest = std::max(brightest, show->rightMuzzleflash->Tint.a);
    }
    // Over 6000 steps the plane must swing more than 20 to each side but stay within 150.
    EXPECT_TRUE(sway.Min.x > -150 && sway.Min.x < -20 && sway.Max.x > 20 && sway.Max.x < 150)
        << sway.Min.x << " " << sway.Max.x;
    EXPECT_GT(brightest, 0.7f);

    UIManager::Instance()->HidePage("LoadingUI");
    game->StepSeconds(0.5f);
    EXPECT_EQ(Scheduler::Current().RoutineCount(), routines);
}

} // namespace
} // namespace larkwing
