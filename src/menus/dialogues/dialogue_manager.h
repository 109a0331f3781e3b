// Short conversations from the balance, one phrase at a time, on the page "DialogueUI".
#pragma once

#include "data/documents/balance_data.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "foundations/events.h"
#include "foundations/singleton.h"

#include <functional>
#include <list>

namespace larkwing::inline DialogueSystem {

class DialoguePage final : public Component {
public:
    Ref<Label> AuthorTexter;
    Ref<Label> PhraseTexter;
    Ref<Label> ContinueTexter;
    Ref<Image> CharacterPicture;
    Ref<RectTransform> ContentRect;
    Ref<RectTransform> PhraseRect;
    float timeoutContinue = 0;
    bool canAct = false;

    /// A click on the window.
    void ClickedDialogue();
    void InstallPhrase(const std::string& _author, const std::string& _phrase, const PicturePtr& _spr, float _timeout);
    /// Bound to the page's show event.
    void OnLoaded();
    void FitScroll();

private:
    Routine ContinueWait();
    Routine FitText();
    RoutineHandle wait_;
};

struct SpeakerPicture {
    std::string Name;
    PicturePtr Picture;
};

class DialogueManager final : public Singleton<DialogueManager> {
public:
    std::string DialoguePageName = "DialogueUI";
    std::list<DialoguePhrase> phrases;
    Ref<DialoguePage> View;
    std::vector<SpeakerPicture> Sprites;
    PicturePtr NoNamePicture;
    /// Holds the end callback of the last dialogue started.
    ExampleEvent DialogueEndEvent;
    std::string TestDialogue;

    /// False, with a log line, when the balance has no such dialogue or it has no phrases; then `onEnd` is not kept.
    bool ShowDialogue(std::string_view _dialogueKey, std::function<void()> _ua);
    void ProccessDialogue();
    bool Running() const;

private:
    void Update() override;
    void ShowNextPhrase();
    Routine ShowPageWhenFree();
};

/// A volume in a level that starts a dialogue when the plane flies in, holding the game still until it ends.
class DialogueCatcherObject final : public Component {
public:
    bool Used = false;
    ExampleEvent AfterDialogueEndEvent;
    std::string DialogueKey;
    bool PauseOnStart = true;
    bool UnpauseOnEnd = true;

    void ProcccessDialogueEnd();

private:
    void OnContactEnter(Collider& other) override;
};

} // namespace larkwing::inline DialogueSystem
