/*
 * Fills the windows, panels and buttons through which a player inspects buildings, upgrades them
 * and collects from mines. Binding a window to a building stores its info and writes the texts
 * that stay fixed; Refresh then updates the changing parts and returns false once the window is
 * closing, at which point derived versions must stop. An upgrade begins in OnUpgradeClick, its
 * progress is read from the building's construction, and UpgradeButtonsController finishes it when
 * the player presses the button over the building or the one in the window. Labels and nodes may
 * be left unset, and most writes go through helpers that skip them.
 */
#include "base/windows.h"

#include "base/farm_loader.h"
#include "base/manufacture.h"
#include "base/upgrades.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pressable.h"
#include "engine/ui/rect_transform.h"
#include "foundations/log.h"

namespace larkwing {
inline namespace Farm {
namespace {

void SetText(const Ref<Label>& label, std::string text)
{
    if (label)
        label->Text = std::move(text);
}

void SetShown(const Ref<Node>& target, bool shown)
{
    if (target)
        target->SetActive(shown);
}

// The positive prefix brings its own plus, while a negative value prints its own minus, so the
// negative prefix holds colour alone.
std::string Signed(float value, const char* positive, const char* negative, bool isPositive)
{
    return Concat(isPositive ? positive : negative, value);
}

// Reads the speed from the next level's prototype, without placing a building. Gives 0 when there
// is no next level or its prototype is no building.
float NextSpeed(BuildingBase& building)
{
    BuildingInfo& info = building.GetInfo();
    if (!info.UpgradeInfo)
        info.GetUpgradeInfo();
    const Template* next = info.UpgradeInfo ? info.UpgradeInfo->NextUpgrade() : nullptr;
    // The status is tested besides the pointer because Update does not clear the next upgrade when
    // the line ends.
    if (!next || (info.UpgradeInfo->Status & BuildingUpgradeInfo::IsNoMoreUpgrades))
        return 0;
    Ref<BuildingBase> prototype = next->Prototype().Get<BuildingBase>();
    return prototype ? BuildingInfoProvider::GetGenerationSpeed(*prototype) : 0;
}

// A difference of 0.5 shows as a green "+0.5/sec" and -0.5 as a red "-0.5/sec". Zero does not
// count as positive, so it is red.
std::string GenerationLine(float difference)
{
    return "Generation " + Signed(difference, "<color=green>+", "<color=red>", difference > 0) + "/sec</color>";
}

} // namespace

// Sets info before anything else; Describe and the derived versions read it without a check of
// their own.
void BuildingInfoWindowBase::GetWindowContext(BuildingBase& building)
{
    info = building.GetInfo().GetUpgradeInfo();
    SetText(_buildingName, info->BuildingName);
    Describe();
}

void BuildingInfoWindowBase::Describe()
{
    std::string text = info->Description;
    const std::shared_ptr<BuildingUpgradeInfo>& state = info->UpgradeInfo;
    const int status = state ? state->Status : BuildingUpgradeInfo::IsNoMoreUpgrades;
    // Equality is enough here, since Update never combines this flag with the others: it leaves
    // either IsNoMoreUpgrades alone or a mix of CannotAfford and RequirementsNotReached.
    if (status == BuildingUpgradeInfo::IsNoMoreUpgrades) {
        SetText(_description, text + "\nno available upgrades");
        return;
    }
    const Template* next = state->NextUpgrade();
    // Past the check above a next level is expected; its absence is treated as broken chain data
    // rather than shown to the player.
    if (!next)
        throw std::runtime_error("no next level for " + info->BuildingName);
    text += "\nNext upgrade: " + next->Name();
    if (Ref<larkwing::Cost> cost = next->Prototype().Get<larkwing::Cost>())
        text += "\nCost: " + cost->GetString();
    if (status == BuildingUpgradeInfo::None) {
        // While the upgrade is being built a second one is refused, so the window does not offer it.
        const ConstructionPtr& running = info->ConstructionInfo;
        if (!running || running->Status == Construction::Statuses::None)
            text += "\nCan upgrade";
    } else {
        if (status & BuildingUpgradeInfo::CannotAfford)
            text += "\nCan't afford!";
        if (status & BuildingUpgradeInfo::RequirementsNotReached) {
            text += "\nNot all requirements have been met!";
            // The requirements are those carried by the next level's prototype, not by the
            // building that stands in the base. Entries may be null where a child holds no
            // requirement.
            if (Ref<Requirements> requirements = next->Prototype().Get<Requirements>())
                for (IRequirement* requirement : requirements->ToList())
                    if (requirement) {
                        // Called for its side effect: RequireBuildings writes its description
                        // during the check, so without this call the text would be empty or out of
                        // date. Every requirement is listed, met or not.
                        requirement->IsHadBeenMet();
                        text += "\n" + requirement->Description();
                    }
        }
    }
    SetText(_description, std::move(text));
}

// Returns the window itself so that calls can be chained. The callback is stored after the context
// is filled, so if filling throws, the new callback is not kept.
BuildingInfoWindowBase& BuildingInfoWindowBase::Bind(BuildingBase& building, std::function<void()> onDestroy)
{
    GetWindowContext(building);
    _onDestroyAction = std::move(onDestroy);
    return *this;
}

void BuildingInfoWindowBase::Hide()
{
    node.Destroy();
}

void BuildingInfoWindowBase::OnDestroy()
{
    // The member is emptied before the callback runs, so the callback fires at most once, even if
    // it leads back here.
    if (_onDestroyAction)
        std::exchange(_onDestroyAction, nullptr)();
}

void BuildingInfoWindowBase::OnUpgradeClick()
{
    if (UpgradeController* upgrades = FarmFacade::UpgradeController(); upgrades && info && info->Building()) {
        upgrades->Upgrade(*info->Building());
        // Writes the text again, because a construction that has just started takes away the "Can
        // upgrade" line.
        Describe();
    }
}

// One step of keeping the window current. On false the window is on its way out and info may be
// null, so a derived version has to return at once.
bool BuildingInfoWindowBase::Refresh()
{
    if (!info || Input::Pressed(Key::Escape)) {
        Hide();
        return false;
    }
    // Must come before IsAbleToUpgrade is read, so that the button follows the present state and
    // not the one at opening.
    info->UpdateInfo();
    const bool able = info->UpgradeInfo && info->UpgradeInfo->IsAbleToUpgrade;
    SetShown(UpgradeButton, able);
    // Hidden first, so the label does not linger when the building has no construction; the block
    // below shows it again if one is running.
    if (UnderConstruction)
        UnderConstruction->node.SetActive(false);
    if (const ConstructionPtr& construction = info->ConstructionInfo) {
        const bool running = construction->Status != Construction::Statuses::None;
        if (UnderConstruction) {
            UnderConstruction->node.SetActive(running);
            UnderConstruction->Text = fmt::format("Under Costruction {:.2f}%", construction->ReadyPercentage());
        }
        // Overrides the choice made above: the next level may be affordable while the present
        // upgrade is still being built, and a second one would be refused.
        if (running)
            SetShown(UpgradeButton, false);
    }
    return true;
}

void UpgradableBuildingWindowBase::Start()
{
    for (const Ref<Label>& text : {Gold, Iron, Rebels})
        if (text)
            text->ShrinkToFit = true;
}

// The base version runs first because it sets info. After that there are three layouts: no further
// level hides the upgrade parts, a running construction swaps them for its own panel, and
// otherwise cost and time stay in view.
void UpgradableBuildingWindowBase::GetWindowContext(BuildingBase& building)
{
    BuildingInfoWindowBase::GetWindowContext(building);
    SetText(Level, ToText(BuildingInfoProvider::GetLevel(building)));
    // A building without upgrade info is handled like one at the end of its line.
    const int status = info->UpgradeInfo ? info->UpgradeInfo->Status : BuildingUpgradeInfo::IsNoMoreUpgrades;
    if (status != BuildingUpgradeInfo::IsNoMoreUpgrades) {
        BuildingInfoProvider::GetCost(building, {Gold, Iron, Rebels});
        SetText(Time, "Time: " + BuildingInfoProvider::GetUpgradeTime(building));
        const ConstructionPtr& construction = info->ConstructionInfo;
        if (construction && construction->Status == Construction::Statuses::UnderConstruction) {
            if (ConstructionInfoPanel)
                ConstructionInfoPanel->Init(*this);
            SetShown(Head, false);
            SetShown(UpgradeInfo, false);
            SetShown(Bottom, false);
        }
    } else {
        SetShown(UpgradeInfo, false);
        SetShown(Bottom, false);
    }
    // Set last, so nothing called earlier in this method may rely on _building pointing to the new
    // building.
    _building = building;
}

bool UpgradableBuildingWindowBase::Refresh()
{
    if (!BuildingInfoWindowBase::Refresh())
        return false;
    // Asks again on each refresh until a text comes back, then keeps it. A derived version can
    // therefore return an empty string while it is not ready.
    if (!_upgradeDescriptionSetted) {
        std::string text = GetUpgradeDescription();
        _upgradeDescriptionSetted = !text.empty();
        SetText(UpgradeDescription, std::move(text));
    }
    if (const ConstructionPtr& construction = info->ConstructionInfo) {
        // Covers a construction that began after the window was opened. Inited keeps the panel
        // from being set up again on every refresh.
        if (ConstructionInfoPanel && !ConstructionInfoPanel->Inited) {
            ConstructionInfoPanel->Init(*this);
            SetShown(Head, false);
            SetShown(UpgradeInfo, false);
            SetShown(Bottom, false);
        }
        // The panel follows the construction's status, so it disappears when the status returns to
        // None.
        if (ConstructionInfoPanel)
            ConstructionInfoPanel->node.SetActive(construction->Status != Construction::Statuses::None);
    }
    return true;
}

ConstructionPtr UpgradableBuildingWindowBase::GetConstruction() const
{
    return info ? info->ConstructionInfo : nullptr;
}

std::string UpgradableBuildingWindowBase::GetElapsedTime() const
{
    const ConstructionPtr construction = GetConstruction();
    // A negative time is shown as zero, and so is a missing construction.
    return GeneralExtensions::GetDateStringFromSeconds(construction ? std::max(0.f, construction->ElapsedTime()) : 0);
}

// On a scale of 0 to 100, not 0 to 1; ConstructionPanel divides it for its bar. No construction
// gives 0.
float UpgradableBuildingWindowBase::GetUpgradePercentage() const
{
    const ConstructionPtr construction = GetConstruction();
    return construction ? construction->ReadyPercentage() : 0;
}

// Description takes turns with the pair UpgradeInfo and Bottom: when one side is shown the other
// is hidden.
void UpgradableBuildingWindowBase::OnInfoButtonClick()
{
    _isDescription = !_isDescription;
    SetShown(Description, _isDescription);
    SetShown(UpgradeInfo, !_isDescription);
    SetShown(Bottom, !_isDescription);
}

// Takes over the window's name picture together with its size, since the new sprite may have other
// proportions than the panel's own.
void ConstructionPanel::Init(UpgradableBuildingWindowBase& window)
{
    _buildingWindow = window;
    if (HeadNameImage && window.HeadNameImage) {
        HeadNameImage->Sprite = window.HeadNameImage->Sprite;
        Ref<RectTransform> from = window.HeadNameImage->node.Get<RectTransform>();
        Ref<RectTransform> to = HeadNameImage->node.Get<RectTransform>();
        if (from && to)
            to->SetSizeDelta(from->SizeDelta());
    }
    // Set even when an image is missing, otherwise the window would repeat the set-up on every
    // refresh.
    Inited = true;
}

// Does nothing until Init has given it a window, and stops again when that window is gone.
void ConstructionPanel::Update()
{
    if (!_buildingWindow)
        return;
    SetText(TimeText, _buildingWindow->GetElapsedTime());
    SetText(UpgradeDescriptionText, _buildingWindow->GetUpgradeDescription());
    const float percentage = _buildingWindow->GetUpgradePercentage();
    // Turns percent into the bar's fraction: 45 becomes 0.45. The clamp keeps the bar within 0 and
    // 1.
    if (ProgressBar)
        ProgressBar->FillAmount = std::clamp(percentage / 100, 0.f, 1.f);
    if (percentage == 100)
        ShowUpgradeButton();
}

void ConstructionPanel::ShowUpgradeButton()
{
    // Update comes here repeatedly while the construction stands at 100, so a button already
    // active is left alone.
    if (UpgradeButton && !UpgradeButton->IsActiveSelf())
        UpgradeButton->SetActive(true);
}

// Hands the finished construction to the buttons controller, which completes it only if it holds a
// button for it. The window is closed in either case.
void ConstructionPanel::OnUpgradeClick()
{
    if (!_buildingWindow)
        return;
    if (Ref<UpgradeButtonsController> buttons = Scenes::Find<UpgradeButtonsController>())
        buttons->UpgradeFromWindow(_buildingWindow->GetConstruction());
    // Tested a second time because finishing the construction may already have taken the window
    // away.
    if (_buildingWindow)
        _buildingWindow->node.Destroy();
}

void ConstructionPanel::OnClose()
{
    if (_buildingWindow)
        _buildingWindow->Hide();
}

void GeneratingBuildingWindow::GetWindowContext(BuildingBase& building)
{
    UpgradableBuildingWindowBase::GetWindowContext(building);
    // The building need not be a producer; the cast then gives null and the label falls back to
    // the name of ProductTypes::None.
    auto* producing = dynamic_cast<ProductingBuilding*>(&building);
    const float boost = BuildingInfoProvider::GetBoostedGenerationSpeed(building);
    SetText(GenerationSpeed, Concat(NameOf(producing ? producing->Product : ProductTypes::None), ": ",
                                    BuildingInfoProvider::GetGenerationSpeed(building), "/sec",
                                    boost > 0 ? Concat("<color=green> +", boost, "</color>") : ""));
}

// The empty text before a building is set makes the base Refresh ask again later. With speeds of 2
// now and 2.5 on the next level the difference is 0.5.
std::string GeneratingBuildingWindow::GetUpgradeDescription()
{
    if (!_building)
        return "";
    return GenerationLine(RoundToEven2(NextSpeed(*_building) - BuildingInfoProvider::GetGenerationSpeed(*_building)));
}

// Computes the texts for this level once; Refresh reuses _product and _genSpeed and reads just the
// stored amount and capacity anew.
void GeneratingStoragingBuildingWindow::GetWindowContext(BuildingBase& building)
{
    UpgradableBuildingWindowBase::GetWindowContext(building);
    _storage = dynamic_cast<IProductStorage*>(&building);
    auto* producing = dynamic_cast<ProductingBuilding*>(&building);
    _product = producing ? producing->Product : ProductTypes::None;
    const float d = RoundToEven2(NextSpeed(building) - BuildingInfoProvider::GetGenerationSpeed(building));
    const int c = BuildingInfoProvider::GetNewCapacity(building, _product);
    // The capacity gain is a whole number, so anything from 1 up is green with a plus, while 0 or
    // a loss is red.
    _upgradeText = Concat("Capacity ", c < 1 ? "<color=red>" : "<color=green>+", c, "</color>\n", GenerationLine(d));
    _genSpeed = BuildingInfoProvider::GetGenerationSpeed(building);
}

bool GeneratingStoragingBuildingWindow::Refresh()
{
    if (!UpgradableBuildingWindowBase::Refresh())
        return false;
    if (_storage && _building) {
        const ProductSet& row = _storage->GetStorageProperties()->Products()[_product];
        SetText(GenerationSpeed, Concat(NameOf(_product), ": \nGeneration ", _genSpeed, "/sec\nCapacity: ", row.Amount,
                                        "/", row.Capacity));
    }
    return true;
}

// Gives the product whose row a storage window reads. Several types share one product, such as
// IronStorage and IronMine, and a type not listed gives None. A new storage building needs its
// case here to show the right row.
ProductTypes StorageBuildingWindow::GetBuildingProductType(BuildingTypes type)
{
    switch (type) {
    case BuildingTypes::Hangar:
        return ProductTypes::Fighters;
    case BuildingTypes::Laboratory:
        return ProductTypes::Chemicals;
    case BuildingTypes::Academy:
    case BuildingTypes::Barracks:
        return ProductTypes::Soldiers;
    case BuildingTypes::Factory:
        return ProductTypes::Machines;
    case BuildingTypes::BombersHangar:
        return ProductTypes::Bombers;
    case BuildingTypes::BombWorkshop:
        return ProductTypes::Bombs;
    case BuildingTypes::IronStorage:
    case BuildingTypes::IronMine:
        return ProductTypes::Iron;
    case BuildingTypes::GoldStorage:
    case BuildingTypes::GoldMine:
        return ProductTypes::Gold;
    case BuildingTypes::Village:
        return ProductTypes::Rebels;
    default:
        return ProductTypes::None;
    }
}

void StorageBuildingWindow::GetWindowContext(BuildingBase& building)
{
    UpgradableBuildingWindowBase::GetWindowContext(building);
    // Null when the building stores nothing; Refresh then leaves the Capacity label untouched.
    _storage = dynamic_cast<IProductStorage*>(&building);
    _upgradeText =
        Concat("Capacity <color=green>+",
               BuildingInfoProvider::GetNewCapacity(building, GetBuildingProductType(building.Type)), "</color>");
}

bool StorageBuildingWindow::Refresh()
{
    if (!UpgradableBuildingWindowBase::Refresh())
        return false;
    if (_storage && _building)
        if (Ref<StorageProperties> properties = _storage->GetStorageProperties()) {
            const ProductSet& row = properties->Products()[GetBuildingProductType(_building->Type)];
            SetText(Capacity, Concat(NameOf(row.Type), ": ", row.Amount, "/", row.Capacity));
        }
    return true;
}

// Needs info, so the building has to be bound before Start runs; otherwise _lab stays null and the
// capacity label is never filled.
void LabWindow::Start()
{
    if (info)
        _lab = dynamic_cast<LaboratoryBase*>(info->Building().Get());
}

bool LabWindow::Refresh()
{
    if (!BuildingInfoWindowBase::Refresh())
        return false;
    // The null check on _lab covers both a window started without info and one bound to another
    // kind of building.
    if (Ref<StorageProperties> properties = _lab ? _lab->GetStorageProperties() : nullptr) {
        const ProductSet& row = properties->Products()[ProductTypes::Chemicals];
        SetText(Capacity, Concat("Chemicals capacity: ", row.Amount, "/", row.Capacity));
    }
    return true;
}

void BarracsWindow::GetWindowContext(BuildingBase& building)
{
    BuildingInfoWindowBase::GetWindowContext(building);
    SetText(Level, ToText(BuildingInfoProvider::GetLevel(building)));
    const int status = info->UpgradeInfo ? info->UpgradeInfo->Status : BuildingUpgradeInfo::IsNoMoreUpgrades;
    // At the end of the line there is no next level to price, so the upgrade parts are hidden and
    // the cost, capacity and time below are skipped.
    if (status == BuildingUpgradeInfo::IsNoMoreUpgrades) {
        SetShown(UpgradeInfo, false);
        SetShown(Bottom, false);
        return;
    }
    BuildingInfoProvider::GetCost(building, {Gold, Iron, Rebels});
    SetText(NewCapacity, Concat("Capacity <color=green>+",
                                BuildingInfoProvider::GetNewCapacity(building, ProductTypes::Soldiers), "</color>"));
    SetText(Time, "Time: " + BuildingInfoProvider::GetUpgradeTime(building));
}

// Relies on info from an earlier Bind, as the capacity shown in Refresh depends on this cast.
void BarracsWindow::Start()
{
    if (info)
        _barracks = dynamic_cast<BarracksBase*>(info->Building().Get());
}

bool BarracsWindow::Refresh()
{
    if (!BuildingInfoWindowBase::Refresh())
        return false;
    if (Ref<StorageProperties> properties = _barracks ? _barracks->GetStorageProperties() : nullptr) {
        const ProductSet& row = properties->Products()[ProductTypes::Soldiers];
        SetText(Capacity, Concat("Soldiers capacity: ", row.Amount, "/", row.Capacity));
    }
    return true;
}

void BarracsWindow::OnInfoButtonClick()
{
    _isDescription = !_isDescription;
    SetShown(Description, _isDescription);
    SetShown(UpgradeInfo, !_isDescription);
    SetShown(Bottom, !_isDescription);
}

// The present speed is stored before the early return, so it is set even for a mine with no next
// level. The comparison text needs the next level's prototype and is left unchanged without one.
void MineBuildingInfoWindow::GetWindowContext(BuildingBase& building)
{
    UpgradableBuildingWindowBase::GetWindowContext(building);
    _production = dynamic_cast<IProduceTimeBasedResource*>(&building);
    _generationSpeed = BuildingInfoProvider::GetGenerationSpeed(building);
    const std::shared_ptr<BuildingUpgradeInfo>& state = info->UpgradeInfo;
    const Template* next =
        state && !(state->Status & BuildingUpgradeInfo::IsNoMoreUpgrades) ? state->NextUpgrade() : nullptr;
    Ref<BuildingBase> prototype = next ? next->Prototype().Get<BuildingBase>() : nullptr;
    if (!prototype)
        return;
    const float d = RoundToEven2(BuildingInfoProvider::GetGenerationSpeed(*prototype) - _generationSpeed);
    // With 300 now and 500 on the next level this is 200 and shows in green with a plus; no change
    // shows in red.
    const float k = BuildingInfoProvider::GetMineCapacity(*prototype) - BuildingInfoProvider::GetMineCapacity(building);
    _upgradeText = Concat("Capacity ", k > 0 ? "<color=green>+" : "<color=red>", k, "</color>\n", GenerationLine(d));
}

// Unloads when the building is a mine, it produces over time and the resources controller is
// present. The log line is written even when nothing was unloaded.
void MineBuildingInfoWindow::OnUnloadClick()
{
    auto* mine = dynamic_cast<MineBase*>(_building.Get());
    ResourcesController* resources = FarmFacade::ResourcesController();
    if (mine && _production && resources)
        mine->Unload(*resources, 2147483647);
    Log::Write("Called Upnload form full info popup");
}

void ManufactureWindow::Update()
{
    // Looks again at most once a second, and just while one of the two objects is missing. Once
    // both are found the search stops.
    if ((!FarmBuildingsController || !Manuacture) && EngineTime::Now() >= nextLookUp_) {
        // Outside the base there is nothing to find, and a search of the whole scene would cost the raid.
        nextLookUp_ = EngineTime::Now() + 1;
        FarmBuildingsController = larkwing::Farm::FarmBuildingsController::Instance();
        // The scene is searched only after the farm's controller has turned up, which avoids the
        // costly search outside the base.
        if (FarmBuildingsController)
            Manuacture = Scenes::Find<FarmManufacture>();
    }
    if (!FarmBuildingsController || !Manuacture)
        return;
    FarmManufacture& m = *Manuacture;
    larkwing::Farm::FarmBuildingsController& c = *FarmBuildingsController;
    // A building not yet built, or one without storage properties, counts as room for 0, so its
    // row reads for example "0/0" instead of failing.
    const auto capacity = [](IProductStorage* building, ProductTypes type) {
        Ref<StorageProperties> properties = building ? building->GetStorageProperties() : nullptr;
        return properties ? properties->GetCapacity(type) : 0.f;
    };
    const auto fill = [](const Ref<Label>& generation, const Ref<Label>& amount, float rate, int held, float room) {
        SetText(generation, Concat(rate, "/sec"));
        SetText(amount, Concat(held, "/", room));
    };
    fill(SoldiersGeneration, SoldiersAmount, m.SoldiersGenerationSpeed, m.Soldiers,
         capacity(c.Barracks.Get(), ProductTypes::Soldiers));
    fill(MachinesGeneration, MachinesAmount, m.MachinesGenerationSpeed, m.Machines,
         capacity(c.Hangar.Get(), ProductTypes::Machines));
    fill(BombCasingsGeneration, BombCasingsAmount, m.BombCasingsGenerationSpeed, m.BombCasings,
         capacity(c.BombWorkshop.Get(), ProductTypes::BombCasing));
    fill(ChemicalsGeneration, ChemicalsAmount, m.ChemicalsGenerationSpeed, m.Chemicals,
         capacity(c.Laboratory.Get(), ProductTypes::Chemicals));
    fill(BombsGeneration, BombsAmount, RoundToEven2(m.BombsGenerationSpeed), m.Bombs,
         capacity(c.BombWorkshop.Get(), ProductTypes::Bombs));
    fill(FightersGeneration, FightersAmount, m.FightersGenerationSpeed, m.Fighters,
         capacity(c.Hangar.Get(), ProductTypes::Fighters));
    fill(BombersGeneration, BombersAmount, m.BombersGenerationSpeed, m.Bombers,
         capacity(c.BombersHangar.Get(), ProductTypes::Bombers));
    fill(GoldGeneration, GoldAmount, m.GoldGenerationSpeed, m.Gold, capacity(c.GoldStorage.Get(), ProductTypes::Gold));
    fill(IronGeneration, IronAmount, m.IronGenerationSpeed, m.Iron, capacity(c.IronStorage.Get(), ProductTypes::Iron));
    // Rebels are written apart from the rows above because their limit comes from
    // SavedDataProvider and not from a storage building.
    SetText(RebelsGeneration, Concat(m.RebelsGenerationSpeed, "/sec"));
    SetText(RebelsAmount, Concat(m.Rebels, "/", SavedDataProvider::GetRebelsCapacity()));
}

// Toggles Panel where one is set, otherwise the window's own node.
void ManufactureWindow::OnInfoButtonClick()
{
    Node& panel = Panel ? *Panel : node;
    panel.SetActive(!panel.IsActiveSelf());
}

void ManufactureWindow::OnClose()
{
    (Panel ? *Panel : node).SetActive(false);
}

void ResurcesTopPanel::Start()
{
    // Fetched once; if there is no controller at this moment, Update leaves the panel as it is
    // from then on.
    _resourcesController = FarmFacade::ResourcesController();
}

void ResurcesTopPanel::Update()
{
    if (!_resourcesController)
        return;
    // All three resources must be present in the result, since at() throws for a missing key.
    const auto amounts = _resourcesController->GetAmount();
    SetText(Gold, ToText(amounts.at(Resources::Gold)));
    SetText(Iron, ToText(amounts.at(Resources::Iron)));
    SetText(Rebels, ToText(amounts.at(Resources::Rebels)));
}

void ShortInfoForMine::OnUpdate()
{
    // The bound building may be gone or be something other than a mine; the cast gives null in
    // both cases.
    auto* mine = dynamic_cast<MineBase*>(_bindedBuilding.Get());
    if (!mine)
        return;
    const TimeBasedResourceProducer& producer = mine->ResourceProducer();
    SetText(Amount, Concat(ToInt(producer.CurrentAmount), "/", producer.Max));
    // The check for a zero maximum avoids a division by zero. An amount of 50 out of 200 fills a
    // quarter.
    if (Slider)
        Slider->FillAmount = producer.Max == 0 ? 0 : producer.CurrentAmount / producer.Max;
}

void ShortInfoForMine::OnCollectClick()
{
    Log::Write("Called unloader for short Info");
    auto* mine = dynamic_cast<MineBase*>(_bindedBuilding.Get());
    ResourcesController* resources = FarmFacade::ResourcesController();
    if (mine && resources)
        mine->Unload(*resources, 2147483647);
}

// A controller set beforehand is kept. Otherwise the farm's own is preferred, and a search of the
// scene is the last resort.
void UpgradeButtonsController::Start()
{
    if (!_controller)
        _controller = FarmBuildingsController::Instance();
    if (!_controller)
        _controller = Scenes::Find<BuildingsControllerBase>();
}

void UpgradeButtonsController::Update()
{
    if (!_controller)
        return;
    if (static_cast<int>(_controller->ReadyConstructions.size()) == _lastConstructionsCount)
        return;
    // Walks a copy, so the loop stays valid if the controller's list changes while buttons are
    // being created.
    for (const ConstructionPtr& construction : std::vector(_controller->ReadyConstructions))
        // Every controller hears of every upgrade; one of another controller's buildings would swap nothing here.
        if (construction->SourceBuilding &&
            construction->DestinationBuilding->Prototype().Tag == _controller->ControlledTag &&
            std::ranges::find(_handledConstructionsIds, construction->Id()) == _handledConstructionsIds.end()) {
            CreateButton(construction);
            // Remembering the id gives a construction a single button however often this loop
            // runs; Complete forgets it again.
            _handledConstructionsIds.push_back(construction->Id());
        }
    // Moves the buttons along with their buildings, as the screen position changes whenever the
    // camera does.
    for (const auto& [id, button] : _buttons)
        for (const ConstructionPtr& construction : _controller->ReadyConstructions)
            if (construction->Id() == id && construction->SourceBuilding && button)
                if (Ref<Camera> camera = Camera::Main()) {
                    const Vec3 screen = camera->WorldToScreenPoint(construction->SourceBuilding->node.Position());
                    button->SetPosition(Vec3(screen.x, screen.y, 0));
                }
}

void UpgradeButtonsController::CreateButton(const ConstructionPtr& construction)
{
    if (!ButtonTemplate)
        return;
    Node& button = ButtonTemplate->Instantiate(node);
    if (Ref<Camera> camera = Camera::Main()) {
        const Vec3 screen = camera->WorldToScreenPoint(construction->SourceBuilding->node.Position());
        button.SetPosition(Vec3(screen.x, screen.y, 0));
    }
    Vec3 local = button.LocalPosition();
    // Flattens the button onto its parent's plane after the screen position has been applied.
    local.z = 0;
    button.SetLocalPosition(local);
    if (Ref<Button> press = button.GetInChildren<Button>())
        press->OnClick.AddListener(this, [this, construction] { Complete(construction); });
    // Keyed by the construction's id, which is how Update, UpgradeFromWindow and Complete find the
    // button again.
    _buttons[construction->Id()] = button;
}

// A button exists only from creation until Complete erases it, so its presence shows that the
// construction is ready here and not yet finished. A repeated request does nothing.
void UpgradeButtonsController::UpgradeFromWindow(const ConstructionPtr& construction)
{
    if (construction && _buttons.contains(construction->Id()))
        Complete(construction);
}

void UpgradeButtonsController::Complete(const ConstructionPtr& construction)
{
    // The argument may refer to the pointer stored in the button's listener or in
    // ReadyConstructions, both of which are removed below. This copy stays valid to the end.
    const ConstructionPtr held = construction;
    // Finishes the construction first, while its entry in ReadyConstructions and its button still
    // exist; the bookkeeping is cleared afterwards.
    _controller->FinishConstruction(held);
    std::erase(_handledConstructionsIds, held->Id());
    std::erase(_controller->ReadyConstructions, held);
    if (auto button = _buttons.find(held->Id()); button != _buttons.end()) {
        if (button->second)
            button->second->Destroy();
        // The entry goes even if the button node was already gone, so that the window cannot
        // complete the same construction twice.
        _buttons.erase(button);
    }
}

} // namespace Farm
} // namespace larkwing
