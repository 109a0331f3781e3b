#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundations/prelude.h"

namespace larkwing {

/// The page "DefeatWindow": the score, the raid's money tallied into the player's, and three ways on: continue once,
/// again in place, or back to the menu. Again and exit bank the raid.
class DefeatUI final : public Component {
public:
    AudioClipPtr DefeatClipSound;
    Ref<Node> ContinueButton;
    Ref<Label> ScoreValue;
    Ref<Label> MoneyValue;
    Ref<Label> MoneyRaidValue;
    Ref<Image> RaidLine;
    /// Drawn under RaidLine.
    Ref<Image> AchievementsLine;
    float AnimationTime = 1;
    float AnimationAchievementTime = 0.4f;
    float HorizontalMax = 340;
    float VerticalPos = -77;
    std::string HaveMoneyText = "You already have enough money to buy better and faster plane";
    Ref<Label> HaveMoneyForPlaneTextField;
    Ref<Label> LeftTimeAds;
    Ref<Node> TotalDefeatPanel;
    Ref<Node> WaitingAdsPanel;

    /// As the page comes up, before OnLoaded: the hint, the empty bars and the advert wait.
    void Prepare();
    void OnLoaded();
    void ContinuePressed();
    void LoadLevelAgain();
    void MakeExit();
    void ProcessAgainLogic();

private:
    void Update() override;

    void CheckNextPlane();
    Routine AdsCountdown();
    Routine MoneyTally();
    Routine FlyInIcons();
    Routine TypeHint();
    Routine ToMenu();

    /// Again and exit act once until the page is shown anew.
    bool leaving_ = false;
};

} // namespace larkwing
