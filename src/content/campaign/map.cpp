/*
 * Builds the mission map, a graph of places joined from parent to child, and the page of buttons
 * and resource figures shown over it. The tables of places, edges and payouts share one index,
 * which BuildMissionMapScene follows to turn each row into a MissionNode, give it rewards and link
 * it to its neighbours. Page and scene have separate lifetimes, so they meet through lookups:
 * ResourceReadout finds the page's labels each frame, and the page's buttons find the scene's
 * components when pressed. Map buildings come from one cached set of templates, whose addresses
 * also identify their upgrade chains. In each frame MapCameraPan moves the camera first and
 * MapCameraFit then brings it back within bounds.
 */
#include "base/farm_loader.h"
#include "base/upgrades.h"
#include "base/windows.h"
#include "campaign/conquest.h"
#include "campaign/map_buildings.h"
#include "campaign/progress.h"
#include "content/base/base.h"
#include "content/campaign/campaign.h"
#include "content/foundations/core.h"
#include "content/kit/kit.h"
#include "content/kit/page.h"
#include "content/models/campaign.h"
#include "content/models/scenery.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderers.h"
#include "engine/graphics/shape.h"
#include "engine/graphics/text/text_mesh.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/services/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pressable.h"
#include "engine/ui/rect_transform.h"
#include "foundations/pages/opening_page.h"
#include "foundations/startup/loading_screen_controller.h"

