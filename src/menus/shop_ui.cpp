/*
 * Runs the hangar page, where planes are browsed, bought, selected and upgraded. OnStarted picks a
 * plane, LoadSchemas makes a sketch for the planes of the balance, and SwitchPlane then redraws
 * the page around currentPlaneIndex; purchases and selection save first and come back to
 * SwitchPlane. A drag goes from StartMoving through Drag on each frame to EndMoving, which changes
 * the plane or slides the sketch back. canMove keeps a second move from starting during one, and
 * currentlyMoving tells that the pointer holds the sketch. Sketches wander between the holders
 * CurrentSchema and NextSchema, while their UpdateView shows the photo and the upgrade marks.
 */
#include "menus/shop_ui.h"

#include "menus/premium_shop_ui.h"

#include "data/data_manager.h"
#include "data/services/analytics_manager.h"
#include "engine/input/input.h"
#include "engine/services/services.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/resources_load_manager.h"
#include "menus/achievement_manager.h"
#include "menus/premium_shop_ui.h"
#include "menus/tutorial_manager.h"

namespace larkwing {
namespace {

void SetActive(const Ref<Node>& node, bool active)
{
    if (node)
        node->SetActive(active);
}

void SetText(const Ref<Label>& label, std::string text)
{
    if (label)
        label->Text = std::move(text);
}

struct Placement {
    Vec3 Position;
    Quat Rotation;
};

// A missing socket gives a default Placement, so callers need no test of their own.
Placement Of(const Ref<Node>& node)
{
    return node ? Placement{node->Position(), node->Rotation()} : Placement{};
}

// At t of 0 the node stands at `from`, at 1 at `to`. Passing the same placement twice simply puts
// it there, which is how the moves below reset the holders.
void PutBetween(const Ref<Node>& node, const Placement& from, const Placement& to, float t)
{
    if (!node)
        return;
    node->SetPosition(Lerp(from.Position, to.Position, t));
    node->SetRotation(Slerp(from.Rotation, to.Rotation, Clamp01(t)));
}

// Both nodes must exist. The sketch is placed after the change of parent, as its old local
// placement would otherwise count from the new holder.
void Adopt(const Ref<Node>& holder, const Ref<Node>& sketch)
{
    sketch->SetParent(holder, false);
    sketch->SetPosition(holder->Position());
    sketch->SetRotation(holder->Rotation());
    sketch->SetActive(true);
}

// The order here is the order of the words in a row's bonus and drawback lines. The same table
// sums the upgrades in UpdatePlaneCharacteristics, so a new field joins both, but its total still
// needs a label there.
const std::pair<int PlaneCharacteristics::*, std::string_view> EffectLines[] = {
    {&PlaneCharacteristics::Hp, " HP"},
    {&PlaneCharacteristics::MinSpeed, " Slowdown"},
    {&PlaneCharacteristics::Speed, " Speed"},
    {&PlaneCharacteristics::MaxSpeed, " Boost"},
    {&PlaneCharacteristics::TurnAngle, " Turn Angle"},
    {&PlaneCharacteristics::Sensitivity, " Ctrl Sens"},
    {&PlaneCharacteristics::FuelCapacity, " Range"},
};

} // namespace

// The sketch

void UpdateView::SetHavingPlane(bool having)
{
    // Without the matching sprite the background stays as it was.
    if (having && BgImage && HavingSprite)
        BgImage->Sprite = HavingSprite;
    else if (!having && BgImage && NotHavingSprite)
        BgImage->Sprite = NotHavingSprite;
}

// The red images are cleared in both cases, as they belong to the blinking; the green ones show
// what is fitted.
void UpdateView::SetUpgrade(std::string_view type, bool having)
{
    UpgradeDict* dict = FindBy(Dicts, &UpgradeDict::UpgradeType, type);
    if (!dict)
        return;
    for (const Ref<Image>& red : dict->UpgradeImagesRed)
        if (red)
            red->Tint = Colors::White.WithAlpha(0);
    for (const Ref<Image>& green : dict->UpgradeImagesGreen)
        if (green)
            green->Tint = Colors::White.WithAlpha(having ? 1.f : 0.f);
}

// The photo's active state records which side is shown, so asking for the side already shown
// starts nothing.
void UpdateView::SwitchToCharacteristics()
{
    if (PlanePhoto && !PlanePhoto->IsActiveSelf())
        StartRoutine(SlidePhoto(true));
}

void UpdateView::SwitchToUpdates()
{
    if (PlanePhoto && PlanePhoto->IsActiveSelf())
        StartRoutine(SlidePhoto(false));
}

// Does without the slide: the photo is put straight at its socket, or left where it is if there is
// none.
void UpdateView::SwitchToCharacteristicsNow()
{
    if (!PlanePhoto)
        return;
    PlanePhoto->SetActive(true);
    if (PlanePhotoSocket)
        PlanePhoto->SetLocalPosition(PlanePhotoSocket->LocalPosition());
}

void UpdateView::SwitchToUpdatesNow()
{
    if (!PlanePhoto)
        return;
    if (PlanePhotoSocketUp)
        PlanePhoto->SetLocalPosition(PlanePhotoSocketUp->LocalPosition());
    PlanePhoto->SetActive(false);
}

// Slides the photo between its two sockets in AnimationTime real seconds. With the photo or a
// socket missing nothing changes, not even whether the photo shows.
Routine UpdateView::SlidePhoto(bool show)
{
    if (!PlanePhoto || !PlanePhotoSocket || !PlanePhotoSocketUp)
        co_return;
    // The photo must be active for the way out too, so that it is seen leaving; it is hidden after
    // the loop.
    PlanePhoto->SetActive(true);
    const Ref<Node> from = show ? PlanePhotoSocketUp : PlanePhotoSocket;
    const Ref<Node> to = show ? PlanePhotoSocket : PlanePhotoSocketUp;
    const float speed = AnimationTime > 0 ? 1 / AnimationTime : 1000;
    float c = 0;
    while (c < 1) {
        c += EngineTime::UnscaledDelta() * speed;
        PlanePhoto->SetLocalPosition(Lerp(from->LocalPosition(), to->LocalPosition(), c));
        PlanePhoto->SetLocalRotation(Slerp(from->LocalRotation(), to->LocalRotation(), Clamp01(c)));
        co_await EndOfFrame();
    }
    // The last step may carry c past 1, so the end position is set exactly.
    PlanePhoto->SetLocalPosition(to->LocalPosition());
    if (!show)
        PlanePhoto->SetActive(false);
}

void UpdateView::MakeFading(std::string_view type)
{
    UpgradeDict* dict = FindBy(Dicts, &UpgradeDict::UpgradeType, type);
    if (!dict)
        return;
    // The old blink stops before its images are cleared, or its next frame would tint them again.
    // This also restarts the blink when the same type is asked for twice.
    fadingAnimation.Stop();
    if (currentlyFading)
        ClearFade();
    currentlyFading = dict;
    fadingAnimation = StartRoutine(Blink(dict->UpgradeImagesRed));
}

void UpdateView::ClearFade()
{
    if (!currentlyFading)
        return;
    for (const Ref<Image>& red : currentlyFading->UpgradeImagesRed)
        if (red)
            red->Tint = Colors::White.WithAlpha(0);
    currentlyFading = nullptr;
}

// The list is taken by value, as the routine outlives the call that started it and a reference
// could dangle.
Routine UpdateView::Blink(std::vector<Ref<Image>> images)
{
    const float speed = FadeTime > 0 ? 1 / FadeTime : 1000;
    bool up = true;
    // A blink is two halves, up and down, each lasting FadeTime. With FadeTimes of 3 there are 6
    // halves, and the last one ends at alpha 0.
    for (int half = 0; half < 2 * FadeTimes; ++half) {
        float c = 0;
        while (true) {
            c += EngineTime::UnscaledDelta() * speed;
            const float alpha = Clamp01(up ? c : 1 - c);
            for (const Ref<Image>& image : images)
                if (image)
                    image->Tint = Colors::White.WithAlpha(alpha);
            co_await EndOfFrame();
            // The test comes after the wait, so the full or empty alpha of each half is on screen
            // for a frame.
            if (c >= 1)
                break;
        }
        up = !up;
    }
}

// A row

std::string UpdatePanel::BuildBonusString(const UpgradeData& upgrade)
{
    std::string line;
    for (const auto& [field, suffix] : EffectLines)
        if (const int value = upgrade.UpgradeEffect.*field; value > 0)
            line += Concat(line.empty() ? "+" : ", +", value, suffix);
    return line;
}

// The counterpart for losses; a negative number brings its own minus, so Speed of -5 and
// FuelCapacity of -10 give "-5 Speed, -10 Range".
std::string UpdatePanel::BuildFineString(const UpgradeData& upgrade)
{
    std::string line;
    for (const auto& [field, suffix] : EffectLines)
        if (const int value = upgrade.UpgradeEffect.*field; value < 0)
            line += Concat(line.empty() ? "" : ", ", value, suffix);
    return line;
}

void UpdatePanel::SetPanelData(std::string_view, const UpgradeData& upgrade, bool having, bool planeOwned, ShopUI& page)
{
    if (!rect)
        rect = node.Get<RectTransform>();
    havingUpgrade = having;
    havingPlane = planeOwned;
    data = upgrade;
    const std::string bonus = BuildBonusString(upgrade);
    // An upgrade with no positive effect has nothing to list, so its own bonus wording stands in.
    SetText(UpdateDescriptionBonus, bonus.empty() ? upgrade.DescriptionNameAsBonus : bonus);
    SetText(UpdateDescriptionDebuff, BuildFineString(upgrade));
    SetText(HavingText, upgrade.Description);
    if (UpdateTypeIcon)
        UpdateTypeIcon->Sprite = page.GetSpriteByType(upgrade.Type);
    else
        Log::Write("There is no UpdateTypeIcon object in update panel!", LogColors::Yellow, 12);
    SetText(BuyButtonPrice, Concat("$ ", upgrade.Price));
    shop = page;
    // This comes last because it reads the flags and the data set above.
    MakeDecisionHaving();
}

void UpdatePanel::MakeDecisionHaving()
{
    if (havingPlane) {
        // What is fitted says what it does; what is not offers itself at its price.
        if (HavingText)
            HavingText->node.SetActive(havingUpgrade);
        SetActive(BuyButton, !havingUpgrade);
        if (BuyButtonPrice)
            BuyButtonPrice->node.SetActive(!havingUpgrade);
    } else {
        // Upgrades are sold for owned planes, so here the row merely names what the plane could
        // have.
        SetActive(BuyButton, false);
        if (HavingText) {
            HavingText->node.SetActive(true);
            HavingText->Text = data.DescriptionName;
        }
    }
}

void UpdatePanel::SetHeight(float height)
{
    if (!rect)
        rect = node.Get<RectTransform>();
    // The width stays as it is, and only the height follows the row's state.
    if (rect)
        rect->SetSizeDelta({rect->SizeDelta().x, height});
}

void UpdatePanel::ButtonClicked()
{
    OpenedUpdate = !OpenedUpdate;
    if (!OpenedUpdate) {
        // Opening replaced the text and may have left the wrong parts showing, so closing chooses
        // them anew.
        MakeDecisionHaving();
        SetHeight(SizeClosed);
        if (UpdateDescriptionBonus)
            UpdateDescriptionBonus->node.SetActive(false);
        if (UpdateDescriptionDebuff)
            UpdateDescriptionDebuff->node.SetActive(false);
    } else {
        SetText(HavingText, havingUpgrade ? data.Description : data.DescriptionName);
        if (UpdateDescriptionBonus)
            UpdateDescriptionBonus->node.SetActive(true);
        if (UpdateDescriptionDebuff)
            UpdateDescriptionDebuff->node.SetActive(true);
        // SetPanelData leaves the drawback text empty when no effect is negative, and such a row
        // needs only the middle height.
        const bool fine = UpdateDescriptionDebuff && !UpdateDescriptionDebuff->Text.empty();
        SetHeight(fine ? SizeOpened : SizeAverage);
        if (shop)
            shop->MakeFadeUpgrade(data.Type);
    }
    // The row's height has changed, so the list's total must be summed again.
    if (shop)
        shop->ResizeContent();
}

void UpdatePanel::BuyButtonPressed()
{
    if (shop)
        shop->BuyUpgrade(data.Name);
}

// The page

void ShopUI::SetCurrentPlaneIndex(int index)
{
    const Ref<DataManager> data = DataManager::Instance();
    const int count = data ? static_cast<int>(data->balanceData->Planes.size()) : 0;
    currentPlaneIndex = std::clamp(index, 0, std::max(count - 1, 0));
}

void ShopUI::OnEnable()
{
    StartRoutine(ProcessDelayBeforeCalculations());
}

void ShopUI::OnStarted()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    // The resting placement is taken once, on the first opening. Drags move CurrentSchema, so a
    // later reading could catch it away from its place.
    if (!installedPosition && CurrentSchema) {
        currentSchemaStartPosition = CurrentSchema->Position();
        currentSchemaStartRotation = CurrentSchema->Rotation();
        installedPosition = true;
    }
    SaveData& save = data->saveData;
    KeyValueStore& store = Services::KeyValues();
    // A plane remembered by BuyPlane comes first and is used once: the field goes back to -1 and
    // is saved, so the next opening chooses normally.
    if (save.LastOpenedPlane >= 0) {
        SetCurrentPlaneIndex(save.LastOpenedPlane);
        save.LastOpenedPlane = -1;
        data->SaveUserData();
        Log::Write("Reseting...", LogColors::Green, 18);
    } else if (store.GetInt("OpenFirstHangar") == 1) {
        // This request too counts for one opening, so it is cleared and flushed before use.
        store.SetInt("OpenFirstHangar", 0);
        store.Flush();
        SetCurrentPlaneIndex(0);
    } else {
        // A negative answer, as for no selected plane, becomes the first plane.
        SetCurrentPlaneIndex(std::max(data->GetSelectedPlaneTotalIndex(), 0));
    }
    Log::Write("loading schemas", LogColors::Grey, 12);
    // The sketches must exist before SwitchPlane, which looks one up to show it.
    LoadSchemas();
    Log::Write("switching plane", LogColors::Grey, 12);
    SwitchPlane();
    canMove = true;
    currentlyMoving = false;
    PutBetween(CurrentSchema, {currentSchemaStartPosition, currentSchemaStartRotation},
               {currentSchemaStartPosition, currentSchemaStartRotation}, 0);
}

