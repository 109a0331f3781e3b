#pragma once

#include "foundations/prelude.h"

namespace larkwing {

/// In the menu's scene: while the lessons are asked for again (their flag stored as 0), it flies them instead.
class FirstFlightGate final : public Component {
public:
    /// The lessons' scene for this device.
    std::string LessonsScene;

private:
    void Start() override;
};

} // namespace larkwing
