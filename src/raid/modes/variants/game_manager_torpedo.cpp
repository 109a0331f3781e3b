/*
 * Drives the torpedo level from arming to result. InitGame resets the run and arms the plane,
 * while Update runs the clock and arms a rebuilt plane again. A launch enters through
 * LaunchedTorpedo and may start the camera cut; its outcome comes back through HitedNavalAction or
 * MissedNaval. MissionEndTrigger then uses the kill count to choose between the win page and
 * Defeat. The routine handles must be stopped on a new run, since both routines outlast the call
 * that starts them.
 */
#include "raid/modes/variants/game_manager_torpedo.h"

#include "data/data_manager.h"
#include "engine/graphics/particle_system.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/time_scale_manager.h"
#include "raid/modes/game_ui.h"
#include "raid/modes/variants/level_glide.h"
#include "raid/plane/player_controller.h"
#include "raid/plane/player_view.h"
#include "raid/plane/weapons/torpedo.h"
#include "raid/plane/weapons/weapon_manager.h"
#include "raid/world/terrain/terrain_part_mover_tutorial.h"

namespace larkwing {

void GameManagerTorpedo::Start()
{
    GameManager::Start();
    if (CutsceneCamera)
        CutsceneCamera->SetActive(false);
    if (Player)
        Player->OverridedPlaneName = NakajimaKey;
    glide::HideMultiplierAndItems();
}

void GameManagerTorpedo::InitGame()
{
    GameManager::InitGame();
    leftTime = TimeToPass;
    // TickTimer leaves the text red once the clock reaches zero, so a new run has to whiten it.
    if (TimeLeftText)
        TimeLeftText->Tint = Colors::White;
    MakeSawPlayer();
    killedBossInAction = false;
    // Stopped before its camera is switched off: a cut left running would keep moving the camera
    // and later turn ProccessTerrains on in the new run.
    cut_.Stop();
    if (CutsceneCamera)
        CutsceneCamera->SetActive(false);
    if (const Ref<TerrainPartMoverTutorial> terrain = TerrainPartMoverTutorial::Instance()) {
        if (Skies)
            Skies->Emitting = false;
        terrain->StartNightMover();
        PassedLevel = false;
        Gained1 = Gained2 = Gained3 = false;
        Arm();
    } else {
        Log::Write("TerrainPartMoverTutorial.Instance is null!", LogColors::Red, 12);
    }
    // A miss counted in the previous run would otherwise end this one within three seconds.
    loseCor.Stop();
    initialised_ = true;
}

void GameManagerTorpedo::OnDestroy()
{
    glide::ShowWeaponButtons(true, true);
    GameManager::OnDestroy();
}

// Makes the launcher the additional weapon and empties the secondary ones.
void GameManagerTorpedo::Arm()
{
    glide::ShowWeaponButtons(false, true);
    if (const Ref<GameUI> hud = GameUI::Instance(); hud && hud->Button2)
        hud->Button2->Sprite = nullptr;
    if (!Player || !Player->WeaponManager)
        return;
    WeaponManager& weapons = *Player->WeaponManager;
    weapons.GeneralSecondaryAmmo.clear();
    weapons.SecondaryWeapons.clear();
    if (weapons.AdditionalWeapon)
        weapons.AdditionalWeapon->node.Destroy();
    weapons.AdditionalWeapon = nullptr;
    // Remembered before the lookups below can fail, so a missing upgrade record is logged once per
    // plane and not on each frame by OnPlaneRebuilt.
    armed_ = Player->WeaponManager;
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    const Record<UpgradeData> launcher = data->GetUpgradeData(UpgradeName);
    if (!launcher) {
        Log::Write("There is no UpgradeData with name:" + UpgradeName, LogColors::Red, 12);
        return;
    }
    data->AddAdditionalWeapon(Player->WeaponManager, *launcher, WeaponName);
    if (Player->View)
        Player->View->UpdateWeaponSprite();
}

// Polled on each frame. While the new plane has no weapon manager yet nothing happens, and a later
// frame arms it.
void GameManagerTorpedo::OnPlaneRebuilt()
{
    // A continue builds the plane anew, without the launcher.
    if (initialised_ && Player && Player->WeaponManager && Player->WeaponManager.Get() != armed_.Get())
        Arm();
}

void GameManagerTorpedo::Update()
{
    GameManager::Update();
    OnPlaneRebuilt();
    glide::TickTimer(*this, leftTime, TimeLeftText);
    // Has to follow TickTimer, which writes the text while the state is Playing, even at game
    // scale 0.
    if (TimeLeftText && !TimeLeftText->Text.empty() &&
        (GameScale() == 0 || CurrentState == GameState::Starting || CurrentState == GameState::Defeat))
        TimeLeftText->Text.clear();
}

void GameManagerTorpedo::Defeat()
{
    if (CurrentState == GameState::Playing || initialised_)
        glide::Lose(*this);
}

void GameManagerTorpedo::LaunchedTorpedo(Node& torpedo, Node& cameraSocket)
{
    const bool cut = CameraSocketTo && CameraSocketTo->IsActive();
    // The torpedo that the camera rides is the one in action, whose gunboat earns the third star.
    if (const Ref<Torpedo> run = torpedo.Get<Torpedo>())
        run->inAction = cut;
    if (cut)
        cut_ = StartRoutine(CameraCut(torpedo, cameraSocket));
}

// Eases the camera to the torpedo, rides it until it is gone, then eases to CameraSocketTo. The
// state stays Starting throughout, so TickTimer holds the clock at its value from the launch, and
// the plane stays Untouchable until MissionEndTrigger releases it.
Routine GameManagerTorpedo::CameraCut(Ref<Node> torpedo, Ref<Node> socket)
{
    if (Player) {
        Player->Untouchable = true;
        Player->MakeCameraShakingBig();
    }
    if (CutsceneCamera)
        CutsceneCamera->SetActive(true);
    if (const Ref<TerrainPartMoverTutorial> terrain = TerrainPartMoverTutorial::Instance())
        terrain->ProccessTerrains = false;
    glide::Start(*this);
    CurrentState = GameState::Starting;
    const Ref<Node> camera = CutsceneCamera;
    if (!camera)
        co_return;
    if (RealtimeCamera) {
        camera->SetPosition(RealtimeCamera->Position());
        camera->SetRotation(RealtimeCamera->Rotation());
    }
    float c = 0;
    // The Lerp starts from the camera's current position, so c is the share of the remaining gap
    // closed in this frame: at c = 0.5 half of what is left. A torpedo that vanishes early ends
    // this loop and skips the next.
    while (torpedo && torpedo->IsActive() && socket && c < 1) {
        camera->SetPosition(Lerp(camera->Position(), socket->Position(), c));
        c += GameDelta() / 3;
        co_await EndOfFrame();
    }
    while (torpedo && torpedo->IsActive() && socket) {
        camera->SetPosition(socket->Position());
        camera->SetRotation(socket->Rotation());
        co_await EndOfFrame();
    }
    // At 0.2 per second the way back takes up to five seconds of game time.
    for (c = 0; c < 1 && CameraSocketTo;) {
        camera->SetPosition(Lerp(camera->Position(), CameraSocketTo->Position(), c));
        camera->SetRotation(Slerp(camera->Rotation(), CameraSocketTo->Rotation(), c));
        c += 0.2f * GameDelta();
        co_await EndOfFrame();
    }
    // A gunboat that outlived its torpedo neither ends the level nor sends a miss; the run goes on to its end.
    if (const Ref<TerrainPartMoverTutorial> terrain = TerrainPartMoverTutorial::Instance())
        terrain->ProccessTerrains = true;
}

// The latest report stands: a hit outside the action after one inside it takes the third star away
// again.
void GameManagerTorpedo::HitedNavalAction(bool inAction)
{
    killedBossInAction = inAction;
    Log::Write(Concat("We hited naval in action:", inAction), LogColors::Green, 12);
}

void GameManagerTorpedo::MissedNaval()
{
    loseCor = StartRoutine(LoseTimer());
}

// Gives three seconds of game time after a miss, then lets MissionEndTrigger judge. A naval kill
// counted by then still leads to the win.
Routine GameManagerTorpedo::LoseTimer()
{
    if (!TimeScaleManager::Instance())
        co_return;
    for (float left = 3; left > 0;) {
        left -= GameDelta();
        co_await EndOfFrame();
    }
    Log::Write("Launching lose coroutine!", LogColors::White, 18);
    MissionEndTrigger();
}

void GameManagerTorpedo::MissionEndTrigger()
{
    if (Ended())
        return;
    if (TotalKilledNaval <= 0) {
        Defeat();
        return;
    }
    // The end can be reported twice, for instance by LoseTimer after the win has been shown; the
    // second report stops here.
    if (PassedLevel)
        return;
    if (Player)
        Player->Untouchable = false;
    Log::Write("Got end of level");
    PassedLevel = true;
    CurrentState = GameState::Starting;
    SetGameScale(0);
    if (!glide::FindMission(glide::ActiveSceneName()))
        return;
    Gained1 = true;
    // TickTimer clamps the clock to exactly 0, so any remainder counts: 0.4 s left earns the star
    // although the text reads "0:0".
    Gained2 = leftTime > 0;
    Gained3 = killedBossInAction;
    ShowResult("WinWindow");
}

} // namespace larkwing