namespace larkwing::content {
namespace {

using Statuses = MissionNode::Statuses;
using Types = MissionNode::Types;

/// The enemy crosses a 26-unit edge in about a day.
constexpr float ConquestSpeed = 26.0f / 86400;

// One row of the map. With Building left at None, AddPlace makes a plain marker with a floating
// name; any other value makes a building in a slot, with the MissionNode on the building itself.
struct Place3 {
    const char* Id;
    const char* Name;
    const char* Description;
    Types Type;
    // Becomes the node's MissionSceneName. Several places share one battle, so this name does not
    // identify a place; Id does.
    const char* Battle;
    Vec3 Position;
    BuildingTypes Building = BuildingTypes::None;
};

// Ids are fixed, so the stored documents name the same places in every run.
const std::array<Place3, 13> Places = {{
    {"0", "Harbour", "Clear the boats that blockade our harbour.", Types::Easy, "BattleShoals", {0, 0, -56}},
    {"1", "Reef Gate", "Patrol boats and a few fighters guard the reef.", Types::Easy, "BattleShoals", {-22, 0, -38}},
    {"2",
     "Gold Mine",
     "Take the gold mine on the south cape.",
     Types::Easy,
     "BattleShoals",
     {20, 0, -36},
     BuildingTypes::GoldMine},
    {"3", "Lighthouse", "Fly the old way: one finger, every skill.", Types::Mid, "BattleLighthouse", {-30, 0, -14}},
    {"4",
     "Iron Mine",
     "The iron pits are held by gun posts.",
     Types::Mid,
     "BattleNarrows",
     {4, 0, -18},
     BuildingTypes::IronMine},
    {"5",
     "Fishing Village",
     "Free the village and its people will join us.",
     Types::Easy,
     "BattleShoals",
     {27, 0, -12},
     BuildingTypes::Village},
    {"6", "Narrows", "Shielded gunboats hold the narrows.", Types::Mid, "BattleNarrows", {-12, 0, 2}},
    {"7", "Cliff Battery", "Silence the guns on the cliffs.", Types::Mid, "BattleNarrows", {18, 0, 10}},
    {"8",
     "North Gold Mine",
     "A second gold mine behind the narrows.",
     Types::Mid,
     "BattleNarrows",
     {-30, 0, 22},
     BuildingTypes::GoldMine},
    {"9", "Fort Ridge", "Heavy flak and bombers over the ridge.", Types::Hard, "BattleCitadel", {2, 0, 26}},
    {"10",
     "North Iron Mine",
     "Deep iron seams under enemy guns.",
     Types::Hard,
     "BattleCitadel",
     {27, 0, 32},
     BuildingTypes::IronMine},
    {"11", "Signal Peak", "Knock out the enemy's signal station.", Types::Hard, "BattleCitadel", {-16, 0, 44}},
    {"12", "Citadel", "The enemy's last stronghold on the islands.", Types::Hard, "BattleCitadel", {10, 0, 56}},
}};

// Pairs of indexes into Places, parent first. Each parent has the smaller index, so the graph has
// no cycles, and place 0 leads to every other place. A place may have two parents: 4 is reached
// from both 1 and 2. Inserting a row in the middle of Places shifts these numbers and those in
// Payouts.
const std::array<std::pair<int, int>, 18> Edges = {{{0, 1},
                                                    {0, 2},
                                                    {1, 3},
                                                    {1, 4},
                                                    {2, 4},
                                                    {2, 5},
                                                    {3, 6},
                                                    {4, 6},
                                                    {4, 7},
                                                    {5, 7},
                                                    {6, 8},
                                                    {6, 9},
                                                    {7, 9},
                                                    {7, 10},
                                                    {8, 11},
                                                    {9, 11},
                                                    {9, 12},
                                                    {10, 12}}};

// Place is the row's index in Places, compared as a number with the loop counter of
// BuildMissionMapScene; it is not the text Id, though the two agree today.
struct Payout {
    int Place;
    Resources Resource;
    int Amount;
};

// A place may have several rows, and each becomes a reward component of its own: place 12 pays 500
// gold and 25 rebels. Places 2, 4, 5, 8 and 10 have no row, and these are the ones that carry a
// building.
const std::array<Payout, 9> Payouts = {{{0, Resources::Gold, 150},
                                        {1, Resources::Iron, 80},
                                        {3, Resources::Gold, 200},
                                        {6, Resources::Iron, 120},
                                        {7, Resources::Rebels, 10},
                                        {9, Resources::Gold, 300},
                                        {11, Resources::Iron, 200},
                                        {12, Resources::Gold, 500},
                                        {12, Resources::Rebels, 25}}};

/// Marks a label of the map's page for the scene, which finds it as the page comes up: the page belongs to the
/// lasting core, and each scene's copy of the core goes again at once.
class MapPageLabel final : public Component {
public:
    // The first three show an amount from the base. Pause shows none: its label is handed to
    // ConquireUI, which sets the words.
    enum class Roles { Gold, Iron, Rebels, Pause };
    explicit MapPageLabel(Roles role) : Role(role) {}
    Roles Role;
};

// The edges and the selection highlight share this one material, so a change made to it through
// either of them shows on both.
MaterialPtr LineMaterial()
{
    static EngineLocal<MaterialPtr> material;
    if (!*material) {
        *material = std::make_shared<Material>();
        (*material)->Blending = Blend::Alpha;
        (*material)->Order = 10;
    }
    return *material;
}

LineRenderer& MakeLine(Node& parent)
{
    Node& line = parent.AddChild("Edge");
    auto& renderer = line.Add<LineRenderer>(LineMaterial());
    // The points are given as positions in the world, so the line does not depend on where its
    // parent node stands. No points are set here; the line goes back empty to MapNodesController,
    // which asked for it through LineTemplate.
    renderer.WorldSpace = true;
    renderer.StartWidth = renderer.EndWidth = 1.1f;
    return renderer;
}

// Windows

Node& MissionWindowFor(Node& parent, bool passed)
{
    // One layout serves both the open and the passed mission; `passed` changes only the node's
    // name and the caption of the start button, so a change of layout reaches both windows.
    Node& window = parent.AddChild(passed ? "MissionWindowPassed" : "MissionWindow").With<RectTransform>(Place::Fill());
    auto& bound = window.Add<MissionWindow>();
    Node& panel = kit::AddPanel(window, "Panel", Place::Centered({680, 640}));
    bound._background = panel.Get<Image>();
    bound._missionName =
        kit::AddLabel(panel, "Name", Place::At(Anchor::Top, {0, -60}, {600, 64}), "", kit::Heading(46));
    bound._difficultyText =
        kit::AddLabel(panel, "Difficulty", Place::At(Anchor::Top, {36, -122}, {200, 40}), "", kit::Strong(30));
    bound._difficultyImage = kit::AddIcon(panel, "star", Place::At(Anchor::Top, {-44, -122}, {40, 40}), palette::Brass);
    // All three difficulties get the star already on the icon, so the sprite itself does not tell
    // Easy from Hard.
    bound._easy = bound._normal = bound._hard = bound._difficultyImage->Sprite;
    bound._description = kit::AddLabel(panel, "Description", Place::Inset(48, 300, 48, 160), "", kit::Body(30));
    Node& reward = kit::AddSlot(panel, "Reward", Place::At(Anchor::Bottom, {0, 230}, {580, 76}));
    bound._rewardType = kit::AddIcon(reward, "coin", Place::At(Anchor::Left, {14, 0}, {52, 52}), Colors::White);
    bound._missionType = kit::AddIcon(reward, "rocket", Place::At(Anchor::Right, {-14, 0}, {52, 52}));
    bound._gold = bound._iron = bound._rebels = bound._rewardType->Sprite;
    bound._battle = bound._missionType->Sprite;
    bound._goldMine = bound._ironMine = bound._village = Picture::Load("icons/wrench");
    // The icon at the left covers 14 to 66, so the text starts at 76 to stay clear of it; the same
    // inset on the right clears the mission type's icon.
    bound._rewardText = kit::AddLabel(reward, "Text", Place::Inset(76, 0, 76, 0), "", kit::Strong(26));
    // The lock's words stand between the reward and the buttons, clear of both.
    Button& start = kit::AddButton(panel, "Start", Place::At(Anchor::Bottom, {-150, 40}, {280, 104}),
                                   {passed ? "AGAIN" : "START", "play", kit::Finish::Brass, 40});
    // The lambda runs long after this function has returned. Capturing the reference `bound`
    // reaches the component itself and not a local variable, so it holds for as long as the
    // window's component lives.
    start.OnClick.Bind(bound, [&bound] { bound.OnStartMissionClick(); });
    bound.StartButton = start;
    kit::AddButton(panel, "Close", Place::At(Anchor::Bottom, {150, 40}, {280, 104}), {"CLOSE", "back"})
        .OnClick.Bind(bound, [&bound] { bound.Hide(); });
    bound.LockedText = kit::AddLabel(panel, "Locked", Place::At(Anchor::Bottom, {0, 164}, {600, 40}),
                                     "Win a neighbouring mission to open it", kit::Strong(26), palette::Alert);
    return window;
}

/// A held mine's window: what it has dug, its level, the way to collect and to upgrade.
const Template& MineWindow()
{
    // The static is built on the first call and keeps its address, which AddMapUi stores for every
    // building type. The lambda runs again for each window made from it, so nothing particular to
    // one mine may be kept here; the empty texts are filled through the component's fields.
    static const Template window("MapMineWindow", [](Node& root) {
        root.Add<RectTransform>(Place::Fill());
        auto& bound = root.Add<MineBuildingInfoWindow>();
        Node& panel = kit::AddPanel(root, "Panel", Place::Centered({680, 640}));
        bound._buildingName =
            kit::AddLabel(panel, "Name", Place::At(Anchor::Top, {0, -60}, {600, 64}), "", kit::Heading(46));
        bound.Level = kit::AddLabel(panel, "Level", Place::At(Anchor::Top, {0, -118}, {600, 40}), "", kit::Strong(30));
        bound._description = kit::AddLabel(panel, "Description", Place::Inset(48, 330, 48, 150), "", kit::Body(28));
        bound.GenerationSpeed = kit::AddLabel(panel, "GenerationSpeed", Place::At(Anchor::Bottom, {0, 290}, {600, 40}),
                                              "", kit::Strong(28));
        Node& cost = kit::AddSlot(panel, "Cost", Place::At(Anchor::Bottom, {0, 220}, {600, 68}));
        // The three prices split the 600-wide slot evenly: gold from 16 to 200, iron from 208 to
        // 392, rebels from 400 to 584. Each is 184 wide with a gap of 8, so a change to one inset
        // needs a change to its neighbour's.
        bound.Gold = kit::AddLabel(cost, "Gold", Place::Inset(16, 0, 400, 0), "", kit::Strong(26), palette::Brass);
        bound.Iron = kit::AddLabel(cost, "Iron", Place::Inset(208, 0, 208, 0), "", kit::Strong(26));
        bound.Rebels = kit::AddLabel(cost, "Rebels", Place::Inset(400, 0, 16, 0), "", kit::Strong(26));
        bound.UnderConstruction =
            kit::AddLabel(panel, "UnderConstruction", Place::At(Anchor::Bottom, {0, 164}, {600, 40}), "Upgrading...",
                          kit::Strong(26), palette::Brass);
        Button& collect = kit::AddButton(panel, "Collect", Place::At(Anchor::Bottom, {-210, 40}, {200, 100}),
                                         {"COLLECT", "coin", kit::Finish::Brass, 30});
        collect.OnClick.Bind(bound, [&bound] { bound.OnUnloadClick(); });
        Button& upgrade = kit::AddButton(panel, "Upgrade", Place::At(Anchor::Bottom, {0, 40}, {200, 100}),
                                         {"UPGRADE", "wrench", kit::Finish::Steel, 30});
        upgrade.OnClick.Bind(bound, [&bound] { bound.OnUpgradeClick(); });
        bound.UpgradeButton = upgrade.node;
        kit::AddButton(panel, "Close", Place::At(Anchor::Bottom, {210, 40}, {200, 100}), {"CLOSE", "back"})
            .OnClick.Bind(bound, [&bound] { bound.Hide(); });
    });
    return window;
}

const Template& NameBar()
{
    static const Template bar("MapNameBar", [](Node& root) {
        root.Add<RectTransform>(Place::Centered({260, 44}));
        auto& shown = root.Add<BuildingShortInfoBar>();
        shown.buildingName = kit::Edged(kit::AddLabel(root, "Name", Place::Fill(), "", kit::Strong(24)));
    });
    return bar;
}

/// Over a mine or the village: its name, how full it is and what it holds.
const Template& MineBar()
{
    static const Template bar("MapMineBar", [](Node& root) {
        root.Add<RectTransform>(Place::Centered({260, 76}));
        auto& shown = root.Add<ShortInfoForMine>();
        shown.buildingName =
            kit::Edged(kit::AddLabel(root, "Name", Place::Row(Anchor::Top, 0, 44), "", kit::Strong(24)));
        shown.Slider = kit::AddBar(root, "Fill", Place::Row(Anchor::Bottom, 2, 28, 50));
        // Takes the same row as the fill bar, so the figure is read on top of it, while the name
        // keeps the row above.
        shown.Amount =
            kit::Edged(kit::AddLabel(root, "Amount", Place::Row(Anchor::Bottom, 2, 28, 50), "", kit::Strong(20)));
    });
    return bar;
}

// Map buildings

struct MineDesign {
    // One level of a map building. Interval, Amount and Max go to ProductionProperties; the three
    // prices and ConstructionTime go to Cost and BuildingInfo. The tables in DesignOf fill the
    // fields by position, so a new field belongs at the end, or every row must change.
    const char* Name;
    float Interval;
    float Amount;
    float Max;
    int Gold, Iron, Rebels;
    float ConstructionTime;
};

const MineDesign& DesignOf(BuildingTypes type, int level)
{
    // Read a row as interval, amount, max, then gold, iron, rebels and construction time. Gold
    // Mine II gives 4 per interval of 60 up to 260, and is priced at 250 gold, 120 iron and 5
    // rebels with a construction time of 30. Level 1 rows have no price and no construction time.
    static const MineDesign gold[3] = {{"Gold Mine", 60, 2, 120, 0, 0, 0, 0},
                                       {"Gold Mine II", 60, 4, 260, 250, 120, 5, 30},
                                       {"Gold Mine III", 60, 7, 480, 600, 300, 12, 120}};
    static const MineDesign iron[3] = {{"Iron Mine", 60, 2, 100, 0, 0, 0, 0},
                                       {"Iron Mine II", 60, 4, 220, 200, 150, 5, 30},
                                       {"Iron Mine III", 60, 6, 400, 500, 350, 12, 120}};
    // A village gives rebels only up to its room, so even the first has room above what a new base holds.
    static const MineDesign village[3] = {{"Fishing Village", 300, 1, 60, 0, 0, 0, 0},
                                          {"Fishing Village II", 240, 1, 100, 180, 120, 0, 30},
                                          {"Fishing Village III", 180, 1, 160, 450, 300, 0, 120}};
    // Levels outside 1 to 3 take the nearest row: 0 gives index 0 and 5 gives index 2. A type that
    // is neither mine gets the village's row.
    const int i = std::clamp(level, 1, 3) - 1;
    return type == BuildingTypes::GoldMine ? gold[i] : type == BuildingTypes::IronMine ? iron[i] : village[i];
}

MeshPtr ModelOf(BuildingTypes type, int level)
{
    // Unlike DesignOf, this passes the level on as it is. It stays within 1 to 3 because
    // BuildMapBuilding is run only by the templates of MapBuildingLevel, which are made for those
    // three levels.
    return type == BuildingTypes::GoldMine   ? models::GoldMineModel(level)
           : type == BuildingTypes::IronMine ? models::IronMineModel(level)
                                             : models::VillageModel(level);
}

void BuildMapBuilding(Node& root, BuildingTypes type, int level)
{
    // Runs each time a level's template is instantiated, so every level is a complete building
    // with its own MissionNode. AddPlace relies on finding both that node and the building
    // component on this root.
    const MineDesign& design = DesignOf(type, level);
    // Must equal the selectiveTag given to BuildingScreenSelector in BuildMissionMapScene; plain
    // places carry "MapNode" instead.
    root.Tag = "MapBuilding";
    switch (type) {
    case BuildingTypes::GoldMine:
        root.Add<GoldMine>();
        break;
    case BuildingTypes::IronMine:
        root.Add<IronMine>();
        break;
    // Takes every type other than the two mines, just as DesignOf and ModelOf do, so that
    // component, figures and model agree on what the building is.
    default:
        root.Add<Village>();
        break;
    }
    auto& node = root.Add<MissionNode>();
    node._isBuilding = true;
    auto& info = root.Add<BuildingInfo>();
    info.BuildingName = design.Name;
    info.Description = type == BuildingTypes::Village ? "Rebels gather here while you hold the village."
                                                      : "It digs while you hold it, even while the game is closed.";
    info.ConstructionTime = design.ConstructionTime;
    // Zero prices are listed too, so the list has the same three resources in the same order at
    // every level.
    root.Add<Cost>()._costList = std::vector<Cost::CostPair>{
        {Resources::Gold, design.Gold}, {Resources::Iron, design.Iron}, {Resources::Rebels, design.Rebels}};
    auto& rate = root.Add<ProductionProperties>();
    rate.Interval = design.Interval;
    rate.Amount = design.Amount;
    rate.Max = design.Max;
    root.Add<MeshRenderer>(ModelOf(type, level));
    Node& marker = root.AddChild("Marker").At({0, 0.1f, 0}).Scaled(Vec3(1.9f, 0.3f, 1.9f));
    marker.Add<MeshRenderer>(models::MapMarker());
    // The node is given the flat marker under the building and not the building's own renderer, so
    // what it does to its mesh leaves the model alone.
    node._mesh = marker;
    // A little wider than the radius of 5 at a plain place, and raised by 2 like it.
    root.Add<SphereCollider>(6.0f, Vec3(0, 2, 0));
    root.Add<ShortInfoOffset>().Offset = {0, 10};
}

/// The map's three building lines, added once to the base's upgrades.
void AddMapChains()
{
    // Without the base's upgrade controller there is nothing to add to, and the map's lines are
    // left out without an error. That is why LoadCampaignAssets loads the base's assets first.
    UpgradeController* upgrades = FarmFacade::UpgradeController();
    if (!upgrades)
        return;
    for (BuildingTypes type : {BuildingTypes::GoldMine, BuildingTypes::IronMine, BuildingTypes::Village}) {
        // A line is recognised by the address of its level 1 template. This works because
        // MapBuildingLevel returns the same object for the same type and level on every call.
        const Template* first = &MapBuildingLevel(static_cast<int>(type), 1);
        // The controller may already hold these lines from an earlier opening of the map, and
        // adding them again would give each building two chains. The test for an empty chain must
        // come first, since front() of an empty vector is undefined.
        if (std::ranges::any_of(upgrades->_chains, [&](const UpgradeChain& chain) {
                return !chain.Chain.empty() && chain.Chain.front() == first;
            }))
            continue;
        // The levels must stand in rising order, with level 1 in front, as the check above looks
        // only at the front.
        upgrades->_chains.push_back(
            {{first, &MapBuildingLevel(static_cast<int>(type), 2), &MapBuildingLevel(static_cast<int>(type), 3)}});
    }
}

// The page's resources follow the base's, and its pause button names what it will do.
class ResourceReadout final : public Component {
    void Update() override
    {
        ResourcesController* resources = FarmFacade::ResourcesController();
        const Ref<ConquireUI> pause = Scenes::Find<ConquireUI>();
        // The labels are looked up afresh every frame and not kept, because they belong to the
        // page, which does not live and die with this scene's component.
        for (const Ref<MapPageLabel>& part : Scenes::FindAll<MapPageLabel>()) {
            Ref<Label> label = part->node.Get<Label>();
            if (!label)
                continue;
            using Roles = MapPageLabel::Roles;
            if (part->Role == Roles::Pause) {
                // Joins the page's caption to the scene's ConquireUI. Repeating it each frame
                // covers a page that comes up after the scene; while there is no ConquireUI the
                // caption keeps its words.
                if (pause)
                    pause->buttonText = label;
                continue;
            }
            // Checked inside the loop and after the pause label, so that the pause button still
            // gets its label when the base's resources are missing. The amounts then keep their
            // last text, at first "0".
            if (!resources)
                continue;
            const Resources kind = part->Role == Roles::Gold   ? Resources::Gold
                                   : part->Role == Roles::Iron ? Resources::Iron
                                                               : Resources::Rebels;
            label->Text = std::to_string(resources->GetAmount().at(kind));
        }
    }
};

void Leave(std::string_view scene)
{
    // The order matters. The saver is part of the scene being left, so it must save before the
    // load replaces that scene; the flush follows so that it includes what was just saved, and it
    // runs even when no saver is found. The loading screen goes up before the load begins.
    if (Ref<OnDestroyLoaderBehaviour> saver = Scenes::Find<OnDestroyLoaderBehaviour>())
        saver->SaveAll();
    Services::KeyValues().Flush();
    LoadingScreenController::Show();
    Scenes::LoadAsync(scene);
}

/// Frames the whole island chain between the page's buttons at the top and those at the foot, at any screen shape:
/// it moves the camera along its view until the chain fills the free band one way and fits it the other, and from
/// then on keeps the chain within the band, whoever moves the camera, the player's finger or a reward brought into
/// view, so that no place goes under a button.
class MapCameraFit final : public Component {
public:
    /// After the finger's pan and whatever else moves the camera in the frame.
    static constexpr int Rank = 10;

