/*
 * Drives a UIManager over stepped time and checks when pages appear, when they leave and what they
 * report. Pages are added by one helper, which binds their show and hide events to a shared string
 * as "+name" and "-name", so a test reads both order and count from one value. Taking the string
 * empties it, so each check sees just what came since the last one. The fixture adds MainMenu
 * first and drops its events; the tests then show further pages by name and step the game to let
 * fades and clips run.
 */
#include "support/fixtures.h"

#include "content/kit/page.h"
#include "foundations/time_scale_manager.h"

namespace larkwing {
namespace {

// The second key at `seconds` gives the clip its length, which is what the tests time; the
// movement itself is not looked at.
AnimationClipPtr ClipOf(float seconds)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->Move("Content", VectorCurve::Linear({{0, {}}, {seconds, Axis::Up}}));
    return clip;
}

class PagesTest : public EngineTest {
protected:
    PagesTest()
    {
        Add("MainMenu");
        game->Step();
        events.clear();
    }

    UIPageData& Add(const std::string& name, const kit::PageStyle& style = {.Fade = 0})
    {
        UIPageData& page = kit::AddPage(pages, name, style).Data;
        page.InstallVariables();
        // The handlers copy `name`, since they run long after the reference passed in has gone.
        page.OnShowEvent.Bind(page, [this, name] { events += "+" + name; });
        page.OnHideEvent.Bind(page, [this, name] { events += "-" + name; });
        kit::LinkPages(pages);
        return page;
    }

    void Show(const std::string& name)
    {
        pages.ShowPage(name);
        game->Step();
    }

    std::string Take() { return std::exchange(events, ""); }

