/*
 * Decides from the saved date and day index whether today's reward can be claimed, shows the row
 * of days, pays the reward and counts down to the next one. Judge turns the save into a verdict
 * and InitDays copies it into canGainRewardToday, haveToGainRewardIndex and NextRewardAvailable,
 * which the button, the countdown and CollectPrize then read. InitDays therefore has to run before
 * those and again after each claim or passed midnight.
 */
#include "menus/daily_reward_ui.h"

#include "data/data_manager.h"
#include "data/services/push_manager.h"
#include "engine/input/input.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "menus/main_menu_ui.h"
#include "menus/text_places.h"
#include "menus/tutorial_manager.h"

#include <cmath>

namespace larkwing {
namespace {

void SetActive(const Ref<Node>& node, bool active)
{
    if (node)
        node->SetActive(active);
}

// Next is set only when nothing can be claimed. Index is the day to claim if Claimable is true,
// otherwise the day claimed last.
struct Verdict {
    bool Claimable = false;
    int Index = 0;
    std::optional<DateTime> Next;
};

/// Counts calendar days: the stored date is a midnight, so it is one hour old on the day of the claim.
Verdict Judge(const SaveData& save)
{
    // No stored date means that nothing was claimed yet, so the first day is offered.
    if (save.LastRewardGainingData.empty())
        return {true, 0, std::nullopt};
    const std::optional<DateTime> stored = DateTime::Parse(save.LastRewardGainingData);
    // An unreadable date does not lock the player out: the day after the saved index is offered,
    // or day 0 if that index is negative.
    if (!stored)
        return {true, save.LastRewardGainingDay < 0 ? 0 : SaturatingAdd(save.LastRewardGainingDay, 1), std::nullopt};
    // On the claim day the result is 1 hour, and on the next day 25, which passes the limit at
    // once after midnight. Three days later it is 73, yet the index still advances by one, so
    // missed days do not reset the row.
    const double hours = (DateTime::Today().AddSeconds(3600) - *stored) / 3600;
    if (hours > 24)
        return {true, SaturatingAdd(save.LastRewardGainingDay, 1), std::nullopt};
    return {false, save.LastRewardGainingDay, stored->AddDays(1)};
}

} // namespace

void DayRewardView::InitDay(DayState curState, int rewardCount, std::string_view adder)
{
    curDayState = CurrentState = curState;
    const auto icons = [&](bool available, bool gained, bool locked, bool full, bool got) {
        SetActive(AvailableIcon, available);
        SetActive(GainedIcon, gained);
        SetActive(LockedIcon, locked);
        SetActive(FullIcon, full);
        SetActive(GotIcon, got);
    };
    switch (curState) {
    case DayState::Available:
        icons(true, false, false, true, false);
        break;
    case DayState::Gained:
        icons(false, true, false, false, true);
        break;
    case DayState::Closed:
        icons(false, false, true, true, false);
        break;
    }
    if (RewardCount)
        RewardCount->Text = rewardCount > 0 ? Concat(rewardCount, adder) : "";
}

// A click on a gained or closed day does nothing; CollectPrize checks the right to claim once
// more.
void DayRewardView::GetReward()
{
    if (CurrentState == DayState::Available && rewardManager)
        rewardManager->CollectPrize();
}

void DailyRewardUI::OnStarted()
{
    InitDays();
    AddNotification();
}

void DailyRewardUI::InitDays()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    const Verdict verdict = Judge(data->saveData);
    canGainRewardToday = verdict.Claimable;
    haveToGainRewardIndex = verdict.Index;
    if (verdict.Next)
        NextRewardAvailable = *verdict.Next;
    // An index beyond the last view starts the row again: with 7 views, index 7 becomes 0.
    // CollectPrize saves this wrapped value, so the stored index stays within the row.
    if (haveToGainRewardIndex >= static_cast<int>(Views.size()) || haveToGainRewardIndex < 0)
        haveToGainRewardIndex = 0;
    // Written only for a claimable reward; otherwise UpdateTimeLeft fills the same label with the
    // countdown.
    if (canGainRewardToday && ClaimRewardText)
        ClaimRewardText->Text = YouCanGainRewardText;

    for (int i = 0; i < static_cast<int>(Views.size()); ++i) {
        const Record<DailyRewardData> record = data->GetDailyRewardData(i);
        if (!record) {
            Log::Write(Concat("There is no DailyRewardData for index:", i), LogColors::Red, 12);
            continue;
        }
        const Ref<DayRewardView>& view = Views[static_cast<size_t>(i)];
        if (!view)
            continue;
        const int idx = haveToGainRewardIndex;
        // With index 2 claimable, days 0 and 1 are gained, 2 is available and later ones are
        // closed. After the claim the index is still 2, and that day turns to gained.
        const DayState state = i < idx    ? DayState::Gained
                               : i == idx ? (canGainRewardToday ? DayState::Available : DayState::Gained)
                                          : DayState::Closed;
        // A pack is labelled as one piece here, while CollectPrize passes RewardCount for each
        // item in ActiveItemsAsBonuses.
        if (record->RewardType == "money")
            view->InitDay(state, record->RewardCount, "$");
        else if (record->RewardType == "smallPackOfAI")
            view->InitDay(state, 1, " small pack");
        else if (record->RewardType == "bigPackOfAI")
            view->InitDay(state, 1, " big pack");
        // Each day shows what it gives: money or a pack of items.
        const PicturePtr& picture = record->RewardType == "money" ? MoneySprite : PackSprite;
        if (const Ref<Image> icon = view->FullIcon ? view->FullIcon->Get<Image>() : nullptr; icon && picture)
            icon->Sprite = picture;
    }
}

