/*
 * Runs the main menu: its new labels, the selected mission, the advert button, the first plane and
 * the start of a raid. Enabling the page begins the work that has to wait for the parsed save;
 * starting it fills the mission panel and the labels. The selected mission is kept in the save by
 * name, so the arrows change that name and LoadMissionInfo rebuilds the panel from it. The advert
 * button is decided from the day, the counter and the last watch time, which are also kept in the
 * save.
 */
#include "menus/main_menu_ui.h"

#include "engine/scene/scenes.h"

#include "data/data_manager.h"
#include "data/services/in_app_manager.h"
#include "engine/input/input.h"
#include "engine/services/application.h"
#include "engine/services/services.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "menus/achievement_manager.h"
#include "menus/daily_reward_ui.h"
#include "menus/database_ui.h"
#include "menus/first_flight_gate.h"
#include "menus/options_ui.h"
#include "menus/shop_ui.h"
#include "menus/tutorial_manager.h"

namespace larkwing {
namespace {

void SetActive(const Ref<Node>& node, bool active)
{
    if (node)
        node->SetActive(active);
}

void SetText(const Ref<Label>& label, const std::string& text)
{
    if (label)
        label->Text = text;
}

/// The label's rule holds: shown, else hidden. A missing label only warns.
void SetLabel(const Ref<Node>& label, bool shown, std::string_view missing, std::string_view note)
{
    if (!label) {
        Log::Write(missing, LogColors::Red, 12);
        return;
    }
    label->SetActive(shown);
    if (shown && !note.empty())
        Log::Write(note);
}

} // namespace

void MainMenuUILegacy::OnPageEnabled()
{
    // Enabling the page again drops the earlier run, so two of them never wait side by side and
    // both go to the hangar.
    firstPlane_.Stop();
    firstPlane_ = StartRoutine(BuyFirstPlaneWithDelay());
    SetActive(PlayAdsButton, false);
    const Ref<DataManager> data = DataManager::Instance();
    // Quality and the advert button are settled only once the save is parsed. If it is not,
    // WaitForSaveLoads makes the same two calls later.
    if (!data || !data->ParsedSaves) {
        saveWait_.Stop();
        saveWait_ = StartRoutine(WaitForSaveLoads());
    } else {
        Log::Write("WE SHOWING THISS!!!!! ", LogColors::Green, 12);
        OptionsUI::ApplyQuality();
        HideOrShowAdsButton();
    }
}

void MainMenuUILegacy::OnStarted()
{
    CheckMissionsOpening();
    if (const Ref<UIManager> pages = UIManager::Instance()) {
        // The queue begins anew with the menu as its only entry, so the pages visited before are
        // forgotten.
        pages->ClearQueue();
        pages->PagesQueue.push_back("MainMenu");
    }
    // Marks the mission on show as seen, so it goes before the check of the mission label, which
    // would otherwise still count that mission as new.
    LoadMissionInfo();
    CheckNewLabelLogbook();
    CheckNewLabelOptions();
    CheckNewLabelDaily();
    CheckNewLabelMission();
    CheckNewLabelDatabase();
    if (const Ref<InAppManager> store = InAppManager::Instance())
        store->InstallPurchases();
    if (DailyUI)
        DailyUI->AddNotification();
    CheckMissionsOpening();
}

void MainMenuUILegacy::CheckMissionsOpening()
{
    // Looked up again on each call until it is found, then kept.
    if (!achManager)
        achManager = AchievementManager::Instance();
    if (!achManager)
        return;
    achManager->PickedFuel();
    achManager->KilledAirEnemy();
    achManager->CheckForTorpedoQuest();
    achManager->CheckForNightMission();
}

Ref<Node> MainMenuUILegacy::GetNewLable(std::string_view name) const
{
    // A name without a row gives null, which SetLabel reports as a missing label.
    const SerializedDictGO* row = FindBy(NewLabels, &SerializedDictGO::Key, name);
    return row ? row->Value : nullptr;
}

void MainMenuUILegacy::CheckNewLabelLogbook()
{
    // While the tutorial runs the label stays as it is, neither shown nor hidden. The other label
    // checks keep the same rule.
    if (TutorialManager::Runs())
        return;
    // LogbookUI::OnStarted sets this key to 1, so the label goes out at the first check after the
    // logbook has been opened.
    SetLabel(GetNewLable("Logbook"), Services::KeyValues().GetInt("OpenedLogbook") == 0,
             "There is no Logbook new label in menu...fix it!", "User hasn't watched logbook. Showing new label!");
}

void MainMenuUILegacy::CheckNewLabelOptions()
{
    if (TutorialManager::Runs())
        return;
    SetLabel(GetNewLable("Options"), Services::KeyValues().GetInt("OpenedOptions") == 0,
             "There is no Options new label in menu...fix it!", "User hasn't watched Options. Showing new label!");
}

void MainMenuUILegacy::CheckNewLabelDaily()
{
    if (TutorialManager::Runs())
        return;
    if (!DailyUI) {
        Log::Write("THere is no cashed DailyUI! Fix it!", LogColors::Red, 12);
        return;
    }
    SetLabel(GetNewLable("Daily"), DailyUI->GetAvailableReward(), "There is no Daily new label in menu...fix it!",
             "User hasn't watched Daily. Showing new label!");
}

void MainMenuUILegacy::CheckNewLabelMission()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (TutorialManager::Runs() || !data)
        return;
    bool fresh = false;
    const auto& saved = data->saveData.MissionsSaved;
    // Starts at 1, so the first mission is never announced as new. The loop goes on after a find,
    // so that the remaining missions are still logged.
    for (size_t i = 1; i < saved.size(); ++i) {
        if (saved[i].Available && !saved[i].Showed) {
            fresh = true;
            continue;
        }
        Log::Write(Concat("name:", saved[i].MissionSystemName, " #:", i, " showed:", saved[i].Showed,
                          " avail:", saved[i].Available),
                   LogColors::Blue, 12);
    }
    SetLabel(GetNewLable("Mission"), fresh, "There is no Mission new label in menu...fix it!",
             "User hasn't seen a new mission. Showing new label!");
}

