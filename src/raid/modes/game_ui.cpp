/*
 * Resets, fills and animates the raid's head-up display, and starts the selected raid when the
 * page is opened from a menu. OnLoaded puts the widgets into their opening state and launches
 * LoadPlayScene, which leaves a running raid scene alone and applies the player's control opacity
 * after a load. During the raid others push values in: the multiplier, the item counts and the
 * hits, the last shown by routines that fade over game time. The badge remembers its last value
 * and the damage circle its running routine, so repeated calls neither redo work nor overlap.
 */
#include "raid/modes/game_ui.h"

#include "data/data_manager.h"
#include "engine/input/screen.h"
#include "engine/scene/scenes.h"
#include "foundations/log.h"
#include "foundations/motion/fake_children.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/sound/sfx_manager.h"
#include "foundations/time_scale_manager.h"
#include "menus/pre_raid_ui.h"
#include "raid/modes/raid_partners.h"
#include "raid/modes/variants/game_manager_fuel.h"
#include "raid/modes/variants/level_glide.h"
#include "raid/plane/player_controller.h"

namespace larkwing {
namespace {

void SetAlpha(Image& image, float alpha)
{
    image.Tint = image.Tint.WithAlpha(alpha);
}

// Switches the button's parent, so everything else under that panel goes with it. A missing button
// or parent leaves things as they are.
void ShowParentOf(const Ref<Image>& button, bool show)
{
    if (!button)
        return;
    if (const Ref<Node> panel = button->node.Parent())
        panel->SetActive(show);
}

/// The HUD's node outlives its page, which is what is seen.
bool HudShown()
{
    const Ref<UIManager> pages = UIManager::Instance();
    return pages && pages->GetIsPageActive("IngameUI");
}

/// Without a raid plane to read, every hit warns.
bool HullAtMost(float share)
{
    const Ref<GameManager> driver = GameManager::Instance();
    const Ref<PlayerController> plane = driver ? driver->Player : nullptr;
    if (!plane || plane->model.HpMax <= 0)
        return true;
    // Multiplied out rather than divided: with a share of 1/3 and a maximum of 90, the answer
    // turns true at 30 points.
    return static_cast<float>(plane->model.HpCurrent) <= share * static_cast<float>(plane->model.HpMax);
}

/// The stick, its place and its base.
void TintMoveStick(const GameUI& hud, Color tint)
{
    // The whole colour is written, alpha included, so for the stick's images the later of this and
    // InstallColors decides the opacity.
    for (Image* image : {hud.StickPlaceImg.Get(), hud.StickImg.Get()})
        if (image)
            image->Tint = tint;
    if (hud.StickBaseTransform)
        if (const Ref<Image> base = hud.StickBaseTransform->node.Get<Image>())
            base->Tint = tint;
}

} // namespace

void GameUI::ShowFirePanel()
{
    Log::Write(Concat("Showing firepanel:", EngineTime::Now(), " heh kek!"), LogColors::White, 12);
    ShowParentOf(Button1, true);
}

void GameUI::HideFirePanel()
{
    Log::Write(Concat("Hiding firepanel:", EngineTime::Now(), " heh kek!"), LogColors::White, 12);
    ShowParentOf(Button1, false);
}

void GameUI::FadeMoveStick()
{
    TintMoveStick(*this, MoveStickFaded);
}

void GameUI::UnfadeMoveStick()
{
    TintMoveStick(*this, MoveStickUsual);
}

// Puts the base back at its resting place and both sticks at zero, then points the imitator at the
// stick again.
void GameUI::ClearStickOffset()
{
    if (StickBaseTransform)
        StickBaseTransform->SetAnchoredPosition(StickBasePosition);
    for (RectTransform* stick : {StickTransform.Get(), StickImitatorTransform.Get()})
        if (stick)
            stick->node.SetPosition({});
    if (StickImitatorTransform && StickTransform)
        if (const Ref<FakeChildren> follower = StickImitatorTransform->node.Get<FakeChildren>())
            follower->SetFollowingTarget(StickTransform->node, false);
}

void GameUI::InstallColors()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    const float opacity = data->saveData.ControllerOpacity;
    // The panel's own image is skipped, so its background keeps the alpha it was given; only the
    // images below it follow the setting.
    if (ControlPanel)
        for (const Ref<Image>& image : ControlPanel->GetAllInChildren<Image>())
            if (&image->node != ControlPanel.Get())
                SetAlpha(*image, opacity);
    // After the loop, so that these values win if the stick's images also sit under the panel. The
    // place is kept fainter than the stick: an opacity of 0.5 gives it 0.15.
    if (StickImg)
        SetAlpha(*StickImg, opacity);
    if (StickPlaceImg)
        SetAlpha(*StickPlaceImg, opacity * 0.3f);
}

