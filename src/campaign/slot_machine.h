#pragma once

#include "campaign/field_pointer.h"
#include "engine/core/curve.h"
#include "foundations/prelude.h"

namespace engine {
class TextMesh;
}

namespace larkwing {

struct SlotReward {
    int GoldReward = 0;
    int IronReward = 0;
    int RebelsReward = 0;
    int LeftTreasured = 0;
};

using SlotRewardEvent = Event<const SlotReward&>;

/// Three barrels and a handle: each treasure buys one pull, and the symbols shown pay the base.
class SlotMachineController final : public Component {
public:
    int CurrentTresuresCount = 0;
    std::vector<Ref<Node>> SlotBarrel;
    std::vector<Ref<Node>> DummyBarrel;
    std::vector<std::string> BarrelItemTypes;
    float AnglePerItem = 26;
    std::vector<float> RollTime;
    std::vector<float> RollRandoming;
    std::function<float(float)> RotationSpeedByTime = [](float) { return 1.0f; };
    float RotationSpeed = 360;
    float maxWaitTime = 0;
    bool rolling = false;
    bool rollingBack = false;
    bool handling = false;
    bool animatingLabels = false;
    bool DebugLogs = false;
    bool DebugStatInit = false;
    std::vector<int> GoldCount{0, 0, 0, 0};
    std::vector<int> IronCount{0, 0, 0, 0};
    std::vector<int> RebelCount{0, 0, 0, 0};
    Ref<TextMesh> tMesh;
    Ref<TextMesh> GoldText, IronText, RebelsText;
    std::vector<float> TimePerPoints{0.5f, 0.5f, 0.5f};
    std::vector<float> SizeLabels{1, 1, 1};
    float MinSize = 0.3f;
    int HaveGoldLabels = 0;
    int HaveIronLabels = 0;
    int HaveRebelsLabels = 0;
    SlotRewardEvent OnRewardEvent;
    Ref<Node> HandRoller;
    float MaxAngle = 60;
    Vec3 ClickStarted{};
    float CoefToMaxAngle = 0.5f;
    float MinFillerToRoll = 0.5f;
    float RollBackTime = 1;
    Ref<Node> BaseSocket, EndSocket;
    float lastCoef = 0;

    void SetTreasuresCount(int count);
    void RollSlot() { RollSlotMachine(); }
    void ClickStart();
    void ClickProcess();
    void ClickEnd();
    void RollSlotMachine();
    /// The stop a barrel angle reads as, and the angle a spin eases to.
    static int StopIndex(float angle, float anglePerItem);
    static float EaseTarget(float angle, float anglePerItem);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Routine HandleBack();
    Routine SpinBarrel(int index, float time);
    Routine WaitAndPay();
    Routine CountLabel(Ref<TextMesh> label, int from, int to, float time, float scale, bool* done);
    void ShowCount();
    float PullCoef() const;

    /// Per barrel, the angle of the stop it eases to, once its spin has chosen one.
    std::vector<std::optional<float>> _stops;
    /// The machine is the battle's end, so it goes on after it.
    FieldPointer pointer_{false};
};

} // namespace larkwing
