#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace larkwing {

/// The simple menu: the gold, Play into the missions page and the settings.
class MainMenuUI final : public Component {
public:
    Ref<Label> GoldCountValue;
    Ref<Label> BrillianCountValue;
    std::string MissionsPageKey = "MissionsUI";
    std::string SettingsPageKey = "SettingsUI";

    void OnLoaded() { UpdateMoney(); }
    void UpdateMoney();
    void PlayPressed();
    void SettingsPressed();
    void RouletePressed() {}
    void HangarPressed() {}
    void TrainingPressed() {}
    void AchievementsPressed() {}
    void AdsPressed() {}
};

/// The missions page of the simple menu; its buttons do the work.
class MissionsUI final : public Component {};

enum class MissionState { Passed = 0, Unlocked = 1, Locked = 2 };

/// One mission button of the simple menu: it starts the raid of the balance mission at its index.
class MissionView final : public Component {
public:
    Ref<Image> MissionImg;
    Ref<Node> LockedObj;
    MissionState curState = MissionState::Locked;
    PicturePtr curSprite;
    int missionIndex = 0;

    void InitImg(int index, PicturePtr missionSprite, MissionState state);
    void OnClicked();
    void ClickedPassedMission() { LoadLevel(); }
    void ClickedUnlockedMission() { LoadLevel(); }
    void ClickedLockedMission() {}
    void LoadLevel();
};

} // namespace larkwing
