// The simple menu of the test pages: gold, the missions and the options.
#include "content/foundations/core.h"
#include "content/menus/menu_kit.h"
#include "content/menus/menu_pages.h"
#include "content/menus/patrol_backdrop.h"
#include "data/data_manager.h"
#include "foundations/pages/opening_page.h"
#include "menus/mission_list.h"

namespace larkwing::content {
namespace {

using kit::Margin;
using menus::WhileShown;

// The template is a function-local static, built on the first call and shared by later ones. The
// node names are part of its contract: the missions page looks up "Card/Name" and "Card/Kind" in
// each copy, so a rename here must be made there too.
const Template& MissionButton()
{
    static const Template button("MissionButton", [](Node& root) {
        root.Add<RectTransform>(Place::Row(Anchor::Top, 0, 144));
        Node& card = kit::AddCard(root, "Card", Place::Fill());
        // The button below sits on the card's node, so the card's own image has to catch the
        // press.
        card.Get<Image>()->RaycastTarget = true;
        auto& view = root.Add<MissionView>();
        view.MissionImg = kit::AddIcon(card, "item", Place::At(Anchor::Left, {24, 0}, {96, 96}), palette::Ink);
        kit::AddLabel(card, "Name", Place::Inset(144, 48, 24, 24), "", kit::Heading(40, Align::Start), palette::Ink);
        kit::AddLabel(card, "Kind", Place::Inset(144, 16, 24, 88), "", kit::Body(24), palette::Slate);
        // A veil over the whole card, hidden at first. The view holds it as LockedObj and learns
        // the mission's state through InitImg.
        Node& locked = AddWidget(card, "Locked").With<Image>(palette::Ink.WithAlpha(0.6f)).Hidden();
        kit::AddIcon(locked, "lock", Place::At(Anchor::Right, {-24, 0}, {72, 72}), palette::Paper);
        view.LockedObj = locked;
        card.Add<Button>().OnClick.Bind(view, [&view] { view.OnClicked(); });
    });
    return button;
}

} // namespace

// Adds two pages: the menu itself and the list of missions. The inner block closes the scope of
// the first page's names, so that page and content can be declared again for the second.
void AddMissionsPage(UIManager& pages)
{
    {
        auto [page, content] = kit::AddPage(pages, "SimpleMenuUI", {.Music = "Menu"});
        auto& menu = page.node.Add<MainMenuUI>();
        kit::AddShade(content, Anchor::Bottom, 640);
        Node& purse = kit::AddSlot(content, "Gold", Place::At(Anchor::TopRight, {-Margin, -Margin - 8}, {232, 72}));
        Image& coin = kit::AddIcon(purse, "coin", Place::At(Anchor::Left, {12, 0}, {52, 52}), Colors::White);
        menu.GoldCountValue =
            kit::AddLabel(purse, "Money", Place::Inset(72, 0, 20, 0), "", kit::Figures(48, Align::End));
        menus::AnswerMoney(purse, coin.node);
        Node& gems = kit::AddSlot(content, "Stars", Place::At(Anchor::TopLeft, {Margin, -Margin - 8}, {160, 72}));
        kit::AddIcon(gems, "star", Place::At(Anchor::Left, {12, 0}, {52, 52}), palette::Brass);
        menu.BrillianCountValue =
            kit::AddLabel(gems, "Count", Place::Inset(72, 0, 20, 0), "", kit::Figures(48, Align::End));
        WhileShown(kit::AddButton(content, "Play", Place::At(Anchor::Bottom, {0, 240}, {480, 128}),
                                  {"MISSIONS", "play", kit::Finish::Brass, 52}),
                   page, [&menu] { menu.PlayPressed(); });
        WhileShown(
            kit::AddButton(content, "Settings", Place::At(Anchor::Bottom, {0, 96}, {400, 112}), {"OPTIONS", "gear"}),
            page, [&menu] { menu.SettingsPressed(); });
        page.CalledOnStart = true;
        page.OnShowEvent.Bind(menu, [&menu] { menu.OnLoaded(); });
    }
    auto [page, content] = kit::AddPage(pages, "MissionsUI", {.Music = "Menu"});
    page.node.Add<MissionsUI>();
    menus::AddHeader(content, "MISSIONS", page, [] {
        // Without a manager the back press does nothing.
        if (const Ref<UIManager> manager = UIManager::Instance())
            manager->OpenPreviousPage();
    });
    ScrollView& list = kit::AddList(menus::AddBody(content, 64), "List", Place::Fill(), 16);
    Node& rows = list.Content->node;
    page.CalledOnStart = true;
    // The rows are made anew each time the event fires, so they follow the current save. Capturing
    // rows by reference binds to the node and not to the local name, so the handler outlives this
    // function as long as the node does. Without a data manager it returns before clearing, and
    // the old rows stay.
    page.OnShowEvent.Bind(list, [&rows] {
        const Ref<DataManager> data = DataManager::Instance();
        if (!data)
            return;
        // The children are gathered first, because destroying a row changes the list that the loop
        // would be walking.
        std::vector<Ref<Node>> old;
        for (Node& row : rows.Children())
            old.emplace_back(row);
        for (const Ref<Node>& row : old)
            row->DestroyNow();
        const auto& missions = data->balanceData->Missions;
        for (int i = 0; i < static_cast<int>(missions.size()); ++i) {
            const MissionData& mission = missions[static_cast<size_t>(i)];
            const MissionSaveData* saved = data->GetSaveMissionDataBySystemName(mission.MissionSystemName);
            // The order of the tests matters: a single gain is enough for Passed, whatever
            // Available says. With no save at all, mission 0 is Unlocked and mission 3 is Locked.
            const MissionState state = saved && (saved->Gain1 || saved->Gain2 || saved->Gain3) ? MissionState::Passed
                                       : i == 0 || (saved && saved->Available)                 ? MissionState::Unlocked
                                                                                               : MissionState::Locked;
            Node& row = MissionButton().Instantiate(rows);
            row.Find("Card/Name")->Get<Label>()->Text = mission.MissionName;
            row.Find("Card/Kind")->Get<Label>()->Text = mission.MissionDefinition;
            // The index goes in with the picture and the state. Raids get the plane, and other
            // types the star.
            row.Get<MissionView>()->InitImg(
                i, Picture::Load(mission.Type == MissionType::Raid ? "icons/plane" : "icons/star"), state);
        }
    });
}

// The opening page is given the name under which AddMissionsPage adds the menu, so the two strings
// must change together.
void BuildSimpleMenuScene(Node& scene)
{
    Core().Instantiate(scene);
    AddPatrolBackdrop(scene, {.From = {11, 5.5f, 19}, .At = {0, 2.4f, 0}});
    scene.AddChild("Opening").Add<OpeningPage>("SimpleMenuUI");
}

} // namespace larkwing::content
