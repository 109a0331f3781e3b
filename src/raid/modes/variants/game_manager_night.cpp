/*
 * Runs a raid in which the plane photographs targets with a limited number of tries while
 * searchlights look for it. InitGame sets up a round: it disarms the plane, hooks the photo
 * button, resets the counters and frees earlier targets. A press reaches MakePhoto, which marks
 * icons and starts the flash; a sighting reaches MakeSawPlayer, whose alarm Update counts down.
 * Update also watches for a rebuilt plane or a new input source and repeats the set-up for it.
 * MissionEndTrigger turns the counters into the three result flags.
 */
#include "raid/modes/variants/game_manager_night.h"

#include "engine/graphics/particle_system.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/sound/sfx_manager.h"
#include "foundations/time_scale_manager.h"
#include "raid/modes/game_ui.h"
#include "raid/modes/raid_partners.h"
#include "raid/modes/variants/level_glide.h"
#include "raid/modes/variants/night_alarm.h"
#include "raid/plane/input/input_manager.h"
#include "raid/plane/player_controller.h"
#include "raid/plane/weapons/weapon_manager.h"
#include "raid/world/terrain/terrain_part_mover_tutorial.h"

namespace larkwing {

using night::PausePageShown;
using night::SwitchMusic;

namespace {

/// A page that holds the game still; the flash must not start the clock under it.
bool HoldingPageShown()
{
    const Ref<UIManager> pages = UIManager::Instance();
    // Without a page manager the flash is free to restart the clock.
    if (!pages)
        return false;
    for (const char* name : {"PauseWindow", "DefeatWindowMission", "WinWindow", "GameCounter", "DialogueUI"})
        if (pages->GetIsPageActive(name))
            return true;
    return false;
}

// Walks the whole tree below root and switches the nodes named "Trigger"; root itself is not
// tested. The walk goes on below a matching node as well.
void SetTriggers(Node& root, bool active)
{
    for (Node& child : root.Children()) {
        if (child.Name == "Trigger")
            child.SetActive(active);
        SetTriggers(child, active);
    }
}

double Now()
{
    return EngineTime::Now();
}

} // namespace

void GameManagerNight::Awake()
{
    GameManager::Awake();
    seePlayer = false;
    for (const Ref<Node>& beam : Beams.TopRays)
        if (beam)
            beam->SetActive(false);
}

void GameManagerNight::Start()
{
    GameManager::Start();
    glide::HideMultiplierAndItems();
    StartRoutine(HookAtEndOfFrame());
    ShowCameraButton();
    PhotoTries = PhotoTriesMax;
    SwitchMusic(themes::QuestSpy);
    if (const Ref<SFXManager> sound = SFXManager::Instance())
        soundPlayer = sound->GetPlayer(1, "none");
    Beams.ClearTopRays(*this);
    ClearPhotos();
}

// The wait lets other components finish their work in this frame first; button listeners they
// added are then removed by the hook.
Routine GameManagerNight::HookAtEndOfFrame()
{
    co_await EndOfFrame();
    HookPhotoButton();
}

void GameManagerNight::OnDestroy()
{
    glide::ShowWeaponButtons(true, true);
    GameManager::OnDestroy();
}

void GameManagerNight::ShowCameraButton()
{
    if (const Ref<GameUI> hud = GameUI::Instance()) {
        if (hud->Button2)
            hud->Button2->Sprite = nullptr;
        if (hud->Button3)
            hud->Button3->Sprite = PhotoButtonSprite;
    }
}

// Both buttons are emptied before the photo is added, so hooking again does not make one press
// take two photos. The input source is remembered for OnPlaneRebuilt, which hooks again when it
// changes.
void GameManagerNight::HookPhotoButton()
{
    glide::ShowWeaponButtons(false, true);
    const Ref<InputManager> input = InputManager::Instance();
    if (!input)
        return;
    input->Button2().RemoveAllListeners();
    input->Button3().RemoveAllListeners();
    input->Button3().AddListener(*this, [this] { MakePhoto(); });
    hookedInput_ = input->CurrentInput();
}

void GameManagerNight::BaseInit()
{
    if (const Ref<GameUI> hud = GameUI::Instance(); hud && hud->PhotoIcons)
        hud->PhotoIcons->SetActive(true);
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->HidePage("LoadingUI");
    else
        Log::Write("There is no UIManager!", LogColors::Yellow, 12);
    partners::ClearAchievementsState();
}

// Takes the secondary and additional weapons and leaves the primary ones. The manager is
// remembered so that OnPlaneRebuilt can recognise a new one.
void GameManagerNight::Disarm()
{
    if (Player && Player->WeaponManager) {
        WeaponManager& weapons = *Player->WeaponManager;
        weapons.SecondaryWeapons.clear();
        weapons.GeneralSecondaryAmmo.clear();
        weapons.AdditionalWeapon = nullptr;
        disarmed_ = Player->WeaponManager;
    }
}

// Disarms a second time, three frame ends after InitGame, to catch weapons or a button picture
// that were set in between.
Routine GameManagerNight::LateDisarm()
{
    for (int i = 0; i < 3; ++i)
        co_await EndOfFrame();
    if (const Ref<GameUI> hud = GameUI::Instance(); hud && hud->Button2)
        hud->Button2->Sprite = nullptr;
    Disarm();
}

// The base InitGame is not called from here, so whatever a new round needs has to be set in this
// method.
void GameManagerNight::InitGame()
{
    if (const Ref<TerrainPartMoverTutorial> terrain = TerrainPartMoverTutorial::Instance())
        terrain->StartNightMover();
    else
        Log::Write("TerrainPartMoverTutorial.Instance is null!", LogColors::Red, 12);
    if (Skies)
        Skies->Emitting = false;
    Disarm();
    ClearPhotos();
    StartRoutine(LateDisarm());
    guns_.Hold(Player, true);

    ShowCameraButton();
    HookPhotoButton();

    Gained1 = Gained2 = Gained3 = false;
    HaveToPhoto = HaveToPhotoMax;
    PhotoTries = PhotoTriesMax;
    PassedLevel = seePlayerFirst = seePlayer = false;
    seePlayerLeft = 0;
    SwitchMusic(themes::QuestSpy);

    ReleaseTargets();
    StartRoutine(night::SpyMusicWait());
    Beams.ShowAtRest();
    // Opens OnPlaneRebuilt and LateUpdate, which return early until a first round has been set up.
    initialised_ = true;
}

// Undoes what MakePhoto did to the targets it caught, so they can be photographed again in the
// next try.
void GameManagerNight::ReleaseTargets()
{
    for (const Ref<ActiveObject>& target : catchedObjects) {
        if (!target)
            continue;
        target->AlreadyProcessed = false;
        SetTriggers(target->node, true);
    }
    catchedObjects.clear();
}

void GameManagerNight::OnPlaneRebuilt()
{
    if (!initialised_)
        return;
    // A continue makes a new plane and a new input source: take the plane's extras away and hook the camera again.
    if (Player && Player->WeaponManager && Player->WeaponManager.Get() != disarmed_.Get())
        Disarm();
    const Ref<InputManager> input = InputManager::Instance();
    // An empty current source is passed over, so the hook waits until a new one exists.
    if (input && input->CurrentInput() && input->CurrentInput().Get() != hookedInput_.Get()) {
        HookPhotoButton();
        if (const Ref<GameUI> hud = GameUI::Instance(); hud && hud->Button3)
            hud->Button3->Sprite = PhotoButtonSprite;
        glide::ShowWeaponButtons(false, true);
    }
}

// A HUD child without an image leaves an empty entry, so slot numbers stay equal to child
// positions; MakePhoto and PassedObjectKey skip such entries too. Without the HUD row the earlier
// list is kept and only repainted.
void GameManagerNight::ClearPhotos()
{
    if (const Ref<GameUI> hud = GameUI::Instance(); hud && hud->PhotoIcons) {
        PhotoIcons.clear();
        for (Node& child : hud->PhotoIcons->Children())
            PhotoIcons.push_back(child.Get<Image>());
    }
    Log::Write("Cleared all photos!");
    for (const Ref<Image>& slot : PhotoIcons) {
        if (!slot) {
            Log::Write("There is no null PhotoImage of the right corner, fix it!", LogColors::Red, 12);
            continue;
        }
        slot->Tint = UsualPhotoColor;
        slot->Sprite = UsualPhotoIcon;
    }
    currentPhotoIndex = 0;
}

void GameManagerNight::MakePhoto()
{
    if (CurrentState != GameState::Playing || PhotoTries <= 0)
        return;
    // A try is spent whether or not a target is in view.
    --PhotoTries;
    bool photographed = false;
    if (PhotoCatcher) {
        for (const Ref<Node>& seen : PhotoCatcher->GetAllObjects()) {
            if (!seen)
                continue;
            Log::Write(Concat("Catched :", seen->Name, " in photo"));
            const Ref<ActiveObject> target = seen->Get<ActiveObject>();
            if (!target || target->ObjectKey != StrategicObjectKey || target->AlreadyProcessed)
                continue;
            Log::Write("Catched photo, making green!");
            // Targets count even when the icons run out: with 3 slots, a fourth mark has index 3
            // and only the painting is skipped.
            if (currentPhotoIndex < static_cast<int>(PhotoIcons.size()) && PhotoIcons[currentPhotoIndex]) {
                PhotoIcons[currentPhotoIndex]->Tint = CatchedPhotoColor;
                PhotoIcons[currentPhotoIndex]->Sprite = UsedPhotoIcon;
            }
            ++currentPhotoIndex;
            catchedObjects.push_back(target);
            --HaveToPhoto;
            Log::Write("Making photo");
            StartRoutine(PhotoFlash());
            // Keeps a second photo of the same target from counting.
            target->AlreadyProcessed = true;
            SetTriggers(target->node, false);
            photographed = true;
        }
    }
    // A photo without a new target is treated as a miss.
    if (!photographed)
        PassedObjectKey(StrategicObjectKey);
    if (const Ref<SFXManager> sound = SFXManager::Instance())
        sound->PlaySound(PhotoClip, 1);
}

// One photo starts a flash for each new target, so flashes overlap and flashes_ counts them. With
// two running, the first to wake lowers the count from 2 to 1 and leaves; the second reaches 0 and
// restores the clock and the look.
Routine GameManagerNight::PhotoFlash()
{
    partners::SelectCameraEffect(*this, PhotoEffectName);
    ++flashes_;
    SetGameScale(0);
    co_await Seconds(0.5f);
    if (--flashes_ > 0)
        co_return;
    // Under a page that holds the game the clock stays as the page left it.
    if (const Ref<TimeScaleManager> clock = TimeScaleManager::Instance(); clock && !HoldingPageShown())
        clock->SetScale(1);
    // The usual look comes back even when a page keeps the clock stopped.
    partners::SelectCameraEffect(*this, UsualEffectName);
}

// A miss uses up an icon slot as a catch does, but leaves HaveToPhoto alone. Misses close together
// count once: with MinFailDelta at 2, one at second 10 hides any before second 12.
void GameManagerNight::PassedObjectKey(const std::string& key)
{
    Log::Write("Missed object, making red!");
    if (key != StrategicObjectKey || Now() < lastFailTime + MinFailDelta)
        return;
    if (currentPhotoIndex < static_cast<int>(PhotoIcons.size()) && PhotoIcons[currentPhotoIndex]) {
        PhotoIcons[currentPhotoIndex]->Tint = MissedPhotoColor;
        PhotoIcons[currentPhotoIndex]->Sprite = UsedPhotoIcon;
    }
    ++currentPhotoIndex;
    lastFailTime = static_cast<float>(Now());
}

// Each sighting refills the countdown, while the siren and beams start only if the alarm was off.
// seePlayerFirst outlasts the alarm and costs the second result flag.
void GameManagerNight::MakeSawPlayer()
{
    if (!seePlayer) {
        night::SoundSyren(*this, soundPlayer, SyrenClip);
        Beams.AnimateTo(*this);
    }
    seePlayerFirst = true;
    seePlayer = true;
    seePlayerLeft = SeePlayerReduce;
    guns_.Hold(Player, false);
}

void GameManagerNight::Update()
{
    GameManager::Update();
    OnPlaneRebuilt();
    // Runs before the countdown below, so the guns are held again from the frame after the alarm
    // ends.
    guns_.Hold(Player, !seePlayer);
    if (seePlayerLeft > 0) {
        seePlayerLeft -= GameDelta();
        if (seePlayerLeft <= 0) {
            seePlayer = false;
            seePlayerLeft = 0;
            SwitchMusic(themes::QuestSpy);
            Beams.AnimateFrom(*this);
        }
        // Passes the share of the alarm that is left: 3 of 4 seconds gives 0.75. The time was set
        // to zero above if it ran out, so the share never goes negative.
        if (Player)
            Player->SetAllert(seePlayerLeft / SeePlayerReduce);
        if (!Beams.HasRays())
            Log::Write("Dont forgot to set up top rays to gamemanager!", LogColors::Yellow, 12);
    }
}

void GameManagerNight::LateUpdate()
{
    // The camera's frames stand in the place of an additional weapon's rounds, after the plane's view has drawn them.
    if (!initialised_)
        return;
    const Ref<GameUI> hud = GameUI::Instance();
    if (hud && hud->AdditionalCount)
        hud->AdditionalCount->Text = ToText(PhotoTries);
    // The photo button goes away with the last try.
    glide::ShowWeaponButtons(false, PhotoTries > 0);
}

void GameManagerNight::UnpausedGame()
{
    StartRoutine(UnpauseMusic());
}

// The page is checked after the wait, so pausing again within 0.3 seconds leaves the music alone.
// The track is also chosen then, to match the alarm at that moment.
Routine GameManagerNight::UnpauseMusic()
{
    co_await Seconds(0.3f);
    if (!PausePageShown())
        SwitchMusic(seePlayer ? themes::QuestSpySaw : themes::QuestSpy);
}

void GameManagerNight::Defeat()
{
    if (Ended())
        return;
    // This player was handed to the siren, so it is silenced before the loss is handled.
    if (soundPlayer)
        soundPlayer->StopPlaying();
    glide::Lose(*this);
}

void GameManagerNight::MissionEndTrigger()
{
    if (PassedLevel || Ended())
        return;
    // Set first, so a repeated trigger cannot finish the level twice.
    PassedLevel = true;
    if (!glide::Finish(*this))
        return;
    Gained1 = true;
    Gained2 = !seePlayerFirst;
    // Each caught target lowers the count, which may pass zero: 4 caught where 3 were needed
    // leaves -1 and still earns the flag.
    Gained3 = HaveToPhoto <= 0;
    ShowResult("WinWindow");
}

} // namespace larkwing
