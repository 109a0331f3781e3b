/*
 * Exercises the menu pages in the running game: daily reward, database, shop, pre-raid and
 * logbook. Open brings a page up through the UI manager; the tests then tap widgets or call the
 * page's own methods, and compare what it shows with the shared save. Where a test needs other
 * content, it edits a copy of the balance, raises its version and hands it back as JSON before
 * opening the page.
 */
#include "support/fixtures.h"

#include "data/data_manager.h"
#include "data/documents/document_text.h"
#include "engine/input/screen.h"
#include "engine/scene/scenes.h"
#include "foundations/pages/ui_manager.h"
#include "menus/daily_reward_ui.h"
#include "menus/database_ui.h"
#include "menus/info_pages.h"
#include "menus/logbook_ui.h"
#include "menus/pre_raid_ui.h"
#include "menus/shop_ui.h"

namespace larkwing {
namespace {

/// The menu pages on the whole game, from the main menu.
class MenuPagesTest : public JourneyTest {
protected:
    MenuPagesTest()
    {
        Restart("MainMenu");
        game->StepUntil([&] { return game->Shows("MainMenu"); });
        game->StepSeconds(0.5f);
    }

    static SaveData& Save() { return DataManager::Instance()->saveData; }

    void Open(std::string_view page)
    {
        // A page asked for during a running transition is not what is tested here, so the
        // transition is waited out first. The frames after the page shows let it settle before it
        // is tapped.
        game->StepUntil([] { return !UIManager::Instance()->ProcessingTransition; });
        UIManager::Instance()->ShowPage(page);
        ASSERT_TRUE(game->StepUntil([&] { return game->Shows(page); })) << testing::PrintToString(game->State().pages);
        game->Step(15);
    }
};

TEST_F(MenuPagesTest, TheDailyRewardCountsCalendarDaysAndComesDueAtMidnightOnAnOpenPage)
{
    Open("DailyRewardUI");
    DailyRewardUI& reward = *DailyRewardUI::Instance();
    const int before = Save().Money();
    game->Tap("ClaimButton");
    game->Step(5);
    EXPECT_EQ(Save().Money(), before + 100);
    // Days are counted from 0, so the first claim leaves 0 here, which means one day gained and
    // not none.
    EXPECT_EQ(Save().LastRewardGainingDay, 0);
    EXPECT_FALSE(reward.canGainRewardToday);
    EXPECT_EQ(reward.Views[0]->CurrentState, DayState::Gained);
    EXPECT_EQ(reward.Views[1]->CurrentState, DayState::Closed);
    game->Tap("Day1");
    game->Step(5);
    EXPECT_EQ(Save().Money(), before + 100) << "one claim a day";

    // The clock starts at noon: eleven hours on, the countdown still runs, and no figure is negative.
    game->Clock().Skip(11 * 3600);
    game->Step(2);
    // Noon plus eleven hours is 23:00, and the few frames played since then bring the rest just
    // under an hour, hence 0h 59m.
    EXPECT_THAT(reward.ClaimRewardText->Text, testing::HasSubstr("Return in 0h 59m"));
    // One second more than the hour that was left, which lands just past midnight. Only about
    // twelve hours have gone by since the claim, so this tells a calendar day from a span of 24
    // hours.
    game->Clock().Skip(3601);
    game->Step(2);
    EXPECT_TRUE(reward.canGainRewardToday) << "the page stayed open over midnight";
    EXPECT_EQ(reward.ClaimRewardText->Text, reward.YouCanGainRewardText);
    EXPECT_EQ(reward.Views[1]->CurrentState, DayState::Available);
    game->Tap("ClaimButton");
    game->Step(5);
    // 100 for the first day and 150 for the second.
    EXPECT_EQ(Save().Money(), before + 250);
}

TEST_F(MenuPagesTest, AnEntryThatANewerBalanceAddsCanBeMarkedSeen)
{
    DataManager& data = *DataManager::Instance();
    // Builds the seen list from the balance as it is now. It must run before the new enemy is
    // added, or the list would already hold it and the case would be lost.
    data.GenerateShowEnemies();
    BalanceData balance = *data.balanceData;
    balance.Enemies.push_back({.Name = "NightFighter", .WikiName = "Night fighter"});
    ++balance.BalanceVersion;
    data.UpdateBalance(ToJson(balance));
    // The seen list and the page's entries both go by the wiki name, "Night fighter", and not by
    // the balance name without the space.
    ASSERT_EQ(FindBy(data.saveData.ShowEnemyArray, &ShowEnemy::EnemySystemName, "Night fighter"), nullptr)
        << "the seen list is older than the balance";

    Open("DatabasePopup");
    DatabasePopupUI& database = *DatabasePopupUI::Instance();
    ASSERT_TRUE(database.GetIsHaveEnemy("Night fighter"));
    EXPECT_FALSE(database.CheckForEnemyShow("Night fighter"));
    for (const Ref<DatabaseItemController>& entry : database.EnemyControllers)
        if (entry->ItemKey == "Night fighter")
            entry->OnSelect();
    EXPECT_TRUE(database.CheckForEnemyShow("Night fighter"));

    // The notification covers the enemies, the items and the boosters together, so all three lists
    // are gone through before it is expected to be gone.
    for (const Ref<DatabaseItemController>& entry : database.EnemyControllers)
        entry->OnSelect();
    for (const Ref<DatabaseItemController>& entry : database.ActiveItemControllers)
        entry->OnSelect();
    database.ClickedBoosters();
    for (const Ref<DatabaseItemController>& entry : database.BoosterControllers)
        entry->OnSelect();
    EXPECT_FALSE(database.GetHasNotification()) << "once every entry has been looked at";
}

TEST_F(MenuPagesTest, APlaneSellsAtItsPriceWhileUpgradesAndItemsNeedMore)
{
    Open("ShopUI");
    ShopUI& shop = *ShopUI::Instance();
    const PlaneData second = DataManager::Instance()->balanceData->Planes.at(1);
    // Setting the index only chooses the plane; SwitchPlane has to follow for the page to change
    // over to it.
    shop.SetCurrentPlaneIndex(1);
    shop.SwitchPlane();

    // One short of the price: nothing is bought, the plane's index is kept in the save and the
    // premium shop comes up instead. Opening the shop again uses that index once and puts it back
    // to -1.
    Save().SetMoney(second.Price - 1);
    shop.BuyPlane();
    EXPECT_EQ(DataManager::Instance()->GetSavedPlaneData(second.Name), nullptr);
    EXPECT_EQ(Save().LastOpenedPlane, 1) << "the hangar opens on it next time";
    game->Step(20);
    EXPECT_TRUE(game->Shows("PremiumShopUI"));

    Open("ShopUI");
    EXPECT_EQ(shop.CurrentPlaneIndex(), 1);
    EXPECT_EQ(Save().LastOpenedPlane, -1);
    // For a plane the exact price is enough and leaves 0. Buying also selects it, as the check on
    // SelectedPlaneIndex shows.
    Save().SetMoney(second.Price);
    shop.BuyPlane();
    ASSERT_NE(DataManager::Instance()->GetSavedPlaneData(second.Name), nullptr);
    EXPECT_EQ(Save().Money(), 0);
    EXPECT_EQ(Save().HavingPlanes().at(static_cast<size_t>(Save().SelectedPlaneIndex)).PlaneName, second.Name);

    const UpgradeData upgrade = *DataManager::Instance()->GetUpgradeData(second.AvailableUpgrades.front());
    // An upgrade needs more than its price: with exactly the price nothing happens, with one more
    // it is bought and 1 is left.
    Save().SetMoney(upgrade.Price);
    shop.BuyUpgrade(upgrade.Name);
    EXPECT_TRUE(DataManager::Instance()->GetSavedPlaneData(second.Name)->HavingUpgrades.empty());
    Save().SetMoney(upgrade.Price + 1);
    shop.BuyUpgrade(upgrade.Name);
    EXPECT_EQ(DataManager::Instance()->GetSavedPlaneData(second.Name)->HavingUpgrades,
              std::vector<std::string>{upgrade.Name});
    EXPECT_EQ(Save().Money(), 1);

    Open("PreRaidUI");
    PreRaidUI& preRaid = *PreRaidUI::Instance();
    ASSERT_FALSE(preRaid.items.empty());
    ItemList& row = *preRaid.items.front()->Get<ItemList>();
    // Items follow the rule for upgrades, not the one for planes, so the exact price is refused
    // here too.
    Save().SetMoney(row.itemShopData.Price);
    row.BuyPressed();
    EXPECT_EQ(DataManager::Instance()->GetItemsCount(row.ItemSystemName), 0);
    Save().SetMoney(row.itemShopData.Price + 1);
    row.BuyPressed();
    EXPECT_EQ(DataManager::Instance()->GetItemsCount(row.ItemSystemName), 1);
    EXPECT_EQ(Save().EquippedItems, std::vector<std::string>{row.ItemSystemName}) << "into the free slot";
    EXPECT_EQ(Save().Money(), 1);
}

TEST_F(MenuPagesTest, EveryPlanesUpgradesAreKnownByTheirKindsIconAndSketchMarks)
{
    Open("ShopUI");
    ShopUI& shop = *ShopUI::Instance();
    const BalanceData& balance = *DataManager::Instance()->balanceData;
    for (size_t plane = 0; plane < balance.Planes.size(); ++plane) {
        SCOPED_TRACE(balance.Planes[plane].Name);
        shop.SetCurrentPlaneIndex(static_cast<int>(plane));
        shop.SwitchPlane();
        game->Step(2);
        // One row for each upgrade name of the plane; a name that produced no row would show up
        // here as a smaller count.
        ASSERT_EQ(shop.Rows().size(), balance.Planes[plane].AvailableUpgrades.size());
        for (const Ref<UpdatePanel>& row : shop.Rows()) {
            EXPECT_NE(row->UpdateTypeIcon->Sprite, nullptr) << row->data.Name << " of kind " << row->data.Type;
            const Ref<Node> sketch = shop.GetPlaneSchema(static_cast<int>(plane));
            const Ref<UpdateView> view = sketch ? sketch->Get<UpdateView>() : nullptr;
            ASSERT_TRUE(view);
            // The row and the sketch are tied together by the upgrade's kind alone. An entry of
            // that kind counts only if it also has at least one green image.
            EXPECT_TRUE(std::ranges::any_of(view->Dicts,
                                            [&](const UpgradeDict& dict) {
                                                return dict.UpgradeType == row->data.Type &&
                                                       !dict.UpgradeImagesGreen.empty();
                                            }))
                << row->data.Name << " has no mark on the sketch";
        }
    }
}

TEST_F(MenuPagesTest, ShorterLongerAndEmptyListsOfANewerBalanceLeaveEveryPageWorking)
{
    DataManager& data = *DataManager::Instance();
    // Kept as a copy, since UpdateBalance replaces the live one. Each case starts from these lists
    // and not from what the case before left.
    const BalanceData shipped = *data.balanceData;
    struct Case {
        const char* Name;
        std::function<void(BalanceData&)> Change;
    };
    const Case cases[] = {
        {"no planes, guns, upgrades or entries",
         [](BalanceData& b) {
             b.Planes.clear();
             b.Weapons.clear();
             b.Upgrades.clear();
             b.Enemies.clear();
             b.Items.clear();
             b.Boosters.clear();
             b.Achievements.clear();
         }},
        {"one plane without guns or upgrades",
         [](BalanceData& b) {
             b.Planes.resize(1);
             b.Planes[0].PrimaryWeapons.clear();
             b.Planes[0].AvailableUpgrades = {"Gone"};
         }},
        {"more planes and tasks than before",
         [](BalanceData& b) {
             for (int i = 0; i < 4; ++i) {
                 // Copies the last plane, which from the second pass on is the copy just added, so
                 // the suffixes pile up: Mk2, then Mk2Mk3, and so on. The names stay distinct,
                 // which matters because saved planes are found by name.
                 PlaneData extra = b.Planes.back();
                 extra.Name += Concat("Mk", i + 2);
                 b.Planes.push_back(extra);
             }
             for (MissionData& mission : b.Missions)
                 mission.Tasks.resize(6);
             // An achievement with a need but no rewards, under a name the game does not know.
             b.Achievements.push_back({.AchievementName = "Unknown", .ValuesToGain = {1}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        BalanceData balance = shipped;
        c.Change(balance);
        balance.BalanceVersion += 1;
        data.UpdateBalance(ToJson(balance));
        // Opening is itself the check, as Open asserts that each page comes up. MainMenu stands
        // last so that the expectation below can look for it.
        for (const char* page : {"ShopUIPreview", "ShopUI", "PreRaidUI", "AchievementsUI", "DatabasePopup", "MainMenu"})
            Open(page);
        EXPECT_TRUE(game->Shows("MainMenu"));
    }
}

} // namespace
} // namespace larkwing

namespace larkwing {
namespace {

TEST_F(MenuPagesTest, TheLogbooksSliderAndItsListFollowEachOtherAndTheSliderGoesWhenAllFits)
{
    Open("LogbookUI");
    const Ref<LogbookUI> logbook = LogbookUI::Instance();
    ASSERT_TRUE(logbook && logbook->Slid && logbook->Vertical);
    // Shut groups leave nothing to scroll, and a slider without a range is hidden.
    EXPECT_FALSE(logbook->Slid->node.IsActiveSelf()) << "the folded groups fit";

    logbook->ClickedButtonAir();
    logbook->ClickedButtonNaval();
    logbook->ClickedButtonLand();
    game->Step(30);
    ASSERT_GT(logbook->Vertical->MaxOffset(), 0);
    EXPECT_TRUE(logbook->Slid->node.IsActiveSelf());
    // The slider runs against the list's offset: 1 is the top, 0 the bottom. Half of the largest
    // offset therefore reads 0.5.
    EXPECT_FLOAT_EQ(logbook->Slid->Value(), 1);

    // First the slider moves the list, then below the list moves the slider. Each direction gets
    // its own frames, so that one does not overwrite the other before it is read.
    logbook->Slid->SetValue(0);
    game->Step(2);
    EXPECT_FLOAT_EQ(logbook->Vertical->Offset(), logbook->Vertical->MaxOffset());
    logbook->Vertical->SetOffset(logbook->Vertical->MaxOffset() / 2);
    game->Step(2);
    EXPECT_NEAR(logbook->Slid->Value(), 0.5f, 0.01f);
}

TEST_F(MenuPagesTest, TheFillerShrinksWhatItListsOnlyOnScreensTallerThanItsProportion)
{
    struct Case {
        Int2 Shape;
        float Scale;
    };
    // The proportion is 2, so at a width of 600 the limit is a height of 1200. At 1199 the scale
    // stays 1, at 1201 it drops to 0.8.
    for (const Case& c : {Case{{600, 1199}, 1}, Case{{600, 1201}, 0.8f}}) {
        SCOPED_TRACE(c.Shape.y);
        Screen::SetSize(c.Shape);
        Node& shrunk = Scenes::CreateNode("Shrunk");
        const ScreenSizeFiller& filler = MakeWith<ScreenSizeFiller>([&](ScreenSizeFiller& f) {
            f.Objects = {{shrunk, 0.8f, 2}};
        });
        game->Step();
        EXPECT_FLOAT_EQ(shrunk.LocalScale().x, c.Scale);
        EXPECT_FLOAT_EQ(filler.GenerationItemsScaler, c.Scale) << "the pre-raid rows take the same scale";
    }
    // The size is set through a static call and would otherwise outlast the loop, so a plain
    // portrait size is put back.
    Screen::SetSize({540, 960});
}

TEST_F(MenuPagesTest, AnOwnedPlanesRowOffersWhatItLacksAndNamesWhatItHas)
{
    Open("ShopUI");
    ShopUI& shop = *ShopUI::Instance();
    shop.SetCurrentPlaneIndex(0);
    shop.SwitchPlane();
    game->Step(2);
    ASSERT_NE(DataManager::Instance()->GetSavedPlaneData(DataManager::Instance()->balanceData->Planes[0].Name),
              nullptr);
    // Two rows at least, so that the loop meets both the upgrade that is bought and one that is
    // not.
    ASSERT_GE(shop.Rows().size(), 2u);
    const std::string fitted = shop.Rows().front()->data.Name;
    Save().SetMoney(100000);
    shop.BuyUpgrade(fitted);
    game->Step(2);
    for (const Ref<UpdatePanel>& row : shop.Rows()) {
        SCOPED_TRACE(row->data.Name);
        const bool owned = row->data.Name == fitted;
        // Shut, open and shut again: folding a row must not change whether it offers the upgrade
        // or names it.
        for (const bool open : {false, true, false}) {
            // The click toggles the row, so it is sent only when the row is not yet in the wanted
            // state.
            if (row->OpenedUpdate != open)
                row->ButtonClicked();
            EXPECT_EQ(row->HavingText->node.IsActiveSelf(), owned);
            EXPECT_EQ(row->BuyButton->IsActiveSelf(), !owned);
            EXPECT_EQ(row->BuyButtonPrice->node.IsActiveSelf(), !owned);
        }
        if (owned) {
            EXPECT_EQ(row->HavingText->Text, row->data.Description);
        }
    }
}

TEST_F(MenuPagesTest, TheDatabasesSliderStaysAwayFromTheItemsTabHoweverLongItsList)
{
    DataManager& data = *DataManager::Instance();
    BalanceData balance = *data.balanceData;
    // Twenty more items make the list overflow. Both names get the number, so that no two entries
    // share a key.
    for (int i = 0; i < 20; ++i) {
        ItemData extra = balance.Items.front();
        extra.ItemSystemName += ToText(i);
        extra.ItemNameWiki += ToText(i);
        balance.Items.push_back(extra);
    }
    ++balance.BalanceVersion;
    data.UpdateBalance(ToJson(balance));
    Open("DatabasePopup");
    DatabasePopupUI& database = *DatabasePopupUI::Instance();
    EXPECT_TRUE(database.detatchedBar->node.IsActive()) << "the enemies' tab";
    database.ClickedActiveItems();
    game->Step(2);
    // Without this the hidden slider would prove nothing, since a list that fits hides it as well.
    ASSERT_GT(database.bar->MaxOffset(), 0) << "more items than the list shows at once";
    EXPECT_FALSE(database.detatchedBar->node.IsActive());
    database.ClickedBoosters();
    game->Step(2);
    database.ClickedEnemies();
    game->Step(2);
    EXPECT_TRUE(database.detatchedBar->node.IsActive()) << "back with the enemies";
}

TEST_F(MenuPagesTest, TheDatabasesSliderFollowsItsListAndEachTabStartsAtTheTop)
{
    Open("DatabasePopup");
    const Ref<DatabasePopupUI> database = DatabasePopupUI::Instance();
    ASSERT_TRUE(database && database->bar && database->detatchedBar);
    ASSERT_GT(database->bar->MaxOffset(), 0) << "more enemies than the list shows at once";
    EXPECT_TRUE(database->detatchedBar->node.IsActive());
    EXPECT_FLOAT_EQ(database->detatchedBar->Value(), 1);

    database->detatchedBar->SetValue(0);
    game->Step(2);
    EXPECT_FLOAT_EQ(database->bar->Offset(), database->bar->MaxOffset());
    // The enemies were left at the very bottom, so an offset of 0 and a slider at 1 show that
    // changing the tab resets both.
    database->ClickedBoosters();
    game->Step(2);
    EXPECT_FLOAT_EQ(database->bar->Offset(), 0);
    EXPECT_FLOAT_EQ(database->detatchedBar->Value(), 1);
}

} // namespace
} // namespace larkwing

namespace larkwing {
namespace {

TEST_F(MenuPagesTest, TheLogbooksGroupArrowsTurnInsideTheirHeadsToPointRightShutAndDownOpen)
{
    Open("LogbookUI");
    LogbookUI& logbook = *LogbookUI::Instance();
    ASSERT_EQ(logbook.InfoArrows.size(), 3u);
    const auto check = [&logbook](bool open) {
        for (const Ref<RectTransform>& arrow : logbook.InfoArrows) {
            SCOPED_TRACE(arrow->node.Describe());
            const Rect head = arrow->node.GetInParent<Button>()->Frame().ScreenRect();
            const Rect area = arrow->ScreenRect();
            // An intersection equal to the arrow's own area means that no part of it sticks out of
            // the head.
            EXPECT_EQ(area.Intersection(head), area) << "the arrow stays on its head";
            // The icon's own right, where the arrow's tip is drawn, as it stands on screen.
            const Vec3 tip = arrow->node.Rotation() * Vec3(1, 0, 0);
            // Shut, the tip points along (1, 0), to the right; open, along (0, -1), straight down,
            // which is a quarter turn clockwise.
            EXPECT_NEAR(tip.x, open ? 0 : 1, 0.01f);
            EXPECT_NEAR(tip.y, open ? -1 : 0, 0.01f);
        }
    };
    check(false);
    logbook.ClickedButtonAir();
    logbook.ClickedButtonNaval();
    logbook.ClickedButtonLand();
    // Time for the arrows to finish turning; the check allows a deviation of only 0.01.
    game->Step(30);
    check(true);
}

} // namespace
} // namespace larkwing

namespace larkwing {
namespace {

TEST_F(MenuPagesTest, TheDatabaseMarksItsOpenTabAndShowsEachBoosterWithItsEmblem)
{
    Open("DatabasePopup");
    DatabasePopupUI& database = *DatabasePopupUI::Instance();
    // Joins the texts of all visible widgets that sit directly under a node named Selected. Two
    // tabs marked at once would give "ENEMIESBOOSTERS" and none an empty text, so comparing with
    // one name also proves that exactly one is marked.
    const auto markedTab = [] {
        std::string marked;
        for (const WidgetReport& report : Widgets::Visible())
            if (const Ref<Node> parent = report.Widget->Parent(); parent && parent->Name == "Selected")
                marked += report.Text;
        return marked;
    };
    EXPECT_EQ(markedTab(), "ENEMIES");
    game->Tap("BOOSTERS");
    game->Step(10);
    EXPECT_EQ(markedTab(), "BOOSTERS");
    ASSERT_FALSE(database.BoosterControllers.empty());
    for (const Ref<DatabaseItemController>& entry : database.BoosterControllers) {
        SCOPED_TRACE(entry->ItemKey);
        // Each booster is opened by its key, because the emblem is read from the one item panel
        // that the entries share.
        database.ShowPage(entry->ItemKey);
        game->Step(2);
        EXPECT_TRUE(database.ItemPanel->ItemIcon->Sprite);
    }
    game->Tap("ITEMS");
    game->Step(10);
    EXPECT_EQ(markedTab(), "ITEMS");
}

} // namespace
} // namespace larkwing