// Null when the plane has no sketch or the sketch has no UpdateView; callers then leave the photo
// alone.
Ref<UpdateView> ShopUI::ShownView()
{
    const Ref<Node> sketch = GetPlaneSchema(currentPlaneIndex);
    return sketch ? sketch->Get<UpdateView>() : nullptr;
}

void ShopUI::ShowInfo()
{
    SetActive(InfoPanel, true);
    SetActive(UpgradePanel, false);
    if (const Ref<UpdateView> view = ShownView())
        view->SwitchToCharacteristics();
}

void ShopUI::ShowUpgrades()
{
    SetActive(InfoPanel, false);
    SetActive(UpgradePanel, true);
    if (const Ref<UpdateView> view = ShownView())
        view->SwitchToUpdates();
}

// Brings the current sketch in line with the open panel. A plane just switched to may still show
// the side it had when it was last seen.
void ShopUI::TurnOnOffPhoto()
{
    if (const Ref<UpdateView> view = ShownView()) {
        if (InfoPanel && InfoPanel->IsActiveSelf())
            view->SwitchToCharacteristics();
        else
            view->SwitchToUpdates();
    }
}

// Finds a sketch by the plane's name, not by its place in the list, because LoadSchemas skips
// planes without a template and the two lists may differ in length. The index is clamped, and null
// means that this plane has no sketch.
Ref<Node> ShopUI::GetPlaneSchema(int index)
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data || data->balanceData->Planes.empty())
        return nullptr;
    const auto& planes = data->balanceData->Planes;
    index = std::clamp(index, 0, static_cast<int>(planes.size()) - 1);
    if (schemas.empty())
        Log::Write("Count of available schemas is 0! Fix it!", LogColors::Red, 12);
    const std::string& name = planes[static_cast<size_t>(index)].Name;
    for (const PlaneSchema& schema : schemas)
        if (schema.Name == name)
            return schema.Panel;
    std::string names;
    for (const PlaneSchema& schema : schemas)
        names += " " + schema.Name;
    Log::Write(Concat("There is no schema of the plane ", name, " among:", names), LogColors::Yellow, 12);
    return nullptr;
}

