#include "menus/logbook_ui.h"

namespace larkwing {

void LogbookUI::SetUp() {}
void LogbookUI::OnStarted() {}
void LogbookUI::FillData() {}
void LogbookUI::FillData(const Statistic*) {}
void LogbookUI::ChangeDataType(int) {}
void LogbookUI::ClickedButtonAir() {}
void LogbookUI::ClickedButtonNaval() {}
void LogbookUI::ClickedButtonLand() {}
void LogbookUI::RecalculateOffsets() {}
void LogbookUI::BackPressed() {}
void LogbookUI::OpenTrophyRoom() {}
void LogbookUI::ShowLoadingBar() {}
Statistic LogbookUI::GetCurrentPlaneStatistic()
{
    return {};
}
void LogbookUI::Update() {}
void LogbookUI::OnFocusChanged(bool) {}

} // namespace larkwing
