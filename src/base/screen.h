#pragma once

#include "base/controllers.h"
#include "base/tap_selector.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace larkwing {
inline namespace Farm {

class BuildingInfoWindowBase;
class FarmInfoUIController;

class BuildingScreenSelector final : public ObjectsByTapSelector<BuildingBase> {
public:
    Ref<Node> _selection;

    Ref<Node> selection() const override { return _selection; }
    void ShowSelection() override;
    void Tap() override;
    void OnSelectByTap(BuildingBase& building) override;

private:
    Ref<FarmInfoUIController> _uiController;
};

/// Makes the window of a building's kind.
class BuildingInfoWindowsBuilder final : public Component {
public:
    Ref<Node> _blockMask;
    /// By BuildingTypes number; entry 0 is the default window.
    std::array<const Template*, 14> Windows{};

    /// Throws without a builder in the scene.
    static BuildingInfoWindowBase& Create(BuildingBase& building);
    void OnWindowDestroy();

protected:
    void Awake() override;
    void Start() override;

private:
    static inline EngineLocal<Ref<BuildingInfoWindowsBuilder>> _instance;
    Ref<FarmInfoUIController> _uiController;
};

/// A name that floats over a building.
class BuildingShortInfoBar : public Component {
public:
    Ref<Label> buildingName;
    Vec2 _offset{};

    void Bind(Ref<BuildingBase> building);
    bool IsBindedToThisBuilding(const BuildingBase& building) const { return _bindedBuilding == building; }
    Ref<BuildingBase> Bound() const { return _bindedBuilding; }

protected:
    void Start() override;
    void LateUpdate() override;
    virtual void OnUpdate() {}
    void SetShown(bool shown);

    Ref<BuildingBase> _bindedBuilding;
    Ref<BuildingInfo> _info;
};

/// How far above its building a bar floats.
class ShortInfoOffset final : public Component {
public:
    Vec2 Offset{};
};

class BuildingShortInfoBarBuilder final : public Component {
public:
    const Template* BarTemplate = nullptr;
    const Template* MineBarTemplate = nullptr;

    /// Throws without a builder in the scene.
    static BuildingShortInfoBar& Create(BuildingBase& building);

protected:
    void Awake() override;

private:
    static inline EngineLocal<Ref<BuildingShortInfoBarBuilder>> _instance;
};

class FarmInfoUIController final : public Component {
public:
    Ref<BuildingsControllerBase> buildingsController;
    std::vector<Ref<BuildingShortInfoBar>> shortInfosList;
    bool IsWindowShown = false;

    void OnBuildingsInited();
    void OnToTheMapClick();
    void OnToTheFarmClick();
    /// Back to the main menu; Escape does the same while no window or panel is open.
    void OnToTheMenuClick();

protected:
    void Awake() override;
    void Start() override { OnBuildingsInited(); }
    void Update() override;
    void OnDestroy() override;
};

} // namespace Farm
} // namespace larkwing
