#pragma once

#include "engine/ui/label.h"
#include "raid/modes/game_manager.h"

namespace larkwing::inline WeaponSystem {
class WeaponManager;
}

namespace larkwing {

/// The torpedo run: the torpedo bomber must sink a naval target against the clock; a launch cuts to a camera that
/// rides the torpedo. Stars: a naval kill, time left, a gunboat struck by a running torpedo.
class GameManagerTorpedo : public GameManager {
public:
    Ref<Label> TimeLeftText;
    float TimeToPass = 50;
    bool PassedLevel = false;
    std::string NakajimaKey = "Nakajima";
    std::string UpgradeName = "TorpedoLauncher";
    std::string WeaponName = "TorpedoLauncher";
    Ref<Node> CutsceneCamera;
    Ref<Node> RealtimeCamera;
    /// Also: a cut happens only while its node is active.
    Ref<Node> CameraSocketTo;

    int GetEnemiesCount() const override { return 1; }
    void MissionEndTrigger() override;
    void Defeat() override;
    void ProcessDefeatAnalytics() override {}
    void LaunchedTorpedo(Node& torpedo, Node& cameraSocket) override;
    void HitedNavalAction(bool inAction) override;
    void MissedNaval() override;

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void InitGame() override;
    void CalculateMultiplierCoefficient() override {}

private:
    void Arm();
    void OnPlaneRebuilt();
    Routine CameraCut(Ref<Node> torpedo, Ref<Node> socket);
    Routine LoseTimer();

    float leftTime = 50;
    bool killedBossInAction = false;
    bool initialised_ = false;
    RoutineHandle loseCor;
    RoutineHandle cut_;
    /// The weapon manager that was last armed; a continue brings a new one.
    Ref<WeaponSystem::WeaponManager> armed_;
};

} // namespace larkwing