void ShopUI::LoadSchemas()
{
    // The copies of the last opening go first, so that reopening the page does not pile them up.
    for (PlaneSchema& schema : schemas)
        if (schema.Panel)
            schema.Panel->Destroy();
    schemas.clear();
    const Ref<DataManager> data = DataManager::Instance();
    const Ref<ResourcesLoadManager> registry = ResourcesLoadManager::Instance();
    if (!data || !registry || !CurrentSchema)
        return;
    for (const PlaneData& plane : data->balanceData->Planes) {
        // The template is found by PrefabName, but the copy is kept under the plane's Name, which
        // GetPlaneSchema searches for.
        const TemplateRef sketch = ResourcesLoadManager::GetObject(registry->PlaneSchemas, plane.PrefabName);
        if (!sketch) {
            Log::Write("Loaded null schema", LogColors::Yellow, 12);
            continue;
        }
        Node& copy = sketch->Instantiate(CurrentSchema);
        // The copies stay hidden until Adopt turns one on; otherwise they would lie over each
        // other in CurrentSchema.
        copy.SetActive(false);
        schemas.push_back({plane.Name, copy});
    }
}

void ShopUI::PremiumShopPressed()
{
    ShowPage("PremiumShopUI");
}

// Rebuilds the page for currentPlaneIndex. The old rows go first, then the list returns to its
// top, and then the new plane's texts, sketch and rows are made.
void ShopUI::SwitchPlane()
{
    SetActive(LeftArrow, false);
    SetActive(RightArrow, false);
    ClearUpdates();
    ResizeContent();
    if (UpdatesParent)
        UpdatesParent->SetAnchoredPosition({UpdatesParent->AnchoredPosition().x, 0});
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    const auto& planes = data->balanceData->Planes;
    if (currentPlaneIndex < 0 || currentPlaneIndex >= static_cast<int>(planes.size())) {
        Log::Write(Concat("There is no plane data with index:", currentPlaneIndex), LogColors::Yellow, 12);
        return;
    }
    // A copy, as a purchase below may swap the balance.
    const PlaneData plane = planes[static_cast<size_t>(currentPlaneIndex)];
    UpdatePlaneInfo(plane);
    UpdateMoneyCount();
}