    /// Ground points round which the chain's places, their names and their bars lie.
    std::vector<Vec3> Chain;

private:
    void LateUpdate() override
    {
        const Ref<Camera> camera = node.Get<Camera>();
        // The band is measured anew each frame, since it depends on whether the page is up and on
        // where its widgets stand.
        const std::optional<Rect> band = FreeBand();
        if (!camera || !band || Chain.empty())
            return;
        // Framing happens once for each screen size, so it does not undo the player's panning. The
        // size is noted only after the checks above, so a page that comes up late still gets its
        // first framing.
        if (const Vec2 screen = Vec2(Screen::Size()); screen != framedFor_) {
            framedFor_ = screen;
            Lean(*camera, kit::CanvasHeight() >= kit::Tall);
            // With perspective, scaling the distance does not scale the picture exactly, so one
            // step only comes close. Each of the twelve steps measures again and corrects what the
            // last one left.
            for (int i = 0; i < 12; ++i)
                Frame(*camera, *band);
        }
        // Runs every frame, also when nothing was reframed, because this is what limits the
        // finger's pan.
        KeepInBand(*camera, *band);
    }

    /// The screen between the page's buttons, with a margin; none while the page is not up.
    static std::optional<Rect> FreeBand()
    {
        // The page's name here and the widgets' names below must match those in AddMissionMapPage.
        // A widget that is not found is skipped without an error, so after a rename the places
        // could slide under that button.
        const Ref<Node> content = kit::ShownContent("MissionMapUI");
        if (!content)
            return std::nullopt;
        // Sixteen canvas units turned into screen pixels, the unit of the rectangles below.
        const float margin = 16 * Canvas::Scale();
        Rect band{{margin, 0}, {Screen::Width() - margin, Screen::Height()}};
        // Screen y grows upward, so a widget at the top limits the band by its lower edge. With a
        // margin of 16, a button whose lower edge is at 880 brings the band's top down to 864; the
        // lowest such edge wins.
        for (const char* above : {"Resources", "ToMenu", "ToBase"})
            if (const Ref<Node> widget = content->Find(above))
                band.Max.y = std::min(band.Max.y, widget->Get<RectTransform>()->ScreenRect().Min.y - margin);
        for (const char* below : {"PauseConquest", "Hint"})
            if (const Ref<Node> widget = content->Find(below))
                band.Min.y = std::max(band.Min.y, widget->Get<RectTransform>()->ScreenRect().Max.y + margin);
        // An empty band counts as none, which also keeps Frame from dividing by a size of zero.
        return band.IsEmpty() ? std::nullopt : std::optional(band);
    }

