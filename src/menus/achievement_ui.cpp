/*
 * Shows gained achievements one banner at a time and animates the achievement icons of the defeat
 * page. ShowPopUp queues a banner or hands it to Show, which fills the widgets and starts Banner;
 * that routine ends by calling ProcessQueue, which starts the next. The flag showing links them
 * and stays true until the queue is empty.
 */
#include "menus/achievement_ui.h"

#include "foundations/pages/ui_manager.h"
#include "foundations/pages/ui_page_data.h"
#include "menus/achievements_ui.h"

namespace larkwing::inline AchievementSystem {

void AchievementUI::ShowPopUp(const std::string& text, const std::string& rewardCount, const std::string& name)
{
    AchievementPopUpData data{text, Concat("+", rewardCount, "$"), name};
    if (showing) {
        textsToShow.push_back(std::move(data));
        return;
    }
    Show(data);
}

void AchievementUI::OnStarted()
{
    // The page comes up for a banner, which it must not hide then.
    if (PopUp && !showing)
        PopUp->node.SetActive(false);
}

void AchievementUI::ProcessQueue()
{
    if (textsToShow.empty()) {
        showing = false;
        return;
    }
    const AchievementPopUpData next = textsToShow.front();
    textsToShow.pop_front();
    Show(next);
}

void AchievementUI::Show(const AchievementPopUpData& data)
{
    if (Icon)
        Icon->Sprite = achUI ? achUI->GetSprite(data.Name) : nullptr;
    if (PopUpText)
        PopUpText->Text = data.Description;
    if (PriceText)
        PriceText->Text = data.Price;
    showing = true;
    if (PopUp)
        PopUp->node.SetActive(true);
    // The banner lies on a page of its own over the raid's, which is up only while there is something to tell.
    const Ref<UIPageData> page = node.Get<UIPageData>();
    const Ref<UIManager> pages = UIManager::Instance();
    if (page && pages && !pages->GetIsPageActive(page->Name))
        pages->ShowPageImmediate(page->Name);
    StartRoutine(Banner());
}

Routine AchievementUI::Banner()
{
    // A slide takes 0.3 seconds. With the default positions c = 0 puts the banner at 55, 0.5 at
    // 4.5 and 1 at -46; the clamp absorbs the overshoot of a long frame.
    constexpr float speed = 1 / 0.3f;
    const auto place = [this](float c) {
        if (PopUp)
            PopUp->SetAnchoredPosition({PopUp->AnchoredPosition().x, Lerp(TopPosition, MinPosition, Clamp01(c))});
    };
    float c = 0;
    do {
        c += EngineTime::UnscaledDelta() * speed;
        place(c);
        co_await EndOfFrame();
    } while (c < 1);
    co_await Seconds(2);
    do {
        c -= EngineTime::UnscaledDelta() * speed;
        place(c);
        co_await EndOfFrame();
    } while (c > 0);
    if (PopUp)
        PopUp->node.SetActive(false);
    // During this pause showing is still true, so a banner that arrives now joins the queue
    // instead of starting a second routine.
    co_await Seconds(0.5f);
    ProcessQueue();
    // ProcessQueue may have just started the next banner, which sets showing again; the page must
    // then stay up.
    const Ref<UIPageData> page = node.Get<UIPageData>();
    if (const Ref<UIManager> pages = UIManager::Instance(); !showing && page && pages)
        pages->HidePage(page->Name);
}

void AchievementDefeatView::AnimateIcon(float x, float y, float time, int level)
{
    // The colour comes from the first image and only alpha differs: level 2 gives images 0 and 1
    // GotAlpha and the others NotGainedAlpha.
    const Color first = LevelImages.empty() || !LevelImages.front() ? Colors::White : LevelImages.front()->Tint;
    for (size_t i = 0; i < LevelImages.size(); ++i)
        if (LevelImages[i])
            LevelImages[i]->Tint = first.WithAlpha(static_cast<int>(i) < level ? GotAlpha : NotGainedAlpha);
    // Must come before the call below, which starts no routine while the node is inactive.
    if (!node.IsActiveSelf())
        node.SetActive(true);
    AnimateIcon(x, y, time);
}

void AchievementDefeatView::AnimateIcon(float x, float y, float time)
{
    if (node.IsActive())
        StartRoutine(FlyIn(x, y, time));
}

Routine AchievementDefeatView::FlyIn(float x, float y, float time)
{
    if (Rect)
        Rect->SetAnchoredPosition({x, y});
    const float speed = time > 0 ? 1 / time : 1000;
    float c = 0;
    while (true) {
        c += EngineTime::UnscaledDelta() * speed;
        // The icon grows from 0.2 to 1.5 over the first 40 percent of the time, then settles to 1;
        // at c = 0.7 the scale is 1.25.
        float scale = 1;
        if (c < 0.4f) {
            if (MainImage)
                MainImage->Tint = MainImage->Tint.WithAlpha(Lerp(0.f, 1.f, c / 0.4f));
            scale = Lerp(0.2f, 1.5f, c / 0.4f);
        } else {
            scale = Lerp(1.5f, 1.f, Clamp01((c - 0.4f) / 0.6f));
        }
        node.SetLocalScale(Vec3(scale));
        co_await EndOfFrame();
        if (c >= 1)
            break;
    }
}

} // namespace larkwing::inline AchievementSystem
