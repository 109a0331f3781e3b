#pragma once

#include "raid/plane/input/base_input.h"
#include "raid/plane/input/hud_wiring.h"

namespace engine {
class Image;
class Button;
class RectTransform;
} // namespace engine

namespace larkwing::inline InputManagerModule {

/// The on-screen stick and the HUD's buttons under a touch screen, and the swipes on the field.
class MobileInput final : public BaseInput {
public:
    /// A 0 that a screen reports is taken as this.
    static constexpr float DefaultDpi = 326;

    bool currentlyMoving = false;
    Vec2 moveStartPosition;
    Vec2 moveCurrentPosition;
    Ref<RectTransform> StickTransform;
    Ref<RectTransform> StickBaseTransform;
    Vec3 StickBaseTransformPositon;
    Ref<RectTransform> StickImitatorTransform;
    /// The knob rests at its anchor.
    Vec2 stickBasePositon;
    /// A share of the screen's width at install; pixels afterwards.
    float _maxOffsetRadius = 0.1f;
    Vec2 currentDirection;
    int touchID = -1;
    Ref<Image> stickBase;
    Ref<Button> stickBaseButton;
    /// The stick jumps to where the finger lands.
    bool floatingControl = false;
    bool installed = false;
    bool countingSwipe = false;
    int countingSwipeIndex = 0;
    Vec2 countingSwipeStart;

    void Start() override;
    void Tick() override;

    void InstantiateStick();
    void OnStartedDrag();
    void OnEndedDrag();
    void StickClicked();
    void ResetStickPosition();
    void ResetAll();
    Vec2 GetTouchPositionWithID() const;
    void CheckForSwipe();

private:
    Routine Install();
    HeldFingerOnField heldFinger_;
};

} // namespace larkwing::inline InputManagerModule
