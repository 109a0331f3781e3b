/*
 * Builds the base's windows, bars and ready button as templates, made on first use and kept for
 * the rest of the run. WindowFor keeps a template for each building kind, and building one runs
 * BuildWindow, which picks the window component for that kind. AddFrame lays out what the windows
 * share, StatLine adds the kind's figures, and AddConstructionPanel adds the view of a running
 * upgrade. The frame must come first, because the other two write into the panel and the component
 * it returns. Labels made empty here are handed to the components through their fields.
 */
#include "content/base/windows.h"

#include "base/windows.h"
#include "content/kit/kit.h"
#include "engine/ui/image.h"
#include "engine/ui/pressable.h"

namespace larkwing::content {
namespace {

using kit::Margin;

// In canvas units. At 3:4 a canvas 1066 high is about 800 wide, so the centred panel leaves about
// 40 free at either side and 33 above and below.
constexpr float Width = 720;
/// Clear of the screen's edges by a margin at the squarest shape the game fills, 3:4, where the canvas is 1066 high.
constexpr float Height = 1000;

/// What the info button shows, by kind.
std::string HelpFor(BuildingTypes type)
{
    switch (type) {
    case BuildingTypes::Hangar:
        return "One soldier and one machine make a fighter. Upgrade for more room and faster work.";
    case BuildingTypes::Laboratory:
        return "Chemicals go to the bomb workshop, one for every bomb.";
    case BuildingTypes::Academy:
        return "Trained soldiers go to the barracks while there is room.";
    case BuildingTypes::Barracks:
        return "The hangars take their crews from here.";
    case BuildingTypes::Factory:
        return "Machines go to the hangar's yard while there is room.";
    case BuildingTypes::BombersHangar:
        return "A soldier, a machine and a bomb make a bomber.";
    case BuildingTypes::BombWorkshop:
        return "A casing and a chemical make a bomb.";
    case BuildingTypes::IronStorage:
        return "The iron mines can deliver only what fits here.";
    case BuildingTypes::GoldStorage:
        return "The gold mines can deliver only what fits here.";
    default:
        return "";
    }
}

/// The picture on a window's head, by kind.
std::string IconFor(BuildingTypes type)
{
    // Gold storage, the gold mine and the plain mine have no case of their own: they take the coin
    // together with the unknown kinds.
    switch (type) {
    case BuildingTypes::Hangar:
        return "plane";
    case BuildingTypes::BombersHangar:
        return "bomber";
    case BuildingTypes::BombWorkshop:
        return "bomb";
    case BuildingTypes::Laboratory:
        return "flask";
    case BuildingTypes::Academy:
        return "book";
    case BuildingTypes::Barracks:
        return "soldier";
    case BuildingTypes::Factory:
        return "gear";
    case BuildingTypes::IronStorage:
    case BuildingTypes::IronMine:
        return "iron";
    case BuildingTypes::Village:
        return "rebels";
    default:
        return "coin";
    }
}

// What AddFrame hands on for further parts. The window comes back as its base type, so a caller
// that needs its own fields must cast it to the very type it gave AddFrame; the cast is not
// checked.
struct Frame {
    Node& Panel;
    BuildingInfoWindowBase& Window;
};

// The label starts empty; the caller stores the returned reference in a window's field or sets the
// text itself, as the help does.
Label& Text(Node& parent, std::string name, const Place& place, float size = 26, Align align = Align::Start,
            Color color = palette::Paper)
{
    Label& label = kit::AddLabel(parent, std::move(name), place, "", kit::Body(size, align), color);
    return label;
}

/// A figure beside the picture of what it counts, in a sunken slot.
Label& AddCostBox(Node& parent, const char* name, const Place& place, const std::string& icon)
{
    // Returns the label of the amount, not the slot, since the amount is what a window rewrites.
    // The icon spans 12 to 60 from the left and the label starts at 68, which leaves 8 between
    // them.
    Node& slot = kit::AddSlot(parent, name, place);
    // The coin is tinted white so that its picture keeps its own colours; the other icons take the
    // paper tint.
    kit::AddIcon(slot, icon, Place::At(Anchor::Left, {12, 0}, {48, 48}),
                 icon == "coin" ? Colors::White : palette::Paper);
    return kit::AddLabel(slot, "Amount", Place::Inset(68, 0, 16, 0), "", kit::Figures(36, Align::End));
}

// The window from the top down: the way back, the name and the level; what the building is and holds; what the next
// level costs and brings; and at the foot the upgrade and the info buttons. Each part keeps its own band, so nothing
// overlaps at any height the window is given.
template <class W>
Frame AddFrame(Node& root, BuildingTypes type)
{
    // True for a type derived from the upgradable base and for BarracsWindow itself. Fields such
    // as Bottom, Head and UpgradeInfo are named only inside the constexpr branches, so a plain
    // window compiles without having them.
    constexpr bool upgradable = std::is_base_of_v<UpgradableBuildingWindowBase, W> || std::is_same_v<W, BarracsWindow>;
    Node& backdrop = AddWidget(root, "Window");
    Node& panel = kit::AddPanel(backdrop, "Frame", Place::Centered({Width, Height}));
    auto& window = backdrop.Add<W>();
    // The window variable is itself a reference, so capturing it by reference refers to the
    // component and not to a local of this function; the callbacks stay good after AddFrame
    // returns.
    kit::AddButton(panel, "Close", Place::At(Anchor::TopLeft, {16, -16}, {96, 96}), {.Icon = "back"})
        .OnClick.Bind(window, [&window] { window.Hide(); });
    // The side margins of 128 keep a long name off its neighbours: the close button ends 112 from
    // the left edge and the level badge reaches 120 in from the right.
    window._buildingName =
        kit::AddLabel(panel, "Name", Place::Row(Anchor::Top, -34, 64, 128), "", kit::Heading(44), palette::Brass);
    window._description = Text(panel, "About", Place::Row(Anchor::Top, -128, 248, Margin));
    window._description->Vertical = Align::Start;
    Node& bottom = AddWidget(panel, "Bottom", Place::Row(Anchor::Bottom, 24, 112, Margin));
    if constexpr (upgradable)
        window.Bottom = bottom;
    Button& upgrade = kit::AddButton(bottom, "Upgrade", Place::At(Anchor::Left, {0, 0}, {400, 112}),
                                     {"UPGRADE", "wrench", kit::Finish::Brass, 40});
    upgrade.OnClick.Bind(window, [&window] { window.OnUpgradeClick(); });
    window.UpgradeButton = upgrade.node;
    // Stands 148 to 192 above the foot, clear of the buttons, which end at 136. It is switched off
    // below, after which the window holds it as UnderConstruction.
    Label& busy = kit::AddLabel(panel, "UnderConstruction", Place::Row(Anchor::Bottom, 148, 44, Margin), "",
                                kit::Strong(28), palette::Brass);
    busy.node.SetActive(false);
    window.UnderConstruction = busy;
    if constexpr (upgradable) {
        // The level and the kind's picture; the construction view replaces both.
        Node& head = AddWidget(panel, "Head", Place::Fill());
        window.Head = head;
        Node& level = kit::AddSlot(head, "LevelBadge", Place::At(Anchor::TopRight, {-24, -24}, {96, 88}));
        kit::AddLabel(level, "Caption", Place::Row(Anchor::Top, -6, 24), "LEVEL", kit::Strong(18), palette::Faded);
        window.Level =
            kit::AddLabel(level, "Level", Place::Row(Anchor::Bottom, 4, 52), "", kit::Figures(44), palette::Paper);
        Node& upgradeInfo = AddWidget(panel, "UpgradeInfo", Place::Row(Anchor::Top, -560, 240, Margin));
        window.UpgradeInfo = upgradeInfo;
        // The positive offset lifts the caption out over its parent's top edge: it stands 524 to
        // 556 below the panel's top, between the end of the stat lines at 504 and the cost boxes
        // at 560.
        kit::AddLabel(upgradeInfo, "CostCaption", Place::Row(Anchor::Top, 36, 32), "NEXT LEVEL COSTS",
                      kit::Strong(20, Align::Start), palette::Faded);
        Node& costs = AddWidget(upgradeInfo, "Costs", Place::Row(Anchor::Top, 0, 72));
        window.Gold = AddCostBox(costs, "Gold", Place::At(Anchor::Left, {0, 0}, {200, 72}), "coin");
        window.Iron = AddCostBox(costs, "Iron", Place::At(Anchor::Center, {0, 0}, {200, 72}), "iron");
        window.Rebels = AddCostBox(costs, "Rebels", Place::At(Anchor::Right, {0, 0}, {200, 72}), "rebels");
        window.Time = Text(upgradeInfo, "Time", Place::Row(Anchor::Top, -84, 40), 28);
        // The help takes exactly the band of the upgrade info, so the two must not be shown
        // together; the help therefore starts hidden.
        Node& help = AddWidget(panel, "Description", Place::Row(Anchor::Top, -560, 240, Margin)).Hidden();
        window.Description = help;
        Text(help, "Help", Place::Fill(), 28).Text = HelpFor(type);
        // On the head, not the bottom: the description view hides the bottom and must still lead back.
        Button& more = kit::AddButton(head, "Info", Place::At(Anchor::BottomRight, {-Margin, 24}, {200, 112}),
                                      {"INFO", "book", kit::Finish::Steel, 32});
        more.OnClick.Bind(window, [&window] { window.OnInfoButtonClick(); });
        // The barracks' gain line belongs to a different field, NewCapacity, which BuildWindow
        // fills with a label at this same place.
        if constexpr (std::is_base_of_v<UpgradableBuildingWindowBase, W>) {
            window.UpgradeDescription = Text(upgradeInfo, "Gain", Place::Row(Anchor::Top, -132, 100), 28);
            window.HeadNameImage = kit::AddIcon(head, IconFor(type),
                                                Place::At(Anchor::TopRight, {-Margin, -400}, {96, 96}), palette::Brass);
        }
    } else {
        // The plain window has room where the others show their costs: the kind's picture stands there.
        kit::AddIcon(panel, IconFor(type), Place::At(Anchor::Top, {0, -560}, {200, 200}),
                     palette::Brass.WithAlpha(0.8f));
    }
    return {panel, window};
}

// The frame's window must derive from UpgradableBuildingWindowBase, as the cast below is
// unchecked. BuildWindow keeps to this by leaving out the laboratory, the barracks and the plain
// window.
void AddConstructionPanel(Frame frame)
{
    auto& window = static_cast<UpgradableBuildingWindowBase&>(frame.Window);
    // Where the costs and the buttons stood, down to the foot: the finish button takes the upgrade button's place.
    Node& view = AddWidget(frame.Panel, "Construction", Place::Inset(Margin, 24, Margin, 512)).Hidden();
    auto& panel = view.Add<ConstructionPanel>();
    window.ConstructionInfoPanel = panel;
    kit::AddLabel(view, "Title", Place::Row(Anchor::Top, 0, 48), "UNDER CONSTRUCTION", kit::Strong(30), palette::Brass);
    // Blank until the panel opens and takes the window's picture.
    panel.HeadNameImage = kit::AddIcon(view, "wrench", Place::At(Anchor::TopLeft, {0, -56}, {72, 72}), palette::Brass);
    // The side margin of 88 clears the 72 wide picture at the left by 16.
    panel.TimeText = kit::AddLabel(view, "Time", Place::Row(Anchor::Top, -56, 72, 88), "", kit::Figures(56));
    panel.ProgressBar = kit::AddBar(view, "Progress", Place::Row(Anchor::Top, -140, 40));
    panel.UpgradeDescriptionText = Text(view, "Gain", Place::Row(Anchor::Top, -192, 72), 26);
    Button& finish = kit::AddButton(view, "Finish", Place::At(Anchor::Bottom, {0, 0}, {400, 112}),
                                    {"FINISH", "star", kit::Finish::Brass, 40});
    finish.node.SetActive(false);
    // The finish button reports to the construction panel, not to the window as the upgrade button
    // does. It starts hidden, and the panel holds its node as UpgradeButton.
    finish.OnClick.Bind(panel, [&panel] { panel.OnUpgradeClick(); });
    panel.UpgradeButton = finish.node;
}

// An empty label in the band from 384 to 504 below the panel's top, returned for the caller to
// store in the field that suits its window.
template <class W>
Label& StatLine(Frame frame, const char* name)
{
    // From the top down, so that three lines stay clear of the costs below.
    Label& line =
        kit::AddLabel(frame.Panel, name, Place::Row(Anchor::Top, -384, 120, Margin), "", kit::Body(28), palette::Paper);
    // Text begins at the top of the band, so a single line stands where the first of three would.
    line.Vertical = Align::Start;
    return line;
}

// In each case that casts, the type in the cast must be the one given to AddFrame just before it.
// A new kind needs its case here; without one it gets the plain window.
void BuildWindow(Node& root, BuildingTypes type)
{
    switch (type) {
    case BuildingTypes::Academy:
    case BuildingTypes::Factory: {
        Frame frame = AddFrame<GeneratingBuildingWindow>(root, type);
        static_cast<GeneratingBuildingWindow&>(frame.Window).GenerationSpeed = StatLine<void>(frame, "Generation");
        AddConstructionPanel(frame);
        break;
    }
    case BuildingTypes::BombWorkshop: {
        Frame frame = AddFrame<GeneratingStoragingBuildingWindow>(root, type);
        static_cast<GeneratingStoragingBuildingWindow&>(frame.Window).GenerationSpeed =
            StatLine<void>(frame, "Generation");
        AddConstructionPanel(frame);
        break;
    }
    case BuildingTypes::Hangar: {
        Frame frame = AddFrame<HangarWindow>(root, type);
        static_cast<HangarWindow&>(frame.Window).Capacity = StatLine<void>(frame, "Capacity");
        AddConstructionPanel(frame);
        break;
    }
    case BuildingTypes::BombersHangar:
    case BuildingTypes::IronStorage:
    case BuildingTypes::GoldStorage: {
        Frame frame = AddFrame<StorageBuildingWindow>(root, type);
        static_cast<StorageBuildingWindow&>(frame.Window).Capacity = StatLine<void>(frame, "Capacity");
        AddConstructionPanel(frame);
        break;
    }
    case BuildingTypes::Laboratory: {
        Frame frame = AddFrame<LabWindow>(root, type);
        static_cast<LabWindow&>(frame.Window).Capacity = StatLine<void>(frame, "Capacity");
        break;
    }
    case BuildingTypes::Barracks: {
        Frame frame = AddFrame<BarracsWindow>(root, type);
        auto& window = static_cast<BarracsWindow&>(frame.Window);
        window.Capacity = StatLine<void>(frame, "Capacity");
        // UpgradeInfo is set only in AddFrame's upgradable branch. This dereference relies on
        // BarracsWindow being counted as upgradable there.
        window.NewCapacity = Text(*window.UpgradeInfo, "Gain", Place::Row(Anchor::Top, -132, 100), 28);
        break;
    }
    case BuildingTypes::Mine:
    case BuildingTypes::GoldMine:
    case BuildingTypes::IronMine:
    case BuildingTypes::Village: {
        Frame frame = AddFrame<MineBuildingInfoWindow>(root, type);
        auto& window = static_cast<MineBuildingInfoWindow&>(frame.Window);
        window.GenerationSpeed = StatLine<void>(frame, "Generation");
        // Beside its figures, where the other kinds show their picture.
        window.HeadNameImage->node.SetActive(false);
        // The button spans 392 to 496 below the top at the right margin, where the kind's picture
        // would stand from 400 to 496. That is why the picture is switched off first.
        kit::AddButton(frame.Panel, "Collect", Place::At(Anchor::TopRight, {-Margin, -392}, {248, 104}),
                       {"COLLECT", "coin", kit::Finish::Steel, 30})
            .OnClick.Bind(window, [&window] { window.OnUnloadClick(); });
        AddConstructionPanel(frame);
        break;
    }
    default:
        AddFrame<BuildingInfoWindowBase>(root, type);
        break;
    }
}

} // namespace

const Template& WindowFor(BuildingTypes type)
{
    // Made once, on the first call. The templates are held by pointer so that their addresses stay
    // put while the vector grows; the scene keeps the address of what this function returns.
    static const auto windows = [] {
        std::vector<std::unique_ptr<Template>> made;
        // The position in the list is the kind's number, so the loop must start at 0 and leave no
        // gaps. A kind numbered above 13 gets entry 0 until this bound is raised.
        for (int k = 0; k <= 13; ++k) {
            const auto kind = static_cast<BuildingTypes>(k);
            // The kind is captured by value, because the template runs its builder long after this
            // loop is done.
            made.push_back(std::make_unique<Template>(Concat(NameOf(kind), "Window"),
                                                      [kind](Node& root) { BuildWindow(root, kind); }));
        }
        return made;
    }();
    // A negative number turns into a huge index here and so fails the range test too: 13 gives
    // entry 13, while 14 and -1 both give entry 0.
    const auto index = static_cast<size_t>(type);
    return *windows[index < windows.size() ? index : 0];
}

// The template is a local static, so its address may be kept, as the scene does when it sets
// BarTemplate.
const Template& NameBar()
{
    static const Template bar("NameBar", [](Node& root) {
        // Sized to its name as it is placed.
        root.Add<RectTransform>(Place::Centered({220, 40}));
        root.Add<Image>(Picture::Load("kit/rounded"), palette::Ink.WithAlpha(0.82f), 12);
        AddWidget(root, "Trim", Place::Row(Anchor::Bottom, 3, 3, 10))
            .Add<Image>(Picture::Load("kit/rounded"), palette::Brass.WithAlpha(0.9f), 2);
        auto& component = root.Add<BuildingShortInfoBar>();
        component.buildingName = kit::AddLabel(root, "Name", Place::Fill(2), "", kit::Strong(24), palette::Paper);
    });
    return bar;
}

const Template& MineBar()
{
    static const Template bar("MineBar", [](Node& root) {
        root.Add<RectTransform>(Place::Centered({260, 96}));
        root.Add<Image>(palette::Ink.WithAlpha(0.7f));
        auto& component = root.Add<ShortInfoForMine>();
        component.buildingName = kit::AddLabel(root, "Name", Place::Row(Anchor::Top, 0, 40), "", kit::Strong(24));
        // The fill bar and the amount take the same place, so the figure reads on the bar itself.
        component.Slider = kit::AddBar(root, "Fill", Place::Row(Anchor::Bottom, 8, 24, 8));
        component.Amount = kit::AddLabel(root, "Amount", Place::Row(Anchor::Bottom, 8, 24, 8), "", kit::Strong(24));
    });
    return bar;
}

// The template binds no press of its own; the scene hands it to UpgradeButtonsController as
// ButtonTemplate.
const Template& ReadyButton()
{
    static const Template button("ReadyButton", [](Node& root) {
        root.Add<RectTransform>(Place::Centered({200, 96}));
        kit::AddButton(root, "Ready", Place::Fill(), {"DONE", "star", kit::Finish::Brass, 32});
    });
    return button;
}

} // namespace larkwing::content
