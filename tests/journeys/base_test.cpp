/*
 * Plays the base as a player would, by taps and keys on the screen, and checks the result in the
 * visible widgets and the base's controllers. The fixture starts at the main menu, enters the base
 * and taps buildings by projecting their position onto the screen. Calling Start again stands for
 * quitting and coming back, with `options` setting the time or screen size of the next run. The
 * tests cover windows on several screen shapes, constructions over a restart or a changed clock,
 * production, leaving and returning, and the look of a building site.
 */
#include "support/fixtures.h"
#include "support/layout_checks.h"

#include "base/controllers.h"
#include "base/windows.h"
#include "engine/input/screen.h"
#include "engine/services/services.h"
#include "engine/ui/pressable.h"

namespace larkwing {
namespace {

using T = ProductTypes;

/// The base, reached from the main menu and played through the screen alone.
class BaseJourneyTest : public JourneyTest {
protected:
    BaseJourneyTest() { Start(); }

    // A void function of its own, since ASSERT_TRUE returns from the function it stands in and
    // can't be used in a constructor. It also restarts a running game, keeping what was saved. A
    // failure here ends this helper but not the test that called it.
    void Start()
    {
        Restart("MainMenu");
        ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
        game->Step(10);
    }

    void EnterBase()
    {
        game->Tap("Base");
        // Both are awaited, as the scene can be current before its page shows.
        ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "Farm v2" && game->Shows("FarmUI"); }));
        game->StepSeconds(1.5f); // the curtain lifts
    }

    void TapBuilding(std::string_view kind)
    {
        const std::vector<Ref<Node>> found = game->NodesWith(kind);
        // The kind must match a single building, or the tap would pick one by chance.
        ASSERT_EQ(found.size(), 1u) << kind;
        // The aim is 1.5 above the building's position, at its body rather than at the ground it
        // stands on.
        game->Tap(game->Project(found[0]->Position() + Vec3(0, 1.5f, 0)));
        game->Step(3);
    }

    static bool ShowsText(std::string_view text)
    {
        // The whole text has to match, so "Barracks I" is not found in "Barracks II".
        return std::ranges::any_of(Widgets::Visible(), [&](const WidgetReport& widget) { return widget.Text == text; });
    }

    // This dereferences the instance, so the base must have been entered first. It can still be
    // read from the main menu after leaving.
    static FarmBuildingsController& Base() { return *FarmBuildingsController::Instance(); }
    static std::map<Resources, int> Purse() { return FarmFacade::ResourcesController()->GetAmount(); }
    static float Soldiers() { return Base().Barracks->ProductsStorage()->GetResourceAmount(T::Soldiers); }
};

TEST_F(BaseJourneyTest, EveryBuildingsWindowFitsEveryScreen)
{
    EnterBase();
    const std::vector<Ref<Node>> buildings = game->NodesWith("BuildingBase");
    // Without this check a wrong name would leave the loop empty and the test would pass on
    // nothing.
    ASSERT_GE(buildings.size(), 8u);
    for (const Ref<Node>& building : buildings) {
        SCOPED_TRACE(building->Name);
        for (const Int2& shape : {Int2{360, 840}, Int2{360, 640}, Int2{360, 480}}) {
            // The screen changes while the base is running; the step lets the layout and camera
            // follow before the position is projected again.
            Screen::SetSize(shape);
            game->Step();
            game->Tap(game->Project(building->Position() + Vec3(0, 1.5f, 0)));
            game->Step(20);
            ASSERT_TRUE(std::ranges::any_of(Widgets::Visible(), [](const WidgetReport& widget) {
                return widget.Widget->Name == "Close";
            })) << "its window opens";
            ExpectSoundLayout();
            // The window is whole on the screen, and none of the base's own buttons lies over it.
            const std::vector<Ref<Node>> windows = game->NodesWith("BuildingInfoWindowBase");
            ASSERT_EQ(windows.size(), 1u);
            const Rect frame = windows[0]->Find("Frame")->Get<RectTransform>()->ScreenRect();
            // Cutting the frame with the screen gives back the frame itself when no part of it
            // sticks out.
            EXPECT_EQ(frame.Intersection(Rect{{}, Vec2(shape)}), frame);
            for (const WidgetReport& widget : Widgets::Visible()) {
                const bool inWindow =
                    widget.Widget->GetInParent<BuildingInfoWindowBase>() == windows[0]->Get<BuildingInfoWindowBase>();
                // One of these buttons fails the test when it can be pressed and also overlaps the
                // frame; being covered or lying beside it is fine.
                for (const char* page : {"ToMap", "ProductionButton", "ToMenu"})
                    EXPECT_FALSE(widget.Widget->Name == page && widget.IsReachable &&
                                 !frame.Intersection(widget.Area).IsEmpty())
                        << page;
                if (inWindow && widget.Widget->Get<Pressable>()) {
                    EXPECT_TRUE(widget.IsReachable) << widget.Widget->Name;
                }
            }
            // The production panel would stand under the window; it waits until the window closes.
            if (std::ranges::any_of(Widgets::Visible(), [](const WidgetReport& widget) {
                    return widget.Widget->Name == "ProductionButton" && widget.IsReachable;
                })) {
                game->Tap("ProductionButton");
                game->Step(3);
                EXPECT_FALSE(ShowsText("Rebels"));
            }
            // The window must be gone before the next shape, because exactly one is expected each
            // time.
            game->Tap("Close");
            game->Step(20);
        }
    }
}