void MainMenuUILegacy::CheckNewLabelDatabase()
{
    if (TutorialManager::Runs())
        return;
    if (!DatabaseUI) {
        Log::Write("THere is no cashed Database! Fix it!", LogColors::Red, 12);
        return;
    }
    const bool fresh = DatabaseUI->GetHasNotification();
    // The note is left empty because both outcomes are logged just below, and SetLabel would log
    // only the shown one.
    SetLabel(GetNewLable("Database"), fresh, "There is no Database new label in menu...fix it!", "");
    if (GetNewLable("Database"))
        Log::Write(fresh ? "Turn on notif on DB!" : "Turn on notif off DB!");
}

void MainMenuUILegacy::HangarPressed()
{
    ShowPage("ShopUIPreview");
}

void MainMenuUILegacy::SettingsPressed()
{
    ShowPage("SettingsUI");
}

void MainMenuUILegacy::LogbookPressed()
{
    ShowPage("LogbookUI");
}

void MainMenuUILegacy::PremiumShopPressed()
{
    ShowPage("PremiumShopUI");
}

void MainMenuUILegacy::ItemsPressed()
{
    // LoadMissionInfo shows LockedObject while the selected mission is locked, and the press is
    // then ignored. Without that node nothing holds the press back.
    if (!LockedObject || !LockedObject->IsActiveSelf())
        ShowPage("PreRaidUI");
}

void MainMenuUILegacy::DatabasePressed()
{
    ShowPage("DatabasePopup");
}

void MainMenuUILegacy::ShowDailyReward()
{
    ShowPage("DailyRewardUI");
}

