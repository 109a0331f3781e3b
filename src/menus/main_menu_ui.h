#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundations/dictionaries.h"
#include "foundations/singleton.h"

namespace larkwing {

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

    void OnStarted();
    void NextMission();
    void PrevMission();
    /// Nothing while the mission is locked.
    void PlayPresssed();
    void PlayNightPressed();
    PicturePtr GetSprite(std::string_view name) const { return FindSprite(MissionPhotos, name); }

private:
    void OnEnable() override;
    void Update() override;

    void LoadMissionInfo();
    void CheckForMissionSwitchHideShow();
    void StartRaid();
    Routine BuyFirstPlaneWithDelay();
};

} // namespace larkwing
