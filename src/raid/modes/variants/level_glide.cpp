/*
 * Helpers that the designed levels share: the closing glide, the lost level, the HUD parts to hide
 * and the countdown. They keep no state of their own and work on the driver, the HUD and the timer
 * passed in. The glide consists of two routines on the driver, which advance on game time and so
 * depend on the game clock running.
 */
#include "raid/modes/variants/level_glide.h"

#include "data/data_manager.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/time_scale_manager.h"
#include "raid/modes/game_manager.h"
#include "raid/modes/game_ui.h"
#include "raid/plane/player_controller.h"

namespace larkwing::glide {

Routine MoveToCentre(GameManager& driver)
{
    const Ref<PlayerController> plane = driver.Player;
    if (!plane)
        co_return;
    const float startX = plane->node.Position().x;
    for (float c = 0; c < 1 && plane;) {
        const Vec3 at = plane->node.Position();
        // Only x is steered; y and z are read anew on each frame, so other movement is kept. From
        // x = 13 the plane is at 18 after one second.
        plane->node.SetPosition({Lerp(startX, CentreX, c), at.y, at.z});
        c += 0.5f * GameDelta();
        co_await EndOfFrame();
    }
}

Routine LevelOut(GameManager& driver)
{
    const Ref<PlayerController> plane = driver.Player;
    if (!plane || !plane->PlaneParent)
        co_return;
    const Ref<Node> parent = plane->PlaneParent;
    // The starting rotation is kept, so the turn runs evenly from it to the identity rotation over
    // the two seconds.
    const Quat from = parent->LocalRotation();
    for (float c = 0; c < 1 && parent;) {
        parent->SetLocalRotation(Slerp(from, Quat(1, 0, 0, 0), c));
        c += 0.5f * GameDelta();
        co_await EndOfFrame();
    }
}

void Start(GameManager& driver)
{
    driver.StartRoutine(MoveToCentre(driver));
    driver.StartRoutine(LevelOut(driver));
}

// The glide starts whether or not a mission record exists; the result only tells the caller if
// stars can be earned.
bool Finish(GameManager& driver)
{
    Log::Write("Got end of level");
    driver.CurrentState = GameState::Starting;
    if (driver.Skies) {
        driver.Skies->node.SetActive(true);
        driver.Skies->Emitting = true;
    }
    Start(driver);
    return FindMission(ActiveSceneName());
}

void Lose(GameManager& driver)
{
    // A level already won stays won, such as one whose plane went down as it crossed the line.
    if (driver.Ended())
        return;
    driver.CurrentState = GameState::Defeat;
    SetGameScale(0);
    driver.ShowResult("DefeatWindowMission");
    Log::Write("Got lose on the level");
    driver.Gained1 = driver.Gained2 = driver.Gained3 = false;
}

void HideMultiplierAndItems()
{
    const Ref<GameUI> hud = GameUI::Instance();
    if (hud && hud->MultiplierBase)
        hud->MultiplierBase->node.SetActive(false);
    // The bar is reached as the parent of the first item button, so without buttons it stays as it
    // is.
    if (hud && !hud->ActiveItemButtons.empty() && hud->ActiveItemButtons.front())
        if (const Ref<Node> bar = hud->ActiveItemButtons.front()->node.Parent())
            bar->SetActive(false);
    Log::Write("End of hiding elements!", LogColors::Blue, 18);
}

namespace {

/// The button that a HUD picture is the face of.
Ref<Node> ButtonOf(const Ref<Image>& picture)
{
    if (!picture)
        return nullptr;
    // Climbs from the picture to the nearest node with a Button. Without one the picture's own
    // node is used, so at least the picture can be hidden.
    for (Ref<Node> up = picture->node; up; up = up->Parent())
        if (up->Get<Button>())
            return up;
    return picture->node;
}

} // namespace

void ShowWeaponButtons(bool secondary, bool additional)
{
    const Ref<GameUI> hud = GameUI::Instance();
    if (!hud)
        return;
    if (const Ref<Node> button = ButtonOf(hud->Button2))
        button->SetActive(secondary);
    if (const Ref<Node> button = ButtonOf(hud->Button3))
        button->SetActive(additional);
}

// Minutes are not split off and seconds are not padded: 7 gives "0:7" and 65 gives "0:65".
std::string TimerText(float secondsLeft)
{
    return "0:" + ToText(ToInt(secondsLeft));
}

void TickTimer(GameManager& driver, float& leftTime, const Ref<Label>& text)
{
    if (driver.CurrentState != GameState::Playing || leftTime <= 0)
        return;
    leftTime -= GameDelta();
    // With 0.01 s left and a frame of 0.02 s the clock would fall to -0.01; it is set to 0, shown
    // once more in red, and later calls return at the top.
    if (leftTime <= 0) {
        leftTime = 0;
        if (text)
            text->Tint = Color(0.92f, 0.16f, 0.12f);
    }
    if (text)
        text->Text = TimerText(leftTime);
}

std::string ActiveSceneName()
{
    return Scenes::Current();
}

bool FindMission(std::string_view scene)
{
    const Ref<DataManager> data = DataManager::Instance();
    // A missing DataManager counts as a missing record and logs the same line.
    if (data && data->GetMissionDataByLevelName(scene))
        return true;
    Log::Write(Concat("We haven't found mission balance data by scene name:", scene), LogColors::Red, 12);
    return false;
}

} // namespace larkwing::glide
