#pragma once

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/widgets.h"
#include "foundations/log.h"

namespace larkwing {
inline namespace Farm {

/// The node that a tap at the pointer reaches in the scene through the main camera; none where a widget covers it.
inline Ref<Node> NodeUnderPointer()
{
    const Vec2 pointer = Input::PointerPosition();
    const Ref<Camera> camera = Camera::Main();
    if (Widgets::AnyUnder(pointer) || !camera)
        return nullptr;
    const std::optional<RaycastHit> hit = Physics::Raycast(camera->ScreenPointToRay(pointer));
    return hit && hit->Target ? Ref<Node>(hit->Target->node) : nullptr;
}

/// Picks a tagged object of the scene that holds a T by a short, still press.
template <class T>
class ObjectsByTapSelector : public Component {
public:
    Ref<T> selctedObject;
    std::string selectiveTag = "Untagged";
    float _tapDuration = 0.35f;
    float _deltaDistance = 30;

    /// The highlight; each kind of selector has its own.
    virtual Ref<Node> selection() const = 0;

    void Select(T& object, const std::function<void(T&)>& onSelect)
    {
        HideSelection();
        selctedObject = object;
        onSelect(object);
    }

    virtual void ShowSelection()
    {
        if (Ref<Node> highlight = selection())
            highlight->SetActive(true);
    }

    virtual void HideSelection()
    {
        if (Ref<Node> highlight = selection())
            highlight->SetActive(false);
    }

    virtual void Tap()
    {
        const Ref<Node> hit = NodeUnderPointer();
        if (!hit)
            return;
        Node& target = *hit;
        if (target.Tag != selectiveTag) {
            HideSelection();
            return;
        }
        // A collider may sit on a part of the object's model.
        Ref<T> found = target.Get<T>();
        if (!found)
            found = target.template GetInParent<T>();
        if (!found)
            return;
        Log::Write("Tap is called");
        Select(*found, [this](T& object) { OnSelectByTap(object); });
    }

    virtual void OnSelectByTap(T& /*object*/) { ShowSelection(); }

protected:
    void Start() override { _fingerID = 0; }

    void Update() override
    {
        if (!Input::Touches().empty())
            TouchControll();
        else
            MouseControll();
    }

    void TouchControll()
    {
        const Touch& touch = Input::Touches()[0];
        if (touch.Phase == TouchPhase::Began)
            Pressed(touch.Position);
        else if (touch.Phase == TouchPhase::Ended)
            Released(touch.Position);
    }

    void MouseControll()
    {
        if (Input::Pressed(MouseButton::Left))
            Pressed(Input::PointerPosition());
        else if (Input::Released(MouseButton::Left))
            Released(Input::PointerPosition());
    }

    int _fingerID = -1;
    double _lastDownTime = 0;
    Vec3 _startPointerPosition{};

private:
    void Pressed(Vec2 position)
    {
        _lastDownTime = EngineTime::Now();
        _startPointerPosition = Vec3(position, 0);
    }

    void Released(Vec2 position)
    {
        if (!(EngineTime::Now() < _lastDownTime + _tapDuration))
            return;
        const float distance = Length(Vec2(_startPointerPosition) - position);
        Log::Write(fmt::format("Distance between touches {}", distance));
        if (distance <= _deltaDistance)
            Tap();
    }
};

} // namespace Farm
} // namespace larkwing
