/*
 * Copies the plane's state to the HUD and changes the plane's look. PlayerView and
 * PlayerViewTutorial follow the same path: a routine waits one frame, finds the controller above
 * the view and fills the widget links that are still null from GameUI. From then on Update reads
 * the controller's model, its WeaponManager and the raid totals, and writes them to the widgets.
 * While the game scale is 0, or before installation, Update does no more than empty the health bar
 * of a dead plane.
 */
#include "raid/plane/player_view.h"

#include "data/data_manager.h"
#include "engine/graphics/renderers.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pressable.h"
#include "foundations/log.h"
#include "foundations/time_scale_manager.h"
#include "raid/modes/game_ui.h"
#include "raid/plane/player_controller.h"
#include "raid/plane/raid_link.h"
#include "raid/plane/weapons/weapon_manager.h"

namespace larkwing::inline PlayerControllerSystem {

namespace {

/// The bar of a HUD gauge: the holder's own picture, or else the level inside the one named "Bar" below it (the
/// bar's own picture is its frame).
void TakeFrom(Ref<Image>& link, const Ref<Node>& holder)
{
    // A link that is already set wins over the HUD's widget.
    if (link || !holder)
        return;
    link = holder->Get<Image>();
    // The inner level is tried first. Once a picture is found, the lookup yields null and the
    // remaining paths are skipped.
    for (const char* path : {"Bar/Level", "Bar"})
        if (const Ref<Node> bar = link ? nullptr : holder->Find(path))
            link = bar->Get<Image>();
}

template <class T>
void TakeFrom(Ref<T>& link, const Ref<T>& widget)
{
    if (!link)
        link = widget;
}

/// What both views show of the plane on the HUD.
struct Gauges {
    // These refer to the view's own links, so filling them fills the view. The struct is meant to
    // last just for the call to TakeGauges.
    Ref<Image>& Fuel;
    Ref<Image>& Overheat;
    Ref<Image>& Health;
    Ref<Label>& Money;
    Ref<Label>& Score;
};

void TakeGauges(const GameUI& hud, Gauges gauges)
{
    TakeFrom(gauges.Fuel, hud.FuelObject);
    TakeFrom(gauges.Overheat, hud.OverheatObject);
    TakeFrom(gauges.Health, hud.HealthObject);
    TakeFrom(gauges.Money, hud.MoneyCount);
    TakeFrom(gauges.Score, hud.ScoreCount);
}

/// Writes only a change, so that an unchanged HUD costs nothing.
void Show(const Ref<Label>& label, std::string& shown, std::string text)
{
    // Compared with the last text written here, not with the label's own, so a change made to the
    // label elsewhere goes unnoticed until the value changes.
    if (!label || text == shown)
        return;
    shown = text;
    label->Text = std::move(text);
}

/// A button's picture shows and hides with its button.
void ShowWidget(const Ref<Image>& image, bool visible)
{
    if (!image)
        return;
    Node* widget = &image->node;
    // Climbs from the picture itself to the nearest node with a Button. If there is none, the
    // picture's own node is switched.
    for (Node* up = widget; up; up = up->Parent().Get())
        if (up->Get<Button>()) {
            widget = up;
            break;
        }
    if (widget->IsActiveSelf() != visible)
        widget->SetActive(visible);
}

/// The plane that the view is part of; a view outside any removes itself.
template <class Plane>
bool BindPlane(Component& view, Ref<Plane>& controller)
{
    if (!controller)
        controller = view.node.GetInParent<Plane>();
    if (controller)
        return true;
    Log::Write("There is no controller attached to this gameObject:" + view.node.Name, LogColors::Yellow);
    // The caller must stop on false, because the view has just been removed.
    view.Remove();
    return false;
}

/// The overheat bar eases toward the weapons' heat.
void EaseOverheat(float& shown, const WeaponManager& weapons)
{
    // Closes a share of the gap, 10% in a frame of 0.02 s. The cap of 1 keeps a long frame from
    // overshooting.
    shown += (weapons.GetPrimaryOverheating() - shown) * std::min(1.0f, 5 * GameDelta());
}

void SpinPropellers(const std::vector<Ref<Node>>& propellers, float degreesPerSecond)
{
    const float turn = degreesPerSecond * GameDelta();
    for (const Ref<Node>& propeller : propellers)
        if (propeller)
            propeller->RotateLocal({0, 0, turn});
}

/// Each renderer takes the material of its index.
void SetMaterials(const std::vector<Ref<MeshRenderer>>& renderers, const std::vector<MaterialPtr>& materials)
{
    // Stops at the shorter list, so renderers beyond the materials keep what they have. An empty
    // renderer slot still uses up its index.
    for (size_t i = 0; i < renderers.size() && i < materials.size(); ++i)
        if (renderers[i])
            renderers[i]->SetMaterial(materials[i]);
}

void Fill(const Ref<Image>& image, float amount)
{
    if (image && image->FillAmount != amount)
        image->FillAmount = amount;
}

} // namespace

void PlayerView::Start()
{
    StartRoutine(InstallComponents());
    StartRoutine(UpdateButtonsSprites());
}

Routine PlayerView::InstallComponents()
{
    co_await EndOfFrame();
    // Set before the early exits below: without a HUD, Update still runs, and its null checks skip
    // the widgets that were not found.
    installed = true;
    // This is the material that MakeRedCoefficient tints and puts back on Rend.
    if (Rend)
        mat = Rend->OwnMaterial();
    if (!BindPlane(*this, controller))
        co_return;
    const Ref<GameUI> hud = GameUI::Instance();
    if (!hud)
        co_return;
    TakeGauges(*hud, {fuelImg, overheatImg, healthImg, moneyCount, scoreCount});
    TakeFrom(secondaryImg, hud->Button2);
    TakeFrom(additionalImg, hud->Button3);
    TakeFrom(secondaryCount, hud->SecondaryCount);
    TakeFrom(additionalCount, hud->AdditionalCount);
    TakeFrom(HealthCount, hud->HealthCount);
    if (!HealthParent)
        HealthParent = hud->HealthParent;
}

void PlayerView::SetButtonsSprites()
{
    // Needs the controller and the button pictures that InstallComponents links; whatever is still
    // null is skipped.
    const Ref<WeaponManager> weapons = controller ? controller->WeaponManager : nullptr;
    if (!weapons)
        return;
    // A weapon without a picture of its own leaves the button's.
    if (!weapons->SecondaryWeapons.empty() && weapons->SecondaryWeapons.front() && secondaryImg)
        if (const PicturePtr& sprite = weapons->SecondaryWeapons.front()->WeaponButtonSprite)
            secondaryImg->Sprite = sprite;
    if (weapons->AdditionalWeapon && additionalImg && weapons->AdditionalWeapon->WeaponButtonSprite)
        additionalImg->Sprite = weapons->AdditionalWeapon->WeaponButtonSprite;
}

Routine PlayerView::UpdateButtonsSprites()
{
    co_await EndOfFrame();
    SetButtonsSprites();
    // Again later, for the weapons that the upgrades mount meanwhile.
    for (int frame = 0; frame < 3; ++frame)
        co_await EndOfFrame();
    UpdateWeaponSprite();
}

void PlayerView::UpdateWeaponSprite()
{
    if (!controller) {
        Log::Write("There is no PlayerController. Fix it!", LogColors::Red);
        return;
    }
    SetButtonsSprites();
    const Ref<WeaponManager> weapons = controller->WeaponManager;
    if (weapons && !weapons->SecondaryWeapons.empty() && weapons->SecondaryWeapons.front())
        Log::Write("Set up secondary images!" + weapons->SecondaryWeapons.front()->node.Name, LogColors::Blue);
}

void PlayerView::Update()
{
    // At scale 0 the normal drawing stops, so a hull that falls to 0 just as the game is halted
    // has to be shown by EmptyBarIfDead.
    if (GameScale() == 0 || !installed || !controller) {
        EmptyBarIfDead();
        return;
    }
    UpdateUI();
    UpdateVisual();
}

void PlayerView::UpdateUI()
{
    const PlayerModel& model = controller->model;
    if (fuelImg)
        fuelImg->FillAmount = model.FuelCurrent() / model.FuelMax;

    if (const Ref<WeaponManager> weapons = controller->WeaponManager) {
        // With shared ammunition the button shows the manager's count; otherwise it shows the
        // first weapon's own.
        if (weapons->GeneralAmmoSecondary) {
            const int count = weapons->GetSecondaryAmmoCount();
            Show(secondaryCount, shownSecondary_, ToText(count));
            ShowWidget(secondaryImg, count > 0);
        } else if (!weapons->SecondaryWeapons.empty() && weapons->SecondaryWeapons.front()) {
            const WeaponModule& first = *weapons->SecondaryWeapons.front();
            // A weapon without a positive MaxCapacity leaves the number as it was; the button
            // still follows CurrentCapacity.
            if (first.MaxCapacity > 0)
                Show(secondaryCount, shownSecondary_, ToText(first.CurrentCapacity()));
            ShowWidget(secondaryImg, first.CurrentCapacity() > 0);
        }
        // At night the third button is the camera, and its counter the frames left.
        const int additional = raid::PhotoTriesLeft().value_or(weapons->GetAdditionalAmmoCount());
        Show(additionalCount, shownAdditional_, ToText(additional));
        ShowWidget(additionalImg, additional > 0);

        EaseOverheat(currentOverheat, *weapons);
        Fill(overheatImg, currentOverheat);
    }

    // The casts keep the fraction: 45 of 100 is 0.45, where whole numbers would give 0. A maximum
    // of 0 counts as an empty hull.
    const float hull = model.HpMax > 0 ? static_cast<float>(model.HpCurrent) / static_cast<float>(model.HpMax) : 0;
    // Scratches are renewed only when the bar changes, so they depend on healthImg being linked.
    if (healthImg && healthImg->FillAmount != hull) {
        healthImg->FillAmount = hull;
        UpdateScratches(hull);
    }
    if (model.HpCurrent <= 0)
        Fill(healthImg, 0);

    if (!raid::Exists())
        return;
    Show(scoreCount, shownScore_, ToText(raid::Score()));
    Show(moneyCount, shownMoney_, ToText(raid::Money()));
    if (HealthParent) {
        const int lives = raid::ExtraLives();
        // The whole lives display is hidden at 0, so its text is written only for one life or
        // more.
        if (HealthParent->IsActiveSelf() != (lives > 0))
            HealthParent->SetActive(lives > 0);
        if (lives > 0 && HealthCount)
            HealthCount->Text = "x" + ToText(lives);
    }
}

void PlayerView::UpdateScratches(float coef)
{
    const Ref<GameUI> hud = GameUI::Instance();
    if (!hud || hud->Scratches.empty())
        return;
    const float count = static_cast<float>(hud->Scratches.size());
    for (size_t i = 0; i < hud->Scratches.size(); ++i)
        if (const Ref<Node>& scratch = hud->Scratches[i]) {
            // Three scratches get the limits 0.25, 0.5 and 0.75. At half hull the second and third
            // show, so the last in the list appears first, and a full hull shows none.
            const bool shown = coef <= static_cast<float>(i + 1) / (count + 1);
            if (scratch->IsActiveSelf() != shown)
                scratch->SetActive(shown);
        }
}

void PlayerView::UpdateVisual()
{
    SpinPropellers(Rots, RotsSpeed);
}

void PlayerView::FixedUpdate()
{
    const Ref<DataManager> data = DataManager::Instance();
    // Checked on each fixed step, so details are also switched off when the setting changes during
    // play. Nothing here switches them back on.
    if (!data || data->saveData.BeautifulWater)
        return;
    for (const Ref<Node>& detail : ShowInHighQualityOnly)
        if (detail && detail->IsActiveSelf())
            detail->SetActive(false);
}

void PlayerView::OnDisable()
{
    // Update no longer runs on a disabled view, so the bar gets its last correction here.
    EmptyBarIfDead();
}

// CheckForDeath halts the game in the same call that handles a death with lives left, so UpdateUI
// may never see the zero hull. Without this the bar would keep its last level.
void PlayerView::EmptyBarIfDead()
{
    if (controller && healthImg && controller->model.HpCurrent <= 0 && healthImg->FillAmount != 0)
        healthImg->FillAmount = 0;
}

void PlayerView::SetInvizable()
{
    Log::Write("Seting INVIZABLE materials for plane!", LogColors::Green);
    SetMaterials(Rends, InivzableMaterials);
    // While this is set, MakeRedCoefficient does nothing; otherwise it would put the tinted
    // material back on Rend over the one just set.
    InvizableMode = true;
}

void PlayerView::SetUsual()
{
    Log::Write("Seting usual materials for plane!", LogColors::Green);
    SetMaterials(Rends, UsualMaterials);
    InvizableMode = false;
}

void PlayerView::MakeRedCoefficient(float coef)
{
    if (InvizableMode)
        return;
    coef = Clamp01(coef);
    // Each channel moves in a straight line from UsualColor at 0 to AlertColor at 1; 0.5 lies
    // midway.
    const Color tint(
        UsualColor.r + (AlertColor.r - UsualColor.r) * coef, UsualColor.g + (AlertColor.g - UsualColor.g) * coef,
        UsualColor.b + (AlertColor.b - UsualColor.b) * coef, UsualColor.a + (AlertColor.a - UsualColor.a) * coef);
    if (mat && Rend) {
        mat->Tint = tint;
        Rend->SetMaterial(mat);
    }
}

// The tutorial's plane

void PlayerViewTutorial::Start()
{
    StartRoutine(Install());
}

Routine PlayerViewTutorial::Install()
{
    co_await EndOfFrame();
    // As in PlayerView, set before the HUD is looked up, so Update runs on whichever widgets are
    // linked.
    installed = true;
    if (!BindPlane(*this, controller))
        co_return;
    const Ref<GameUI> hud = GameUI::Instance();
    if (!hud)
        co_return;
    TakeGauges(*hud, {fuelImg, overheatImg, healthImg, moneyCount, scoreCount});
}

void PlayerViewTutorial::Update()
{
    if (GameScale() == 0 || !installed || !controller) {
        EmptyBarIfDead();
        return;
    }
    const PlayerModel& model = controller->model;
    if (fuelImg)
        fuelImg->FillAmount = model.FuelCurrent() / model.FuelMax;
    if (const Ref<WeaponManager> weapons = controller->WeaponManager) {
        // Eased even without a linked bar, so currentOverheat stays near the real heat.
        EaseOverheat(currentOverheat, *weapons);
        if (overheatImg)
            overheatImg->FillAmount = currentOverheat;
        if (secondaryCount)
            secondaryCount->Text = ToText(weapons->GetSecondaryAmmoCount());
        if (additionalCount)
            additionalCount->Text = ToText(weapons->GetAdditionalAmmoCount());
    }
    // A dead plane is settled before the division, so the bar shows 0 even if the hull were below
    // it.
    if (healthImg)
        healthImg->FillAmount = model.HpCurrent <= 0 ? 0 : static_cast<float>(model.HpCurrent) / model.HpMax;
    if (raid::Exists()) {
        if (scoreCount)
            scoreCount->Text = ToText(raid::Score());
        if (moneyCount)
            moneyCount->Text = ToText(raid::Money());
    }
    SpinPropellers(Rots, RotsSpeed);
}

void PlayerViewTutorial::OnDisable()
{
    EmptyBarIfDead();
}

void PlayerViewTutorial::EmptyBarIfDead()
{
    // Covers the same moments as in PlayerView, a halted game and a disabled view, when Update
    // does not write the bar.
    if (controller && healthImg && controller->model.HpCurrent <= 0)
        healthImg->FillAmount = 0;
}

} // namespace larkwing::inline PlayerControllerSystem
