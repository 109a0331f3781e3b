/*
 * Keeps a raid's figures and its state from the intro to the banked result. Start runs Intro,
 * which sets the state to Playing, and Update then derives distance, difficulty and multiplier
 * from game time. ShowResult records the result page and the clock scale, by which Update and
 * ReturnToResult hold an ended raid still. From there ProcessGameEnd banks the figures once, and
 * either Reinit clears them for a new raid in the same scene or ProcessContinueResult goes on with
 * them.
 */
#include "raid/modes/game_manager.h"

#include "data/data_manager.h"
#include "data/services/analytics_manager.h"
#include "data/services/authentication_manager.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/node.h"
#include "engine/services/application.h"
#include "engine/services/services.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/sound/music_themes.h"
#include "foundations/sound/sfx_manager.h"
#include "foundations/time_scale_manager.h"
#include "raid/modes/game_ui.h"
#include "raid/modes/raid_partners.h"
#include "raid/world/enemy_controller.h"

namespace larkwing {
namespace {

void Analytics(const std::string& name, const std::string& key, const std::string& value)
{
    if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
        analytics->MakeEvent(name, key, value);
    else
        Log::Write("There is no analytics manager", LogColors::Yellow, 12);
}

/// 0 to 4 air, 5 to 8 naval, 9 to 14 land.
int GroupOf(SaveEnemyType type)
{
    // The result is an index into the counter arrays below, which therefore have to keep the order
    // air, naval, land. A type outside the range gives -1 and is not counted.
    const int kind = static_cast<int>(type);
    if (kind < 0 || kind > 14)
        return -1;
    return kind <= 4 ? 0 : kind <= 8 ? 1 : 2;
}

void RestoreSoundVolume()
{
    const Ref<SFXManager> sound = SFXManager::Instance();
    const Ref<DataManager> data = DataManager::Instance();
    if (sound && data)
        sound->SoundVolume = data->saveData.SoundVolume;
}

} // namespace

float GameManager::GetDistanceMultiplier() const
{
    return MultiplierEnemyDistance.Evaluate(GetCurrentDifficultyCoefficient());
}

Ref<Node> GameManager::GetPlane() const
{
    return partners::PlaneNode(*this);
}

void GameManager::AddScore(int count)
{
    // The multiplier applies at the moment of the award: 10 points at 1.5 add 15. The sum stops at
    // the limit of int instead of wrapping round.
    Score = SaturatingAdd(Score, ToInt(static_cast<double>(count) * MultiplierCoefficient));
}

void GameManager::AddMoney(int count)
{
    Log::Write(Concat("Adding money:", count));
    Money = SaturatingAdd(Money, ToInt(static_cast<double>(count) * MultiplierCoefficient));
}

void GameManager::AddEnemy(EnemyController& enemy)
{
    // Keeps each enemy in the list once, however often it reports itself.
    for (const Ref<EnemyController>& known : CurrentEnemyCount)
        if (known.Get() == &enemy)
            return;
    CurrentEnemyCount.emplace_back(&enemy);
}

void GameManager::RemoveEnemy(EnemyController& enemy)
{
    // Also drops the entries of enemies that are gone.
    CurrentEnemyCount.remove_if([&](const Ref<EnemyController>& known) { return !known || known.Get() == &enemy; });
}

void GameManager::AddGeneratedEnemy(SaveEnemyType type)
{
    int* counters[] = {&TotalGeneratedAir, &TotalGeneratedNaval, &TotalGeneratedLand};
    if (const int group = GroupOf(type); group >= 0)
        ++*counters[group];
}

void GameManager::AddKilledEnemy(SaveEnemyType type)
{
    int* counters[] = {&TotalKilledAir, &TotalKilledNaval, &TotalKilledLand};
    if (const int group = GroupOf(type); group >= 0)
        ++*counters[group];
}

void GameManager::Awake()
{
    Singleton::Awake();
    // A duplicate leaves before it can take over Current, start the clock or silence the players
    // of the raid that is already there.
    if (IsDuplicate())
        return;
    Current = this;
    SetGameScale(1);
    if (const Ref<SFXManager> sound = SFXManager::Instance())
        sound->ClearAllPlayers();

    const Ref<DataManager> data = DataManager::Instance();
    // Without a data manager the water nodes stay as the scene has them, and the camera gets the
    // "OptionsBad" effect.
    const bool beautiful = data && data->saveData.BeautifulWater;
    if (data) {
        if (WaterGood)
            WaterGood->SetActive(beautiful);
        if (WaterBad)
            WaterBad->SetActive(!beautiful);
    }
    if (!partners::SelectCameraEffect(*this, beautiful ? "OptionsGood" : "OptionsBad"))
        Log::Write("There is no camera effects component!", LogColors::Yellow, 12);
}

void GameManager::OnEnable()
{
    if (const Ref<GameUI> hud = GameUI::Instance(); hud && hud->PhotoIcons)
        hud->PhotoIcons->SetActive(false);
    if (const Ref<DataManager> data = DataManager::Instance()) {
        data->saveData.LastEnemyShowTime = 0;
        data->SaveUserData();
    }
}

void GameManager::OnDestroy()
{
    // Closing the game on the raid's result page banks the raid, as the page's Exit does.
    const Ref<UIManager> pages = UIManager::Instance();
    const bool won = pages && pages->GetIsPageActive("WinWindow");
    // Only quitting banks here; a change of scene goes through the page's own buttons. A win is
    // told by its page, a defeat by the state, and a raid that is already banked is not booked
    // twice.
    if (Application::IsQuitting() && (CurrentState == GameState::Defeat || won))
        ProcessGameEnd();
    // A duplicate is destroyed too, and it must not clear the pointer to the real driver.
    if (Current.Get() == this)
        Current = nullptr;
}

void GameManager::Start()
{
    if (const Ref<GameUI> hud = GameUI::Instance()) {
        if (hud->MultiplierBase)
            hud->MultiplierBase->node.SetActive(true);
        // The bar is the parent node of the first button, so an empty list or an empty first entry
        // leaves it as it is. So does a running tutorial.
        if (!hud->ActiveItemButtons.empty() && hud->ActiveItemButtons.front() && !partners::TutorialRuns())
            if (const Ref<Node> bar = hud->ActiveItemButtons.front()->node.Parent())
                bar->SetActive(true);
    }
    Log::Write("End of showing elements!", LogColors::Blue, 18);
    StartRoutine(Intro());
    if (const Ref<SFXManager> sound = SFXManager::Instance())
        sound->SwitchMusicTheme(themes::Ingame);
}

// Holds the terrain still and lets the skies emit for two frame waits. BaseInit hides the loading
// page between them, and only after the second does the state become Playing and the terrain move.
Routine GameManager::Intro()
{
    Log::Write("Making intro...");
    CurrentState = GameState::Starting;
    for (const Ref<Animator>& animator : CameraAnimator)
        if (animator)
            animator->SetTrigger("IntroTrigger");
    // Looked up once and kept, so that the same node can be switched back on below.
    if (!partMover)
        partMover = partners::TerrainStream();
    if (partMover)
        partMover->SetActive(false);
    if (Skies)
        Skies->Emitting = true;
    Log::Write("Enabling skies emission!", LogColors::Green, 18);
    co_await EndOfFrame();

    BaseInit();
    Log::Write("Turning off loading page...");
    co_await EndOfFrame();

    CurrentState = GameState::Playing;
    if (partMover)
        partMover->SetActive(true);
    if (Skies)
        Skies->Emitting = false;
    partners::ShowTutorialHelp();
    InitGame();
}

// Shared by the first raid of the scene and by each Reinit, so every raid reports its own start
// and begins with no achievements reached.
void GameManager::BaseInit()
{
    if (const Ref<GameUI> hud = GameUI::Instance(); hud && hud->PhotoIcons)
        hud->PhotoIcons->SetActive(false);
    Analytics("GAME", "RAID", "started");
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->HidePage("LoadingUI");
    else
        Log::Write("There is no UIManager!", LogColors::Yellow, 12);
    partners::ClearAchievementsState();
}

void GameManager::InitGame()
{
    StartRoutine(MusicWait());
}

void GameManager::UnpausedGame()
{
    StartRoutine(MusicWait());
}

Routine GameManager::MusicWait()
{
    // A short wait before the theme is switched, the same after the intro, a restart, a pause and
    // a continue.
    co_await Seconds(0.3f);
    if (const Ref<SFXManager> sound = SFXManager::Instance())
        sound->SwitchMusicTheme(themes::Ingame);
}

void GameManager::Update()
{
    // A dialogue or a card that closes over the result page may ask the clock to run; an ended raid stays as it ended.
    if (Ended() && GameScale() != resultScale_)
        SetGameScale(resultScale_);
    const float delta = GameDelta();
    // Distance and time grow by the game's delta, so they stand still while the clock is stopped.
    // At a Speed of 50, a frame of 0.02 seconds adds 1. Difficulty is a plain ratio: 500 passed
    // with DistanceToDifficulty at 1000 gives 0.5.
    distPassed += delta * Speed;
    timePassed += delta;
    DifficultyCoef = distPassed / DistanceToDifficulty;
    CalculateMultiplierCoefficient();

    const bool good = WaterGood && WaterGood->IsActiveSelf();
    // Only the material of the water on show is written. The y and w parts get the plane's speed
    // while x and z are kept, and the factor GameScale stops the waves with the clock.
    if (const MaterialPtr& water = good ? WaterGoodMaterial : WaterBadMaterial) {
        const Vec4 wave = water->GetVector("WaveSpeed");
        const float v = Speed * SpeedToWaveSpeedScale * GameScale();
        water->SetVector("WaveSpeed", {wave.x, v, wave.z, v});
    }
}

void GameManager::CalculateMultiplierCoefficient()
{
    if (!HasMultiplierBasedOnTime)
        return;
    // The curve is laid out in minutes: 90 seconds into the raid it is read at 1.5. Without the
    // flag above the coefficient keeps the value it has.
    MultiplierCoefficient = MultiplierBasedOnTime.Evaluate(timePassed / 60);
    if (const Ref<GameUI> hud = GameUI::Instance())
        hud->SetMultiplier(MultiplierCoefficient);
}

// Starts a new raid with the same object. The old one must be banked first, as its score, money
// and counters are lost here.
void GameManager::Reinit()
{
    CurrentEnemyCount.clear();
    // Gives back the one continue that ProcessContinueResult uses up.
    Services::KeyValues().SetInt(ContinueAdsKey, 0);
    Services::KeyValues().Flush();
    DifficultyCoef = distPassed = timePassed = 0;
    TotalFired = TotalHit = TotalFiredRockets = TotalHitRockets = TotalFiredBombs = TotalHitBombs = 0;
    TotalGeneratedLand = TotalKilledLand = TotalGeneratedAir = TotalKilledAir = 0;
    TotalGeneratedNaval = TotalKilledNaval = 0;
    PickedFuels = GeneratedFuels = PickedArmors = GeneratedArmors = PickedHealth = 0;
    seePlayer = true;
    Score = Money = MoneyAchievements = 0;
    // Without this the new raid would count as booked already and ProcessGameEnd would skip it.
    banked_ = false;
    resultPage_.clear();
    CurrentState = GameState::Playing;
    BaseInit();
    InitGame();
    if (const Ref<TimeScaleManager> clock = TimeScaleManager::Instance())
        clock->SetMutlipleScale(1);
    if (const Ref<GameUI> hud = GameUI::Instance(); hud && hud->FreezePanel)
        hud->FreezePanel->SetActive(false);
    partners::ClearBoosters();
}

// The end of a raid

bool GameManager::ShowResult(std::string page)
{
    // The first result stands: a defeat that arrives after another result page changes nothing.
    if (Ended())
        return false;
    resultPage_ = std::move(page);
    // Whatever scale is set at this moment becomes the one the ended raid is held at, so a caller
    // that wants it frozen sets 0 beforehand.
    resultScale_ = GameScale();
    // The pause page or a card may have silenced the effects just before; the result is no pause.
    RestoreSoundVolume();
    ShowPage(resultPage_);
    return true;
}

// Puts the clock, the sound and the page back to the recorded result. The answer tells the caller
// whether to stop resuming: false means that the raid still goes on.
bool GameManager::ReturnToResult()
{
    if (!Ended())
        return false;
    SetGameScale(resultScale_);
    RestoreSoundVolume();
    if (const Ref<UIManager> pages = UIManager::Instance(); pages && !pages->GetIsPageActive(resultPage_))
        pages->ShowPage(resultPage_);
    return true;
}

void GameManager::Defeat()
{
    if (Ended())
        return;
    CurrentState = GameState::Defeat;
    // Has to come before ShowResult, which records the current scale. The other way round Update
    // would set the raid running again behind the defeat page.
    SetGameScale(0);
    ShowResult("DefeatWindow");
    Services::KeyValues().Flush();
}

bool GameManager::GetIsCanContinue() const
{
    // An absent key reads as 0, so a continue is on offer until one has been used.
    return Services::KeyValues().GetInt(ContinueAdsKey, 0) == 0;
}

// Called as the countdown begins, with the raid still defeated. The plane comes back untouchable
// and with its boosters cleared, and ProcessContinueResult finishes the job after the numbers.
void GameManager::MakeBaseContinueActions()
{
    partners::ClearBoosters();
    partners::ReinitPlane(*this);
    partners::UntouchableStart(*this);
    partners::HideAllItems();
    partners::ReinitInput();
    partners::SetCameraToPlayer(*this);
}

// Resumes the same raid: score, money and distance are kept, and only the recorded result is
// dropped. The state is Playing again before the clock gets its scale of 1.
void GameManager::ProcessContinueResult()
{
    if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
        analytics->MakeEvent("GAME", "RAID", "CONTINUED");
    Services::KeyValues().SetInt(ContinueAdsKey, 1);
    Services::KeyValues().Flush();
    resultPage_.clear();
    partners::ContinueTerrain();
    CurrentState = GameState::Playing;
    SetGameScale(1);
    ShowPage("IngameUI");
    StartRoutine(MusicWait());
}

void GameManager::ProcessGameEnd()
{
    // A page may be pressed twice while it leaves; the raid is banked once.
    if (banked_)
        return;
    banked_ = true;

    ProcessDefeatAnalytics();
    Log::Write(Concat("Bonus reward:", MoneyAchievements), LogColors::Green, 12);
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    SaveData& save = data->saveData;
    // The achievement money joins the raid's own only here: 200 and 50 book 250.
    save.AddMoney(SaturatingAdd(Money, MoneyAchievements));
    // Holds the raid's own money without the achievements. A raid that earned none leaves the
    // figure of an earlier one in place.
    if (Money != 0)
        save.Statistic.LastMoney = Money;
    save.Statistic.LastDistance = ToInt(distPassed);
    data->SetBestScore(Score);
    // Sends the stored best score, not this raid's, and so comes after SetBestScore.
    if (const Ref<AuthenticationManager> games = AuthenticationManager::Instance())
        games->PostScore(save.Statistic.BestScore);

    // Booked before the save is written, so that quitting right after a raid keeps them.
    data->AddPassedDistance(ToInt(distPassed));
    data->AddRaidTime(ToInt(timePassed));
    data->AddRaidCount();
    data->AddFuelCharges(PickedFuels);
    // Picked health is booked as life charges and picked armour as health charges.
    data->AddLifeCharges(PickedHealth);
    data->AddHealthCharges(PickedArmors);
    data->SaveUserData();
}

void GameManager::ProcessDefeatAnalytics()
{
    const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance();
    if (!analytics) {
        Log::Write("We got null analytics", LogColors::Yellow, 12);
        return;
    }
    const Ref<DataManager> data = DataManager::Instance();
    const HavingPlane* plane = data ? data->GetCurrentPlane() : nullptr;
    // The plane's name is the key of each event below, so without a plane none is sent.
    if (!plane) {
        Log::Write("We got null plane..", LogColors::Yellow, 12);
        return;
    }
    Log::Write("Saving analytics of session");
    const std::string& key = plane->PlaneName;
    const auto send = [&](const std::string& name, float value) { analytics->MakeEvent(name, key, value); };
    // Does not guard against a whole of zero; the loop below skips such pairs before calling it.
    const auto share = [](int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); };

