/*
 * Plays a queue of phrases on the dialogue page and calls back once the queue is used up.
 * ShowDialogue queues the phrases, installs the first and opens the page when no page transition
 * is running. Each accepted click goes from the page to ProccessDialogue, which installs the next
 * phrase or ends the dialogue; canAct holds clicks back while a phrase's timeout runs.
 * DialogueCatcherObject starts a dialogue when the player touches it, and can stop time until the
 * end callback.
 */
#include "menus/dialogues/dialogue_manager.h"

#include "data/data_manager.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/time_scale_manager.h"
#include "raid/plane/player_controller.h"

namespace larkwing::inline DialogueSystem {

// The page

void DialoguePage::ClickedDialogue()
{
    if (!canAct)
        return;
    if (const Ref<DialogueManager> manager = DialogueManager::Instance())
        manager->ProccessDialogue();
    else
        Log::Write("There is no DialogueManager.Instance! Fix it!", LogColors::Red, 18);
}

void DialoguePage::InstallPhrase(const std::string& _author, const std::string& _phrase, const PicturePtr& _spr,
                                 float _timeout)
{
    if (AuthorTexter)
        AuthorTexter->Text = _author;
    if (PhraseTexter)
        PhraseTexter->Text = _phrase;
    if (CharacterPicture)
        CharacterPicture->Sprite = _spr;
    // A first height from the current size; FitText sets it again after the frame.
    if (ContentRect && PhraseRect)
        ContentRect->SetSizeDelta({0, PhraseRect->Size().y});
    timeoutContinue = _timeout;
    // The first phrase can arrive while the page is still hidden. It then takes the other branch
    // even with a timeout, and OnLoaded starts the wait from timeoutContinue once the page shows.
    if (_timeout > 0 && node.IsActive()) {
        // An earlier wait left running would let clicks through too soon for the new phrase.
        wait_.Stop();
        wait_ = StartRoutine(ContinueWait());
    } else {
        if (ContinueTexter)
            ContinueTexter->node.SetActive(true);
        canAct = true;
    }
    if (node.IsActive())
        OnLoaded();
}

void DialoguePage::OnLoaded()
{
    FitScroll();
    if (node.IsActive())
        StartRoutine(FitText());
    if (timeoutContinue > 0 && node.IsActive()) {
        // On a visible page InstallPhrase has just started this wait; stopping it first restarts
        // the timeout instead of running two.
        wait_.Stop();
        wait_ = StartRoutine(ContinueWait());
    }
}

void DialoguePage::FitScroll()
{
    if (ContentRect)
        ContentRect->SetAnchoredPosition({0, 0});
}

Routine DialoguePage::FitText()
{
    if (PhraseRect)
        Log::Write(Concat("Fitting text by 1:", PhraseRect->Size().y));
    // The height is read after the frame has ended, so that it belongs to the new text. The parts
    // are checked again because they may have gone in the meantime.
    co_await EndOfFrame();
    if (!ContentRect || !PhraseRect)
        co_return;
    const float height = PhraseRect->Size().y;
    ContentRect->SetSizeDelta({0, height});
    // The phrase is placed half its height down: a height of 200 gives y = -100 in a content 200
    // high.
    PhraseRect->SetAnchoredPosition({0, -0.5f * height});
}

Routine DialoguePage::ContinueWait()
{
    canAct = false;
    if (ContinueTexter)
        ContinueTexter->node.SetActive(false);
    co_await Seconds(timeoutContinue);
    canAct = true;
    if (ContinueTexter)
        ContinueTexter->node.SetActive(true);
}

// The manager

bool DialogueManager::ShowDialogue(std::string_view _dialogueKey, std::function<void()> _ua)
{
    const Ref<DataManager> data = DataManager::Instance();
    const Record<DialogueData> dialogue = data ? data->GetDialogueData(_dialogueKey) : nullptr;
    if (!dialogue) {
        Log::Write(Concat("There is no DialogueData by key:", _dialogueKey), LogColors::Red);
        return false;
    }
    // A dialogue with nothing to say would hold its caller's pause for ever.
    if (dialogue->PhrasesQueue.empty()) {
        Log::Write(Concat("There are no phrases in dialogue:", _dialogueKey), LogColors::Red);
        return false;
    }
    for (const DialoguePhrase& phrase : dialogue->PhrasesQueue)
        phrases.push_back(phrase);
    // Installed before the page is asked for, so the page comes up with its text already in place.
    ShowNextPhrase();
    StartRoutine(ShowPageWhenFree());
    // Drops the previous dialogue's callback, which would otherwise run again at the end of this
    // one.
    DialogueEndEvent.RemoveAllListeners();
    DialogueEndEvent.AddListener(*this, std::move(_ua));
    return true;
}

Routine DialogueManager::ShowPageWhenFree()
{
    // A page that is coming up holds the others back; the dialogue waits for it rather than being lost.
    const Ref<UIManager> pages = UIManager::Instance();
    while (pages && pages->ProcessingTransition)
        co_await EndOfFrame();
    if (pages)
        pages->ShowPage(DialoguePageName);
}

void DialogueManager::ShowNextPhrase()
{
    if (phrases.empty())
        return;
    // Copied, because pop_front destroys the element that a reference would point to.
    const DialoguePhrase phrase = phrases.front();
    phrases.pop_front();
    // Stays in place for a speaker without a row in Sprites; otherwise the first row with the name
    // wins.
    PicturePtr picture = NoNamePicture;
    for (const SpeakerPicture& row : Sprites)
        if (row.Name == phrase.AuthorName) {
            picture = row.Picture;
            break;
        }
    if (View)
        View->InstallPhrase(phrase.AuthorName, phrase.AuthorPhrase, picture, phrase.TimeOut);
}

// ShowDialogue has already shown the first phrase, so with two phrases the first click shows the
// second and the next click ends the dialogue.
void DialogueManager::ProccessDialogue()
{
    if (!phrases.empty()) {
        ShowNextPhrase();
        return;
    }
    // The end callback runs before the page is told to hide.
    DialogueEndEvent.Invoke();
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->HidePage(DialoguePageName);
}

// Judged by the page, not the queue: the queue is already empty while the last phrase is on
// screen.
bool DialogueManager::Running() const
{
    const Ref<UIManager> pages = UIManager::Instance();
    return pages && pages->GetIsPageActive(DialoguePageName);
}

void DialogueManager::Update()
{
    if (!TestDialogue.empty() && Input::DevPressed(Key::D))
        ShowDialogue(TestDialogue, [] { Log::Write("We end test dialogue!", LogColors::Green); });
}

// The trigger

void DialogueCatcherObject::OnContactEnter(Collider& other)
{
    if (Used || other.node.Tag != "Player" || !other.node.GetInParent<PlayerController>())
        return;
    // Set before the dialogue is tried, so the volume fires once even if none starts.
    Used = true;
    bool started = false;
    if (!DialogueKey.empty())
        if (const Ref<DialogueManager> manager = DialogueManager::Instance())
            started = manager->ShowDialogue(DialogueKey, [self = Ref<DialogueCatcherObject>(*this)] {
                // Covers a volume destroyed before its dialogue ends.
                if (self)
                    self->ProcccessDialogueEnd();
            });
    // Without a dialogue nothing would end the pause.
    if (PauseOnStart && started)
        if (const Ref<TimeScaleManager> clock = TimeScaleManager::Instance())
            clock->SetScale(0);
}

// Listeners run before time resumes. The scale is set to 1, not to whatever it was before the
// pause.
void DialogueCatcherObject::ProcccessDialogueEnd()
{
    Log::Write("Calling events after playing dialogue:" + DialogueKey, LogColors::Grey);
    AfterDialogueEndEvent.Invoke();
    if (UnpauseOnEnd)
        if (const Ref<TimeScaleManager> clock = TimeScaleManager::Instance())
            clock->SetScale(1);
}

} // namespace larkwing::inline DialogueSystem
