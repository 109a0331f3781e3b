#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundations/prelude.h"

namespace larkwing {

/// The loading page's show: a swaying plane that fires now and then, over a dotted text. In engine time, and from the
/// beginning whenever it is enabled.
class LoadingUI final : public Component {
public:
    Ref<Image> leftMuzzleflash;
    Ref<Image> rightMuzzleflash;
    Ref<Node> Plane;
    /// The propeller.
    Ref<Node> Screw;
    Ref<Label> LoadingText;

    /// Seconds between bursts.
    float MinMuzzleflashDelta = 2;
    float MaxMuzzleflashDelta = 5;
    float MuzzleflashLength = 0.1f;
    /// Degrees, and degrees a second.
    float PlaneRotationSpeed = 30;
    float PlaneMinRotation = 15;
    float PlaneMaxRotation = 30;
    float ScrewRotationSpeed = 360;
    /// Pixels that the plane slides for each degree that it banks.
    float PlaneTranslateXScaler = 3;

private:
    enum class Ease { In, Out, Both };

    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

    Routine SpinPropeller();
    Routine FireBursts();
    Routine FireShot();
    void SetFlashes(float opacity, float scale);
    Routine Sway();
    /// To the left for a direction of 1, to the right for -1.
    Routine Bank(float degrees, float direction, Ease ease);
    Routine CycleText();

    /// Where one bank leaves off, the next goes on.
    float swaySpeed_ = 1;
};

} // namespace larkwing