void ShopUI::UpdateMoneyCount()
{
    if (const Ref<DataManager> data = DataManager::Instance())
        SetText(GoldCount, Concat("$ ", data->saveData.Money()));
}

void ShopUI::UpdatePlaneInfo(const PlaneData& plane)
{
    UpdatePlaneCharacteristics(plane);
    SetText(PlaneName, "*" + plane.Name);
    const Ref<Node> sketch = GetPlaneSchema(currentPlaneIndex);
    // Without a sketch the method ends here, before the buttons and the upgrade rows are set.
    if (!sketch) {
        Log::Write(Concat("There is no plane schema in:", currentPlaneIndex), LogColors::Yellow, 12);
        return;
    }
    // Turns off other sketches that are still under CurrentSchema. CurrentSchema is set here, as
    // LoadSchemas makes no sketch without it.
    for (const PlaneSchema& schema : schemas)
        if (schema.Panel && schema.Panel != sketch && schema.Panel->IsWithin(*CurrentSchema))
            schema.Panel->SetActive(false);
    Adopt(CurrentSchema, sketch);
    const Ref<UpdateView> view = sketch->Get<UpdateView>();
    const Ref<DataManager> data = DataManager::Instance();
    const HavingPlane* owned = data->GetSavedPlaneData(plane.Name);
    if (owned) {
        if (view)
            view->SetHavingPlane(true);
        SetActive(PlaneState, true);
        SetActive(PlaneBuy, false);
        SetActive(BuyButton, false);
        // The plane being flown is compared by name, since the selection counts in the owned
        // planes and currentPlaneIndex in the balance's.
        const HavingPlane* flown = data->GetSavedPlaneData(data->GetSelectedPlane());
        if (flown && flown->PlaneName == plane.Name) {
            SetText(PlaneStateName, "current");
            SetActive(SelectButton, false);
        } else {
            SetText(PlaneStateName, "available");
            // During the tutorial an owned plane that is not current cannot be selected from here.
            SetActive(SelectButton, !TutorialManager::Runs());
        }
    } else {
        if (view)
            view->SetHavingPlane(false);
        SetText(PlaneCost, Concat("$ ", plane.Price));
        SetActive(PlaneState, false);
        SetActive(PlaneBuy, true);
        SetActive(SelectButton, false);
        SetActive(BuyButton, true);
    }
    // A plane that is not owned has an empty list, so none of its upgrades counts as fitted.
    const std::vector<std::string> fitted = owned ? owned->HavingUpgrades : std::vector<std::string>{};
    for (const std::string& name : plane.AvailableUpgrades) {
        const Record<UpgradeData> upgrade = data->GetUpgradeData(name);
        if (!upgrade) {
            Log::Write("There is no upgrade with data:" + name, LogColors::Red, 12);
            continue;
        }
        if (!UpdateTemplate || !UpdatesParent) {
            Log::Write("There is null spawned panel!", LogColors::Red, 12);
            continue;
        }
        Node& row = UpdateTemplate->Instantiate(Ref<Node>(UpdatesParent->node));
        const Ref<UpdatePanel> panel = row.Get<UpdatePanel>();
        if (!panel) {
            Log::Write("The upgrade row template has no UpdatePanel!", LogColors::Red, 12);
            // The row was already made under the list, so it must go again or it would stay there
            // as an empty row.
            row.Destroy();
            continue;
        }
        const bool having = std::ranges::find(fitted, name) != fitted.end();
        panel->SetPanelData(upgrade->Name, *upgrade, having, owned != nullptr, *this);
        if (view)
            view->SetUpgrade(upgrade->Type, having);
    }
}

