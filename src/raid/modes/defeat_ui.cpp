/*
 * Drives the page after a lost raid: an advert wait or the result panel, then the animated totals,
 * then the way out. Prepare picks the panel, and OnLoaded shows the score and starts the tally,
 * which only displays sums; the money is really added by GameManager::ProcessGameEnd, called on
 * exit and on playing again. Continuing instead stores a reason under "CounterFrom", which
 * GameCounterUI reads. The leaving_ flag blocks all three ways out once exit or again is taken,
 * until Prepare lowers it.
 */
#include "raid/modes/defeat_ui.h"

#include "data/data_manager.h"
#include "data/services/analytics_manager.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/services/services.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/pages/ui_page_data.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/sound/sfx_manager.h"
#include "foundations/time_scale_manager.h"
#include "raid/modes/game_manager.h"
#include "raid/modes/raid_partners.h"

namespace larkwing {
namespace {

std::string Dollars(int amount)
{
    return Concat("$", amount);
}

float Share(int part, int whole)
{
    // A raid that earned nothing gives 0 and leaves the bars empty instead of dividing by zero.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.f;
}

} // namespace

void DefeatUI::Prepare()
{
    leaving_ = false;
    // CheckNextPlane and TypeHint use the field without a test of their own, so it is tested here.
    if (HaveMoneyForPlaneTextField)
        CheckNextPlane();
    partners::HideAchievementIcons();
    if (AchievementsLine)
        AchievementsLine->FillAmount = 0;
    if (RaidLine)
        RaidLine->FillAmount = 0;

    const Ref<GameManager> driver = GameManager::Instance();
    // With no driver or with either panel missing there can be no advert wait, so the result is
    // shown straight away.
    if (!driver || !TotalDefeatPanel || !WaitingAdsPanel) {
        if (TotalDefeatPanel)
            TotalDefeatPanel->SetActive(true);
        if (WaitingAdsPanel)
            WaitingAdsPanel->SetActive(false);
        return;
    }
    KeyValueStore& store = Services::KeyValues();
    const int deaths = store.GetInt(driver->AdsDeathKey, 0);
    const Ref<DataManager> data = DataManager::Instance();
    // The count is kept in the store and so outlasts the raid. With DeathCountToAds at 3, the
    // deaths that find 0, 1 and 2 raise it and show the result; the next finds 3, sets it back to
    // 0 and brings the wait.
    if (deaths < driver->DeathCountToAds || (data && data->saveData.WithoutAds)) {
        store.SetInt(driver->AdsDeathKey, deaths + 1);
        TotalDefeatPanel->SetActive(true);
        WaitingAdsPanel->SetActive(false);
    } else {
        store.SetInt(driver->AdsDeathKey, 0);
        Log::Write("Showing video ads by death");
        StartRoutine(AdsCountdown());
        TotalDefeatPanel->SetActive(false);
        WaitingAdsPanel->SetActive(true);
    }
}

// Prepare starts this only when both panels exist, so they are not tested here. Without the label
// the three waits still run.
Routine DefeatUI::AdsCountdown()
{
    for (const char* digit : {"3", "2", "1"}) {
        if (LeftTimeAds)
            LeftTimeAds->Text = digit;
        co_await Seconds(1);
    }
    TotalDefeatPanel->SetActive(true);
    WaitingAdsPanel->SetActive(false);
}

void DefeatUI::OnLoaded()
{
    if (partners::UsesMouse())
        Input::SetCursorLocked(false);
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->ClearQueue();
    if (const Ref<SFXManager> sound = SFXManager::Instance()) {
        sound->ClearAllPlayers();
        if (DefeatClipSound)
            sound->PlaySound(DefeatClipSound, 1);
    }
    const Ref<GameManager> driver = GameManager::Instance();
    if (!driver)
        return;
    // MoneyTally writes MoneyValue without testing it, so it must not start when that label is
    // missing.
    if (ScoreValue && MoneyValue) {
        ScoreValue->Text = Concat("Score: ", driver->Score);
        StartRoutine(MoneyTally());
    }
    if (ContinueButton)
        ContinueButton->SetActive(driver->GetIsCanContinue());
}

// Counts in two stages, raid money first and achievement money second. With 1000 saved, 200 from
// the raid and 50 from achievements, the total runs to 1200 while RaidLine fills to 0.8, then to
// 1250 while AchievementsLine grows from 0.8 to 1.
Routine DefeatUI::MoneyTally()
{
    const Ref<GameManager> driver = GameManager::Instance();
    const Ref<DataManager> data = DataManager::Instance();
    if (!driver || !data)
        co_return;
    // Copied before the first wait. Banking the raid while the numbers run changes the saved
    // money, and reading it again would count the raid twice.
    const int m0 = data->saveData.Money();
    const int g = driver->Money;
    const int a = driver->MoneyAchievements;
    const int t = g + a;

    float c = 0;
    const float speed = 1 / AnimationTime;
    while (c < 1) {
        const int shown = ToInt(static_cast<double>(g) * c);
        // The defeat sets the game's scale to 0, so the tally goes by unscaled time. The last step
        // may carry the fraction past 1, which is why the bar clamps it and the exact sums are
        // written after the loop.
        c += speed * EngineTime::UnscaledDelta();
        MoneyValue->Text = Dollars(m0 + shown);
        if (MoneyRaidValue)
            MoneyRaidValue->Text = Dollars(shown);
        if (RaidLine)
            RaidLine->FillAmount = Share(g, t) * std::min(c, 1.f);
        co_await EndOfFrame();
    }
    if (RaidLine)
        RaidLine->FillAmount = Share(g, t);
    if (MoneyRaidValue)
        MoneyRaidValue->Text = Dollars(g);
    MoneyValue->Text = Dollars(m0 + g);
    Log::Write(Concat("Yellow line:", Share(g, t), " red line: ", Share(a, t)));
    if (a <= 0)
        co_return;

    const int k = static_cast<int>(partners::ReachedAchievements().size());
    c = 0;
    // Makes the second stage as long as all icon flights together: three achievements at 0.4
    // seconds give 1.2 seconds.
    const float perAchievement = k > 0 ? 1 / (AnimationAchievementTime * static_cast<float>(k)) : 0;
    co_await Seconds(0.4f);
    // Runs alongside the loop below, so the icons fly in while the sum climbs.
    StartRoutine(FlyInIcons());
    while (c < 1) {
        const int shown = ToInt(static_cast<double>(a) * c);
        // Without an icon to wait for, the rest comes in one frame.
        c = k > 0 ? c + perAchievement * EngineTime::UnscaledDelta() : 1;
        MoneyValue->Text = Dollars(m0 + g + shown);
        if (MoneyRaidValue)
            MoneyRaidValue->Text = Dollars(g + shown);
        if (AchievementsLine)
            AchievementsLine->FillAmount = Share(g, t) + Share(a, t) * std::min(c, 1.f);
        co_await EndOfFrame();
    }
    if (MoneyRaidValue)
        MoneyRaidValue->Text = Dollars(g + a);
    MoneyValue->Text = Dollars(m0 + g + a);
    if (AchievementsLine)
        AchievementsLine->FillAmount = 1;
}

// Spreads the icons evenly about the centre. With HorizontalMax at 340 and three achievements the
// step is 680 / 4 = 170, which puts them at -170, 0 and 170. One without an icon still uses up its
// slot and its wait, which keeps the pace of the tally.
Routine DefeatUI::FlyInIcons()
{
    const std::vector<partners::ReachedAchievement> reached = partners::ReachedAchievements();
    const float step = 2 * HorizontalMax / static_cast<float>(reached.size() + 1);
    float slot = 1;
    for (const partners::ReachedAchievement& achievement : reached) {
        Log::Write("Adding " + achievement.Name + " icon", LogColors::Blue, 12);
        if (achievement.Icon)
            partners::AnimateAchievementIcon(*achievement.Icon, step * slot - HorizontalMax, VerticalPos,
                                             AnimationAchievementTime, achievement.Level + 1);
        slot += 1;
        co_await Seconds(AnimationAchievementTime);
    }
    co_await NextFrame();
}

void DefeatUI::CheckNextPlane()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    const Record<BalanceData> balance = data->balanceData;
    int last = -1;
    // Looks for the last owned plane in the balance order, not for the first gap: owning the first
    // and third makes the fourth the next one. With none owned the index stays at -1 and the first
    // plane is next.
    for (size_t i = 0; i < balance->Planes.size(); ++i)
        if (data->GetSavedPlaneData(balance->Planes[i].Name))
            last = static_cast<int>(i);
    const Ref<GameManager> driver = GameManager::Instance();
    // The raid is not banked yet as the page comes up, so its money is added to the saved sum by
    // hand.
    const int raid = driver ? driver->Money + driver->MoneyAchievements : 0;
    if (last + 1 >= static_cast<int>(balance->Planes.size())) {
        HaveMoneyForPlaneTextField->Text.clear();
        Log::Write("We have chaika plane! Nothing to buy more...", LogColors::Yellow, 12);
        return;
    }
    const PlaneData& next = balance->Planes[static_cast<size_t>(last + 1)];
    const int price = next.Price;
    const int saved = data->saveData.Money();
    const std::string line = Concat(saved, "$, GM:", raid, "$, plane ", next.Name, " costs ", price);
    if (raid + saved < price) {
        Log::Write("We havent money  :" + line, LogColors::Yellow, 12);
        HaveMoneyForPlaneTextField->Text.clear();
    } else {
        Log::Write("We have :" + line, LogColors::Green, 12);
        StartRoutine(TypeHint());
    }
}

