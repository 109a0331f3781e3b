/*
 * Plays the game through its own taps and compares the music theme it reports at each stop, from
 * the menu to a raid and back, then on to the map and a battle. A second check needs no taps: it
 * looks up each requested theme in the sound manager's list. Both start from the main menu that
 * the fixture's constructor brings up, and in the journey each tap relies on the page reached
 * before it.
 */
#include "support/fixtures.h"

#include "foundations/pages/ui_manager.h"
#include "foundations/sound/music_themes.h"
#include "foundations/sound/sfx_manager.h"

namespace larkwing {
namespace {

class MusicJourney : public JourneyTest {
protected:
    MusicJourney()
    {
        Restart("MainMenu");
        // EXPECT, because ASSERT returns from the function and cannot be used in a constructor.
        EXPECT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
        game->StepSeconds(1);
    }

    std::string Music() const { return game->State().music.value_or("none"); }

    /// Once the scene is up and its page has brought its music.
    void Reach(std::string_view scene)
    {
        // A timeout returns from Reach alone; the calling test goes on to its next line.
        ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == scene; }, 400)) << scene;
        game->StepSeconds(1.5f);
    }
};

TEST_F(MusicJourney, EveryThemeThatAPageOrARaidAsksForHasAScore)
{
    // A set, so a theme named both here and by a page is checked once.
    std::set<std::string> asked(themes::All.begin(), themes::All.end());
    for (const Ref<UIPageData>& page : UIManager::Instance()->Pages)
        if (!page->MusicTheme.empty())
            asked.insert(page->MusicTheme);
    const std::vector<MusicDictionary>& themes = SFXManager::Instance()->MusicThemes;
    for (const std::string& name : asked) {
        const auto theme = std::ranges::find(themes, name, &MusicDictionary::Key);
        // Must stop the test here, since the next lines dereference the iterator.
        ASSERT_NE(theme, themes.end()) << name;
        EXPECT_THAT(theme->Value, Not(IsEmpty())) << name;
        EXPECT_THAT(theme->Value, Not(Contains(nullptr))) << name;
    }
}

TEST_F(MusicJourney, TheTuneChangesFromTheMenuToTheRaidAndBackAndOnToTheMapAndItsBattle)
{
    EXPECT_EQ(Music(), "Menu");
    game->Tap("Play");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().raid && game->State().raid->state == "Playing"; }));
    game->StepSeconds(1);
    EXPECT_EQ(Music(), "Ingame");

    game->Tap("Pause");
    game->StepSeconds(0.5f);
    EXPECT_EQ(Music(), "Ingame") << "the pause page keeps the raid's tune";
    game->Tap("Exit");
    ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }, 400));
    game->StepSeconds(0.5f);
    EXPECT_EQ(Music(), "Menu");

    game->Tap("Base");
    Reach("Farm v2");
    EXPECT_EQ(Music(), "Menu");
    game->Tap("ToMap");
    Reach("MissionMap");
    EXPECT_EQ(Music(), "Map");

    // Places are nodes in the scene, so the tap goes to the projected position. With no Harbour
    // the loop taps nothing and reports nothing itself.
    for (const Ref<Node>& place : game->NodesWith("MissionNode"))
        if (place->Name == "Harbour")
            game->Tap(game->Project(place->Position()));
    game->Step(10);
    game->Tap("Start");
    Reach("BattleShoals");
    EXPECT_EQ(Music(), "Battle");
}

} // namespace
} // namespace larkwing