// Shows the plane's base values plus the upgrades fitted to it: Hp of 100 with upgrades of 20 and
// 15 reads 135. A plane that is not owned has no entry to add from and shows its base.
void ShopUI::UpdatePlaneCharacteristics(const PlaneData& plane)
{
    const Ref<DataManager> data = DataManager::Instance();
    PlaneCharacteristics added;
    for (const HavingPlane& owned : data->saveData.HavingPlanes()) {
        if (owned.PlaneName != plane.Name)
            continue;
        for (const std::string& name : owned.HavingUpgrades) {
            const Record<UpgradeData> upgrade = data->GetUpgradeData(name);
            if (!upgrade) {
                Log::Write("There is no upgrade data with:" + name);
                continue;
            }
            // The sums saturate, so extreme values stop at the limit of int instead of
            // overflowing, which is undefined for signed numbers.
            for (const auto& line : EffectLines)
                added.*line.first = SaturatingAdd(added.*line.first, upgrade->UpgradeEffect.*line.first);
        }
    }
    const PlaneCharacteristics& base = plane.Characteristics;
    SetText(HPValue, ToText(SaturatingAdd(base.Hp, added.Hp)));
    SetText(SpeedValue, ToText(SaturatingAdd(base.Speed, added.Speed)));
    SetText(BoostValue, ToText(SaturatingAdd(base.MaxSpeed, added.MaxSpeed)));
    SetText(SlowdownValue, ToText(SaturatingAdd(base.MinSpeed, added.MinSpeed)));
    SetText(TurnAngleValue, ToText(SaturatingAdd(base.TurnAngle, added.TurnAngle)));
    SetText(CtrlSensValue, ToText(SaturatingAdd(base.Sensitivity, added.Sensitivity)));
    SetText(RangeValue, ToText(SaturatingAdd(base.FuelCapacity, added.FuelCapacity)));
    if (plane.PrimaryWeapons.empty())
        return;
    const Record<WeaponData> weapon = data->GetWeaponData(plane.PrimaryWeapons.front());
    if (!weapon)
        return;
    SetText(ShootRateValue, ToText(weapon->FireRate));
    const Record<BulletData> bullet = data->GetBulletData(weapon->BulletName);
    if (!bullet)
        return;
    // Counts the primary weapons and takes the damage from the first one: two weapons whose bullet
    // does 15 read "2x15".
    SetText(DMGValue, Concat(plane.PrimaryWeapons.size(), "x", bullet->Damage));
}

void ShopUI::BuyPlane()
{
    const Ref<DataManager> data = DataManager::Instance();
    // The upper bound is tested again, as the balance may have shrunk since the index was set;
    // SetCurrentPlaneIndex keeps it from being negative.
    if (!data || currentPlaneIndex >= static_cast<int>(data->balanceData->Planes.size()))
        return;
    // A copy, so that the name and price hold through the calls below even if the balance is
    // swapped.
    const PlaneData plane = data->balanceData->Planes[static_cast<size_t>(currentPlaneIndex)];
    SaveData& save = data->saveData;
    if (data->GetSavedPlaneData(plane.Name))
        return;
    // Exactly the price is enough here. With a price of 500 and 320 in hand, the premium shop is
    // told that 180 are lacking.
    if (save.Money() < plane.Price) {
        // Saved before the page is left, so that OnStarted comes back to this plane and not to the
        // selected one.
        save.LastOpenedPlane = currentPlaneIndex;
        data->SaveUserData();
        PremiumShopUI::OpenLacking(plane.Price - save.Money());
        Log::Write(Concat("Not enough money for plane buying (need ", plane.Price, " you have ", save.Money()));
        return;
    }
    if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
        analytics->MakeEvent("SHOP", "PLANE_BUY", plane.Name);
    else
        Log::Write("There is no analytics manager!", LogColors::Yellow, 12);
    save.SetMoney(save.Money() - plane.Price);
    Log::Write("Buying plane:" + plane.Name, LogColors::Blue, 12);
    data->AddHavingPlane({plane.Name});
    if (const Ref<AchievementManager> achievements = AchievementManager::Instance())
        achievements->BoughtPlane(plane.Name);
    // The new plane becomes the selected one. The index counts in the owned planes and relies on
    // the new entry being the last: with three owned it is 2.
    save.SelectedPlaneIndex = static_cast<int>(save.HavingPlanes().size()) - 1;
    data->SaveUserData();
    SwitchPlane();
}

