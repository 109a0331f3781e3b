#pragma once

#include "foundations/prelude.h"

namespace larkwing {

/// In the menu's scene: until the lessons are flown, or once they are asked for again, it goes to them instead.
class FirstFlightGate final : public Component {
public:
    /// The lessons' scene for this device.
    std::string LessonsScene;

private:
    void Start() override;
};

} // namespace larkwing