TEST_F(BaseJourneyTest, AnUpgradeBegunBeforeQuittingIsFinishedOnReturn)
{
    EnterBase();
    TapBuilding("BarracksBase");
    ASSERT_TRUE(ShowsText("Barracks I"));
    const auto offered = [] {
        return std::ranges::any_of(Widgets::Visible(), [](const WidgetReport& widget) {
            return widget.Text.find("Can upgrade") != std::string::npos;
        });
    };
    EXPECT_TRUE(offered());
    game->Tap("Upgrade");
    game->Step(3);
    EXPECT_FALSE(offered()) << "the upgrade under way is not offered again";
    // The price is taken when the upgrade begins. The same purse is expected after the return, so
    // finishing it neither charges again nor pays back.
    EXPECT_EQ(Purse(),
              (std::map<Resources, int>{{Resources::Gold, 500}, {Resources::Iron, 160}, {Resources::Rebels, 30}}));
    EXPECT_TRUE(std::ranges::any_of(Widgets::Visible(), [](const WidgetReport& widget) {
        return widget.Text.starts_with("Under Costruction ");
    })) << "the window turns to the construction";
    EXPECT_FALSE(ShowsText("UPGRADE"));

    // The next run starts ten minutes later, long past the 20 s this construction takes.
    options.Now = DateTime::Now().AddSeconds(600);
    Start();
    EnterBase();
    const float soldiers = Soldiers();
    // Time alone does not raise the level: the building stays at its first until Ready is tapped.
    EXPECT_EQ(Base().Barracks->GetInfo().BuildingName, "Barracks I");
    game->Tap("Ready");
    game->Step(3);
    EXPECT_EQ(Base().Barracks->GetInfo().BuildingName, "Barracks II");
    EXPECT_NEAR(Soldiers(), soldiers, 1) << "the stock carries over, give or take a craft begun meanwhile";
    EXPECT_EQ(Base().Barracks->GetStorageProperties()->GetCapacity(T::Soldiers), 20);
    EXPECT_EQ(Purse(),
              (std::map<Resources, int>{{Resources::Gold, 500}, {Resources::Iron, 160}, {Resources::Rebels, 30}}));

    TapBuilding("BarracksBase");
    EXPECT_TRUE(ShowsText("Barracks II"));

    // The next start rebuilds the new level from the document, with its stock.
    game->Tap("ToMenu");
    ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
    // Read before the restart, as the comparison needs the stock of the run being left. The wider
    // tolerance of 2 below allows for crafting in the meantime.
    const float kept = Soldiers();
    Start();
    EnterBase();
    EXPECT_EQ(Base().Barracks->GetInfo().BuildingName, "Barracks II");
    // The new level replaces the old building; a second node would mean both were built.
    EXPECT_EQ(game->NodesWith("BarracksBase").size(), 1u);
    EXPECT_NEAR(Soldiers(), kept, 2);
}

