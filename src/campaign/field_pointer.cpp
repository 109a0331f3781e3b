/*
 * Decides whether the left button's press belongs to the field, and derives the frame's flags from
 * that.
 */
#include "campaign/field_pointer.h"

#include "campaign/mission_result.h"
#include "engine/input/input.h"
#include "engine/ui/widgets.h"

namespace larkwing {

void FieldPointer::Read()
{
    pressed_ = held_ = released_ = cutOff_ = false;
    if (endsWithBattle_ && BattleOver()) {
        // Its release would act on an ended battle.
        cutOff_ = owned_;
        owned_ = false;
        return;
    }
    if (Input::Pressed(MouseButton::Left))
        owned_ = !Widgets::AnyUnder(Input::PointerPosition());
    if (!owned_)
        return;
    pressed_ = Input::Pressed(MouseButton::Left);
    held_ = Input::Held(MouseButton::Left);
    released_ = Input::Released(MouseButton::Left);
    // Ownership ends only after released_ is set, so the release itself still reaches the field
    // for one frame.
    if (released_)
        owned_ = false;
}

} // namespace larkwing
