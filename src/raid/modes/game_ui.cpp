#include "raid/modes/game_ui.h"

namespace larkwing {

void GameUI::ShowFirePanel() {}
void GameUI::HideFirePanel() {}
void GameUI::FadeMoveStick() {}
void GameUI::UnfadeMoveStick() {}
void GameUI::ClearStickOffset() {}
void GameUI::InstallColors() {}
void GameUI::SetMultiplier(float) {}
void GameUI::ChangeMultiplierNumbers(int) {}
void GameUI::ClearItems() {}
void GameUI::InitItems() {}
void GameUI::UpdateItems() {}
void GameUI::MakeDamageArrow(Vec2) {}
void GameUI::OnLoaded() {}
void GameUI::OnBackPressed() {}
void GameUI::Update() {}

} // namespace larkwing
