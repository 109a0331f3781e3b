#pragma once

namespace larkwing {

/// The primary pointer as a battle's field sees it. A press that began on a widget is that widget's from its press to
/// its release, so no button of the battle, now or later, is also a press on the field. Unless told otherwise the
/// field also takes no press once the battle has ended.
class FieldPointer {
public:
    explicit FieldPointer(bool endsWithBattle = true) : endsWithBattle_(endsWithBattle) {}

    /// Once a frame, before any of the three is asked.
    void Read();
    bool Pressed() const { return pressed_; }
    bool Held() const { return held_; }
    bool Released() const { return released_; }
    /// The field's press was still held when the battle ended: it will have no release.
    bool CutOff() const { return cutOff_; }

private:
    bool endsWithBattle_;
    /// The present press is the field's.
    bool owned_ = false;
    bool pressed_ = false;
    bool held_ = false;
    bool released_ = false;
    bool cutOff_ = false;
};

} // namespace larkwing