TEST_F(BaseJourneyTest, AClockSetBackDuringAConstructionShowsNoProgressBelowNothing)
{
    EnterBase();
    TapBuilding("BarracksBase");
    game->Tap("Upgrade");
    game->Step(3);
    const auto shown = [] {
        std::vector<double> percentages;
        constexpr std::string_view head = "Under Costruction ";
        for (const WidgetReport& widget : Widgets::Visible())
            if (widget.Text.starts_with(head))
                percentages.push_back(std::stod(widget.Text.substr(head.size())));
        // The list has one entry for each visible construction text, and std::stod stops at the
        // first character after the number. Comparing the whole list also proves that one such
        // text is shown.
        return percentages;
    };
    // The start of the work now lies 3000 s in the future, and the progress must stop at 0 instead
    // of going negative.
    game->Clock().Skip(-3000);
    game->Step(3);
    EXPECT_THAT(shown(), ElementsAre(0.0));
    // The 3000 undo the setback and the 10 are real progress, half of the construction's 20 s.
    game->Clock().Skip(3000 + 10);
    game->Step(3);
    EXPECT_THAT(shown(), ElementsAre(testing::DoubleNear(50, 2))) << "10 s of its 20";
}

TEST_F(BaseJourneyTest, SoldiersAndMachinesBecomeFightersAndTheBombChainMakesBombers)
{
    EnterBase();
    game->StepSeconds(30);
    EXPECT_GE(Base().Hangar->ProductsStorage()->GetResourceAmount(T::Fighters), 1);
    // Two minutes in all since entering, as the bomb chain has more stages to pass than the
    // fighters.
    game->StepSeconds(90);
    EXPECT_GE(Base().BombersHangar->ProductsStorage()->GetResourceAmount(T::Bombers), 1);
    // A bomb may already have gone into a bomber, so the two stocks are counted together.
    EXPECT_GE(Base().BombWorkshop->ProductsStorage()->GetResourceAmount(T::Bombs) +
                  Base().BombersHangar->ProductsStorage()->GetResourceAmount(T::Bombers),
              1);

    game->Tap("ProductionButton");
    game->Step(3);
    EXPECT_TRUE(ShowsText("PRODUCTION"));
}

TEST_F(BaseJourneyTest, TheBaseStaysOneAndLeavesNothingOverOtherScenes)
{
    EnterBase();
    // Held across the scenes to prove that the same controller is there on return, not a new one
    // that looks alike.
    const Ref<FarmBuildingsController> first = FarmBuildingsController::Instance();
    EXPECT_TRUE(ShowsText("Hangar I"));
    EXPECT_TRUE(ShowsText("MAP")) << "the way on to the mission map";
    game->Tap("ToMenu");
    ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
    game->StepSeconds(1.5f);
    EXPECT_THAT(game->State().pages, ElementsAre("MainMenu"));
    // The base lives on outside its scene, so its labels and resource bar have to be hidden on
    // other pages.
    EXPECT_FALSE(ShowsText("Hangar I"));
    EXPECT_FALSE(ShowsText("GOLD"));

    // A raid comes between the two visits, so the base has to survive a scene with a page of its
    // own as well as the menu.
    game->Tap("Play");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "Origin" && game->Shows("IngameUI"); }));
    EXPECT_FALSE(ShowsText("Hangar I"));
    game->Step(20);
    game->Tap("Pause");
    game->Step(20);
    game->Tap("Exit");
    ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
    game->StepSeconds(1.5f);

    EnterBase();
    EXPECT_EQ(FarmBuildingsController::Instance(), first);
    // A second base built on return would double these counts.
    EXPECT_EQ(game->NodesWith("BuildingBase").size(), 9u);
    EXPECT_EQ(game->NodesWith("BuildingsControllerBase").size(), 1u);
    EXPECT_EQ(game->NodesWith("BuildingShortInfoBar").size(), 9u);
    EXPECT_THAT(game->State().pages, ElementsAre("FarmUI"));
    // The kept base must also react again, not merely be there.
    TapBuilding("HangarBase");
    EXPECT_TRUE(ShowsText("Hangar I"));
}

TEST_F(BaseJourneyTest, EscapeClosesTheProductionPanelBeforeItLeavesTheBase)
{
    EnterBase();
    game->Tap("ProductionButton");
    game->Step(2);
    ASSERT_TRUE(ShowsText("Rebels")) << "the panel is open";
    game->Type(Key::Escape);
    // The first Escape is used up by the panel: scene and page are still the base's. With the
    // panel closed, the second one leads to the main menu.
    game->Step(5);
    EXPECT_FALSE(ShowsText("Rebels"));
    EXPECT_EQ(game->State().scene, "Farm v2");
    EXPECT_TRUE(game->Shows("FarmUI"));

    game->Type(Key::Escape);
    ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
}

