#pragma once

#include "campaign/field_pointer.h"
#include "engine/physics/layer_mask.h"
#include "foundations/prelude.h"

namespace larkwing {

class RaidProductManager;

enum class SwipeDirection { Up = 0, Down = 1, Right = 2, Left = 3, None = 4 };
enum class SkillSystemState { Laser = 0, Evade = 1, EvadeBack = 2, SkillChoosing = 3, Swipe = 4, Move = 5, None = 6 };
enum class EvadeSkillType { EMP = 0, Laser = 1, None = 2 };

class ISkill {
public:
    virtual ~ISkill() = default;
    virtual void StartLogic(int value) = 0;
    virtual void TickLogic() = 0;
    virtual void EndLogic() = 0;
    virtual int GetResourceCost() = 0;
    virtual bool CanStartLogic() = 0;
};

class IEvadeButton {
public:
    virtual ~IEvadeButton() = default;
    virtual EvadeSkillType GetSkillType() const = 0;
};

/// The primary pointer as presses, held frames and releases, each a swipe or a click.
class ControlInterpreter final : public Component {
public:
    /// Before the skills read it.
    static constexpr int Rank = -50;

    Vec3 swipeStartedPos{}, swipeStartedRealPos{};
    Vec3 swipeProcessingPos{}, swipeProcessingRealPos{};
    Vec3 swipeEndPos{}, swipeEndRealPos{};
    Event<> ETouchStarted, ETouchProcessing, ETouchEnd, ESwipeEnd, EClick;
    /// In place of the release of a press that the battle's end cut short.
    Event<> ETouchCancelled;
    SwipeDirection lastSwipeDirection = SwipeDirection::None;
    float minWidthValue = 0.3f;
    LayerMask raycastMaskPlayerPlane = LayerMask::All();
    bool debugMode = false;

    Vec3 GetStartPos() const { return swipeStartedPos; }
    Vec3 GetStartRealPos() const { return swipeStartedRealPos; }
    Vec3 GetProcessPos() const { return swipeProcessingPos; }
    Vec3 GetProcessRealPos() const { return swipeProcessingRealPos; }
    Vec3 GetResultPos() const { return swipeEndPos; }
    Vec3 GetResultRealPos() const { return swipeEndRealPos; }
    SwipeDirection GetSwipeDirection() const { return lastSwipeDirection; }
    static SwipeDirection GetDragDirection(Vec3 d);
    /// Whether a release this far from its press is a swipe on a screen this wide.
    static bool IsSwipe(Vec3 d, float screenWidth, float minWidthValue);

protected:
    void Update() override;

private:
    void TouchStarted(Vec2 pointer);
    void TouchProcessing(Vec2 pointer);
    void TouchEnd(Vec2 pointer);
    void CheckForSwipeDirection();
    void CastTo(Vec2 pointer, Vec3& realPos);

    FieldPointer pointer_;
};

/// Routes the touches to the six skills and keeps the battle's slow motion.
class SkillManager final : public Component {
public:
    Ref<ControlInterpreter> controller;
    Ref<RaidProductManager> raidProductManager;
    SkillSystemState curState = SkillSystemState::None;
    LayerMask raycastMaskPlayer = LayerMask::All();
    LayerMask raycastMaskEvadeButtons = LayerMask::All();
    Ref<Node> SkillButtons;
    Ref<Node> CancelButton;
    ISkill* AirSupportC = nullptr;
    ISkill* ArtillerySupportC = nullptr;
    ISkill* EvadeC = nullptr;
    ISkill* EMPC = nullptr;
    ISkill* LaserC = nullptr;
    ISkill* MoveC = nullptr;
    float slowMotionScale = 0.1f;
    bool evadeMoving = false;

    void ProcessEvadeSkill(EvadeSkillType type);
    void MakeSlowMotion();
    void MakeUsualMotion();
    void StartEvadeMechanic();
    void EndEvadeMechanic();

protected:
    void Awake() override;
    void Start() override;

private:
    void TouchStart();
    void TouchProcess();
    void TouchEnd();
    void ClickProcess();
    void SwipeProcess();
    void TouchCancel();

    /// A press that began in another state, on a choice button say, is never a click or a swipe at its release.
    bool pressBeganIdle_ = false;
};

} // namespace larkwing
