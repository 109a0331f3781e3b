/*
 * While a drag is on, each late update casts the last listed touch onto the ground and moves the
 * node back by how far the hit has strayed from the grabbed point.
 */
#include "foundations/motion/simple_cam_move.h"

#include "engine/graphics/camera.h"

namespace larkwing {
namespace {

constexpr float Reach = 1500;

} // namespace

void SimpleCamMove::OnEnable()
{
    Input::FingerDown().AddListener(this, &SimpleCamMove::OnFingerDown);
    Input::FingerUp().AddListener(this, &SimpleCamMove::OnFingerUp);
}

void SimpleCamMove::OnDisable()
{
    Input::FingerDown().RemoveListener(this);
    Input::FingerUp().RemoveListener(this);
}

void SimpleCamMove::OnFingerDown(const Touch& finger)
{
    CamActive = true;
    if (Cast(finger, GrabLayer))
        InitialHit = hit.Point;
}

void SimpleCamMove::LateUpdate()
{
    if (!CamActive || Input::Touches().empty() || !Cast(Input::Touches().back(), DragLayer))
        return;
    CurrentHit = hit.Point;
    DirectionHit = CurrentHit - InitialHit;
    // Grabbed at x 10 and now over 12, the node moves by -2. Height is left alone.
    node.TranslateLocal({-DirectionHit.x, 0, -DirectionHit.z});
}

bool SimpleCamMove::Cast(const Touch& finger, int layer)
{
    const auto found =
        Physics::Raycast(Camera::Main()->ScreenPointToRay(finger.Position), Reach, LayerMask::Of({layer}));
    // A miss keeps the previous hit, so callers read it only after a true result.
    if (found)
        hit = *found;
    return found.has_value();
}

} // namespace larkwing