// The multiplier badge

void GameUI::SetMultiplier(float mult)
{
    if (!FillingMultiplier)
        return;
    // Cut down to steps of 1/20, so the badge changes only when a step is crossed: 2.37 becomes
    // 2.35, shown as the picture for 2 with a fill of 0.35. Equal steps give the very same float,
    // which makes the exact comparison below sound.
    const float q = std::trunc(mult * 20.f) / 20.f;
    if (q == lastSetMultiplier)
        return;
    const int whole = ToInt(q);
    if (whole != ToInt(lastSetMultiplier))
        ChangeMultiplierNumbers(whole);
    // Past the last picture there is nothing left to fill towards, so the badge stays full. With
    // five pictures a multiplier of 5.5 still fills by half, while 6 and above show full.
    if (static_cast<int>(BaseMultipliers.size()) < whole) {
        Log::Write(Concat("Reached maximum.. Mult:", q, " _curNum", whole), LogColors::Grey, 12);
        FillingMultiplier->FillAmount = 1;
    } else {
        FillingMultiplier->FillAmount = q - static_cast<float>(whole);
    }
    // Stored last, because the picture change above compares against the previous value.
    lastSetMultiplier = q;
}

// Numbers above the list keep the last picture: 7 with five pictures uses index 4. Numbers below 1
// are refused, since the index is one less. A shorter coloured list leaves the filling's picture
// as it was.
void GameUI::ChangeMultiplierNumbers(int num)
{
    if (!MultiplierBase || !FillingMultiplier || num < 1 || BaseMultipliers.empty())
        return;
    const size_t index = std::min(static_cast<size_t>(num), BaseMultipliers.size()) - 1;
    MultiplierBase->Sprite = BaseMultipliers[index];
    if (index < ColoredMultipliers.size())
        FillingMultiplier->Sprite = ColoredMultipliers[index];
}

// The item slots

void GameUI::ClearItems()
{
    for (const Ref<Image>& icon : ActiveItemIcons)
        if (icon) {
            icon->Sprite = nullptr;
            icon->Tint = Colors::White.WithAlpha(0);
        }
    for (const Ref<Label>& counter : ActiveItemCounters)
        if (counter)
            counter->Text.clear();
    for (const Ref<Image>& filler : ActiveItemsFillers)
        if (filler)
            filler->FillAmount = 0;
    // Without save data no slot counts as owned. With two owned places, slots 0 and 1 get the
    // active colour and the others the faint one.
    const Ref<DataManager> data = DataManager::Instance();
    const int owned = data ? data->saveData.HavingItemsPlace : 0;
    for (size_t i = 0; i < ActiveItemBackgrounds.size(); ++i)
        if (ActiveItemBackgrounds[i])
            ActiveItemBackgrounds[i]->Tint = static_cast<int>(i) < owned ? ActiveItemColor : UnactiveItemColor;
}

// Clearing comes first because UpdateItems touches only the slots that have an equipped entry, and
// neither the fillers nor the backgrounds.
void GameUI::InitItems()
{
    ClearItems();
    UpdateItems();
}