Routine DefeatUI::TypeHint()
{
    const Ref<Label> field = HaveMoneyForPlaneTextField;
    field->node.SetActive(true);
    const size_t length = HaveMoneyText.size();
    // The whole text takes about two seconds whatever its length: 40 letters get 0.05 seconds
    // each. An empty text counts as one letter here, so nothing is divided by zero.
    const float perLetter = 2.f / static_cast<float>(std::max<size_t>(length, 1));
    for (size_t i = 1; i < length; ++i) {
        field->Text = HaveMoneyText.substr(0, i);
        co_await Seconds(perLetter);
    }
    field->Text = HaveMoneyText;
}

void DefeatUI::ContinuePressed()
{
    if (leaving_)
        return;
    // Stored before the driver is called, because GameCounterUI chooses between resuming and
    // continuing by this value.
    Services::KeyValues().SetString("CounterFrom", "continue");
    Services::KeyValues().Flush();
    if (const Ref<GameManager> driver = GameManager::Instance())
        driver->ProcessContinue();
}

void DefeatUI::MakeExit()
{
    if (leaving_)
        return;
    // Raised first, so a second press or Escape during the loading neither banks nor loads again.
    leaving_ = true;
    if (const Ref<SFXManager> sound = SFXManager::Instance())
        sound->ClearAllPlayers();
    if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
        analytics->MakeEvent("GAME", "RAID", "exit");
    else
        Log::Write("There is no analytics manager", LogColors::Yellow, 12);
    if (const Ref<GameManager> driver = GameManager::Instance())
        driver->ProcessGameEnd();
    StartRoutine(ToMenu());
}