// Gives the balance's first plane with one upgrade already fitted. It does nothing if the plane is
// owned, and it saves without redrawing the page.
void ShopUI::BuyFirstPlane()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data) {
        Log::Write("Tehre is no datamanager.instance", LogColors::Red, 12);
        return;
    }
    if (!data->balanceData) {
        Log::Write("There is no balance data", LogColors::Red, 12);
        return;
    }
    if (data->balanceData->Planes.empty()) {
        Log::Write("Count of planes is 0", LogColors::Red, 12);
        return;
    }
    const PlaneData first = data->balanceData->Planes.front();
    SaveData& save = data->saveData;
    if (data->GetSavedPlaneData(first.Name))
        return;
    Log::Write("Buying first plane...", LogColors::Green, 18);
    if (save.Money() < first.Price) {
        PremiumShopUI::OpenLacking(first.Price - save.Money());
        Log::Write(Concat("Not enough money for plane buying (need ", first.Price, " you have ", save.Money()));
        return;
    }
    if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
        analytics->MakeEvent("SHOP", "PLANE_BUY", first.Name);
    else
        Log::Write("There is no analytics manager!", LogColors::Yellow, 12);
    // The money is set to this sum outright, whatever was left after the price.
    save.SetMoney(700);
    // The upgrade and its turned-on flag go in as a pair, as the two lists run side by side.
    data->AddHavingPlane({.PlaneName = first.Name, .HavingUpgrades = {"Armor0"}, .TurnedUpgrades = {true}});
    save.SelectedPlaneIndex = 0;
    data->SaveUserData();
}

void ShopUI::BuyUpgrade(std::string_view name)
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    const Record<UpgradeData> upgrade = data->GetUpgradeData(name);
    if (!upgrade) {
        Log::Write(Concat("There is no upgrade data in with name:", name), LogColors::Red, 12);
        return;
    }
    SaveData& save = data->saveData;
    // The price itself is not enough: at a price of 100, 100 in hand still lacks 1, and 101 leaves
    // 1 after the purchase.
    if (save.Money() <= upgrade->Price) {
        // More money than the price is needed.
        PremiumShopUI::OpenLacking(upgrade->Price + 1 - save.Money());
        Log::Write(Concat("Not enough money for update (need ", upgrade->Price, " you have ", save.Money()));
        return;
    }
    const auto& planes = data->balanceData->Planes;
    if (currentPlaneIndex >= static_cast<int>(planes.size()))
        return;
    // The name is copied, as it is still needed for the log after the save has been changed.
    const std::string planeName = planes[static_cast<size_t>(currentPlaneIndex)].Name;
    HavingPlane* owned = data->GetSavedPlaneData(planeName);
    if (!owned) {
        Log::Write("There is no saved plane with name:" + planeName, LogColors::Red, 12);
        return;
    }
    // Tested before any money is taken, so a second press cannot charge twice for the same
    // upgrade.
    if (std::ranges::find(owned->HavingUpgrades, name) != owned->HavingUpgrades.end()) {
        Log::Write("You already have this upgrade.Fix it!", LogColors::Yellow, 12);
        return;
    }
    if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
        analytics->MakeEvent("SHOP", "UPGRADE_BUY", planeName);
    // The two lists share their indices, so an entry must be added to both.
    owned->HavingUpgrades.emplace_back(name);
    owned->TurnedUpgrades.push_back(true);
    save.SetMoney(save.Money() - upgrade->Price);
    Log::Write(Concat("Adding update:", name, " plane name:", planeName));
    data->SaveUserData();
    // This stays last: it destroys the rows, and `name` may view the data of the very row whose
    // button was pressed.
    SwitchPlane();
}

void ShopUI::SelectCurrentPlane()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data || currentPlaneIndex >= static_cast<int>(data->balanceData->Planes.size()))
        return;
    const std::string name = data->balanceData->Planes[static_cast<size_t>(currentPlaneIndex)].Name;
    const auto& owned = data->saveData.HavingPlanes();
    for (size_t i = 0; i < owned.size(); ++i)
        if (owned[i].PlaneName == name) {
            // The saved index is the place among the owned planes, not in the balance. A plane
            // that is not owned is never found, and nothing changes.
            data->saveData.SelectedPlaneIndex = static_cast<int>(i);
            data->SaveUserData();
            SwitchPlane();
        }
}

void ShopUI::ClearUpdates()
{
    if (!UpdatesParent)
        return;
    // At once, so that the rows made next are the only ones; a row may be the caller, which is safe.
    std::vector<Ref<Node>> rows;
    // Gathered before any is destroyed, since destroying a row changes the children being walked.
    for (Node& row : UpdatesParent->node.Children())
        rows.emplace_back(row);
    for (const Ref<Node>& row : rows)
        if (row)
            row->DestroyNow();
}

