/*
 * Declares the windows opened on base buildings, together with the panels for the base's stock, a
 * mine's short info and finished upgrades. BuildingInfoWindowBase is the root: its Update calls
 * the virtual Refresh, so derived windows change what they show by overriding Refresh and
 * GetWindowContext, not Update. UpgradableBuildingWindowBase adds costs and pairs up with
 * ConstructionPanel, each holding a Ref to the other. Its leaf windows supply their text through
 * GetUpgradeDescription. LabWindow and BarracsWindow derive straight from the root and have no
 * such panel.
 */
#pragma once

#include "base/screen.h"

namespace engine {
class Button;
class Slider;
} // namespace engine

namespace larkwing {
// Inline, so larkwing::ConstructionPanel, written that way further down, finds the class declared
// in here.
inline namespace Farm {

class CraftingProcessor;

/// One building's window: name, description, upgrade button, the under-construction line.
class BuildingInfoWindowBase : public Component {
public:
    Ref<Label> _buildingName;
    Ref<Label> _description;
    Ref<BuildingInfo> info;
    Ref<Node> UpgradeButton;
    Ref<Label> UnderConstruction;

    // An override replaces this version completely; what it does for the shared fields happens in
    // a derived window only if the override calls it.
    virtual void GetWindowContext(BuildingBase& building);
    BuildingInfoWindowBase& Bind(BuildingBase& building, std::function<void()> onDestroy);
    virtual void Hide();
    void OnUpgradeClick();

protected:
    // The result is dropped here, so an override of Refresh that calls its base version has to
    // check for false itself and stop before it touches the labels of a closed window.
    void Update() override { Refresh(); }
    void OnDestroy() override;
    /// False once the window has closed itself.
    virtual bool Refresh();

private:
    /// The description, the next level, and whether and why not it can be had.
    void Describe();

    // May be empty. Calling an empty std::function throws std::bad_function_call, so it needs a
    // test before the call.
    std::function<void()> _onDestroyAction;
};

// Declared ahead because the panel names the window and the window names the panel, so one of them
// has to be known early.
class UpgradableBuildingWindowBase;

class ConstructionPanel final : public Component {
public:
    Ref<Label> TimeText;
    Ref<Label> UpgradeDescriptionText;
    /// Filled from 0 to 1.
    Ref<Image> ProgressBar;
    /// Takes the window's name plate as the panel opens.
    Ref<Image> HeadNameImage;
    Ref<Node> UpgradeButton;
    // Until Init has run, _buildingWindow is an empty Ref too, so there is no window to read
    // progress from.
    bool Inited = false;

    void Init(UpgradableBuildingWindowBase& window);
    void ShowUpgradeButton();
    void OnUpgradeClick();
    void OnClose();

protected:
    void Update() override;

private:
    Ref<UpgradableBuildingWindowBase> _buildingWindow;
};

/// Adds the level, the next level's cost and time, and the construction view.
class UpgradableBuildingWindowBase : public BuildingInfoWindowBase {
public:
    Ref<Label> Level;
    Ref<Label> Gold;
    Ref<Label> Iron;
    Ref<Label> Rebels;
    Ref<Node> Head;
    Ref<Node> UpgradeInfo;
    Ref<Node> Bottom;
    Ref<Node> Description;
    Ref<larkwing::ConstructionPanel> ConstructionInfoPanel;
    Ref<Label> UpgradeDescription;
    Ref<Label> Time;
    Ref<Image> HeadNameImage;

    void GetWindowContext(BuildingBase& building) override;
    // Empty by default. The overrides that return _upgradeText also give an empty string until
    // that member has been filled.
    virtual std::string GetUpgradeDescription() { return ""; }
    ConstructionPtr GetConstruction() const;
    std::string GetElapsedTime() const;
    float GetUpgradePercentage() const;
    void OnInfoButtonClick();

protected:
    void Start() override;
    bool Refresh() override;

    Ref<BuildingBase> _building;
    bool _isDescription = false;
    bool _upgradeDescriptionSetted = false;
};

class GeneratingBuildingWindow final : public UpgradableBuildingWindowBase {
public:
    Ref<Label> GenerationSpeed;

    void GetWindowContext(BuildingBase& building) override;
    // This window has no stored _upgradeText, unlike the storing windows and the mine, so the text
    // is produced at the call.
    std::string GetUpgradeDescription() override;
};

class GeneratingStoragingBuildingWindow final : public UpgradableBuildingWindowBase {
public:
    Ref<Label> GenerationSpeed;

    void GetWindowContext(BuildingBase& building) override;
    std::string GetUpgradeDescription() override { return _upgradeText; }

protected:
    bool Refresh() override;

private:
    float _genSpeed = 0;
    ProductTypes _product = ProductTypes::None;
    // Not owned and null at first. A raw pointer does not notice when the storage is destroyed, so
    // it must not be read after the building has gone.
    IProductStorage* _storage = nullptr;
    std::string _upgradeText;
};

// Not final like its siblings, because HangarWindow derives from it.
class StorageBuildingWindow : public UpgradableBuildingWindowBase {
public:
    Ref<Label> Capacity;

    static ProductTypes GetBuildingProductType(BuildingTypes type);
    void GetWindowContext(BuildingBase& building) override;
    std::string GetUpgradeDescription() override { return _upgradeText; }

protected:
    bool Refresh() override;

private:
    IProductStorage* _storage = nullptr;
    std::string _upgradeText;
};

// Adds no member and no override, so a change to StorageBuildingWindow changes this window as
// well.
class HangarWindow final : public StorageBuildingWindow {};

class LabWindow final : public BuildingInfoWindowBase {
public:
    Ref<Label> Capacity;

protected:
    void Start() override;
    bool Refresh() override;

private:
    Ref<LaboratoryBase> _lab;
};

// Repeats the level, cost and time labels because it does not derive from
// UpgradableBuildingWindowBase; a change to the cost view there does not reach this window.
class BarracsWindow final : public BuildingInfoWindowBase {
public:
    Ref<Label> Level;
    Ref<Label> Gold;
    Ref<Label> Iron;
    Ref<Label> Rebels;
    Ref<Label> Capacity;
    Ref<Label> NewCapacity;
    Ref<Label> Time;
    Ref<Node> Head;
    Ref<Node> UpgradeInfo;
    Ref<Node> Bottom;
    Ref<Node> Description;

    void GetWindowContext(BuildingBase& building) override;
    void OnInfoButtonClick();

protected:
    void Start() override;
    bool Refresh() override;

private:
    bool _isDescription = false;
    Ref<BarracksBase> _barracks;
};

class MineBuildingInfoWindow final : public UpgradableBuildingWindowBase {
public:
    Ref<Label> GenerationSpeed;

    void GetWindowContext(BuildingBase& building) override;
    std::string GetUpgradeDescription() override { return _upgradeText; }
    void OnUnloadClick();

private:
    /// Read only while the window's building stands.
    IProduceTimeBasedResource* _production = nullptr;
    float _generationSpeed = 0;
    std::string _upgradeText;
};

/// The summary of what the base holds and makes.
class ManufactureWindow final : public Component {
public:
    Ref<FarmManufacture> Manuacture;
    // The type is written in full because the member has the same name, which would otherwise
    // change its meaning inside the class.
    Ref<larkwing::Farm::FarmBuildingsController> FarmBuildingsController;
    Ref<Label> SoldiersGeneration, SoldiersAmount;
    Ref<Label> MachinesGeneration, MachinesAmount;
    Ref<Label> BombCasingsGeneration, BombCasingsAmount;
    Ref<Label> ChemicalsGeneration, ChemicalsAmount;
    Ref<Label> BombsGeneration, BombsAmount;
    Ref<Label> FightersGeneration, FightersAmount;
    Ref<Label> BombersGeneration, BombersAmount;
    Ref<Label> GoldGeneration, GoldAmount;
    Ref<Label> IronGeneration, IronAmount;
    Ref<Label> RebelsGeneration, RebelsAmount;
    Ref<Node> Panel;

    void OnInfoButtonClick();
    void OnClose();
    // Asks the Panel when one is set and the component's own node otherwise, so the window also
    // works without a separate panel.
    bool IsOpen() const { return (Panel ? *Panel : node).IsActiveSelf(); }

protected:
    void Update() override;

private:
    double nextLookUp_ = 0;
};

class ResurcesTopPanel final : public Component {
public:
    Ref<Label> Gold;
    Ref<Label> Iron;
    Ref<Label> Rebels;

protected:
    void Start() override;
    void Update() override;

private:
    ResourcesController* _resourcesController = nullptr;
};

class ShortInfoForMine final : public BuildingShortInfoBar {
public:
    /// Filled from 0 to 1.
    Ref<Image> Slider;
    Ref<Label> Amount;

    void OnCollectClick();

protected:
    void OnUpdate() override;
};

/// Puts a button over every building whose upgrade is ready; pressing it completes the upgrade.
class UpgradeButtonsController final : public Component {
public:
    const Template* ButtonTemplate = nullptr;
    Ref<BuildingsControllerBase> _controller;

    // The pointer comes by reference; code that needs it after the call, such as a button's
    // handler, has to capture a copy.
    void CreateButton(const ConstructionPtr& construction);
    void UpgradeFromWindow(const ConstructionPtr& construction);

protected:
    void Start() override;
    void Update() override;

private:
    void Complete(const ConstructionPtr& construction);

    int _lastConstructionsCount = 0;
    std::vector<std::string> _handledConstructionsIds;
    // One button per key: emplace on a key already present keeps the old button, while operator[]
    // assignment overwrites it.
    std::map<std::string, Ref<Node>> _buttons;
};

} // namespace Farm
} // namespace larkwing
