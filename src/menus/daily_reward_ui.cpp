#include "menus/daily_reward_ui.h"

namespace larkwing {

void DayRewardView::InitDay(DayState, int, std::string_view) {}
void DayRewardView::GetReward() {}
void DailyRewardUI::OnStarted() {}
void DailyRewardUI::InitDays() {}
bool DailyRewardUI::GetAvailableReward() const
{
    return false;
}
void DailyRewardUI::CollectPrize() {}
void DailyRewardUI::AddNotification() {}
void DailyRewardUI::UpdateTimeLeft() {}
void DailyRewardUI::CloseWindow() {}
void DailyRewardUI::FixedUpdate() {}
void DailyRewardUI::Update() {}

} // namespace larkwing
