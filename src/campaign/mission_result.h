#pragma once

#include "campaign/progress.h"

namespace larkwing {

class SwipePlayerController;

/// The battle's end: the win written into the stored progress, then the slot machine or the result window.
class MissionProgress final : public Component {
public:
    int HaveTreasures = 0;

    void Init(MissionInfoContainer& info);
    void CompleteMissionWithResult(bool win);
    void ShowResultWindow(bool win);
    void StartLoterry();
    void OnSlotReward(const struct SlotReward&) {}
    const std::shared_ptr<MissionInfoContainer::Data>& Info() const { return _info; }
    /// Whether this battle has already ended; a restart clears it.
    bool Ended() const { return _ended; }
    void Restarted() { _ended = false; }

protected:
    void Awake() override;

private:
    friend bool BattleOver();
    static inline EngineLocal<Ref<MissionProgress>> _current;
    std::shared_ptr<MissionInfoContainer::Data> _info;
    Ref<Node> _infoObject;
    bool _ended = false;
};

/// Whether this scene's battle has ended: from then until a restart nothing of it acts.
bool BattleOver();
/// The clock as the battle's skills set it: once the battle has ended it stays as the end left it.
void SetBattleScale(float scale);
/// Engine time, which slow motion does not slow, but which stands still while the battle is over.
Routine BattleSeconds(float seconds);

/// The finish line: the plane reaching it wins the battle.
class FinishTrigger final : public Component {
public:
    Ref<Node> PlayerTransform;
    Ref<MissionProgress> Progress;

protected:
    void Update() override;

private:
    bool _isTriggered = false;
};

class MissionWinWindow;

class MissionResultWindowBuilder final : public Component {
public:
    std::function<Node&(Node& parent)> _winWindowTemplate;

    /// Throws without a builder in the scene.
    static Ref<MissionWinWindow> CreateWinWindow(const std::shared_ptr<MissionInfoContainer::Data>& mission);

protected:
    void Awake() override;

private:
    static inline EngineLocal<Ref<MissionResultWindowBuilder>> _instance;
};

class MissionWinWindow final : public Component {
public:
    Ref<Image> RewarIcon;
    Ref<Label> RewardText;
    std::vector<Ref<Node>> Stars;
    Ref<Image> Background;
    PicturePtr FailBack;
    Ref<Node> RewardImage;
    Ref<Node> RestartButton;
    Ref<Node> RewardParent;
    Ref<Label> Title;

    void Bind(const std::shared_ptr<MissionInfoContainer::Data>& mission);
    void RestartClicked();
    void Hide();

protected:
    void Start() override;

private:
    Ref<SwipePlayerController> Swc;
};

} // namespace larkwing
