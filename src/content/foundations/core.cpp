/*
 * Puts together the persistent core as one template: data, services, sound, the pages, the loading
 * curtain and the save notice, all below one root. Core() calls the helpers in a fixed order,
 * because later ones look up what earlier ones added; AddPages, for one, searches the core for the
 * authentication manager. Pages and notice sit on canvases of their own, whose numbers decide what
 * covers what.
 */
#include "content/foundations/core.h"

#include "content/base/base.h"
#include "content/campaign/campaign.h"
#include "content/devtools/devtools.h"
#include "content/foundations/loading.h"
#include "content/foundations/sound.h"
#include "content/foundations/title.h"
#include "content/kit/kit.h"
#include "content/kit/page.h"
#include "content/menus/main_menu.h"
#include "content/menus/menu_pages.h"
#include "content/raid/levels/level_pages.h"
#include "content/raid/raid_needs.h"
#include "content/raid/raid_pages.h"
#include "content/raid/stage.h"
#include "data/data_manager.h"
#include "data/data_storage_manager.h"
#include "data/save_notice.h"
#include "data/services/analytics_manager.h"
#include "data/services/authentication_manager.h"
#include "data/services/in_app_manager.h"
#include "data/services/push_manager.h"
#include "data/services/turbo_www.h"
#include "engine/physics/physics.h"
#include "engine/services/services.h"
#include "foundations/log.h"
#include "foundations/resources_load_manager.h"
#include "foundations/startup/persistence.h"
#include "foundations/time_scale_manager.h"
#include "menus/logbook_ui.h"

namespace larkwing::content {
namespace {

void AddData(Node& core)
{
    Node& data = core.AddChild("Data").With<DataManager>().With<TurboWWWManager>().With<ResourcesLoadManager>();
    // The raid's needs are handed over as a function, so the data manager can ask about them
    // through this field.
    data.Get<DataManager>()->WhatRaidsLack = WhatRaidsLack;
    auto& storage = data.Add<DataStorageManager>();
    storage.BalanceVersionLink = Services::Setting("BalanceVersionLink");
    storage.BalanceDataLink = Services::Setting("BalanceDataLink");
}

void AddStore(Node& services)
{
    auto& store = services.Add<InAppManager>();
    // Adds a row to the catalogue and returns its id, so a key field cannot differ from the row it
    // stands for. Title, description and price are plain text: changing "500 gold" here changes
    // only the wording.
    const auto offer = [&](const std::string& id, std::string title, std::string description, std::string price) {
        store.Catalogue.push_back({id, id, std::move(title), std::move(description), std::move(price)});
        return id;
    };
    store.Money1Key = offer("money_500", "Pocket money", "500 gold", "$0.99");
    store.Money2Key = offer("money_2500", "Flight pay", "2,500 gold", "$2.99");
    store.Money3Key = offer("money_10000", "Squadron funds", "10,000 gold", "$7.99");
    store.Money4Key = offer("money_50000", "War chest", "50,000 gold", "$19.99");
    store.NoAdsKey = offer("no_ads", "No adverts", "Removes the adverts for good", "$1.99");
}

void AddServices(Node& core)
{
    auto& analytics = core.AddChild("Analytics").Add<AnalyticsManager>();
    analytics.IOSKey = Services::Setting("IOSKey");
    analytics.AndroidKey = Services::Setting("AndroidKey");
    // With returns the node itself, so the store ends up on the same node as the other three
    // managers.
    AddStore(core.AddChild("Services").With<AuthenticationManager>().With<PushManager>().With<AdsManager>());
}

/// In drawing order. The first is shown at the start.
void AddPages(Node& core)
{
    auto& pages = core.AddChild("Pages").With<Canvas>(100).Add<UIManager>();
    AddTitlePage(pages);
    AddMainMenuPage(pages);
    AddPlanePreviewPage(pages);
    AddHangarPage(pages);
    AddPreRaidPage(pages);
    AddLogbookPage(pages);
    AddAchievementsPage(pages);
    AddDatabasePage(pages);
    AddOptionsPage(pages);
    AddDailyRewardPage(pages);
    AddMissionsPage(pages);
    AddRaidPages(pages);
    AddLevelPages(pages);
    AddBasePage(pages);
    AddAchievementBanner(pages);
    AddPremiumShopPages(pages);
    AddMissionMapPage(pages);
    AddMissionBattlePage(pages);
    AddLoadingPage(pages);
    if (Application::IsDev())
        AddDevPages(pages);
    // Linking comes after the last page is added, the dev pages included, so that none is left
    // out.
    kit::LinkPages(pages);
    LinkMenuPages(core, pages);
    // A leaderboard asked for from the logbook takes a moment to come up.
    const Ref<AuthenticationManager> auth = core.GetInChildren<AuthenticationManager>();
    // The logbook's page may be hidden, hence Inactive::Include. Should AddServices ever run after
    // this, `auth` would be empty and the listener quietly left off.
    if (const Ref<LogbookUI> logbook = pages.node.GetInChildren<LogbookUI>(Inactive::Include); auth && logbook)
        auth->OnShowingScore.AddListener(*logbook, [logbook] { logbook->ShowLoadingBar(); });
}

/// Over everything, the curtain too, for a save fails as often as not on the way out of a scene. Narrow enough to
/// clear the raid's item slots, and it lets every press through.
void AddSaveNotice(Node& core)
{
    Node& screen = core.AddChild("SaveNotice").With<Canvas>(1100);
    // Only the strip is hidden. The SaveNotice component sits on the canvas node above it, which
    // stays active.
    Node& strip = kit::AddPanel(screen, "Notice", Place::At(Anchor::Bottom, {0, 40}, {464, 112})).Hidden();
    strip.Get<Image>()->RaycastTarget = false;
    kit::AddIcon(strip, "crack", Place::At(Anchor::Left, {20, 0}, {56, 56}), palette::Alert);
    // The left inset of 92 clears the icon, which ends at 20 + 56 = 76, and leaves a gap of 16.
    kit::AddLabel(strip, "Text", Place::Inset(92, 12, 20, 12), "Not saved: the disk is full or read-only",
                  kit::Strong(26, Align::Start));
    screen.Add<SaveNotice>().Notice = strip;
}

} // namespace

const Template& Core()
{
    // In waking order: the data comes before all that reads it.
    static const Template core("Core", [](Node& root) {
        // Set on the physics engine as a whole and not on a node, before any part of the core is
        // built.
        Physics::SetTouchingLayers(stage::TouchingLayers);
        root.With<MainCoreChecker>().With<DontDestroy>().With<Log>().With<TimeScaleManager>();
        AddData(root);
        AddServices(root);
        AddSoundManager(root);
        AddPages(root);
        AddLoadingCurtain(root);
        AddSaveNotice(root);
    });
    return core;
}

} // namespace larkwing::content