TEST_F(BaseJourneyTest, TheProductionPanelStandsClearOfTheBasesButtonsAtEveryShape)
{
    for (const Int2& shape : {Int2{360, 840}, Int2{360, 640}, Int2{360, 480}}) {
        SCOPED_TRACE(shape.y);
        // Here the size is set for a fresh start, whereas the building windows are checked on a
        // screen that changes as they are used.
        options.Size = shape;
        Start();
        EnterBase();
        game->Tap("ProductionButton");
        game->Step(5);
        ASSERT_TRUE(ShowsText("Rebels"));
        ExpectSoundLayout();
        const Rect panel =
            game->NodesWith("ManufactureWindow")[0]->Find("Content/Production")->Get<RectTransform>()->ScreenRect();
        for (const WidgetReport& widget : Widgets::Visible())
            for (const char* page : {"ToMap", "ProductionButton", "ToMenu"})
                EXPECT_FALSE(widget.Widget->Name == page && !panel.Intersection(widget.Area).IsEmpty()) << page;
    }
}

TEST_F(BaseJourneyTest, AConstructionRisesInScaffoldingAndTheFightersMadeWaitOnTheApron)
{
    EnterBase();
    // Looked up afresh on each call, so it also works after the upgrade has put the new level in
    // place.
    const auto site = [&] { return game->NodesWith("AcademyBase")[0]->Find("Site"); };
    ASSERT_TRUE(site());
    EXPECT_FALSE(site()->IsActiveSelf()) << "no work, no scaffold";
    TapBuilding("AcademyBase");
    game->Tap("Upgrade");
    game->Step(3);
    game->Tap("Close");
    // The scaffold is measured after about 4 s and again after 10 s. By 16 s the work is done and
    // Ready can be tapped.
    game->StepSeconds(4);
    ASSERT_TRUE(site()->IsActiveSelf());
    const float early = site()->Find("Scaffold")->LocalScale().y;
    game->StepSeconds(6);
    EXPECT_GT(site()->Find("Scaffold")->LocalScale().y, early) << "the scaffold rises with the timer";
    game->StepSeconds(6);
    game->Tap("Ready");
    game->Step(3);
    ASSERT_EQ(Base().Academy->GetInfo().BuildingName, "Academy II");
    EXPECT_FALSE(site()->IsActiveSelf()) << "the new level stands clear";
    // The width serves as the measure of full size, because the loop below watches the height.
    const float full = Base().Academy->node.LocalScale().x;
    bool springs = false;
    // The game steps in the loop's increment, so the first look comes before a frame has passed.
    // One frame more than 0.05 off is enough.
    for (int frame = 0; frame < 20; ++frame, game->Step())
        springs |= std::abs(Base().Academy->node.LocalScale().y - full) > 0.05f;
    EXPECT_TRUE(springs) << "it springs up";
    game->StepSeconds(1);
    EXPECT_FLOAT_EQ(Base().Academy->node.LocalScale().y, full) << "and settles at its size";

    // Each fighter in store, up to three, stands before the hangar.
    const auto parked = [&] {
        int shown = 0;
        // Only switched-on children count; a parked fighter may be there but hidden.
        for (Node& child : game->NodesWith("HangarBase")[0]->Children())
            shown += child.Name == "Parked" && child.IsActiveSelf();
        return shown;
    };
    const auto fighters = [] { return Base().Hangar->ProductsStorage()->GetResourceAmount(T::Fighters); };
    // The cast drops a part-made fighter, and the apron has room for three: 2.7 in store shows 2,
    // and 5 shows 3.
    EXPECT_EQ(parked(), std::min(3, static_cast<int>(fighters())));
    ASSERT_TRUE(game->StepUntil([&] { return fighters() >= 1; }, 60 * 50));
    // One more step lets the apron catch up with the stock that ended the wait.
    game->Step();
    EXPECT_EQ(parked(), std::min(3, static_cast<int>(fighters())));
    // Rules out that both sides of the comparison above were zero.
    EXPECT_GE(parked(), 1);
}

} // namespace
} // namespace larkwing
