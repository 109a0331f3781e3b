#pragma once

#include "foundations/prelude.h"

namespace larkwing {

enum class TutorialSteps { ControlsPage = 0, GameTargetsPage = 1 };

/// The first start at a desktop: two pages of pictures, the controls and then the targets. Paging on from the second
/// ends it as a skip does.
class TutorialManagerPC final : public Component {
public:
    int CurStep = static_cast<int>(TutorialSteps::ControlsPage);
    Ref<Node> LeftButton, RightButton, ControlsPage, GameTargetsPage, LoadingPanel;

    void ShowNeedablePage();
    void TurnPageRight();
    void TurnPageLeft();

private:
    void Start() override { ShowNeedablePage(); }
    Routine Ending();
};

} // namespace larkwing