// Children without an UpdatePanel are left out, so callers need not test for one.
std::vector<Ref<UpdatePanel>> ShopUI::Rows() const
{
    std::vector<Ref<UpdatePanel>> rows;
    if (UpdatesParent)
        for (const Node& row : UpdatesParent->node.Children())
            if (const Ref<UpdatePanel> panel = row.Get<UpdatePanel>(); panel)
                rows.push_back(panel);
    return rows;
}

// Makes the list as tall as its active rows together: heights of 80, 80 and 200 give 360, and no
// rows give 0. It must run again whenever a row opens or closes.
void ShopUI::ResizeContent()
{
    if (!UpdatesParent)
        return;
    float height = 0;
    for (const Ref<UpdatePanel>& row : Rows())
        if (row->node.IsActiveSelf())
            if (const Ref<RectTransform> rect = row->node.Get<RectTransform>())
                height += rect->SizeDelta().y;
    UpdatesParent->SetSizeDelta({UpdatesParent->SizeDelta().x, height});
}

void ShopUI::StartMoving()
{
    // A press during a switch or a slide back is ignored, so that two movements do not place the
    // same holders.
    if (!canMove)
        return;
    currentlyMoving = true;
    startMovingPosition = Input::PointerPosition();
}

// Runs on each frame while the pointer holds the sketch. The current sketch goes towards the side
// of the drag, and the neighbour comes in from the other side by the same share.
void ShopUI::Drag()
{
    const Ref<DataManager> data = DataManager::Instance();
    const int count = data ? static_cast<int>(data->balanceData->Planes.size()) : 0;
    const float dx = Input::PointerPosition().x - startMovingPosition.x;
    // The share of the way, at most 1: with a maxMoveDistance of 400, a drag of 100 to either side
    // gives 0.25.
    const float t = Clamp01(std::abs(dx) / maxMoveDistance);
    const Placement start{currentSchemaStartPosition, currentSchemaStartRotation};
    if (dx < 0) {
        PutBetween(CurrentSchema, start, Of(LeftSchemaSocket), t);
        // The last plane still follows the pointer, but no neighbour comes in behind it.
        if (currentPlaneIndex < count - 1) {
            PutBetween(NextSchema, Of(RightSchemaSocket), start, t);
            // This comes after NextSchema has moved, because Adopt puts the sketch where its
            // holder stands now.
            SetAdditionalPanel(currentPlaneIndex + 1);
        }
    } else {
        PutBetween(CurrentSchema, start, Of(RightSchemaSocket), t);
        if (currentPlaneIndex > 0) {
            PutBetween(NextSchema, Of(LeftSchemaSocket), start, t);
            SetAdditionalPanel(currentPlaneIndex - 1);
        }
    }
}

void ShopUI::SetAdditionalPanel(int index)
{
    if (!NextSchema)
        return;
    const Ref<Node> sketch = GetPlaneSchema(index);
    // A drag that changes direction leaves the other neighbour under NextSchema, so whatever is
    // not wanted is turned off. Without a sketch this leaves the holder empty.
    for (Node& child : NextSchema->Children())
        if (&child != sketch.Get())
            child.SetActive(false);
    if (!sketch) {
        Log::Write(Concat("returned null object b GetPlaneSchema with index:", index), LogColors::Yellow, 12);
        return;
    }
    Adopt(NextSchema, sketch);
}

void ShopUI::EndMoving()
{
    // A release without a drag, or after a swipe has taken over, does nothing.
    if (!currentlyMoving)
        return;
    currentlyMoving = false;
    const Ref<DataManager> data = DataManager::Instance();
    const int count = data ? static_cast<int>(data->balanceData->Planes.size()) : 0;
    const float dx = Input::PointerPosition().x - startMovingPosition.x;
    // A long enough drag changes the plane if there is one on that side; otherwise the sketch goes
    // back alone. A short drag goes back too, together with the neighbour if one had come in.
    if (std::abs(dx) > minMoveDistance) {
        if (dx > 0)
            StartRoutine(currentPlaneIndex > 0 ? AnimateMoveSchemaRight() : AnimateMoveSchemaBackFromRight(false));
        else
            StartRoutine(currentPlaneIndex < count - 1 ? AnimateMoveSchemaLeft()
                                                       : AnimateMoveSchemaBackFromLeft(false));
    } else if (dx > 0) {
        StartRoutine(AnimateMoveSchemaBackFromRight(currentPlaneIndex > 0));
    } else {
        StartRoutine(AnimateMoveSchemaBackFromLeft(currentPlaneIndex < count - 1));
    }
}

// The sketch leaves to the left, so the plane with the next higher index takes its place.
Routine ShopUI::AnimateMoveSchemaLeft()
{
    return Switch(1);
}

Routine ShopUI::AnimateMoveSchemaRight()
{
    return Switch(-1);
}

