#include "support/fixtures.h"

#include "content/kit/page.h"
#include "data/data_manager.h"
#include "data/services/analytics_manager.h"
#include "data/services/authentication_manager.h"
#include "data/services/in_app_manager.h"
#include "data/services/push_manager.h"
#include "engine/input/input.h"
#include "engine/services/files.h"
#include "engine/services/services.h"

namespace larkwing {
namespace {

using GameServicesTest = EngineTest;

TEST_F(GameServicesTest, AnEventIsWrittenLocallyUnderTheDevicesName)
{
    Services::Device() = {"n/a", "Kite", "Mk2"};
    auto& analytics = Make<AnalyticsManager>();
    const Ref<Node> second = Make<AnalyticsManager>().node;
    game->Step();
    analytics.MakeEvent("MULTIPLIER", "MULTIKILL", 3);

    EXPECT_FALSE(second);
    EXPECT_EQ(EngineTime::TargetFrameRate(), 50);
    EXPECT_EQ(Logged("Making event:MULTIPLIER =!= MULTIKILL ==!!== 3"), 1);
    EXPECT_THAT(*Files::Read(options.Data / "analytics.jsonl"),
                testing::EndsWith(R"("user":"KiteMk2","event":"MULTIPLIER","parameters":{"MULTIKILL":"3"}})"
                                  "\n"));
}

TEST_F(GameServicesTest, OnlyAGameCenterPlatformHasASignInController)
{
    for (const auto& [platform, key] :
         {std::pair(Platform::Android, ""), {Platform::Linux, ""}, {Platform::MacOS, "best"}}) {
        Restart();
        Services::Device().RunningOn = platform;
        auto& manager = Make<AuthenticationManager>();
        manager.Keys = {{"BestScore", {}}, {"BestScore", {{AuthPlatform::GameCenter, "best"}}}};
        bool shown = false;
        manager.OnShowingScore.AddListener(manager, [&] { shown = true; });
        game->StepSeconds(1.1f);
        manager.ShowScore();

        EXPECT_EQ(manager.GetKeyFor("BestScore"), key);
        EXPECT_EQ(shown, platform == Platform::MacOS);
        EXPECT_EQ(Logged("There is no authentification controller"), !shown);
    }
}

TEST_F(GameServicesTest, RemindersShowOnlyWhileTheGameStaysInTheBackground)
{
    std::string shown;
    Services::LocalNotifications().Presenter = [&](const Notification& n) { shown += n.Title + ":" + n.Message + " "; };
    Make<DataManager>().UpdateBalance(
        R"({"Planes":[{}],"Missions":[{}],"RetentionNotification":[{"Text":"A"},{"Text":"B"}]})");
    auto& pushes = Make<PushManager>();
    game->Step();
    pushes.AddNotification("Daily", 100);
    pushes.AddNotification("Daily", 200);
    pushes.AddNotification("Removed", 300);
    pushes.RemoveNotification("Removed");

    const auto stayAway = [&](double seconds) {
        InputFeed::SetFocus(false);
        game->Step();
        game->Clock().Skip(seconds);
        game->Step();
        InputFeed::SetFocus(true);
        game->Step();
        return std::exchange(shown, "");
    };
    EXPECT_EQ(stayAway(99), "");
    EXPECT_EQ(stayAway(99), "");
    EXPECT_EQ(stayAway(144000), "Larkwing:A Larkwing:Daily ");
}

class StoreTest : public JourneyTest {
protected:
    InAppManager& Open(bool dev)
    {
        options.Dev = dev;
        Restart("MainMenu");
        game->Step(20);
        if (!UIManager::Instance()->node.Find("PremiumShopPopup"))
            kit::AddPage(*UIManager::Instance(), "PremiumShopPopup", {.Separate = false}).Data.InstallVariables();
        return *InAppManager::Instance();
    }

    static SaveData& Save() { return DataManager::Instance()->saveData; }
};

TEST_F(StoreTest, WithoutDeveloperModeNothingCanBeBought)
{
    InAppManager& store = Open(false);
    const int before = Save().Money();
    store.BuyMoney2();
    game->Step(5);
    EXPECT_EQ(Logged("BuyProductID FAIL. Not initialized."), 1);
    EXPECT_EQ(Save().Money(), before);
    EXPECT_EQ(store.GetPrice(store.Money2Key), "n/a");
}

TEST_F(StoreTest, TheSandboxGrantsItsFiveProductsAndTheyAreSaved)
{
    InAppManager& store = Open(true);
    const int before = Save().Money();
    for (const Product& product : store.Catalogue) {
        EXPECT_TRUE(store.GetIsAvailable(product.Id));
        store.BuyItem(product.Id);
    }
    game->Step();
    EXPECT_TRUE(game->Shows("PremiumShopPopup"));

    Open(false);
    EXPECT_EQ(Save().Money(), before + 500 + 2500 + 10000 + 50000);
    EXPECT_TRUE(Save().WithoutAds);
}

TEST_F(StoreTest, AnUnknownProductGrantsNothingAndShowsNoPopUp)
{
    InAppManager& store = Open(true);
    const int before = Save().Money();
    EXPECT_EQ(store.ProcessPurchase({"mystery"}), PurchaseProcessingResult::Complete);
    EXPECT_EQ(Logged("Unrecognized product: 'mystery'"), 1);
    EXPECT_FALSE(game->Shows("PremiumShopPopup"));
    EXPECT_EQ(Save().Money(), before);
}

} // namespace
} // namespace larkwing