    Rect Seen(const Camera& camera) const
    {
        // Starts inside out, so the first point sets both corners. With no points it would stay
        // that way, which is why LateUpdate returns early for an empty Chain.
        Rect seen{Vec2(Infinity), Vec2(-Infinity)};
        for (const Vec3& point : Chain) {
            const Vec3 at = camera.WorldToScreenPoint(point);
            seen.Min = glm::min(seen.Min, Vec2(at));
            seen.Max = glm::max(seen.Max, Vec2(at));
        }
        return seen;
    }

    /// The chain is wider than it is deep, so a tall screen's band, which the chain fills across, would keep sea above
    /// and below it: there the camera looks down more steeply about the same ground, and the chain stands taller.
    void Lean(const Camera& camera, bool tall)
    {
        // The first rotation is kept for good and every lean starts from it. Turning a device from
        // tall to wide and back therefore never adds one lean to another.
        if (!given_)
            given_ = node.Rotation();
        // Multiplying on the right turns the camera about its own sideways axis, so it tilts
        // further down without rolling.
        const Quat view = tall ? *given_ * Euler({TallSteeper, 0, 0}) : *given_;
        if (view == node.Rotation())
            return;
        // The ground in the middle of the screen stays in the middle. This must be read before the
        // rotation changes; if the view misses the ground there, the fixed Focus stands in.
        const Vec3 focus = camera.ScreenPointToGround(Vec2(Screen::Size()) / 2.f).value_or(Focus);
        const float distance = glm::length(node.Position() - focus);
        node.SetRotation(view);
        // Forward() now gives the new direction, so backing off from the focus by the old distance
        // keeps the same ground in view at the same range.
        node.SetPosition(focus - node.Forward() * distance);
    }