    // Members are built in this order and before the constructor's body, so the clock and the
    // manager exist when MainMenu is added.
    TimeScaleManager& clock = Make<TimeScaleManager>();
    UIManager& pages = Make<Canvas>().node.Add<UIManager>();
    std::string events;
};

TEST_F(PagesTest, EachEventComesOnceAndOnTimeOnEveryPath)
{
    struct Path {
        float Fade, Clip, ShowTakes, HideTakes;
    };
    for (const bool onStart : {false, true}) {
        // A show lasts the longer of fade and clip. A hide lasts the fade and uses the clip's
        // length where the fade is 0: a fade of 0.4 with a clip of 0.8 shows in 0.8 s but hides in
        // 0.4 s.
        for (const Path path : {Path{0, 0, 0, 0},
                                {0.4f, 0, 0.4f, 0.4f},
                                {0, 0.4f, 0.4f, 0.4f},
                                {0.4f, 0.8f, 0.8f, 0.4f},
                                {0.8f, 0.4f, 0.8f, 0.8f}}) {
            // The pages of all ten rounds stay in one manager, so each needs a name of its own.
            const std::string name = Concat(onStart, path.Fade, "/", path.Clip);
            SCOPED_TRACE(name);
            UIPageData& page = Add(name, {.Separate = false, .Fade = path.Fade});
            page.CalledOnStart = onStart;
            page.ShowAnimation = page.HideAnimation = path.Clip > 0 ? ClipOf(path.Clip) : nullptr;
            const CanvasGroup& group = *page.node.Get<CanvasGroup>();

            pages.ShowPage(name);
            game->StepSeconds(path.ShowTakes - 0.1f);
            // A tenth of a second before the end, the event has come already if it is called on
            // start or if there is nothing to wait for.
            EXPECT_EQ(events.empty(), !onStart && path.ShowTakes > 0);
            game->StepSeconds(0.2f);
            // A repeated show, like the repeated hide below, must add no event; the comparison at
            // the end of the round would reveal it.
            pages.ShowPage(name);
            EXPECT_TRUE(group.Alpha == 1 && group.BlocksRaycasts && group.Interactable);

            pages.HidePage(name);
            pages.HidePage(name);
            game->StepSeconds(path.HideTakes - 0.1f);
            EXPECT_EQ(pages.GetIsPageActive(name), path.HideTakes > 0);
            game->StepSeconds(0.2f);
            EXPECT_FALSE(pages.GetIsPageActive(name) || group.BlocksRaycasts);
            EXPECT_EQ(Take(), "+" + name + "-" + name);
        }
    }
}

TEST_F(PagesTest, AShowWaitsForTheHideClipAndTheLockDropsOthers)
{
    pages.Pages[0]->HideAnimation = ClipOf(0.5f);
    Add("A").ShowAnimation = ClipOf(0.3f);
    Add("B");
    pages.ShowPage("A");
    // The hide event comes at once, although the menu's clip has 0.5 s to run.
    EXPECT_EQ(Take(), "-MainMenu");
    game->StepSeconds(0.4f);
    EXPECT_FALSE(pages.GetIsPageActive("A"));

    game->StepSeconds(0.3f);
    // At 0.7 s A is 0.2 s into its 0.3 s clip, which began when the menu's ended at 0.5 s. Both
    // requests for B are dropped, not queued, so 0.2 s later "+A" stands alone.
    pages.ShowPage("B");
    pages.ShowPageImmediate("B");
    game->StepSeconds(0.2f);
    EXPECT_EQ(Take(), "+A");
    Show("B");
    Show("Nowhere");
    EXPECT_EQ(Take(), "-A+B");
    EXPECT_EQ(Logged("Haven't found page with name:Nowhere"), 1);
}

TEST_F(PagesTest, BackWalksTheStackAndEndsOnTheMainMenu)
{
    Add("A");
    Add("B");
    Add("Overlay", {.Separate = false});
    // A is shown twice but queued once, and Overlay, not being separate, stays out of the queue.
    for (const char* name : {"A", "A", "Overlay", "B"})
        Show(name);
    EXPECT_THAT(pages.PagesQueue, ElementsAre("MainMenu", "A", "B"));

    // The third step back starts from the main menu and must leave it in place.
    for (const char* top : {"A", "MainMenu", "MainMenu"}) {
        pages.OpenPreviousPage();
        game->Step();
        EXPECT_EQ(pages.PagesQueue.back(), top);
        EXPECT_TRUE(pages.GetIsPageActive(top));
    }
    Show("B");
    pages.ClearQueue();
    pages.OpenPreviousPage();
    EXPECT_THAT(pages.PagesQueue, ElementsAre("MainMenu"));
}

TEST_F(PagesTest, AShowReactionWorksOnlyWhileNoLockIsHeld)
{
    Add("A");
    UIPageData& companion = Add("Companion", {.Separate = false, .Fade = 0});
    companion.Relations = {{"A", PagesRelations::Show}};
    Show("A");
    EXPECT_FALSE(companion.CurrentlyActive);
    // A is already up here, yet the immediate form still sets off the companion's reaction, which
    // ShowPage did not.
    pages.ShowPageImmediate("A");
    EXPECT_TRUE(companion.CurrentlyActive);

    std::vector<RelationshipData> wanted{{"A"}, {"B"}};
    companion.UpdateRelations(wanted);
    // A was known before and keeps its Show; B is new and comes out as Hide.
    EXPECT_EQ(companion.Relations[0].RelationType, PagesRelations::Show);
    EXPECT_EQ(companion.Relations[1].RelationType, PagesRelations::Hide);
}

TEST_F(PagesTest, APageShownAgainWhileItFadesOutStaysUp)
{
    Add("Hint", {.Separate = false});
    Show("Hint");
    game->StepSeconds(1);
    pages.HidePage("Hint");
    // A few steps stop partway through the fade-out. The full second after the new show gives a
    // leftover hide time to do its harm.
    game->Step(3);
    Show("Hint");
    game->StepSeconds(1);
    EXPECT_TRUE(pages.GetIsPageActive("Hint"));
}

TEST_F(PagesTest, AGameTimePageStandsStillWithTheGame)
{
    UIPageData& page = Add("Slow", {.Separate = false});
    page.DependsOnReal = false;
    clock.SetScale(0);
    game->Step();
    Show("Slow");
    game->StepSeconds(2);
    EXPECT_EQ(Take(), "");
    clock.SetScale(1);
    game->StepSeconds(0.3f);
    EXPECT_EQ(Take(), "+Slow");
}

} // namespace
} // namespace larkwing
