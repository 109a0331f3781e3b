#pragma once

#include "foundations/prelude.h"

namespace larkwing {

/// In the menu's scene: until the lessons are flown, or once they are asked for again, it goes to them instead.
class FirstFlightGate final : public Component {
public:
    /// The lessons' scene for this device.
    std::string LessonsScene;

    /// Whether the lessons come before the menu: the player has not flown them and came in through the start-up, or
    /// has asked for them again. A developer who names a scene to start in is taken there.
    static bool LessonsDue();
    /// Keeps them due, from wherever the game goes next, until they are flown or skipped.
    static void Due();

private:
    void Start() override;
};

} // namespace larkwing
