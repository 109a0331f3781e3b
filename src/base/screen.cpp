/*
 * Connects taps on the base's buildings with their windows and floating names, and handles leaving
 * the scene. A tap ends in BuildingInfoWindowsBuilder::Create, which picks a window by building
 * type and raises FarmInfoUIController::IsWindowShown; while that flag is up, the selector ignores
 * taps and Escape does not leave the base. The callback handed to the window lowers the flag
 * again. The controller also has one bar made per building, and each bar then follows its building
 * by itself. Both builders are reached through an instance set in Awake, so they must be awake
 * before the first Create.
 */
#include "base/screen.h"

#include "base/windows.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/services/application.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "foundations/log.h"
#include "foundations/startup/loading_screen_controller.h"

namespace larkwing {
inline namespace Farm {

// The base call goes first, so the slot's position is the one that stays on the marker. For a
// building without a slot, whatever the base class did stands.
void BuildingScreenSelector::ShowSelection()
{
    ObjectsByTapSelector::ShowSelection();
    if (_selection && selctedObject && selctedObject->Slot())
        _selection->SetPosition(selctedObject->Slot()->node.Position());
}

void BuildingScreenSelector::Tap()
{
    // Looked up on first need, and again on later taps while it is missing. With no controller in
    // the scene the tap is dropped, just as it is while a window is shown.
    if (!_uiController)
        _uiController = Scenes::Find<FarmInfoUIController>();
    if (_uiController && !_uiController->IsWindowShown)
        ObjectsByTapSelector::Tap();
}

void BuildingScreenSelector::OnSelectByTap(BuildingBase& building)
{
    ObjectsByTapSelector::OnSelectByTap(building);
    BuildingInfoWindowsBuilder::Create(building);
}

void BuildingInfoWindowsBuilder::Awake()
{
    *_instance = this;
}

void BuildingInfoWindowsBuilder::Start()
{
    _uiController = Scenes::Find<FarmInfoUIController>();
}

BuildingInfoWindowBase& BuildingInfoWindowsBuilder::Create(BuildingBase& building)
{
    Ref<BuildingInfoWindowsBuilder> builder = *_instance;
    if (!builder)
        throw std::runtime_error("Add BuildingInfoWindowsBuilder component to the scene!");
    // The type number is the index into Windows, which has 14 entries: a number of 14 or more
    // takes entry 0. A null entry within the range does not fall back to entry 0 but throws below.
    auto type = static_cast<size_t>(building.Type);
    if (type >= builder->Windows.size())
        type = 0;
    // Plain mines share the GoldMine window, so an entry set at the index of Mine is not used.
    if (building.Type == BuildingTypes::Mine)
        type = static_cast<size_t>(BuildingTypes::GoldMine);
    if (building.Type == BuildingTypes::Laboratory)
        Log::Write("Laboratory selected");
    const Template* chosen = builder->Windows[type];
    if (!chosen)
        throw std::runtime_error(Concat("no window for buildings of the kind ", NameOf(building.Type)));
    Node& window = chosen->Instantiate(builder->node);
    Ref<BuildingInfoWindowBase> component = window.GetInChildren<BuildingInfoWindowBase>(Inactive::Include);
    if (!component)
        throw std::runtime_error(chosen->Name() + " holds no building window");
    // The builder may be gone when the window calls back, so the callback holds a Ref and tests it
    // then.
    Ref<BuildingInfoWindowsBuilder> self = builder;
    component->Bind(building, [self] {
        if (self)
            self->OnWindowDestroy();
    });
    // Mask and flag are set only after the checks that throw, so a missing template or window
    // component cannot leave the screen blocked.
    if (builder->_blockMask)
        builder->_blockMask->SetActive(true);
    if (builder->_uiController)
        builder->_uiController->IsWindowShown = true;
    window.SetLocalPosition({});
    window.SetLocalScale(Vec3(1));
    return *component;
}

void BuildingInfoWindowsBuilder::OnWindowDestroy()
{
    if (_blockMask)
        _blockMask->SetActive(false);
    if (_uiController)
        _uiController->IsWindowShown = false;
}

void BuildingShortInfoBar::Bind(Ref<BuildingBase> building)
{
    _bindedBuilding = building;
    if (!building)
        node.Destroy();
}

void BuildingShortInfoBar::Start()
{
    if (!_bindedBuilding)
        return;
    _info = _bindedBuilding->GetInfo();
    if (buildingName)
        buildingName->Text = _info->BuildingName;
    // Optional: without this component the bar keeps the offset already set on it.
    if (Ref<ShortInfoOffset> offset = _info->node.Get<ShortInfoOffset>())
        _offset = offset->Offset;
}

// Projects the building's position, slides the bar sideways to fit, then decides whether it shows.
// A bar whose building is gone destroys itself and skips OnUpdate.
void BuildingShortInfoBar::LateUpdate()
{
    if (!_bindedBuilding) {
        node.Destroy();
        return;
    }
    if (_info)
        if (Ref<Camera> camera = Camera::Main()) {
            // The offset is added in world units, before projection. The projected z is kept for
            // the visibility test below, while the bar itself is placed at z 0.
            const Vec3 screen =
                camera->WorldToScreenPoint(_bindedBuilding->node.Position() + Vec3(_offset.x, _offset.y, 0));
            node.SetPosition(Vec3(screen.x, screen.y, 0));
            // A name at the side edge slides in whole while its building is in sight; one mirrored from behind the
            // camera, or above or below the screen, reads as nothing.
            Ref<RectTransform> area = node.Get<RectTransform>();
            const Rect whole{{}, Vec2(Screen::Size())};
            // The bar is centred on its point; its last laid-out place may lag a frame behind.
            const Vec2 half = area ? area->ScreenRect().Size() / 2.f : Vec2();
            Rect rect{Vec2(screen) - half, Vec2(screen) + half};
            // It stops a little short of the edge, as the screen's buttons do.
            const float margin = std::min(Screen::Size().x * 0.015f, (whole.Size().x - rect.Size().x) / 2);
            // On a screen 1000 wide, a bar 200 wide has a margin of 15. With its building at x 50
            // its left edge is at -50, so the shift is 15 + 50 = 65 and the centre moves to 115. A
            // bar 990 wide gets a margin of 5, so the two sides never pull at once.
            const float shift =
                std::max(0.f, whole.Min.x + margin - rect.Min.x) - std::max(0.f, rect.Max.x - (whole.Max.x - margin));
            // A bar wider than the screen is not moved, and the test below hides it. The rectangle
            // moves along with the node because that test reads it.
            if (shift != 0 && rect.Size().x <= whole.Size().x) {
                node.SetPosition(Vec3(screen.x + shift, screen.y, 0));
                rect.Min.x += shift;
                rect.Max.x += shift;
            }
            // Uses the building's own point, not the shifted bar; otherwise names of buildings far
            // off to the side would pile up at the edge.
            const bool inSight = screen.x >= whole.Min.x && screen.x <= whole.Max.x;
            SetShown(screen.z > 0 && inSight && rect.Intersection(whole) == rect);
        }
    OnUpdate();
}

// Switches off the graphics and children but not the node itself, so that LateUpdate can go on
// running and show the bar again.
void BuildingShortInfoBar::SetShown(bool shown)
{
    for (const auto& component : node.Components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()))
            graphic->SetEnabled(shown);
    for (Node& child : node.Children())
        child.SetActive(shown);
}

void BuildingShortInfoBarBuilder::Awake()
{
    *_instance = this;
}

BuildingShortInfoBar& BuildingShortInfoBarBuilder::Create(BuildingBase& building)
{
    Ref<BuildingShortInfoBarBuilder> builder = *_instance;
    if (!builder)
        throw std::runtime_error("Add BuildingShortInfoBarBuilder component to the scene!");
    const Template* chosen = dynamic_cast<MineBase*>(&building) ? builder->MineBarTemplate : builder->BarTemplate;
    // The bar starts at a far-off place; its first LateUpdate with a main camera brings it to the
    // building.
    Node& bar = chosen->Instantiate(Vec3(1000), Quat(), builder->node);
    bar.SetLocalScale(Vec3(1));
    Ref<BuildingShortInfoBar> component = bar.Get<BuildingShortInfoBar>();
    if (!component)
        throw std::runtime_error(chosen->Name() + " holds no bar");
    component->Bind(building);
    return *component;
}

void FarmInfoUIController::Awake()
{
    // Remembered before the lookups fill the field. A controller found here may have raised its
    // event already, so the bars are made at once; a linked one is left to the event or to Start.
    const bool linked = bool(buildingsController);
    if (!linked)
        buildingsController = FarmBuildingsController::Instance();
    if (!buildingsController)
        buildingsController = Scenes::Find<BuildingsControllerBase>();
    if (buildingsController)
        buildingsController->InitedEvent.AddListener(this, [this] { OnBuildingsInited(); });
    if (!linked)
        OnBuildingsInited();
}

void FarmInfoUIController::OnDestroy()
{
    // The listener captures this object, so it must not stay registered after it.
    if (buildingsController)
        buildingsController->InitedEvent.RemoveListener(this);
    // Closing the game here leaves the scene as its buttons do. The loaders, made before, are still there.
    if (Application::IsQuitting())
        SaveAllLoaders();
}

void FarmInfoUIController::OnBuildingsInited()
{
    // This runs from Awake, Start and the event, so it must stand repetition: dead bars go first,
    // as the search below dereferences each one, and a building that has a bar is skipped. With
    // three buildings and two live bars, one bar is made.
    std::erase_if(shortInfosList, [](const Ref<BuildingShortInfoBar>& bar) { return !bar; });
    if (!buildingsController)
        return;
    for (const Ref<BuildingBase>& building : buildingsController->Buildings()) {
        if (!building)
            continue;
        if (std::ranges::any_of(shortInfosList, [&](const Ref<BuildingShortInfoBar>& bar) {
                return bar->IsBindedToThisBuilding(*building);
            }))
            continue;
        shortInfosList.emplace_back(BuildingShortInfoBarBuilder::Create(*building));
    }
}

void FarmInfoUIController::OnToTheMapClick()
{
    SaveAllLoaders();
    LoadingScreenController::Show();
    Scenes::LoadAsync("MissionMap");
}

void FarmInfoUIController::OnToTheMenuClick()
{
    SaveAllLoaders();
    LoadingScreenController::Show();
    Scenes::LoadAsync("MainMenu");
}

void FarmInfoUIController::Update()
{
    // A window takes the key for itself first, and the production panel closes before the base is left.
    if (!Input::Pressed(Key::Escape) || IsWindowShown)
        return;
    // Returning here keeps the same key press from also leaving the base; that takes another
    // press.
    if (const Ref<ManufactureWindow> production = Scenes::Find<ManufactureWindow>(); production && production->IsOpen())
        return production->OnClose();
    OnToTheMenuClick();
}

void FarmInfoUIController::OnToTheFarmClick()
{
    SaveAllLoaders();
    LoadingScreenController::Show();
    Scenes::LoadAsync(FarmSceneName);
}

} // namespace Farm
} // namespace larkwing
