#pragma once

#include "engine/graphics/animation.h"
#include "engine/ui/canvas.h"
#include "foundations/events.h"

namespace larkwing::inline UISystem {

enum class PagesRelations { Ignore, Show, Hide };

/// What the page that holds this does when the page of that name is shown.
struct RelationshipData {
    std::string PageName;
    PagesRelations RelationType = PagesRelations::Hide;
};

/// One page. Its node stays active and needs a CanvasGroup and a ClipPlayer; the node's first child is the content,
/// which is what goes on and off.
class UIPageData final : public Component {
public:
    std::string Name;
    /// A full-screen page. Only those enter the back stack, take the transition lock and switch the music.
    bool SeparatePage = true;
    std::string MusicTheme;
    std::vector<RelationshipData> Relations;

    /// Raised at the end of the show, or at its start with CalledOnStart.
    ExampleEvent OnShowEvent;
    bool CalledOnStart = false;
    /// Raised at the start of the hide.
    ExampleEvent OnHideEvent;

    /// Both may be empty.
    AnimationClipPtr ShowAnimation;
    AnimationClipPtr HideAnimation;
    bool MakeFade = true;
    float FadeInTime = 0;
    float FadeOutTime = 0;
    /// Fades and clips run on engine time; otherwise on the game clock.
    bool DependsOnReal = true;

    /// From the start of a show to the start of a hide.
    bool CurrentlyActive = false;

    void InstallVariables();
    void TurnOnPage();
    void TurnOnPageNow();
    void TurnOffPage();
    void TurnOffPageNow();
    bool IsContentOn() const;

    /// How long this page's hide holds up the next page's show.
    float GetWaitTime() const { return IsContentOn() ? WaitFor(HideAnimation, FadeOutTime) : 0; }
    /// How long this page's show holds the lock.
    float GetWaitTimeOut() const { return WaitFor(ShowAnimation, FadeInTime); }

    PagesRelations ProcessReactionOnShow(std::string_view pageName);
    /// Takes the names of `rels`, and keeps the types of those that it knows already.
    void UpdateRelations(std::vector<RelationshipData>& rels);

private:
    using Ending = void (UIPageData::*)();

    void Awake() override { InstallVariables(); }

    void ComeUp();
    void ShowAtOnce();
    void Open();
    void CompleteShow();
    void SwitchOff();
    bool Outlasts(const AnimationClipPtr& clip, float fadeTime) const;
    float WaitFor(const AnimationClipPtr& clip, float fadeTime) const;
    float Delta() const;
    Routine FadeIn(bool completesShow);
    Routine FadeOut();
    /// `ending` may be null.
    Routine PlayClip(AnimationClipPtr clip, Ending ending);

    Ref<CanvasGroup> pageGroup;
    Ref<ClipPlayer> anim;
    /// The routine that will switch the content off.
    RoutineHandle hiding_;
};

} // namespace larkwing::inline UISystem
