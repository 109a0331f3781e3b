#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundations/dictionaries.h"
#include "foundations/singleton.h"

namespace larkwing {

class DailyRewardUI;
class DatabasePopupUI;
class ShopUI;
inline namespace AchievementSystem {
class AchievementManager;
}

struct SerializedDictGO {
    std::string Key;
    Ref<Node> Value;
};

/// The page "MainMenu": the chosen mission with the way to the next and the previous, and the way into a raid.
class MainMenuUILegacy final : public Singleton<MainMenuUILegacy> {
public:
    Ref<Label> MissionType;
    Ref<Label> MissionName;
    Ref<Label> MissionDescription;
    Ref<Image> MissionPhoto;
    std::vector<SpriteDictionary> MissionPhotos;
    int currentMissionIndex = 0;
    /// Shown while the mission is locked.
    Ref<Node> LockedObject;
    bool lockedMission = false;
    Ref<Node> StarsParent;
    std::vector<Ref<Node>> MissionStars;
    Ref<Label> MissionLockedReason;
    Ref<Node> NextMissionButton;
    Ref<Node> PreviousMissionButton;
    Ref<Node> MissionPanel;
    Ref<Node> QuestPanel;
    std::vector<Ref<Label>> QuestStarDescriptions;
    std::vector<Ref<Node>> QuestStars;
    Ref<Node> MissionStartButton;
    Ref<Node> QuestStartButton;
    Ref<ShopUI> shop;
    Ref<Image> PremiumPopupImage;
    PicturePtr LittleMoneySprite;
    Ref<Node> PlayAdsButton;
    int MaxAdsPerDay = 3;
    int MoneyAdding = 100;
    int MinMinutesDeltaAds = 60;
    /// "Logbook", "Options", "Daily", "Mission", "Database".
    std::vector<SerializedDictGO> NewLabels;
    Ref<DailyRewardUI> DailyUI;
    Ref<DatabasePopupUI> DatabaseUI;
    Ref<AchievementSystem::AchievementManager> achManager;

    void OnStarted();
    void NextMission();
    void PrevMission();
    /// Nothing while the mission is locked.
    void PlayPresssed();
    void PlayNightPressed();
    PicturePtr GetSprite(std::string_view name) const { return FindSprite(MissionPhotos, name); }
    void HangarPressed();
    void SettingsPressed();
    void LogbookPressed();
    void PremiumShopPressed();
    /// Refused only while the lock overlay itself is up.
    void ItemsPressed();
    void DatabasePressed();
    void ShowDailyReward();
    void LeaderboardPressed();
    /// There is no advert to show: the button holds a short wait, then records the watch and pays.
    void AdsPressed();
    /// Records a watched advert.
    void ShowAds();
    void ProcessAdsReward();
    void ShowRewardPopup();
    void GiveMoney();
    void CheckNewLabelDaily();
    void CheckNewLabelDatabase();
    Ref<Node> GetNewLable(std::string_view name) const;

    /// The page object's enable step: the first-plane grant and the advert's decision. The page lives on the kept
    /// core, where its own object stays up between shows, so its content calls this each time it comes up.
    void OnPageEnabled();

private:
    void Update() override;

    void LoadMissionInfo();
    void CheckMissionsOpening();
    void CheckNewLabelLogbook();
    void CheckNewLabelOptions();
    void CheckNewLabelMission();
    void HideOrShowAdsButton();
    Routine WaitForSaveLoads();
    Routine WatchAdvert();
    bool watchingAdvert_ = false;
    void CheckForMissionSwitchHideShow();
    void StartRaid();
    Routine BuyFirstPlaneWithDelay();
    /// One of each at a time, however quickly the page is shown again.
    RoutineHandle firstPlane_, saveWait_;
    /// The paymaster is offered once for a first plane that the purse cannot pay, not at every return to the menu.
    bool paymasterOffered_ = false;
};

} // namespace larkwing