// Changes the plane by `step`. The holders return to their places first, then the sketch of the
// new plane is adopted by CurrentSchema.
Routine ShopUI::Switch(int step)
{
    if (!canMove)
        co_return;
    canMove = false;
    const Placement start{currentSchemaStartPosition, currentSchemaStartRotation};
    PutBetween(NextSchema, Of(LeftSchemaSocket), Of(LeftSchemaSocket), 0);
    PutBetween(CurrentSchema, start, start, 0);
    // Hidden while currentPlaneIndex still names it; after the next step the lookup would give the
    // new plane's sketch.
    if (const Ref<Node> shown = GetPlaneSchema(currentPlaneIndex))
        shown->SetActive(false);
    SetCurrentPlaneIndex(currentPlaneIndex + step);
    TurnOnOffPhoto();
    SwitchPlane();
    canMove = true;
    co_await Seconds(0.5f);
    // Asked after the half second, so a tutorial that has ended meanwhile is not told.
    if (TutorialManager::Runs())
        TutorialManager::Instance()->SwitchedPlane();
}

Routine ShopUI::AnimateMoveSchemaBackFromLeft(bool withAdditional)
{
    return SlideBack(true, withAdditional);
}

Routine ShopUI::AnimateMoveSchemaBackFromRight(bool withAdditional)
{
    return SlideBack(false, withAdditional);
}

// Lets the sketch return from where the drag left it. `fromLeft` names the side it was pulled to,
// and the neighbour, if there is one, withdraws to the other.
Routine ShopUI::SlideBack(bool fromLeft, bool withAdditional)
{
    if (!canMove)
        co_return;
    canMove = false;
    const Placement start{currentSchemaStartPosition, currentSchemaStartRotation};
    const Placement side = Of(fromLeft ? LeftSchemaSocket : RightSchemaSocket);
    const Placement other = Of(fromLeft ? RightSchemaSocket : LeftSchemaSocket);
    // Starts at the share the drag had reached and loses 1 per real second, so a sketch pulled a
    // quarter of the way is back after a quarter of a second.
    float c = Clamp01(std::abs(Input::PointerPosition().x - startMovingPosition.x) / maxMoveDistance);
    while (c > 0) {
        c -= EngineTime::UnscaledDelta();
        PutBetween(CurrentSchema, start, side, c);
        if (withAdditional)
            PutBetween(NextSchema, other, start, c);
        co_await EndOfFrame();
    }
    // The last step may take c below 0, so both holders are put exactly: NextSchema at the left
    // socket, CurrentSchema at rest.
    PutBetween(NextSchema, Of(LeftSchemaSocket), Of(LeftSchemaSocket), 0);
    PutBetween(CurrentSchema, start, start, 0);
    // Redraws the same plane, so rows that were open are made anew.
    SwitchPlane();
    canMove = true;
}

void ShopUI::BackButton()
{
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->OpenPreviousPage();
}

// Goes to the plane before this one; at the first there is none and nothing happens.
void ShopUI::SwipeLeft()
{
    if (currentPlaneIndex == 0)
        return;
    // Switch returns at once while canMove is off, so it is turned on here. Ending the drag keeps
    // Update from pulling the sketch away again and makes a later EndMoving do nothing.
    canMove = true;
    currentlyMoving = false;
    StartRoutine(AnimateMoveSchemaRight());
}

void ShopUI::SwipeRight()
{
    const Ref<DataManager> data = DataManager::Instance();
    // With 4 planes, index 3 is the last, as 3 + 1 reaches the count.
    if (!data || currentPlaneIndex + 1 >= static_cast<int>(data->balanceData->Planes.size()))
        return;
    canMove = true;
    currentlyMoving = false;
    StartRoutine(AnimateMoveSchemaLeft());
}

// Null for a type without an entry, which SetPanelData then passes on as the icon's sprite.
PicturePtr ShopUI::GetSpriteByType(std::string_view type) const
{
    const UpgradeInfo* info = FindBy(UpgradeInfos, &UpgradeInfo::UpgradeType, type);
    return info ? info->UpgradeSprite : nullptr;
}

// Called by a row as it opens, so that the part it improves blinks on the sketch.
void ShopUI::MakeFadeUpgrade(std::string_view type)
{
    if (const Ref<UpdateView> view = ShownView())
        view->MakeFading(type);
}

PicturePtr ShopUI::GetSprite(std::string_view name) const
{
    for (const PicturePtr& sprite : PlaneSprites)
        if (sprite && sprite->Name == name)
            return sprite;
    Log::Write("Returning null sprite", LogColors::Yellow, 12);
    return nullptr;
}

void ShopUI::Update()
{
    const Ref<UIManager> pages = UIManager::Instance();
    // Escape leaves the page only when this page is active, no transition runs and no tutorial
    // holds the player here.
    if (Input::Pressed(Key::Escape) && !TutorialManager::Runs() && pages && pages->GetIsPageActive("ShopUI") &&
        !pages->ProcessingTransition)
        BackButton();
    if (currentlyMoving)
        Drag();
}

// Started by OnEnable. It waits for the end of two frames, so the rows made meanwhile are counted
// in the list's height, then returns the list to its top and matches the photo to the open panel.
Routine ShopUI::ProcessDelayBeforeCalculations()
{
    co_await EndOfFrame();
    co_await EndOfFrame();
    Log::Write("Before caclulations!");
    if (UpdatesParent)
        UpdatesParent->SetAnchoredPosition({UpdatesParent->AnchoredPosition().x, 0});
    ResizeContent();
    TurnOnOffPhoto();
    Log::Write("AFter calculations!");
}

} // namespace larkwing
