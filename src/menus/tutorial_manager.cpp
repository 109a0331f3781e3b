#include "menus/tutorial_manager.h"

namespace larkwing {

bool TutorialManager::Runs()
{
    const Ref<TutorialManager> tutorial = Instance();
    return tutorial && !tutorial->Passed;
}

void TutorialManager::MoveHorizontal(float) {}
void TutorialManager::MoveVertical(float) {}
void TutorialManager::FireStarted() {}
void TutorialManager::LaunchedAdditional() {}
void TutorialManager::GotOverheat() {}
void TutorialManager::GotColldown() {}
void TutorialManager::KillEnemy() {}
void TutorialManager::MakeSwipeSide() {}
void TutorialManager::MakeSwipeVertical() {}
void TutorialManager::MakeActiveItem() {}
void TutorialManager::ClickedOnHangar() {}
void TutorialManager::ClickedBuyPlane() {}
void TutorialManager::ClickedBuyUpgrade() {}
void TutorialManager::SwitchedPlane() {}
void TutorialManager::OpenedMenu() {}
void TutorialManager::OpenedRaid() {}
void TutorialManager::SkipTutorial() {}
void TutorialManager::Defeat() {}
void TutorialManager::ShowHelpHud() {}
void TutorialManager::HideHelpHud() {}
void TutorialManager::HideAllHelpers() {}
void TutorialManager::Start() {}
void TutorialManager::Update() {}

} // namespace larkwing