void MainMenuUILegacy::LeaderboardPressed()
{
    Log::Write("There is no leaderboard desk!", LogColors::Yellow, 12);
}

void MainMenuUILegacy::AdsPressed()
{
    if (!watchingAdvert_)
        StartRoutine(WatchAdvert());
}

Routine MainMenuUILegacy::WatchAdvert()
{
    // Keeps AdsPressed from starting a second routine during the three seconds, which would count
    // and pay twice for one watch.
    watchingAdvert_ = true;
    co_await Seconds(3);
    watchingAdvert_ = false;
    ShowAds();
    ProcessAdsReward();
}

void MainMenuUILegacy::ShowAds()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    // Stored as text and read back by HideOrShowAdsButton to measure the pause between adverts.
    // The counter below is what that method holds against MaxAdsPerDay.
    data->saveData.LastAdsWatched = DateTime::Now().ToString();
    Log::Write("Saving datetime:" + data->saveData.LastAdsWatched);
    ++data->saveData.CurrentDayCounter;
    data->SaveUserData();
}

void MainMenuUILegacy::ProcessAdsReward()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    Log::Write(Concat("Adding ", MoneyAdding, " coins..."), LogColors::Green, 20);
    data->saveData.AddMoney(MoneyAdding);
    // Hidden right after the payment. HideOrShowAdsButton decides anew when the page is next
    // enabled.
    SetActive(PlayAdsButton, false);
    ShowRewardPopup();
}

void MainMenuUILegacy::ShowRewardPopup()
{
    Log::Write("Showing reward popup!");
    if (PremiumPopupImage)
        PremiumPopupImage->Sprite = LittleMoneySprite;
    ShowPage("PremiumShopPopup");
}

void MainMenuUILegacy::GiveMoney()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    for (int i = 0; i < 6; ++i)
        Log::Write("!!!!!!!!!!!!!THIS IS TEST FUNCTION TURN OF THIS BEFORE FINAL BUILD!!!!!!!!!!!!!", LogColors::Yellow,
                   12);
    data->saveData.AddMoney(5000);
    data->SaveUserData();
}

Routine MainMenuUILegacy::WaitForSaveLoads()
{
    // The instance is asked for again on each frame, because the manager itself may not exist yet
    // when the page is enabled.
    while (!DataManager::Instance() || !DataManager::Instance()->ParsedSaves)
        co_await EndOfFrame();
    OptionsUI::ApplyQuality();
    HideOrShowAdsButton();
}