    send("GAME_SCORE", static_cast<float>(Score));
    send("GAME_MONEY", static_cast<float>(Money));
    send("GAME_DIFFICULTY_DEATH", DifficultyCoef);
    const struct {
        const char* count;
        const char* ratio;
        int whole;
        int part;
        bool countsPart;
    } pairs[] = {
        {"GAME_FIRED_BULLETS", "GAME_HIT_BULLETS", TotalFired, TotalHit, false},
        {"GAME_FIRED_ROCKETS", "GAME_HIT_ROCKETS", TotalFiredRockets, TotalHitRockets, false},
        {"GAME_FIRED_BOMBS", "GAME_HIT_BOMBS", TotalFiredBombs, TotalHitBombs, false},
        {"GAME_KILLED_LAND", "GAME_KILLED_LAND_PERCENT", TotalGeneratedLand, TotalKilledLand, false},
        {"GAME_KILLED_NAVAL", "GAME_KILLED_NAVAL_PERCENT", TotalGeneratedNaval, TotalKilledNaval, false},
        {"GAME_KILLED_AIR", "GAME_KILLED_AIR_PERCENT", TotalGeneratedAir, TotalKilledAir, false},
        {"FUEL_COUNT", "FUEL_PERCENT", GeneratedFuels, PickedFuels, true},
        {"ARMOR_COUNT", "ARMOR_PERCENT", GeneratedArmors, PickedArmors, true},
    };
    // Each pair sends a count and a ratio. 200 bullets fired with 50 hits send 200 and 0.25, while
    // 4 fuels generated with 3 picked send 3 and 0.75. A pair with nothing fired or generated
    // sends neither.
    for (const auto& pair : pairs) {
        if (pair.whole <= 0)
            continue;
        // The pickups report how many were taken; the others the whole.
        send(pair.count, static_cast<float>(pair.countsPart ? pair.part : pair.whole));
        send(pair.ratio, share(pair.part, pair.whole));
    }
}

} // namespace larkwing
