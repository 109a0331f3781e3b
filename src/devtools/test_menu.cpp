#include "devtools/test_menu.h"

namespace larkwing::inline DevTools {
void MenuUI::OnStarted() {}
void MenuUI::LoadWeapon() {}
void MenuUI::LoadSFX() {}
void MenuUI::LoadInput() {}
void MenuUI::LoadInputGyro() {}
void MenuUI::LoadGameTest() {}
void MenuUI::LoadGameTestGyro() {}
void MenuUI::PlayGame() {}
void MenuUI::LoadTestLevel() {}
void MenuUI::LoadMainMenu() {}
void MenuUI::LoadVariables() {}
void MenuUI::FillInfo() {}
void MenuUI::SetGyro(int) {}
void CheatMenuCaller::Update() {}
void CheatMenuUI::OnStarted() {}
void CheatMenuUI::OpenNight() {}
void CheatMenuUI::OpenTorpedo() {}
void CheatMenuUI::AddMoney() {}
void CheatMenuUI::SwitchHpMode() {}
void CheatMenuUI::InfinityAmmo() {}
void CheatMenuUI::ClearCheats() {}
void CheatMenuUI::CloseCheats() {}
void CheatMenuUI::ClearSaves() {}
void CheatMenuUI::Unlock(const std::string&) {}
void DebugController::OnClearPrefsClick() {}
} // namespace larkwing::inline DevTools
