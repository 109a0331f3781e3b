/*
 * Takes one page through show and hide, with a fade, a clip, both or neither. When both run on a
 * show, the longer one completes it, so the show event is raised once. Input opens at the end of a
 * show, and content goes off at the end of a hide. CurrentlyActive changes at the start of either,
 * which makes a repeated call do nothing.
 */
#include "foundations/pages/ui_page_data.h"

#include "foundations/dictionaries.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/sound/sfx_manager.h"
#include "foundations/time_scale_manager.h"

namespace larkwing {

void UIPageData::InstallVariables()
{
    pageGroup = node.Get<CanvasGroup>();
    anim = node.Get<ClipPlayer>();
}

bool UIPageData::IsContentOn() const
{
    const Ref<Node> content = node.Child(0);
    return content && content->IsActiveSelf();
}

void UIPageData::TurnOnPage()
{
    if (CurrentlyActive)
        return;
    if (CalledOnStart)
        OnShowEvent.Invoke();
    if (!MakeFade && !ShowAnimation) {
        ShowAtOnce();
        return CompleteShow();
    }

    ComeUp();
    // Exactly one of the two routines completes the show. With a fade of 0.3 and a clip of 0.5
    // seconds it is the clip; with a clip of 0.2 it is the fade.
    const bool clipCompletes = Outlasts(ShowAnimation, FadeInTime);
    if (MakeFade)
        StartRoutine(FadeIn(!clipCompletes));
    if (ShowAnimation) {
        pageGroup->Alpha = 1;
        StartRoutine(PlayClip(ShowAnimation, clipCompletes ? &UIPageData::CompleteShow : nullptr));
    }
}

void UIPageData::TurnOnPageNow()
{
    if (CurrentlyActive)
        return;
    ShowAtOnce();
    OnShowEvent.Invoke();
}

void UIPageData::TurnOffPage()
{
    if (!CurrentlyActive)
        return;
    OnHideEvent.Invoke();
    CurrentlyActive = false;

    if (MakeFade) {
        // The fade alone switches the content off, even when the clip beside it is longer. Only
        // the routine that does so is kept, for the next show to stop.
        hiding_ = StartRoutine(FadeOut());
        if (HideAnimation)
            StartRoutine(PlayClip(HideAnimation, nullptr));
    } else if (HideAnimation) {
        hiding_ = StartRoutine(PlayClip(HideAnimation, &UIPageData::SwitchOff));
    } else {
        SwitchOff();
    }
}

void UIPageData::TurnOffPageNow()
{
    if (!CurrentlyActive)
        return;
    // Cleared before the event, so a listener that hides this page again gets no second round.
    CurrentlyActive = false;
    OnHideEvent.Invoke();
    SwitchOff();
    if (HideAnimation) {
        anim->Play(HideAnimation, HideAnimation->Length());
        anim->Stop();
    }
}

void UIPageData::ComeUp()
{
    // Left running, the last hide would switch off a page that counts as shown, and nothing could show it again.
    hiding_.Stop();
    node.Child(0)->SetActive(true);
    // Pages that are not separate leave the music as it is.
    if (const Ref<SFXManager> sound = SFXManager::Instance(); sound && SeparatePage)
        sound->SwitchMusicTheme(MusicTheme);
    CurrentlyActive = true;
}

void UIPageData::ShowAtOnce()
{
    ComeUp();
    if (ShowAnimation)
        anim->Play(ShowAnimation, ShowAnimation->Length());
    pageGroup->Alpha = 1;
    Open();
}

void UIPageData::Open()
{
    pageGroup->BlocksRaycasts = pageGroup->Interactable = true;
}

void UIPageData::CompleteShow()
{
    // The event goes out here only if it was not already raised at the start.
    Open();
    if (!CalledOnStart)
        OnShowEvent.Invoke();
}

void UIPageData::SwitchOff()
{
    pageGroup->Alpha = 0;
    pageGroup->BlocksRaycasts = pageGroup->Interactable = false;
    node.Child(0)->SetActive(false);
}

float UIPageData::Delta() const
{
    return DependsOnReal ? EngineTime::Delta() : GameDelta();
}

Routine UIPageData::FadeIn(bool completesShow)
{
    // A fade time of 0 skips the loop, so nothing is divided by it and the show finishes without
    // waiting a frame.
    for (float c = 0; FadeInTime > 0 && c <= 1;) {
        pageGroup->Alpha = c;
        c += Delta() / FadeInTime;
        co_await EndOfFrame();
    }
    // The last step of the loop may stop short of full: steps of 0.3 end at 0.9.
    pageGroup->Alpha = 1;
    // When the clip is the longer, the fade only opens the page to input and leaves the event to
    // the clip.
    completesShow ? CompleteShow() : Open();
}

Routine UIPageData::FadeOut()
{
    for (float c = 0; c <= 1;) {
        pageGroup->Alpha = 1 - c;
        // A fade time of 0 makes this infinite, which ends the loop after one frame at full alpha.
        c += FadeOutTime > 0 ? Delta() / FadeOutTime : Infinity;
        co_await EndOfFrame();
    }
    SwitchOff();
}

Routine UIPageData::PlayClip(AnimationClipPtr clip, Ending ending)
{
    anim->Play(clip);
    anim->Speed = DependsOnReal ? EngineTime::Scale() : GameScale();
    co_await Seconds(clip->Length() * (DependsOnReal ? 1 : GameScale()));
    if (ending)
        (this->*ending)();
}

bool UIPageData::Outlasts(const AnimationClipPtr& clip, float fadeTime) const
{
    // On a tie the fade counts as the longer. Without a fade, any clip does.
    return clip && (!MakeFade || clip->Length() > fadeTime);
}

float UIPageData::WaitFor(const AnimationClipPtr& clip, float fadeTime) const
{
    return Outlasts(clip, fadeTime) ? clip->Length() * (DependsOnReal ? 1 : GameScale()) : 0;
}

PagesRelations UIPageData::ProcessReactionOnShow(std::string_view pageName)
{
    // A page never reacts to its own name, or a relation naming itself could hide it as it comes
    // up.
    const RelationshipData* relation =
        pageName == Name ? nullptr : FindBy(Relations, &RelationshipData::PageName, pageName);
    const PagesRelations reaction = relation ? relation->RelationType : PagesRelations::Ignore;
    if (reaction == PagesRelations::Show)
        UIManager::Instance()->ShowPage(Name);
    else if (reaction == PagesRelations::Hide)
        UIManager::Instance()->HidePage(Name);
    return reaction;
}

void UIPageData::UpdateRelations(std::vector<RelationshipData>& rels)
{
    // Works on the caller's list, so both lists end up equal. Knowing Menu as Ignore, and given
    // Menu and Shop as Hide, it ends with Menu as Ignore and Shop as Hide. Names missing from the
    // new list are dropped.
    for (RelationshipData& entry : rels)
        if (const RelationshipData* known = FindBy(Relations, &RelationshipData::PageName, entry.PageName))
            entry.RelationType = known->RelationType;
    Relations = rels;
}

} // namespace larkwing
