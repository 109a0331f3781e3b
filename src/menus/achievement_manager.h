#pragma once

#include "foundations/singleton.h"

namespace larkwing {
class GameManager;
}

namespace larkwing::inline AchievementSystem {

/// Eight levelled achievements of the raid: six lifetime kill counts, the raid's distance and its money. Each physics
/// step of a raid it compares them with the need of their saved level; a met need shows the banner, books the reward
/// into the raid's bonus money and raises the saved level, at most once per raid. It also opens the night and the
/// torpedo missions.
class AchievementManager final : public Singleton<AchievementManager> {
public:
    std::string BalloonsKey = "BalloonsKilled";
    bool GotBalloonsAchievement = false;
    int NeedBalloons = -1;
    int BalloonsLevel = 0;
    Ref<Node> BalloonsGO;

    std::string BoatsKey = "BoatsKilled";
    bool GotBoatsAchievement = false;
    int NeedBoats = -1;
    int BoatsLevel = 0;
    Ref<Node> BoatsGO;

    std::string ZeppelingsKey = "ZeppelingsKilled";
    bool GotZeppelingsAchievement = false;
    int NeedZeppelings = -1;
    int ZeppelinsLevel = 0;
    Ref<Node> ZeppelinsGO;

    std::string TanksKey = "TanksKilled";
    bool GotTanksAchievement = false;
    int NeedTanks = -1;
    int TanksLevel = 0;
    Ref<Node> TanksGO;

    std::string FightersKey = "PlanesKilled";
    bool GotFightersAchievement = false;
    int NeedFighters = -1;
    int FigthersLevel = 0;
    Ref<Node> FightersGO;

    std::string FirepointsKey = "FirepointsKilled";
    bool GotFirepointsAchievement = false;
    int NeedFirepoints = -1;
    int FirePointsLevel = 0;
    Ref<Node> FirePointsGO;

    std::string DistanceKey = "DistancePassed";
    bool GotDistanceAchievement = false;
    int NeedDistance = -1;
    int DistanceLevel = 0;
    Ref<Node> DistanceGO;

    std::string GoldKey = "GoldCollected";
    bool GotGoldCollectAchievement = false;
    int NeedGold = -1;
    int GoldLevel = 0;
    Ref<Node> GoldGO;

    std::string NightMissionKey = "NightQuest";
    std::string TorpedoMissionKey = "TorpedoQuest";
    std::string TorpedoPlaneMissionName = "Nakajima";

    void ClearAchievementsState();
    void CalculateNeedValues();
    int GetNeedValue(std::string_view name) const;
    int GetCurrentAchievementLevel(std::string_view name) const;
    int GetAchievementReward(std::string_view name) const;
    /// The card's progress toward the next level; negative past the last level.
    float GetDoneAchievement(std::string_view achievementName) const;
    int GetGotAchievementsCount() const;
    void IncreaseLevel(std::string_view name);
    void ProcessAchievementReward(std::string_view name);
    void BoughtPlane(std::string_view systemName);
    void CheckForTorpedoQuest();
    void CheckForNightMission();
    void PickedFuel(int /*value*/ = 0) {}
    void KilledAirEnemy() {}

private:
    void FixedUpdate() override;
    /// A raid that begins without a word to the tracker still begins with fresh flags and needs.
    void NoticeRaidStart(const GameManager& driver);
    void UnlockMission(const std::string& key, std::string_view addedLine);

    Handle lastDriver_;
    bool lastStarting_ = false;
};

} // namespace larkwing::inline AchievementSystem
