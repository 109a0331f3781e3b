#pragma once

#include "foundations/prelude.h"

namespace larkwing {

/// The page "GameCounter": three numbers over the frozen raid, then the raid goes on. Why it runs is the stored
/// "CounterFrom": "pause" after an info page, "continue" after a death.
class GameCounterUI final : public Component {
public:
    /// The first three are shown in turn.
    std::vector<Ref<Node>> Numbers;
    /// Engine seconds.
    float DeltaBetweenNubmers = 1;

    /// Also what the page does as it comes on.
    void CountForStart(int = 0);
    void HideAllNubmers();
    void ProcessUITurnOn();
    void ProcessLevelTurnOn();

private:
    Routine Count();

    RoutineHandle counting_;
};

} // namespace larkwing