    /// One step toward the chain filling the band: back or forward along the view by how much too large or small it
    /// looks, then across the ground to centre it.
    void Frame(const Camera& camera, const Rect& band)
    {
        const Rect seen = Seen(camera);
        const Vec2 ratio = seen.Size() / band.Size();
        // The tighter direction decides. A chain 1200 by 500 pixels in a band 600 by 800 gives 2
        // and 0.625, so the camera goes to twice its distance and the chain shrinks to about 600
        // by 250. A value below 1 brings the camera closer.
        const float scale = std::max(ratio.x, ratio.y);
        const Vec3 focus = camera.ScreenPointToGround(seen.Center()).value_or(Focus);
        // A scale of zero would put the camera on the ground point itself, so such a step only
        // centres.
        if (scale > 0)
            node.SetPosition(focus + (node.Position() - focus) * scale);
        // Seen is called again and not reused, because the line above may have moved the camera.
        Shift(camera, band.Center() - Seen(camera).Center());
    }

    /// Moves the camera over the ground so that the chain moves by `move` pixels on the screen.
    void Shift(const Camera& camera, Vec2 move)
    {
        // Compares the ground under the middle of the screen with the ground `move` pixels away,
        // and shifts the camera by the opposite of that difference. If the ground 100 pixels to
        // the right lies 8 units further along x, the camera goes 8 units back along x and the
        // chain slides right by about 100 pixels.
        const Vec2 middle = Vec2(Screen::Size()) / 2.f;
        const std::optional<Vec3> from = camera.ScreenPointToGround(middle);
        const std::optional<Vec3> to = camera.ScreenPointToGround(middle + move);
        // If either ray misses the ground the camera stays where it is. The height is never
        // touched, so a shift does not change the zoom that Frame has set.
        if (from && to)
            node.SetPosition(node.Position() + Vec3(from->x - to->x, 0, from->z - to->z));
    }

    /// Where the chain fits the band, none of it leaves; where it is larger, the band shows none of the sea beyond it.
    void KeepInBand(const Camera& camera, const Rect& band)
    {
        const Rect seen = Seen(camera);
        Vec2 move{};
        for (int axis = 0; axis < 2; ++axis) {
            // Take a band from 100 to 900. A chain seen from 50 to 700 fits: low is 50, high is
            // 200, and the clamp gives 50, which puts its left edge at 100. A larger chain seen
            // from 150 to 1350 gives -50 and -450, so it moves by -50 and no sea shows at the
            // left. Seen from 0 to 1200 it gives 100 and -300, and stays.
            const float low = band.Min[axis] - seen.Min[axis];
            const float high = band.Max[axis] - seen.Max[axis];
            // Fitting or not, the move lies between the two; sizes within rounding of each other may swap them.
            move[axis] = std::clamp(0.f, std::min(low, high), std::max(low, high));
        }
        // Half a pixel of slack keeps the camera from creeping on rounding errors when nothing is
        // being dragged.
        if (std::abs(move.x) + std::abs(move.y) > 0.5f)
            Shift(camera, move);
    }