Routine DefeatUI::ToMenu()
{
    Log::Write("BEFORE LOADING ASSYNC MAIN_MENU", LogColors::Blue, 20);
    const Ref<UIManager> pages = UIManager::Instance();
    if (pages)
        pages->ShowPage("LoadingUI");
    co_await Scenes::LoadAsync("MainMenu");
    Log::Write("AFTER LOADING ASSYNC MAIN_MENU", LogColors::Blue, 20);
    co_await EndOfFrame();
    // The defeat stopped the clock, and it is let run again only when the menu scene has replaced
    // the raid.
    if (const Ref<TimeScaleManager> clock = TimeScaleManager::Instance())
        clock->SetScale(1);
    if (pages) {
        pages->HidePage("LoadingUI");
        pages->ShowPage("MainMenu");
    }
    Log::Write("AFTER SHOWING ALL OBJECTS", LogColors::Blue, 20);
}

void DefeatUI::LoadLevelAgain()
{
    if (leaving_)
        return;
    leaving_ = true;
    if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
        analytics->MakeEvent("GAME", "RAID", "again");
    const Ref<GameManager> driver = GameManager::Instance();
    // The raid has to be banked before ProcessAgainLogic, since Reinit there sets the score and
    // the money to zero.
    if (driver)
        driver->ProcessGameEnd();
    ProcessAgainLogic();
}

// Rebuilds the raid in the same scene, without loading. It banks nothing itself, so whatever the
// finished raid earned must be booked before the call.
void DefeatUI::ProcessAgainLogic()
{
    partners::ReinitInput();
    partners::DespawnEnemiesAndPickups();
    const Ref<GameManager> driver = GameManager::Instance();
    if (driver)
        partners::ReinitPlane(*driver);
    partners::HideAllItems();
    // Zeroed here so that the terrain below is rebuilt at distance zero; Reinit clears both again
    // together with the raid's other figures.
    if (driver)
        driver->DifficultyCoef = driver->distPassed = 0;
    if (const Ref<PoolManager> pool = PoolManager::Instance())
        pool->DespawnAll();
    partners::ReinitTerrain();
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->ShowPage("IngameUI");
    if (driver)
        driver->Reinit();
    // Comes last, so the clock runs only when the plane, the terrain and the driver are ready.
    // Reinit resets the separate multiple scale, not this one.
    if (const Ref<TimeScaleManager> clock = TimeScaleManager::Instance())
        clock->SetScale(1);
}

void DefeatUI::Update()
{
    // The component serves the levels' defeat page too, so it asks after the page it is on.
    const Ref<UIPageData> page = node.Get<UIPageData>();
    const bool shown = page ? page->IsContentOn() : node.IsActive();
    if (!leaving_ && shown && Input::Pressed(Key::Escape) && !partners::TutorialRuns())
        MakeExit();
}

} // namespace larkwing
