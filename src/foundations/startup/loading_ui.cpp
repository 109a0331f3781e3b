/*
 * Animates the loading page with four endless routines that OnEnable starts side by side. Sway is
 * built from timed banks and the gunfire from bursts of single shots, both varied at random. The
 * plane and the flashes are reset first, since disabling the page stops them wherever they are.
 */
#include "foundations/startup/loading_ui.h"

namespace larkwing {

void LoadingUI::OnEnable()
{
    Plane->SetLocalRotation({});
    Plane->SetLocalPosition({});
    SetFlashes(0, 0);
    StartRoutine(SpinPropeller());
    StartRoutine(FireBursts());
    StartRoutine(Sway());
    StartRoutine(CycleText());
}

Routine LoadingUI::SpinPropeller()
{
    while (true) {
        Screw->RotateLocal({0, 0, ScrewRotationSpeed * EngineTime::Delta()});
        co_await NextFrame();
    }
}

Routine LoadingUI::FireBursts()
{
    while (true) {
        co_await Seconds(CosmeticRandom().Range(MinMuzzleflashDelta, MaxMuzzleflashDelta));
        // The limit is drawn anew before each shot, and as it is at least 1, the first shot is
        // certain.
        for (int fired = 0; fired < CosmeticRandom().Range(1, 4); ++fired)
            co_await FireShot();
    }
}

Routine LoadingUI::FireShot()
{
    for (const Ref<Image>& flash : {leftMuzzleflash, rightMuzzleflash})
        flash->node.SetLocalEulerAngles({0, 0, CosmeticRandom().Range(0.f, 360.f)});

    // With a MuzzleflashLength of 0.1 this is 5 a second, so each loop below lasts about 0.2
    // seconds.
    const float speed = 0.5f / MuzzleflashLength;
    float c = 0;
    for (; c < 1; c += speed * EngineTime::Delta()) {
        SetFlashes(c, c);
        co_await NextFrame();
    }
    for (; c > 0; c -= speed * EngineTime::Delta()) {
        SetFlashes(Clamp01(1 - c), Clamp01(1 - c));
        co_await NextFrame();
    }
    SetFlashes(leftMuzzleflash->Tint.a, 0);
}

void LoadingUI::SetFlashes(float opacity, float scale)
{
    const Color color = leftMuzzleflash->Tint.WithAlpha(opacity);
    for (const Ref<Image>& flash : {leftMuzzleflash, rightMuzzleflash}) {
        flash->Tint = color;
        flash->node.SetLocalScale(Vec3(scale));
    }
}

Routine LoadingUI::Sway()
{
    swaySpeed_ = 1;
    float reach = CosmeticRandom().Range(PlaneMinRotation, PlaneMaxRotation);
    while (true) {
        co_await Bank(reach, 1, Ease::Out);
        co_await Bank(reach + CosmeticRandom().Range(PlaneMinRotation, PlaneMaxRotation), -1, Ease::Both);
        // Measured, since easing makes a bank turn less than it was asked to: 20 degrees with
        // Ease::Out come to about 18.
        reach = std::abs(SignedDegrees(Plane->LocalEulerAngles().z));
        co_await Bank(reach, 1, Ease::In);
    }
}

Routine LoadingUI::Bank(float degrees, float direction, Ease ease)
{
    // Progress runs at full speed and only the turn is eased, so easing does not change the
    // duration: 30 degrees at 30 a second take one second.
    for (float progress = 0; progress < degrees; progress += PlaneRotationSpeed * EngineTime::Delta()) {
        const float share = progress / degrees;
        // In an eased first or last fifth the speed ramps between 0 and 1: a share of 0.1 or 0.9
        // gives 0.5. Elsewhere it keeps its last value.
        if (ease != Ease::Out && share <= 0.2f)
            swaySpeed_ = 5 * share;
        else if (ease != Ease::In && share >= 0.8f)
            swaySpeed_ = 5 - 5 * share;

        const float turn = direction * PlaneRotationSpeed * swaySpeed_ * EngineTime::Delta();
        Plane->RotateLocal({0, 0, turn});
        Plane->Translate(-Axis::Right * turn * PlaneTranslateXScaler);
        co_await NextFrame();
    }
}

Routine LoadingUI::CycleText()
{
    static constexpr const char* texts[] = {"Loading.", "Loading..", "Loading...", "Loading..", "Loading.", "Loading"};
    while (true) {
        for (const char* text : texts) {
            co_await Seconds(0.2f);
            LoadingText->Text = text;
        }
    }
}

} // namespace larkwing