    // The ground point that AddStage aims the camera at, used when a ray finds no ground; change
    // the two together.
    static constexpr Vec3 Focus{0, 0, -14};
    /// Degrees more steeply than the view it was given.
    static constexpr float TallSteeper = 20;
    // Empty until the first framing, then never changed.
    std::optional<Quat> given_;
    // In pixels. Zero means not framed yet, which no real screen size equals.
    Vec2 framedFor_{};
};

/// One finger drags the map about, within what the framing allows; the camera keeps its height.
class MapCameraPan final : public Component {
    void LateUpdate() override
    {
        const Vec2 pointer = Input::PointerPosition();
        // Where the press begins decides the whole drag. One that starts on a widget leaves _last
        // empty, so it never moves the map, even when the finger slides off the widget.
        if (Input::Pressed(MouseButton::Left))
            _last = Widgets::AnyUnder(pointer) ? std::nullopt : std::optional(pointer);
        if (!Input::Held(MouseButton::Left)) {
            _last.reset();
            return;
        }
        if (!_last || *_last == pointer)
            return;
        if (const Ref<FarmInfoUIController> screen = Scenes::Find<FarmInfoUIController>();
            screen && screen->IsWindowShown)
            return;
        // The camera moves so that the ground that was under the finger is under it again. If the
        // finger goes from ground x 10 to ground x 14, the camera moves by -4 along x.
        const std::optional<Vec3> before = GroundUnder(*_last);
        const std::optional<Vec3> after = GroundUnder(pointer);
        // Stored before the check for missing ground, so a step that misses the ground is dropped
        // alone and the next one is measured from here, without a jump.
        _last = pointer;
        if (!before || !after)
            return;
        node.SetPosition(node.Position() + Vec3(before->x - after->x, 0, before->z - after->z));
    }

    std::optional<Vec3> GroundUnder(Vec2 screen) const
    {
        const Ref<Camera> camera = node.Get<Camera>();
        return camera ? camera->ScreenPointToGround(screen) : std::nullopt;
    }