void MainMenuUILegacy::HideOrShowAdsButton()
{
    // Hidden first, so that a path below which does not call show leaves it hidden.
    SetActive(PlayAdsButton, false);
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    SaveData& save = data->saveData;
    const DateTime now = DateTime::Now();
    const std::string today = DateTime::Today().ToString();
    // Gives three answers: whether enough minutes have passed, or nullopt when the stored time
    // cannot be read. The difference is in seconds. With a minimum of 30 minutes, a watch 1500
    // seconds ago gives 25 and is too soon, while 1800 seconds gives 30 and is enough.
    const auto spaced = [&]() -> std::optional<bool> {
        const std::optional<DateTime> last = DateTime::Parse(save.LastAdsWatched);
        if (!last)
            return std::nullopt;
        return (now - *last) / 60 >= MinMinutesDeltaAds;
    };
    const auto show = [&] { SetActive(PlayAdsButton, true); };

    // No day is stored until the cap is first reached. Up to then the counter is not reset here, a
    // player who has watched nothing gets the button at once, and a watch time that cannot be read
    // leaves it hidden.
    if (save.LastAdsCompleteDay.empty()) {
        if (save.CurrentDayCounter >= MaxAdsPerDay) {
            save.LastAdsCompleteDay = today;
        } else if (save.LastAdsWatched.empty()) {
            Log::Write("ADS=========NOW: nothing, empty LastAdsWathced", LogColors::Blue, 12);
            show();
        } else if (const std::optional<bool> ok = spaced()) {
            if (*ok) {
                Log::Write(Concat("ADS=======NOW::", now.ToString(), " and last showing time:", save.LastAdsWatched,
                                  " total difference  > than ", MinMinutesDeltaAds),
                           LogColors::Blue, 12);
                show();
            }
        } else {
            Log::Write(
                Concat("ADS=========NOW:", save.LastAdsWatched, " and it's error! nothing, empty LastAdsWathced"),
                LogColors::Blue, 12);
        }
        return;
    }
    // A set day that cannot be read, or a watch time that cannot be read: the counter alone decides.
    const auto fallback = [&] {
        if (save.CurrentDayCounter >= MaxAdsPerDay) {
            save.LastAdsCompleteDay = today;
            return;
        }
        // An unreadable time does not hold the button back, but a readable one still has to lie
        // far enough in the past.
        const std::optional<bool> ok = spaced();
        if (!ok || *ok)
            show();
    };
    const std::optional<DateTime> day = DateTime::Parse(save.LastAdsCompleteDay);
    if (!day) {
        fallback();
        return;
    }
    // Both sides are dates without a time of day, so the same day gives 0 and yesterday gives 24,
    // whatever the hour now. A stored day later than today gives a negative number and counts as
    // the same day.
    const double hours = (DateTime::Today() - *day) / 3600;
    Log::Write(Concat("Today:", today, ", saved:", save.LastAdsCompleteDay, " hours diff:", hours));
    if (hours < 24) {
        Log::Write("its the same day");
        // At the cap the button stays hidden until the stored day is at least 24 hours behind.
        if (save.CurrentDayCounter >= MaxAdsPerDay) {
            save.LastAdsCompleteDay = today;
        } else if (save.LastAdsWatched.empty()) {
            show();
        } else if (const std::optional<bool> ok = spaced()) {
            if (*ok)
                show();
        } else {
            fallback();
        }
        return;
    }
    // A new day: the counter starts again from 0, but the pause since the last watch still
    // applies, so an advert seen just before midnight delays the first one after it.
    save.LastAdsCompleteDay = today;
    save.CurrentDayCounter = 0;
    if (const std::optional<bool> ok = spaced()) {
        if (*ok)
            show();
    } else {
        // The counter is 0 by now, so an unreadable time shows the button as long as MaxAdsPerDay
        // is above 0.
        fallback();
    }
}

