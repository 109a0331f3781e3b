#pragma once

#include "foundations/pages/ui_manager.h"

namespace larkwing::content {

// The pages between raids, each reachable from the main menu.
void AddDailyRewardPage(UIManager& pages);
void AddOptionsPage(UIManager& pages);
void AddLogbookPage(UIManager& pages);
void AddAchievementsPage(UIManager& pages);
void AddPremiumShopPages(UIManager& pages);
void AddDatabasePage(UIManager& pages);
void AddPlanePreviewPage(UIManager& pages);
void AddHangarPage(UIManager& pages);
void AddPreRaidPage(UIManager& pages);
/// The simple menu's missions page.
void AddMissionsPage(UIManager& pages);
/// The banner of a gained achievement, over the raid.
void AddAchievementBanner(UIManager& pages);
/// Once all pages are there: the main menu's ways to the others, the achievement tracker and the icons that the
/// defeat page flies in.
void LinkMenuPages(Node& core, UIManager& pages);

/// The scene "menu": the simple menu of the test pages.
void BuildSimpleMenuScene(Node& scene);

} // namespace larkwing::content
