#pragma once

#include "engine/core/date_time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pressable.h"
#include "foundations/singleton.h"

namespace larkwing {

enum class DayState { Closed = 0, Gained = 1, Available = 2 };

class DailyRewardUI;

/// One day of the reward cycle.
class DayRewardView final : public Component {
public:
    DayState CurrentState = DayState::Closed;
    Ref<Node> LockedIcon, AvailableIcon, GainedIcon, FullIcon, GotIcon;
    Ref<DailyRewardUI> rewardManager;
    Ref<Label> RewardCount;
    DayState curDayState = DayState::Closed;

    void InitDay(DayState curState, int rewardCount, std::string_view adder);
    /// Claims only when this day is the available one.
    void GetReward();
};

/// The page "DailyRewardUI": one reward a calendar day from a cycle of cells, with a countdown to the next and a
/// reminder queued for the next day.
class DailyRewardUI final : public Singleton<DailyRewardUI> {
public:
    /// The pictures of a day's money and of a day's pack of items.
    PicturePtr MoneySprite, PackSprite;
    std::vector<Ref<DayRewardView>> Views;
    int haveToGainRewardIndex = -1;
    bool canGainRewardToday = false;
    Ref<Label> ClaimRewardText;
    std::string ComeBackAfterText = "Return in {0}h {1}m {2}s to claim your Reward!";
    std::string YouCanGainRewardText = "Claim your daily Reward now!";
    DateTime NextRewardAvailable;
    std::string TakeDailyRewardText = "Come on and claim your reward, it will be unavailable soon!";
    std::vector<std::string> ActiveItemsAsBonuses;
    /// Pressable only while a reward is due.
    Ref<Button> ClaimButton;

    void OnStarted();
    void InitDays();
    bool GetAvailableReward() const;
    void CollectPrize();
    void AddNotification();
    void UpdateTimeLeft();
    void CloseWindow();

private:
    void FixedUpdate() override;
    void Update() override;
};

} // namespace larkwing