void MainMenuUILegacy::LoadMissionInfo()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    SaveData& save = data->saveData;
    const Record<BalanceData> balance = data->balanceData;
    Log::Write("Current mission:" + save.SelectedMissionName, LogColors::Green, 12);

    // Stays -1 when the saved name matches no mission. The panel and currentMissionIndex then keep
    // what they had, and only the arrows and the label are refreshed.
    int index = -1;
    for (size_t i = 0; i < balance->Missions.size() && index < 0; ++i)
        if (balance->Missions[i].MissionSystemName == save.SelectedMissionName)
            index = static_cast<int>(i);
    if (index >= 0) {
        const MissionData& mission = balance->Missions[static_cast<size_t>(index)];
        // The first mission is open even without a row in the save. A later one is locked until
        // the loop below finds its row with Available set.
        lockedMission = index > 0;
        for (MissionSaveData& saved : save.MissionsSaved) {
            if (saved.MissionSystemName != mission.MissionSystemName || !saved.Available)
                continue;
            lockedMission = false;
            const bool gained[] = {saved.Gain1, saved.Gain2, saved.Gain3};
            for (size_t k = 0; k < 3; ++k) {
                if (k < MissionStars.size())
                    SetActive(MissionStars[k], gained[k]);
                if (k < QuestStars.size())
                    SetActive(QuestStars[k], gained[k]);
            }
            // Being on show counts as seen, so the check at the end of this method no longer takes
            // this mission for a new one. A locked mission does not get this far and stays unseen.
            saved.Showed = true;
        }
        SetActive(LockedObject, lockedMission);
        SetActive(StarsParent, false);
        // The enum is named in full because the label MissionType, a member of this class, hides
        // it here.
        const bool raid = mission.Type == larkwing::MissionType::Raid;
        // A mission without tasks to earn tells about itself as a raid does.
        const bool tasks =
            std::ranges::any_of(mission.Tasks, [](const QuestTaskData& task) { return !task.TaskDescription.empty(); });
        // The two panels exclude each other. A locked quest uses the mission panel, as does one
        // whose task descriptions are all empty.
        const bool quest = !raid && !lockedMission && tasks;
        SetActive(MissionPanel, !quest);
        SetActive(QuestPanel, quest);
        SetActive(MissionStartButton, raid);
        SetActive(QuestStartButton, !raid);
        // Rows beyond the mission's tasks keep nothing of the mission shown before.
        if (quest)
            for (size_t k = 0; k < QuestStarDescriptions.size(); ++k)
                SetText(QuestStarDescriptions[k], k < mission.Tasks.size() ? mission.Tasks[k].TaskDescription : "");
        if (lockedMission)
            SetText(MissionLockedReason, mission.LockedMissionReason);
        Log::Write("Mega critical text:" + mission.MissionDefinition);
        SetText(MissionType, mission.MissionDefinition);
        SetText(MissionName, mission.MissionName);
        SetText(MissionDescription, mission.MissionDescription);
        if (MissionPhoto) {
            MissionPhoto->Sprite = GetSprite(mission.MissionSystemName);
            // A mission without a picture hides the photo, so the picture of the mission shown
            // before does not remain.
            MissionPhoto->node.SetActive(bool(MissionPhoto->Sprite));
        }
        currentMissionIndex = index;
    }
    CheckForMissionSwitchHideShow();
    CheckNewLabelMission();
}

void MainMenuUILegacy::CheckForMissionSwitchHideShow()
{
    const Ref<DataManager> data = DataManager::Instance();
    const int count = data ? static_cast<int>(data->balanceData->Missions.size()) : 0;
    // The arrows vanish at the ends of the list: with 3 missions, index 0 has no previous and
    // index 2 no next. Without the data manager the count is 0 and the next arrow is hidden.
    SetActive(PreviousMissionButton, currentMissionIndex != 0);
    SetActive(NextMissionButton, currentMissionIndex < count - 1);
}

void MainMenuUILegacy::NextMission()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (data && currentMissionIndex + 1 < static_cast<int>(data->balanceData->Missions.size())) {
        ++currentMissionIndex;
        // The name has to change before LoadMissionInfo runs, since that method finds the mission
        // by it and sets currentMissionIndex from the result.
        data->saveData.SelectedMissionName =
            data->balanceData->Missions[static_cast<size_t>(currentMissionIndex)].MissionSystemName;
        LoadMissionInfo();
    }
    CheckForMissionSwitchHideShow();
}

void MainMenuUILegacy::PrevMission()
{
    const Ref<DataManager> data = DataManager::Instance();
    // At the first mission nothing is changed or reloaded, and only the arrows are refreshed.
    if (data && currentMissionIndex > 0) {
        --currentMissionIndex;
        data->saveData.SelectedMissionName =
            data->balanceData->Missions[static_cast<size_t>(currentMissionIndex)].MissionSystemName;
        LoadMissionInfo();
    }
    CheckForMissionSwitchHideShow();
}

void MainMenuUILegacy::PlayPresssed()
{
    // lockedMission comes from the last LoadMissionInfo, so the press follows the mission on show.
    if (!lockedMission)
        StartRaid();
}

void MainMenuUILegacy::PlayNightPressed()
{
    StartRaid();
}

