/*
 * Switches between test scenes and flips the cheats kept in the key-value store. The menu finds
 * its labels by object name, fills them from the save once at its start, and loads a scene for
 * each button, in some cases after writing the gyro setting. A held gesture shows or hides the
 * cheat page, whose handlers write flags to the store or change the save data. Each handler that
 * changes the store flushes it before it loads a scene or returns.
 */
#include "devtools/test_menu.h"

#include "data/data_manager.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/services/services.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"

namespace larkwing::inline DevTools {
namespace {

constexpr std::string_view CheatPage = "CheatMenu";

KeyValueStore& Store()
{
    return Services::KeyValues();
}

// A label that is already set is kept, so one assigned beforehand wins over the look-up by name.
// If no object has that name, the label stays empty and Show skips it.
void Take(Ref<Label>& label, std::string_view objectName)
{
    if (label)
        return;
    if (Ref<Node> object = Scenes::FindByName(objectName))
        label = object->Get<Label>();
}

void Show(const Ref<Label>& label, int value)
{
    if (label)
        label->Text = ToText(value);
}

} // namespace

void MenuUI::OnStarted()
{
    // The labels must be found first, since FillInfo writes only to those that are set.
    LoadVariables();
    FillInfo();
}

void MenuUI::LoadVariables()
{
    Take(moneyCount, "MONEY");
    Take(baseScoreCount, "BEST_SCORE");
    Take(lastScoreCount, "LAST_SCORE");
}

void MenuUI::FillInfo()
{
    const SaveData& save = DataManager::Instance()->saveData;
    Show(moneyCount, save.Money());
    Show(baseScoreCount, save.Statistic.BestScore);
    Show(lastScoreCount, save.Statistic.LastScore);
}

// The callers run this before they load a scene, so the new value is in the store by the time that
// scene starts.
void MenuUI::SetGyro(int value)
{
    Store().SetInt("gyro", value);
    Store().Flush();
}

void MenuUI::LoadWeapon()
{
    Scenes::Load("WeaponSystemTestScene");
}

void MenuUI::LoadSFX()
{
    Scenes::Load("SFXTestScene");
}

void MenuUI::LoadInput()
{
    SetGyro(0);
    Scenes::Load("InputTesting");
}

void MenuUI::LoadInputGyro()
{
    SetGyro(1);
    Scenes::Load("InputTesting");
}

void MenuUI::LoadGameTest()
{
    SetGyro(0);
    PlayGame();
}

void MenuUI::LoadGameTestGyro()
{
    SetGyro(1);
    PlayGame();
}

void MenuUI::PlayGame()
{
    Scenes::Load("PlayerControllerTestScene");
}

void MenuUI::LoadTestLevel()
{
    Scenes::Load("menu");
}

void MenuUI::LoadMainMenu()
{
    Scenes::Load("MainMenu");
}

// The countdown runs only while the gesture is held and is refilled on a frame without it, so the
// hold must be unbroken. Each toggle refills it too: with maxTime at 2, a hold of a little over 4
// seconds shows a hidden page and then hides it again.
void CheatMenuCaller::Update()
{
    // F1 stands in for the three fingers where there is no touch screen.
    const bool holding = Input::Touches().size() >= 3 || (Application::IsDev() && Input::Held(Key::F1));
    if (!holding) {
        remainTime = maxTime;
        return;
    }
    remainTime -= EngineTime::Delta();
    if (showing) {
        if (remainTime < 0) {
            UIManager::Instance()->HidePage(CheatPage);
            showing = false;
            remainTime = maxTime;
        }
    } else if (remainTime <= 0) {
        UIManager::Instance()->ShowPage(CheatPage);
        showing = true;
        remainTime = maxTime;
    }
}

// A key that was never written reads as 0, so both cheats are shown as off until they are switched
// on.
void CheatMenuUI::OnStarted()
{
    if (SwitchHpText)
        SwitchHpText->Text = Store().GetInt("CheatHP", 0) == 1 ? "10000% hp" : "100% hp";
    if (InfinityAmmoText)
        InfinityAmmoText->Text = Store().GetInt("InfinityAmmo", 0) == 1 ? "Infinity ammo: ON" : "Infinity ammo: OFF";
}

void CheatMenuUI::Unlock(const std::string& mission)
{
    DataManager& data = *DataManager::Instance();
    // Look-ups by name see the first record, so a locked one already there is opened too.
    if (MissionSaveData* saved = data.GetSaveMissionDataBySystemName(mission))
        saved->Available = true;
    // Appended after the last use of the pointer above, since growing the list may move its
    // records.
    data.saveData.MissionsSaved.push_back({.MissionSystemName = mission, .Available = true});
}

void CheatMenuUI::OpenNight()
{
    Unlock("NightQuest");
}

void CheatMenuUI::OpenTorpedo()
{
    Unlock("TorpedoQuest");
}

// A money label that MenuUI has already filled keeps its old figure, because FillInfo runs only
// from OnStarted.
void CheatMenuUI::AddMoney()
{
    SaveData& save = DataManager::Instance()->saveData;
    save.SetMoney(save.Money() + 5000);
}

void CheatMenuUI::SwitchHpMode()
{
    // This is the state before the switch, so the text below is chosen the opposite way from
    // OnStarted: a stored 1 becomes 0 and the label reads "100% hp".
    const bool on = Store().GetInt("CheatHP", 0) == 1;
    Store().SetInt("CheatHP", on ? 0 : 1);
    Store().Flush();
    if (SwitchHpText)
        SwitchHpText->Text = on ? "100% hp" : "10000% hp";
}

// This only switches the cheat on, and a repeated call leaves the 1 in place. ClearCheats writes
// the 0.
void CheatMenuUI::InfinityAmmo()
{
    Store().SetInt("InfinityAmmo", 1);
    Store().Flush();
}

void CheatMenuUI::ClearCheats()
{
    Store().SetInt("InfinityAmmo", 0);
    Store().SetInt("CheatHP", 0);
    Store().Flush();
}

void CheatMenuUI::CloseCheats()
{
    UIManager::Instance()->HidePage(CheatPage);
}

void CheatMenuUI::ClearSaves()
{
    DataManager::Instance()->SaveClearSaves();
    // Takes every key, the gyro setting included, where ClearCheats resets just the two cheats.
    Store().DeleteAll();
    Store().Flush();
    for (Ref<Node>& root : Scenes::Roots())
        if (root)
            root->Destroy();
    Log::Write("Clearead all objects in scene", LogColors::Blue, 20);
    // Loaded last, so that the new scene's objects are not among the roots destroyed above.
    Scenes::Load("FirstScene");
}

void DebugController::OnClearPrefsClick()
{
    Store().DeleteAll();
    Store().Flush();
}

} // namespace larkwing::inline DevTools