// Matches equipped entries to slots by index; entries beyond the last icon are not shown. An item
// used up to 0 hides its icon and blanks its counter instead of showing a zero.
void GameUI::UpdateItems()
{
    const auto equipped = partners::EquippedItems();
    if (ActiveItemIcons.empty() || ActiveItemCounters.empty() || !DataManager::Instance() || !equipped) {
        Log::Write("Some of components lost!", LogColors::Red, 12);
        return;
    }
    for (size_t i = 0; i < equipped->size() && i < ActiveItemIcons.size(); ++i) {
        const partners::EquippedItem& item = (*equipped)[i];
        Image* icon = ActiveItemIcons[i].Get();
        Label* counter = i < ActiveItemCounters.size() ? ActiveItemCounters[i].Get() : nullptr;
        const bool any = item.Count > 0;
        if (icon) {
            icon->Sprite = any && PreRaid ? PreRaid->GetSprite(item.Name) : nullptr;
            icon->Tint = Colors::White.WithAlpha(any ? 1 : 0);
        }
        if (counter)
            counter->Text = any ? ToText(item.Count) : "";
    }
}

// Hits

void GameUI::MakeDamageArrow(Vec2 dir)
{
    if (DamageArrow && DamageArrowParent && DamageArrowSocket) {
        Node& arrow = DamageArrow->Instantiate(DamageArrowParent);
        arrow.SetPosition(DamageArrowSocket->Position());
        arrow.SetRotation(DamageArrowSocket->Rotation());
        arrow.SetLocalScale(DamageArrowSocket->LocalScale());
        // Unsigned, so a hit from behind shows mirrored into the forward half.
        const float length = glm::length(dir);
        // Measured from the x axis: (1, 0) gives 0 degrees, (0, 1) gives 90 and (-1, 0) gives 180.
        // A zero vector would divide by zero, so it counts as 0; the clamp keeps rounding from
        // pushing the cosine outside what acos accepts.
        const float angle = length > 0 ? glm::degrees(std::acos(std::clamp(dir.x / length, -1.f, 1.f))) : 0;
        const Vec3 euler = arrow.LocalEulerAngles();
        arrow.SetLocalEulerAngles({euler.x, euler.y, angle});
        // Each arrow fades by itself, so several can be seen at once. With the HUD hidden the copy
        // is destroyed at once rather than left for a fade that won't run.
        const Ref<Image> image = arrow.GetInChildren<Image>();
        if (image && HudShown())
            image->StartRoutine(ArrowFade(image));
        else
            arrow.Destroy();
    }
    // There is one circle for all hits, so the old flash is stopped before a new one starts;
    // otherwise two routines would write the same alpha.
    DamageCircleAnimation.Stop();
    if (HudShown() && DamageCirleImage)
        DamageCircleAnimation = StartRoutine(CircleFade());
}

// Takes the image by value, so the routine holds its own reference across the waits. At 1.25 per
// second the fade from 0.8 to 0 lasts 0.8 seconds of game time, and then the whole arrow is
// destroyed.
Routine GameUI::ArrowFade(Ref<Image> image)
{
    if (!image) {
        Log::Write("There is no image on arrow damage!", LogColors::Yellow, 12);
        co_return;
    }
    float c = 0;
    float alpha = 0.8f;
    while (c < 1) {
        c += GameDelta() * 1.25f;
        alpha = std::lerp(0.8f, 0.f, std::clamp(c, 0.f, 1.f));
        SetAlpha(*image, alpha);
        co_await EndOfFrame();
    }
    SetAlpha(*image, alpha);
    image->node.Destroy();
}

Routine GameUI::CircleFade()
{
    float c = 0;
    while (c < 1) {
        c += GameDelta() * 1.25f;
        // Asked each frame: the hit lands just after its arrow is made, and a repair can end the danger mid-flash.
        const bool danger = HullAtMost(DangerHull);
        // The fade runs on while the hull is above the limit and is merely drawn at zero, so
        // danger arising midway shows only the rest of the flash.
        SetAlpha(*DamageCirleImage, danger ? 0.8f * (1 - std::clamp(c, 0.f, 1.f)) : 0);
        co_await EndOfFrame();
    }
    SetAlpha(*DamageCirleImage, 0);
    DamageCircleAnimation = {};
}

// The page