void MainMenuUILegacy::StartRaid()
{
    const Ref<UIManager> pages = UIManager::Instance();
    // The tutorial takes over the press and opens the raid in its own way. During a page
    // transition the press is dropped by the check below, with or without the tutorial.
    if (TutorialManager::Runs() && pages && !pages->ProcessingTransition)
        return TutorialManager::Instance()->OpenedRaid();
    // The HUD's show loads the raid; the loading page is an overlay and comes first, before the HUD takes the lock.
    if (!pages || pages->ProcessingTransition)
        return;
    pages->ShowPage("LoadingUI");
    pages->ShowPage("IngameUI");
}

Routine MainMenuUILegacy::BuyFirstPlaneWithDelay()
{
    co_await Seconds(0.1f);
    // Outside the tutorial the save has to be parsed first, or the list of planes might be empty
    // merely because it has not been read yet.
    if (!TutorialManager::Runs()) {
        while (!DataManager::Instance() || !DataManager::Instance()->ParsedSaves)
            co_await EndOfFrame();
        Log::Write("Passed waiting for data manager. Starting check for plane buying!");
    }
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        co_return;
    SaveData& save = data->saveData;
    // While the tutorial runs, or is on its way, its hangar lesson buys the first plane.
    if (TutorialManager::Runs() || FirstFlightGate::LessonsDue()) {
    } else if (!save.HavingPlanes().empty()) {
        // Gives each upgrade its switch. Missing ones are added as turned on, while those present
        // keep their state and the list never shrinks: 2 switches for 5 upgrades become 5, the
        // last 3 on.
        for (HavingPlane& plane : save.HavingPlanes())
            plane.TurnedUpgrades.resize(std::max(plane.TurnedUpgrades.size(), plane.HavingUpgrades.size()), true);
    } else if (const Ref<ShopUI> hangar = shop ? shop : ShopUI::Instance()) {
        const bool shortOfIt =
            !data->balanceData->Planes.empty() && save.Money() < data->balanceData->Planes.front().Price;
        // With enough money the hangar is asked on every run that finds no plane. When the money
        // falls short it is asked once and paymasterOffered_ stops the later runs: at a price of
        // 500, a player with 300 gets there on the first enabling of the page and not on the
        // second.
        if (!shortOfIt || !paymasterOffered_)
            hangar->BuyFirstPlane();
        paymasterOffered_ = paymasterOffered_ || shortOfIt;
    }
    // Makes sure that the first mission is open in the save. An empty list gets a row with the
    // name of the first mission in the balance data, and if that has no missions either, nothing
    // is added.
    if (!save.MissionsSaved.empty())
        save.MissionsSaved.front().Available = true;
    else if (!data->balanceData->Missions.empty())
        save.MissionsSaved.push_back(
            {.MissionSystemName = data->balanceData->Missions.front().MissionSystemName, .Available = true});
}

void MainMenuUILegacy::Update()
{
    const Ref<UIManager> pages = UIManager::Instance();
    // The daily reward and the database stand over the menu, and Escape closes them first.
    if (Input::Pressed(Key::Escape) && !TutorialManager::Runs() && pages && pages->GetIsPageActive("MainMenu") &&
        !pages->GetIsPageActive("DailyRewardUI") && !pages->GetIsPageActive("DatabasePopup") &&
        !pages->ProcessingTransition)
        Application::Quit();
    // A developer's look at the pop-up of a purchase; no player's key shows it.
    if (Application::IsDev() && Input::Pressed(Key::J) && pages && pages->GetIsPageActive("MainMenu")) {
        Log::Write("OPENING SOMETHING YEEEAAAAHHH!!!", LogColors::Red);
        ShowPage("PremiumShopPopup");
        // The second page is asked for only if one of that name is among the registered pages.
        if (std::ranges::any_of(pages->Pages,
                                [](const Ref<UIPageData>& page) { return page && page->Name == "FBMenu"; }))
            ShowPage("FBMenu");
    }
}

} // namespace larkwing