// Judges the save afresh instead of reading canGainRewardToday, so the answer does not depend on
// InitDays having run.
bool DailyRewardUI::GetAvailableReward() const
{
    const Ref<DataManager> data = DataManager::Instance();
    return data && Judge(data->saveData).Claimable;
}

// Pays the reward of the current day once: the closing InitDays judges the new date and clears
// canGainRewardToday, so a second call returns at the guard.
void DailyRewardUI::CollectPrize()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!canGainRewardToday || !data)
        return;
    SaveData& save = data->saveData;
    // The date is stored before AddNotification runs, because that method reads it to work out
    // when the next reward is due.
    save.LastRewardGainingData = DateTime::Today().ToString();
    save.LastRewardGainingDay = haveToGainRewardIndex;
    const Record<DailyRewardData> record = data->GetDailyRewardData(haveToGainRewardIndex);
    if (!record) {
        Log::Write(Concat("There is no DailyRewardData for index:", haveToGainRewardIndex), LogColors::Red, 12);
    } else if (record->RewardType == "money" || record->RewardType == "smallPackOfAI" ||
               record->RewardType == "bigPackOfAI") {
        if (record->RewardType == "money")
            save.AddMoney(record->RewardCount);
        else
            for (const std::string& item : ActiveItemsAsBonuses)
                data->AddBoughtItem(item, record->RewardCount);
        if (const Ref<PushManager> push = PushManager::Instance()) {
            push->RemoveNotification(TakeDailyRewardText);
            AddNotification();
        } else {
            Log::Write("There is no notification manager instance!", LogColors::Yellow, 12);
        }
    }
    if (const Ref<MainMenuUILegacy> menu = MainMenuUILegacy::Instance())
        menu->CheckNewLabelDaily();
    // Saved after both the claim date and the reward are in place, so the two are written
    // together.
    data->SaveUserData();
    InitDays();
}

void DailyRewardUI::AddNotification()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data || data->saveData.LastRewardGainingData.empty())
        return;
    const std::optional<DateTime> stored = DateTime::Parse(data->saveData.LastRewardGainingData);
    if (!stored) {
        Log::Write(Concat(
            "Catched error:", "the date of the last reward cannot be read: ", data->saveData.LastRewardGainingData));
        return;
    }
    NextRewardAvailable = stored->AddDays(1);
    const int hour = DateTime::Now().Hour();
    if (const Ref<PushManager> push = PushManager::Instance()) {
        // The pending notice with this text is removed first, so repeated starts of the page do
        // not pile up notices.
        push->RemoveNotification(TakeDailyRewardText);
        // 151200 seconds are 42 hours, and subtracting the present hour aims at the 18th hour of
        // the next day: at 15:20 the delay is 27 hours, which ends at 18:20 tomorrow. The minutes
        // are not evened out.
        push->AddNotification(TakeDailyRewardText, 151200 - hour * 3600);
        Log::Write(Concat("Next notification will be send after:", 42 - hour, " hours!"), LogColors::Green, 12);
    } else {
        Log::Write("There is no push manager!", LogColors::Yellow, 12);
    }
}

void DailyRewardUI::UpdateTimeLeft()
{
    if (canGainRewardToday)
        return;
    // NextRewardAvailable is valid here because InitDays sets it whenever the reward is not
    // claimable.
    const double left = NextRewardAvailable - DateTime::Now();
    // A page left open over midnight would count into negative time; the next day's reward is due instead.
    if (left <= 0) {
        InitDays();
        if (const Ref<MainMenuUILegacy> menu = MainMenuUILegacy::Instance())
            menu->CheckNewLabelDaily();
        return;
    }
    if (!ClaimRewardText) {
        Log::Write("TExt is null!!!", LogColors::Red, 12);
        return;
    }
    // Fractions of a second are cut off, then split into hours, minutes and seconds: 3725 gives 1,
    // 2 and 5.
    const auto whole = static_cast<long long>(left);
    ClaimRewardText->Text =
        FillPlaces(ComeBackAfterText, {ToText(whole / 3600), ToText(whole / 60 % 60), ToText(whole % 60)});
}

void DailyRewardUI::CloseWindow()
{
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->HidePage("DailyRewardUI");
}

void DailyRewardUI::FixedUpdate()
{
    UpdateTimeLeft();
}

void DailyRewardUI::Update()
{
    // Follows the flag each frame, so the button changes without a separate call after a claim or
    // at midnight.
    if (ClaimButton)
        ClaimButton->Interactable = canGainRewardToday;
    const Ref<UIManager> pages = UIManager::Instance();
    if (Input::Pressed(Key::Escape) && !TutorialManager::Runs() && pages && pages->GetIsPageActive("DailyRewardUI"))
        CloseWindow();
}

} // namespace larkwing