void GameUI::OnLoaded()
{
    // The widgets outlast scene loads, so scratches, arrows and the flash of an earlier raid have
    // to be cleared here.
    for (const Ref<Node>& scratch : Scratches)
        if (scratch)
            scratch->SetActive(false);
    if (DamageArrowParent)
        for (Node& child : DamageArrowParent->Children())
            child.Destroy();
    if (DamageCirleImage)
        SetAlpha(*DamageCirleImage, 0);

    // The fuel run flies unarmed. The field that its buttons sit on steers the plane, so only the buttons go.
    const bool unarmed = dynamic_cast<const GameManagerFuel*>(GameManager::Instance().Get()) != nullptr;
    // With no raid driver present the cast yields null, which counts as armed.
    if (unarmed)
        glide::ShowWeaponButtons(false, false);
    else
        ShowFirePanel();
    if (OverheatObject)
        OverheatObject->SetActive(!unarmed);

    StartRoutine(LoadPlayScene());
    if (TerrainNames)
        TerrainNames->node.SetActive(false);
}

Routine GameUI::LoadPlayScene()
{
    Log::Write("Loading PlayScene!", LogColors::Blue, 18);
    // The simple menu's missions start raids as the main menu does.
    if (Scenes::Current() != "MainMenu" && Scenes::Current() != "menu")
        co_return;
    Log::Write("Its MainMenu, lets load mission data!", LogColors::Blue, 18);
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        co_return;
    const Record<BalanceData> balance = data->balanceData;
    const std::string selected = data->saveData.SelectedMissionName;
    std::string scene;
    for (const MissionData& mission : balance->Missions)
        if (mission.MissionSystemName == selected) {
            Log::Write("We loaded mission:" + mission.MissionSceneName, LogColors::Green, 12);
            scene = mission.MissionSceneName;
            break;
        }
    // Reached when no mission matches the saved name, or when the match has no scene name. An
    // empty mission list ends the routine without a load.
    if (scene.empty()) {
        Log::Write("We loading first scene cause we havent found anything!", LogColors::Blue, 18);
        if (balance->Missions.empty())
            co_return;
        scene = balance->Missions.front().MissionSceneName;
    }
    // The colours wait until the scene has loaded.
    co_await Scenes::LoadAsync(scene);
    InstallColors();
}

// The pages don't belong to the scene, so the page has to be switched as well as the scene.
void GameUI::OnBackPressed()
{
    if (const Ref<SFXManager> sound = SFXManager::Instance())
        sound->ClearAllPlayers();
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->ShowPage("MainMenu");
    Scenes::Load("MainMenu");
}

void GameUI::Update()
{
    // Repeated each frame, so the label goes away again whenever something else turns it on.
    if (TerrainNames && TerrainNames->node.IsActiveSelf())
        TerrainNames->node.SetActive(false);
    // Only screens wider than the limit have their corners moved; at the default of 2, a 1920 by
    // 1080 screen is left alone.
    if (!LeftCorner || !RightCorner || Screen::Width() / Screen::Height() <= ResolutionLimit)
        return;
    // One corner takes its special place and the other its normal one, swapping with the way the
    // device is turned. Testing the special corner alone is enough to avoid rewriting both each
    // frame, as they are set together. Other orientations keep the last layout.
    switch (Screen::GetOrientation()) {
    case Screen::Orientation::LandscapeLeft:
        if (LeftCorner->AnchoredPosition() != AnchoredPositionOfConrerLeft) {
            LeftCorner->SetAnchoredPosition(AnchoredPositionOfConrerLeft);
            RightCorner->SetAnchoredPosition(AnchoredPositionOfConrerRightNormal);
        }
        break;
    case Screen::Orientation::LandscapeRight:
        if (RightCorner->AnchoredPosition() != AnchoredPositionOfConrerRight) {
            RightCorner->SetAnchoredPosition(AnchoredPositionOfConrerRight);
            LeftCorner->SetAnchoredPosition(AnchoredPositionOfConrerLeftNormal);
        }
        break;
    default:
        break;
    }
}

} // namespace larkwing
