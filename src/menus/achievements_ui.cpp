#include "menus/achievements_ui.h"

namespace larkwing {

void AchievementsUI::OnStarted() {}
void AchievementsUI::ClickOn(std::string_view) {}
void AchievementsUI::BackPressed() {}
void AchievementsUI::CloseCards() {}

} // namespace larkwing