    // Where the finger was at the last step of the drag, in screen pixels; empty while no drag is
    // going on.
    std::optional<Vec2> _last;
};

// The scene

void AddStage(Node& scene)
{
    scene.AddChild("Light").Add<Lighting>(Atmosphere{
        .SunDirection = {-0.35f, -0.8f, 0.45f},
        .Sun{0.8f, 0.7f, 0.55f},
        .HazeStart = 260,
        .HazeEnd = 700,
    });
    models::AddSea(scene);
    Node& islands = scene.AddChild("Islands");
    for (size_t i = 0; i < Places.size(); ++i) {
        const Vec3 at = Places[i].Position;
        // The first argument comes from the index, 31, 38, 45 and so on to 115, so each place
        // passes its own value, and the same one in every run.
        models::AddIsland(islands,
                          models::MakeIsland(static_cast<uint32_t>(31 + i * 7), 11, 1.2f, models::Shallows::None))
            .SetLocalPosition(at + Vec3(0, -1.6f, 0));
    }
    // From here to the point it looks at the view falls by 134 over 82, about 58.5 degrees, which
    // the 58 degrees of the places' labels follow. Position and distance are only a start:
    // MapCameraFit replaces them once the page is up.
    Node& eye = scene.AddChild("MapCamera").At({0, 134, -96});
    eye.LookAt({0, 0, -14});
    eye.Add<Camera>().FieldOfView = 50;
    auto& fit = eye.Add<MapCameraFit>();
    // Each place adds the four corners of a ground patch 20 wide, from 8 before it to 12 behind
    // it, so the framing leaves room for names and bars and not just for the centres. Thirteen
    // places make 52 points.
    for (const Place3& place : Places)
        for (const Vec3& around : {Vec3(-10, 0, -8), Vec3(10, 0, -8), Vec3(-10, 0, 12), Vec3(10, 0, 12)})
            fit.Chain.push_back(place.Position + around);
    eye.Add<MapCameraPan>();
    eye.Add<AudioListener>();
}

MissionNode& AddPlace(Node& map, const Place3& place, std::vector<Ref<BuildingSlot>>& slots)
{
    // The building stands in a slot under the map, and its MissionNode comes with the level's
    // template. It is linked to its slot by hand here, because the template cannot know where it
    // will be placed.
    if (place.Building != BuildingTypes::None) {
        Node& site = map.AddChild(std::string("Slot") + place.Id).At(place.Position);
        auto& slot = site.Add<BuildingSlot>();
        // Built from the fixed Id, so the slot has the same name in every run: place 2 gives
        // "MapSlot2".
        slot.Name = std::string("MapSlot") + place.Id;
        Node& building = MapBuildingLevel(static_cast<int>(place.Building), 1).Instantiate(site);
        building.Get<BuildingBase>()->_buildingSlot = slot;
        slots.emplace_back(slot);
        auto& node = *building.Get<MissionNode>();
        // Replaces the template's name, which is that of the level: both gold mines start from
        // "Gold Mine", and this one may be "North Gold Mine".
        building.Name = place.Name;
        return node;
    }
    Node& spot = map.AddChild(place.Name).At(place.Position);
    spot.Tag = "MapNode";
    // Tilted to face the map's camera.
    auto& name =
        spot.AddChild("Label").At({0, 4.5f, -8.5f}).Turned({58, 0, 0}).Add<TextMesh>(place.Name, kit::Strong(2.4f));
    name.Tint = Colors::White;
    name.OutlineColor = Colors::Black;
    spot.Add<MeshRenderer>(models::MapMarker());
    spot.Add<SphereCollider>(5.0f, Vec3(0, 2, 0));
    return spot.Add<MissionNode>();
}

void AddRewards(MissionNode& node, int place)
{
    // Goes through the whole table without stopping at the first match, since a place may have
    // more than one payout.
    for (const Payout& payout : Payouts) {
        if (payout.Place != place)
            continue;
        auto& reward = node.node.Add<ResourceReward>();
        reward.Type = RewardBase::Types::Resource;
        reward.ResourceType = payout.Resource;
        reward.Amount = payout.Amount;
        const char* name = payout.Resource == Resources::Gold   ? "gold"
                           : payout.Resource == Resources::Iron ? "iron"
                                                                : "rebels";
        reward.Description = std::to_string(payout.Amount) + " " + name;
        // The icons of the map's purse: a coin for gold, a wrench for iron, a star for rebels.
        reward.Sprite = Picture::Load(payout.Resource == Resources::Gold   ? "icons/coin"
                                      : payout.Resource == Resources::Iron ? "icons/wrench"
                                                                           : "icons/star");
    }
    // Two of the missions speed up the base's mines for a while.
    if (place == 4 || place == 8)
        return;
    // These boosts come on top of the payouts above: place 6 gives 120 iron and faster iron mines,
    // place 9 gives 300 gold and faster gold mines.
    if (place == 6 || place == 9) {
        auto& boost = node.node.Add<BoostGenerationReward>();
        boost.AffectOnBuildingOfType = place == 6 ? BuildingTypes::IronMine : BuildingTypes::GoldMine;
        boost.Amount = 0.05f;
        // The description below repeats this number as text, so the two must change together.
        boost.hours = 2;
        boost.Description = place == 6 ? "iron mines faster for 2 h" : "gold mines faster for 2 h";
        boost.Sprite = Picture::Load("icons/wrench");
    }
}

/// Over a map building whose upgrade is done: a press puts the new level in its place.
const Template& MapReadyButton()
{
    static const Template button("MapReadyButton", [](Node& root) {
        root.Add<RectTransform>(Place::Centered({200, 96}));
        // The holder is centred on the building's point, and the button sits 70 above its middle,
        // leaving the building itself in view.
        kit::AddButton(root, "Ready", Place::At(Anchor::Center, {0, 70}, {200, 96}),
                       {"DONE", "star", kit::Finish::Brass, 32});
    });
    return button;
}

void AddMapUi(Node& scene, Node& map)
{
    // Under the pages, as the base's own markers are, so that the page's buttons cover the places' names.
    Node& canvas = scene.AddChild("MapUI").With<Canvas>(90);
    auto& ready = canvas.AddChild("ReadyButtons").With<RectTransform>(Place::Fill()).Add<UpgradeButtonsController>();
    ready.ButtonTemplate = &MapReadyButton();
    // Read from the map node at this moment, so MapBuildingsController must be on it before
    // AddMapUi is called.
    ready._controller = map.Get<MapBuildingsController>();
    auto& bars = canvas.AddChild("Bars").With<RectTransform>(Place::Fill()).Add<BuildingShortInfoBarBuilder>();
    bars.BarTemplate = &NameBar();
    bars.MineBarTemplate = &MineBar();
    Node& rewards = canvas.AddChild("Rewards").With<RectTransform>(Place::Fill());
    auto& buttons = rewards.Add<RewardsController>();
    // Each call makes a fresh button under the parent it is given. The holder is what goes back,
    // so whoever places it moves the holder, and the button keeps its height above.
    buttons.RewardButtonTemplate = [](Node& parent) -> Node& {
        // It floats above its place, which stays pressable.
        Node& holder = parent.AddChild("RewardButton").With<RectTransform>(Place::Centered({120, 120}));
        Button& collect = kit::AddButton(holder, "Collect", Place::At(Anchor::Center, {0, 90}, {120, 120}),
                                         {"", "coin", kit::Finish::Steel});
        // The coin keeps its own colours, gold on the dark key as in the purse: tinted, it would be a flat disc.
        collect.node.Find("Face/Icon")->Get<Image>()->Tint = Colors::White;
        return holder;
    };
    rewards.Add<RewardCameraCentralize>().mapCenter = map;

    // Added after the markers and before the windows, so that it stands between them. It starts
    // hidden, and while shown it catches presses itself, so they do not reach the map behind an
    // open window. Both window builders share this one mask.
    Node& mask = canvas.AddChild("BlockMask").With<RectTransform>(Place::Fill()).Hidden();
    mask.Add<Image>(palette::Ink.WithAlpha(0.55f)).RaycastTarget = true;
    Node& windows = canvas.AddChild("Windows").With<RectTransform>(Place::Fill());
    auto& builder = windows.Add<MissionInfoWindowsBuilder>();
    builder._windowTemplate = [](Node& parent) -> Node& { return MissionWindowFor(parent, false); };
    builder._windowPassedTemplate = [](Node& parent) -> Node& { return MissionWindowFor(parent, true); };
    builder._blockMask = mask;
    auto& buildingWindows = windows.Add<BuildingInfoWindowsBuilder>();
    buildingWindows._blockMask = mask;
    // The array is indexed by the building type's number. All three types use the same window,
    // since its texts are filled in for the building that is shown.
    for (BuildingTypes type : {BuildingTypes::GoldMine, BuildingTypes::IronMine, BuildingTypes::Village})
        buildingWindows.Windows[static_cast<size_t>(type)] = &MineWindow();
    buildingWindows.Windows[0] = &MineWindow();
}

} // namespace

void LoadCampaignAssets()
{
    // The same shared state whether the base or the map is opened first.
    LoadFarmAssets();
    // Must follow the base's assets: AddMapChains does nothing while there is no upgrade
    // controller. It may run on every opening of the map, as it skips the lines already there.
    AddMapChains();
}

const Template& MapBuildingLevel(int number, int level)
{
    const auto type = static_cast<BuildingTypes>(number);
    static const auto levels = [] {
        // Each template is allocated on its own, so the growing vector moves pointers and not
        // templates. Upgrade chains and callers keep these addresses, which must hold for the
        // whole run.
        std::vector<std::unique_ptr<Template>> made;
        for (BuildingTypes kind : {BuildingTypes::GoldMine, BuildingTypes::IronMine, BuildingTypes::Village})
            for (int each = 1; each <= 3; ++each)
                made.push_back(std::make_unique<Template>(
                    DesignOf(kind, each).Name, [kind, each](Node& root) { BuildMapBuilding(root, kind, each); }));
        return made;
    }();
    // Follows the order of the loop above, gold, iron, village, with three levels each. Iron at
    // level 2 is 1 * 3 + 2 - 1 = 4, the fifth template. Other types fall to the village, and
    // levels outside 1 to 3 take the nearest.
    const int kind = type == BuildingTypes::GoldMine ? 0 : type == BuildingTypes::IronMine ? 1 : 2;
    return *levels[static_cast<size_t>(kind * 3 + std::clamp(level, 1, 3) - 1)];
}

void AddMissionMapPage(UIManager& pages)
{
    // MapCameraFit and the scene's OpeningPage both refer to this page by its name, so the three
    // strings must stay the same.
    auto [page, content] = kit::AddPage(pages, "MissionMapUI", {.Music = "Map"});
    kit::AddShade(content, Anchor::Top, 260);
    Node& purse = kit::AddSlot(content, "Resources", Place::At(Anchor::Top, {0, -kit::Margin - 8}, {560, 72}));
    using Roles = MapPageLabel::Roles;
    // The purse is 560 wide in three steps of 184: icons start at 12, 196 and 380, and the figures
    // at 64, 248 and 432, each 116 wide. The "0" stands until ResourceReadout first writes the
    // base's amounts.
    kit::AddIcon(purse, "coin", Place::At(Anchor::Left, {12, 0}, {48, 48}), palette::Brass);
    kit::AddLabel(purse, "Gold", Place::Inset(64, 0, 380, 0), "0", kit::Figures(40, Align::Start))
        .node.Add<MapPageLabel>(Roles::Gold);
    kit::AddIcon(purse, "wrench", Place::At(Anchor::Left, {196, 0}, {48, 48}));
    kit::AddLabel(purse, "Iron", Place::Inset(248, 0, 196, 0), "0", kit::Figures(40, Align::Start))
        .node.Add<MapPageLabel>(Roles::Iron);
    kit::AddIcon(purse, "star", Place::At(Anchor::Left, {380, 0}, {48, 48}), palette::Red);
    kit::AddLabel(purse, "Rebels", Place::Inset(432, 0, 12, 0), "0", kit::Figures(40, Align::Start))
        .node.Add<MapPageLabel>(Roles::Rebels);

    kit::AddButton(content, "ToMenu", Place::At(Anchor::TopLeft, {kit::Margin + 90, -128}, {180, 88}), {"MENU", "back"})
        .OnClick.Bind(page, [] { Leave("MainMenu"); });
    kit::AddButton(content, "ToBase", Place::At(Anchor::TopRight, {-kit::Margin - 90, -128}, {180, 88}),
                   {"BASE", "wrench", kit::Finish::Brass})
        .OnClick.Bind(page, [] { Leave(FarmSceneName); });
    Button& pause =
        kit::AddButton(content, "PauseConquest", Place::At(Anchor::BottomRight, {-kit::Margin - 150, 150}, {300, 88}),
                       {"Stop conquire", "pause", kit::Finish::Steel, 26});
    // The page can outlast the scene, so the button holds no reference to a ConquireUI but looks
    // one up at each press, and does nothing when none is there.
    pause.OnClick.Bind(page, [] {
        if (Ref<ConquireUI> button = Scenes::Find<ConquireUI>())
            button->ClickPauseConquire();
    });
    // The mark must sit on the caption's own node and not on the button's, because ResourceReadout
    // takes the Label from the very node that carries it.
    pause.node.Find("Face/Caption")->Add<MapPageLabel>(Roles::Pause);
    kit::Edged(kit::AddLabel(content, "Hint", Place::At(Anchor::Bottom, {0, 60}, {720, 64}),
                             "Tap a place to fly its mission. Green is ours; red creeps back over a day.",
                             kit::Body(24, Align::Center)));
}

void BuildMissionMapScene(Node& scene)
{
    // The shared core and the base's state come first, as the facade and the building templates
    // used further down build on them.
    Core().Instantiate(scene);
    LoadCampaignAssets();
    scene.AddChild("Farm").Add<larkwing::Farm::FarmModule>().Facade = FarmFacade::Instance();
    AddStage(scene);

    // The loaders announce themselves in the order the map needs; their ranks keep it.
    Node& loaders = scene.AddChild("Loaders");
    loaders.AddChild("FarmLoader").Add<FarmLoader>();
    loaders.AddChild("ResourcesLoader").Add<FarmResourcesLoader>();
    loaders.AddChild("BoostersLoader").Add<BoostersLoader>();
    loaders.AddChild("MissionMapLoader").Add<MissionMapLoader>();
    loaders.AddChild("ConquireLoader").Add<ConquireLoader>();

    // One node carries the map's controllers, and the places become its children. AddMapUi takes
    // MapBuildingsController from it, and Leave finds OnDestroyLoaderBehaviour to save before the
    // scene goes.
    Node& map = scene.AddChild("Map");
    map.Add<MissionProgressController>();
    map.Add<ConquireController>().ConqiureSpeed = ConquestSpeed;
    auto& lines = map.Add<MapNodesController>();
    // Lifts the edges a little above the places' ground level.
    lines._yoffset = 0.6f;
    lines.LineTemplate = [](Node& parent) -> LineRenderer& { return MakeLine(parent); };
    auto& buildings = map.Add<MapBuildingsController>();
    buildings.BuildingsRoot = map;
    map.Add<MapMissionsController>();
    map.Add<OnDestroyLoaderBehaviour>();

    std::vector<Ref<BuildingSlot>> slots;
    std::vector<Ref<MissionNode>> nodes;
    for (size_t i = 0; i < Places.size(); ++i) {
        const Place3& place = Places[i];
        MissionNode& node = AddPlace(map, place, slots);
        node.SetId(place.Id);
        node.Name = place.Name;
        node.Description = place.Description;
        node.MissionSceneName = place.Battle;
        node.Type = place.Type;
        // A starting state: only the Harbour is open and available, and the other twelve begin
        // closed.
        node.Status = i == 0 ? Statuses::Opened : Statuses::Closed;
        node.Available = i == 0;
        AddRewards(node, static_cast<int>(i));
        nodes.emplace_back(node);
    }
    // Needs a second pass, since an edge leads to a place later in the table whose node does not
    // exist yet while its parent is being made.
    for (const auto& [from, to] : Edges)
        nodes[static_cast<size_t>(from)]->AddChild(*nodes[static_cast<size_t>(to)]);
    // The Harbour is the root, and every other node is reached from it along the edges; a place
    // without an edge leading to it would be missed by a walk from here.
    lines.MotherNode = nodes.front();
    auto& pause = map.Add<ConquireUI>();
    pause.missionNodes = nodes;

    // Uses the marker's shape with the translucent line material in place of its own, and starts
    // hidden until something is selected.
    Node& highlight = scene.AddChild("Selection").Hidden();
    highlight.Add<MeshRenderer>(models::MapMarker()).SetMaterial(LineMaterial());
    highlight.SetLocalScale(Vec3(1.6f, 0.2f, 1.6f));
    auto& screen = scene.AddChild("Screen").Add<FarmInfoUIController>();
    screen.buildingsController = buildings;
    auto& selector = scene.AddChild("Selector").Add<MissionsSelector>();
    selector._selection = highlight;
    auto& buildingSelector = scene.AddChild("BuildingSelector").Add<BuildingScreenSelector>();
    buildingSelector.selectiveTag = "MapBuilding";
    AddMapUi(scene, map);
    scene.AddChild("Readout").Add<ResourceReadout>();
    // Only names the page to open; AddMissionMapPage builds it in the UIManager, apart from this
    // scene.
    scene.AddChild("Opening").Add<OpeningPage>("MissionMapUI");
}

} // namespace larkwing::content
