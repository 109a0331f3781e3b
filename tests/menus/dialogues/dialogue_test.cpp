/*
 * Plays two short dialogues through the manager on a page put together by hand from labels and an
 * image. The balance supplies the phrases, a click on the page moves the manager on, and the tests
 * read what the page then shows and count calls of the end callback.
 */
#include "support/fixtures.h"

#include "data/data_manager.h"
#include "foundations/time_scale_manager.h"
#include "menus/dialogues/dialogue_manager.h"

namespace larkwing {
namespace {

class DialogueTest : public EngineTest {
protected:
    DialogueTest()
    {
        game->Step(2);
        // The middle phrase of Three carries both special cases: a speaker without a picture and a
        // time-out of 2 seconds.
        data.UpdateBalance(R"({"Planes":[{"Name":"Moth"}],"Missions":[{"MissionSystemName":"A"}],"Dialogues":[
            {"DialogueKey":"Three","PhrasesQueue":[{"AuthorName":"Pilot","AuthorPhrase":"One"},
                {"AuthorName":"Nobody","AuthorPhrase":"Two","TimeOut":2},{"AuthorName":"Pilot","AuthorPhrase":"Three"}]},
            {"DialogueKey":"Other","PhrasesQueue":[{"AuthorName":"Pilot","AuthorPhrase":"Four"}]}]})");
        manager.View = page;
        manager.Sprites = {{"Pilot", pilot}};
        manager.NoNamePicture = nobody;
        page.AuthorTexter = page.node.AddChild("Author").Add<Label>("", TextStyle{});
        page.PhraseTexter = page.node.AddChild("Phrase").Add<Label>("", TextStyle{});
        page.CharacterPicture = page.node.AddChild("Picture").Add<Image>();
    }

    std::string Phrase() const { return page.PhraseTexter->Text; }

    // These members are built in this order before the constructor's body runs, so its first two
    // steps already have the clock, data, manager and page in place.
    TimeScaleManager& clock = Make<TimeScaleManager>();
    DataManager& data = Make<DataManager>();
    DialogueManager& manager = Make<DialogueManager>();
    DialoguePage& page = Make<DialoguePage>();
    PicturePtr pilot = Picture::White();
    PicturePtr nobody = Picture::Load("emblem");
};

TEST_F(DialogueTest, EachClickShowsTheNextPhraseAndTheLastEndsIt)
{
    int ended = 0;
    ASSERT_TRUE(manager.ShowDialogue("Three", [&] { ++ended; }));
    EXPECT_EQ(Phrase(), "One");
    EXPECT_EQ(page.CharacterPicture->Sprite, pilot);
    page.ClickedDialogue();
    EXPECT_EQ(Phrase(), "Two");
    EXPECT_EQ(page.CharacterPicture->Sprite, nobody) << "a speaker without a picture";

    // The time-out runs on engine time, with the game clock stopped.
    clock.SetScale(0);
    page.ClickedDialogue();
    EXPECT_EQ(Phrase(), "Two") << "too early";
    // Just past the time-out of 2, so the same click that was refused above now goes through.
    game->StepSeconds(2.1f);
    page.ClickedDialogue();
    EXPECT_EQ(Phrase(), "Three");
    EXPECT_EQ(ended, 0);
    // The callback waits for the click after the last phrase; showing that phrase does not end the
    // dialogue.
    page.ClickedDialogue();
    EXPECT_EQ(ended, 1);
}

TEST_F(DialogueTest, ASecondDialogueQueuesItsPhrasesAndTakesOverTheEnd)
{
    int first = 0, second = 0;
    manager.ShowDialogue("Three", [&] { ++first; });
    // This call does three things at once: it adds Four behind Three, replaces the end callback,
    // and steps from One to Two. That is why the first callback is never run.
    manager.ShowDialogue("Other", [&] { ++second; });
    EXPECT_EQ(Phrase(), "Two") << "the running one moves on by a phrase";
    game->StepSeconds(2.1f);
    for (const char* next : {"Three", "Four"}) {
        page.ClickedDialogue();
        EXPECT_EQ(Phrase(), next);
    }
    page.ClickedDialogue();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(manager.ShowDialogue("Missing", [&] { ++first; }));
}

} // namespace
} // namespace larkwing
