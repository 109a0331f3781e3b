#pragma once

#include "engine/ui/label.h"
#include "foundations/prelude.h"

namespace larkwing::inline DevTools {

/// The test launcher: the player's figures, and a button for each test scene.
class MenuUI final : public Component {
public:
    Ref<Label> moneyCount;
    Ref<Label> baseScoreCount;
    Ref<Label> lastScoreCount;

    void OnStarted();
    void LoadWeapon();
    void LoadSFX();
    void LoadInput();
    void LoadInputGyro();
    void LoadGameTest();
    void LoadGameTestGyro();
    void PlayGame();
    void LoadTestLevel();
    void LoadMainMenu();

private:
    void LoadVariables();
    void FillInfo();
    static void SetGyro(int value);
};

/// Holding three fingers down for maxTime seconds toggles the cheat page; F1 held does the same on a keyboard.
class CheatMenuCaller final : public Component {
public:
    bool showing = false;
    float remainTime = 2;
    float maxTime = 2;

private:
    void Update() override;
};

/// The cheat page's handlers.
class CheatMenuUI final : public Component {
public:
    Ref<Label> SwitchHpText;
    Ref<Label> InfinityAmmoText;

    void OnStarted();
    void OpenNight();
    void OpenTorpedo();
    void AddMoney();
    void SwitchHpMode();
    void InfinityAmmo();
    void ClearCheats();
    void CloseCheats();
    /// Wipes the save and the store, destroys every scene object and starts the game again.
    void ClearSaves();

private:
    static void Unlock(const std::string& mission);
};

/// Wipes the key-value store and leaves the running game alone, which writes its documents back on its next saves.
class DebugController final : public Component {
public:
    void OnClearPrefsClick();
};

} // namespace larkwing::inline DevTools
