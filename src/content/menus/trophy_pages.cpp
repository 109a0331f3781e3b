// The achievements, their banner in the raid, the premium shop and the database.
#include "content/menus/menu_kit.h"
#include "content/menus/menu_pages.h"
#include "content/raid/boosters/boosters.h"
#include "content/raid/world/enemies.h"
#include "data/data_manager.h"
#include "data/services/in_app_manager.h"
#include "engine/graphics/portrait.h"
#include "menus/achievement_manager.h"
#include "menus/achievement_ui.h"
#include "menus/achievements_ui.h"
#include "menus/daily_reward_ui.h"
#include "menus/database_ui.h"
#include "menus/info_pages.h"
#include "menus/main_menu_ui.h"
#include "menus/premium_shop_ui.h"
#include "menus/shop_ui.h"
#include "raid/modes/defeat_ui.h"
#include "raid/world/enemy_controller.h"

namespace larkwing::content {
namespace {

using kit::Margin;
using menus::WhileShown;

/// The achievements' emblems, one by kind, in the order of the tracker's table, then the missions', by which their
/// cards are told apart.
const std::pair<const char*, const char*> Emblems[] = {
    {"BalloonsKilled", "star"},    {"BoatsKilled", "bomb"},   {"ZeppelingsKilled", "rocket"},
    {"TanksKilled", "crack"},      {"PlanesKilled", "arrow"}, {"FirepointsKilled", "wrench"},
    {"DistancePassed", "fuel"},    {"GoldCollected", "coin"}, {"FuelRun", "fuel"},
    {"ScriptedMission", "target"}, {"NightMission", "eye"},   {"NightQuest", "camera"},
    {"TorpedoQuest", "bomb"},
};

// Turns the emblem table into loaded pictures, so "BoatsKilled" comes with "icons/bomb". Look
// entries up by name and not by picture, since several kinds share one: BoatsKilled and
// TorpedoQuest both use the bomb. The table is built afresh on each call, so a caller with many
// lookups should keep the result.
std::vector<SpriteDictionary> EmblemTable()
{
    std::vector<SpriteDictionary> table;
    for (const auto& [name, icon] : Emblems)
        table.push_back({name, Picture::Load(Concat("icons/", icon))});
    return table;
}

// The cards, the piles' tabs and their sockets share this size, so a tab at a socket covers it
// exactly. The distances the tabs slide aside are reckoned from it as well.
constexpr Vec2 CardSize{216, 312};

// One template serves all three piles. It carries the parts for both kinds of card, and CardUI
// holds references to them, so a copy can be filled without searching by name.
const Template& Card()
{
    static const Template card("AchievementCard", [](Node& root) {
        root.Add<RectTransform>(Place::Centered(CardSize));
        auto& ui = root.Add<CardUI>();
        root.Add<Image>(Picture::Load("kit/card"), Colors::White, 24);
        ui.BgImage = root.Get<Image>();
        // The emblems are white: a dark slot under them keeps them apart from the cream.
        Node& slot = kit::AddSlot(root, "IconSlot", Place::At(Anchor::Top, {0, -16}, {88, 88}));
        ui.Icon = kit::AddIcon(slot, "item", Place::Fill(10), palette::Ink);
        // This row and MissionStars lie at the same height, so showing both would draw one over
        // the other. Stars stand 44 apart and are 36 wide: four need 3 * 44 + 36 = 168, and three
        // need 2 * 44 + 36 = 124, which are the two widths given. Each star starts switched off.
        Node& stars = AddWidget(root, "Stars", Place::At(Anchor::Top, {0, -112}, {168, 36}));
        for (int i = 0; i < 4; ++i)
            kit::AddIcon(stars, "star", Place::At(Anchor::Left, {static_cast<float>(i) * 44, 0}, {36, 36}),
                         palette::Brass)
                .node.SetActive(false);
        ui.StarsParent = stars;
        Node& missionStars = AddWidget(root, "MissionStars", Place::At(Anchor::Top, {0, -112}, {124, 36}));
        for (int i = 0; i < 3; ++i)
            kit::AddIcon(missionStars, "star", Place::At(Anchor::Left, {static_cast<float>(i) * 44, 0}, {36, 36}),
                         palette::Brass)
                .node.SetActive(false);
        ui.StarsMissionParent = missionStars;
        // Room for five lines between the stars and the bar: the progress and the next reward.
        ui.Description =
            kit::AddLabel(root, "Text", Place::Inset(12, 52, 12, 156), "", kit::Body(22, Align::Center), palette::Ink);
        Node& bar = kit::AddSlot(root, "Progress", Place::Row(Anchor::Bottom, 20, 24, 20));
        ui.FillLine = AddWidget(bar, "Fill", Place::Fill(4)).Add<Image>(Picture::Load("kit/level"), palette::Brass, 8);
        // A new card shows an empty bar until its progress is set.
        ui.FillLine->FillAmount = 0;
    });
    return card;
}

/// A pile's place on the table, as large as a card, with its name under it.
AchivementGroupAdapter& AddGroupTab(Node& parent, const char* name, const char* caption, const Place& place)
{
    // The tab's look has two states, with cards and without, and the group holds a sprite and a
    // text colour for each. GroupName takes the caption and not the node's name, which differ for
    // "Unique Items" and "UniqueItems".
    Node& tab = kit::AddCard(parent, name, place);
    auto& group = tab.Add<AchivementGroupAdapter>();
    group.GroupName = caption;
    group.BgImage = tab.Get<Image>();
    group.HavingSprite = Picture::Load("kit/card");
    group.NotHavingSprite = Picture::Load("kit/slot");
    // Below the pile's tilted cards; an empty pile's name is quieter but still read.
    group.CardText = kit::Edged(kit::AddLabel(tab, "Caption", Place::At(Anchor::Bottom, {0, -56}, {236, 44}), caption,
                                              kit::Strong(28), palette::Paper));
    group.HavingTextColor = palette::Paper;
    group.NotHavingTextColor = palette::Faded;
    // The button is on this same node, so its image must take presses for the pile to be opened by
    // a tap.
    group.BgImage->RaycastTarget = true;
    tab.Add<Button>().OnClick.Bind(group, [&group] { group.Clicked(); });
    return group;
}

/// A pile shows only its top card's face: the words of the cards under it would peek out round its edges, under its
/// bar and stars. The words come with the deal.
class WordsWhenDealt final : public Component {
public:
    Ref<AchievementsUI> Page;

private:
    // The state is read from the page on each late update, so cards added to a pile later are
    // covered without being registered here. Null cards, nodes without a CardUI and cards without
    // a description are passed over.
    void LateUpdate() override
    {
        if (!Page)
            return;
        // The loop goes over the addresses of the three lists, which avoids copying them on each
        // update.
        for (const auto* group : {&Page->Achievements, &Page->Quests, &Page->UniqueItems})
            for (const Ref<RectTransform>& card : *group)
                if (const Ref<CardUI> ui = card ? card->node.Get<CardUI>() : nullptr; ui && ui->Description)
                    ui->Description->node.GetOrAdd<CanvasGroup>().Alpha = Page->cardsOpened ? 1 : 0;
    }
};

/// A place on the table that a tab rests at or slides to, as large as the tab.
Ref<Node> AddSocket(Node& parent, const char* name, Vec2 anchor, Vec2 offset)
{
    // Both anchors are the same point, so the socket keeps the card's size however the table is
    // stretched, and the offset is the distance from that point to the socket's centre.
    return AddWidget(parent, name, {anchor, anchor, Anchor::Center, offset, CardSize});
}

/// The dealt row lies over the piles: it takes presses only while a pile is dealt, so that a press on a pile reaches
/// its tab beneath the cards.
class RowTakesPressesWhenDealt final : public Component {
public:
    Ref<AchievementsUI> Page;
    Ref<Image> Window;

private:
    void LateUpdate() override
    {
        // The row was added after the tabs and fills the table, so its image would otherwise take
        // the presses meant for them. Until both references are set nothing is changed.
        if (Page && Window)
            Window->RaycastTarget = Page->cardsOpened;
    }
};

/// The paymaster goes on listening for the shop after it has said that there is no connection, but out of sight:
/// a turning wheel beside that card would say the opposite, and its words lie under the card.
class WaitGivesWay final : public Component {
public:
    Ref<CanvasGroup> Group;
    Ref<Node> Offline;

private:
    void LateUpdate() override
    {
        // The group is faded instead of the node being switched off, so the waiting node keeps its
        // own active state, and this component on it goes on updating and can bring the words
        // back.
        if (Group && Offline)
            Group->Alpha = Offline->IsActiveSelf() ? 0 : 1;
    }
};

/// The tab of the list on show is marked, in the order of the database's states.
class DatabaseTabMarks final : public Component {
public:
    Ref<DatabasePopupUI> Database;
    // The index is the number of the database's state: enemies, items, boosters. AddDatabasePage
    // fills the array in that order, and a change to the order of the states must be followed
    // here.
    std::array<Ref<Node>, 3> Marks;

private:
    void LateUpdate() override
    {
        if (!Database)
            return;
        // SetActive is called just when a mark differs from the state, so nothing is switched
        // while the same tab stays on show. An empty mark is skipped.
        for (size_t i = 0; i < Marks.size(); ++i)
            if (const bool shown = static_cast<size_t>(Database->CurrentState) == i;
                Marks[i] && Marks[i]->IsActiveSelf() != shown)
                Marks[i]->SetActive(shown);
    }
};

/// An item's icon is drawn in ink on the card; a booster's emblem is a coloured portrait and keeps its colours.
class BoosterInColour final : public Component {
public:
    Ref<ItemPageUI> Page;

private:
    void LateUpdate() override
    {
        if (!Page || !Page->ItemIcon)
            return;
        // The kind is told by the exact text of the label, colon included. If the wording written
        // to that label changes, this must change with it, or boosters would be tinted with ink. A
        // page without the label counts as showing an item.
        const bool booster = Page->ItemTypeTexter && Page->ItemTypeTexter->Text == "Booster:";
        Page->ItemIcon->Tint = booster ? Colors::White : palette::Ink;
    }
};

} // namespace

// Lays the table in layers: first the three tabs, then the sockets they move between, then the row
// of dealt cards above them. The component on the page node gets references to all of these before
// the show event can call OnStarted.
void AddAchievementsPage(UIManager& pages)
{
    auto [page, content] = kit::AddPage(pages, "AchievementsUI", {.Music = "Menu"});
    auto& trophies = page.node.Add<AchievementsUI>();
    trophies.SpritesDict = EmblemTable();
    menus::AddHeader(content, "TROPHY ROOM", page, [&trophies] { trophies.BackPressed(); });
    Node& table = AddWidget(content, "Table", Place::Inset(0, 160, 0, 232));
    // Three piles side by side; dealt, a pile's cards run in a row at the same height, while the achievements' tab
    // slides off to the left and the other two down off the table.
    const float level = 40;
    // The tabs stand 240 apart and are 216 wide, which leaves 24 between them. The order of the
    // entries counts, because the groups are assigned by index below.
    const std::tuple<const char*, const char*, float> tabs[] = {
        {"Achievements", "Achievements", -240}, {"Quests", "Quests", 0}, {"UniqueItems", "Unique Items", 240}};
    std::vector<Ref<AchivementGroupAdapter>> groups;
    for (const auto& [name, caption, x] : tabs)
        groups.emplace_back(AddGroupTab(table, name, caption, Place::At(Anchor::Center, {x, level}, CardSize)));
    trophies.AchievementsGrouper = groups[0];
    trophies.QuestsGrouper = groups[1];
    trophies.UniqueItemsGrouper = groups[2];
    for (const auto& [tab, icon] :
         {std::pair(trophies.AchievementsGrouper, "star"), std::pair(trophies.QuestsGrouper, "plane"),
          std::pair(trophies.UniqueItemsGrouper, "item")})
        kit::AddIcon(tab->node, icon, Place::Centered({96, 96}), palette::Ink.WithAlpha(0.5f));
    // The rest sockets repeat the tabs' own offsets, so that a pile sent back lands where it was
    // built. Move a tab and its socket together.
    trophies.AchievementsStartSocket = AddSocket(table, "AchievementsRest", Anchor::Center, {-240, level});
    trophies.QuestsStartSocket = AddSocket(table, "QuestsRest", Anchor::Center, {0, level});
    trophies.UniqueItemsStartSocket = AddSocket(table, "UniqueItemsRest", Anchor::Center, {240, level});
    // The centre lies a whole card's width, 216, left of the table's edge, so the tab's right side
    // ends 108 beyond it.
    trophies.LeftGrouperSocket = AddSocket(table, "AchievementsAside", Anchor::Left, {-CardSize.x, level});
    // The offset is -1.5 * 312 = -468 from the bottom edge to the centre, so the tab's top ends
    // 312 below the table. The unique items' socket keeps its x of 240, so that pile goes straight
    // down.
    trophies.QuestsDownSocket = AddSocket(table, "QuestsDown", Anchor::Bottom, {0, -1.5f * CardSize.y});
    trophies.UniqueItemsDownSocket = AddSocket(table, "UniqueItemsDown", Anchor::Bottom, {240, -1.5f * CardSize.y});

    ScrollView& row = kit::AddList(table, "Row", Place::Fill(), 0);
    row.Horizontal = true;
    // The list's layout would arrange the children of the content itself. It is off because the
    // holder of the cards has a place of its own.
    row.Content->node.Get<LayoutGroup>()->SetEnabled(false);
    // The content is pinned to the left edge, stretched to the full height and given its width by
    // the page. With the pivot on the left side, a change of width moves the right end and leaves
    // the start where it is.
    row.Content->SetPlace({{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {trophies.ContextBaseWidht, 0}});
    trophies.CardsRect = row.Content;
    trophies.Horizontal = row;
    auto& presses = row.node.Add<RowTakesPressesWhenDealt>();
    presses.Page = trophies;
    presses.Window = row.node.Get<Image>();
    // A holder of no size, used as an origin: the cards' places are measured from this point, 400
    // in from the content's left edge and halfway up.
    Node& cards = AddWidget(row.Content->node, "Cards", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {400, 0}, {0, 0}});
    trophies.CardsParent = cards;
    // The page keeps a pointer, which stays valid because Card returns a static object.
    trophies.CardTemplate = &Card();
    content.Add<WordsWhenDealt>().Page = trophies;
    kit::AddLabel(content, "Hint", Place::Row(Anchor::Bottom, 72, 64, Margin), "Tap a pile to deal its cards",
                  kit::Body(26, Align::Center), palette::Faded);
    page.CalledOnStart = true;
    page.OnShowEvent.Bind(trophies, [&trophies] { trophies.OnStarted(); });
}

void AddAchievementBanner(UIManager& pages)
{
    kit::Page page = kit::AddPage(pages, "AchievementPopUp", {.Separate = false, .Fade = 0});
    // The relations go by page name, so a page renamed elsewhere has to be renamed in this list
    // too.
    for (const char* over : {"IngameUI", "PauseWindow", "DefeatWindow", "GameCounter", "SlowMotionUI", "LoadingUI"})
        page.Data.Relations.push_back({over, PagesRelations::Ignore});
    auto& banner = page.Data.node.Add<AchievementUI>();
    // Over the score, between the pause button on the left and the purse or the lessons' skip button on the right,
    // which stay in view and at hand.
    Node& strip = kit::AddPanel(page.Content, "Banner", Place::At(Anchor::Top, {-48, 55}, {384, 120}));
    // The strip lies over the raid's own pages, so its image lets touches through to what is under
    // it.
    strip.Get<Image>()->RaycastTarget = false;
    banner.PopUp = strip.Get<RectTransform>();
    banner.Icon = kit::AddIcon(strip, "item", Place::At(Anchor::Left, {12, 0}, {64, 64}), palette::Brass);
    // The margins make room for the neighbours: 12 + 64 for the icon and 8 of gap make 84 on the
    // left, and 12 + 92 for the reward make 104 on the right.
    banner.PopUpText = kit::AddLabel(strip, "Text", Place::Inset(84, 10, 104, 10), "", kit::Strong(24, Align::Start));
    banner.PriceText = kit::AddLabel(strip, "Reward", Place::At(Anchor::Right, {-12, 0}, {92, 56}), "",
                                     kit::Figures(36, Align::End), palette::Brass);
    // Just the strip is hidden. The banner's component sits on the page's node, so it is not
    // switched off along with the strip it has to show.
    strip.SetActive(false);
}

// Joins pages that are built apart, finding them by type. It has to run after they have been
// added, since a page that is not there yet is simply left unlinked. Hidden pages are searched as
// well, because a page may be inactive at this time.
void LinkMenuPages(Node& core, UIManager& pages)
{
    if (const Ref<MainMenuUILegacy> menu = pages.node.GetInChildren<MainMenuUILegacy>(Inactive::Include)) {
        menu->DailyUI = pages.node.GetInChildren<DailyRewardUI>(Inactive::Include);
        menu->DatabaseUI = pages.node.GetInChildren<DatabasePopupUI>(Inactive::Include);
        menu->shop = pages.node.GetInChildren<ShopUI>(Inactive::Include);
        if (const Ref<PremiumShopPopup> popup = pages.node.GetInChildren<PremiumShopPopup>(Inactive::Include)) {
            menu->PremiumPopupImage = popup->ItemImage;
            menu->LittleMoneySprite = Picture::Load("icons/coin");
        }
    }
    // The torpedo mission opens with the tracker's own plane, the Nakajima that the mission's briefing names and flies.
    auto& tracker = core.AddChild("Achievements").Add<AchievementManager>();
    // The link is made when both pages exist; with either one absent the banner is left as it is.
    if (const Ref<AchievementUI> banner = pages.node.GetInChildren<AchievementUI>(Inactive::Include))
        if (const Ref<AchievementsUI> trophies = pages.node.GetInChildren<AchievementsUI>(Inactive::Include))
            banner->achUI = trophies;
    // The tracker has been added by now, so without a defeat page it is still there and just the
    // row of icons is left out.
    const Ref<DefeatUI> defeat = pages.node.GetInChildren<DefeatUI>(Inactive::Include);
    if (!defeat)
        return;
    // The defeat page's icons, in the tracker's order of the defeat row.
    Node& row = AddWidget(defeat->node, "AchievementIcons", Place::Fill());
    // Each name is paired with the tracker's field that takes the icon, so one loop can fill eight
    // fields. The names must also be in the emblem table, as they are the keys for the pictures.
    const std::pair<const char*, Ref<Node> AchievementManager::*> icons[] = {
        {"BalloonsKilled", &AchievementManager::BalloonsGO},     {"BoatsKilled", &AchievementManager::BoatsGO},
        {"DistancePassed", &AchievementManager::DistanceGO},     {"PlanesKilled", &AchievementManager::FightersGO},
        {"FirepointsKilled", &AchievementManager::FirePointsGO}, {"GoldCollected", &AchievementManager::GoldGO},
        {"TanksKilled", &AchievementManager::TanksGO},           {"ZeppelingsKilled", &AchievementManager::ZeppelinsGO},
    };
    // Loaded once here and not for each icon, because every call builds the whole table again.
    const std::vector<SpriteDictionary> emblems = EmblemTable();
    for (const auto& [name, field] : icons) {
        // The icons are all put at the same spot and hidden, so they would cover one another if
        // shown without being moved apart first.
        Node& icon = AddWidget(row, name, Place::At(Anchor::Center, {0, defeat->VerticalPos}, {88, 112})).Hidden();
        auto& view = icon.Add<AchievementDefeatView>();
        view.Rect = icon.Get<RectTransform>();
        view.MainImage = kit::AddIcon(icon, "item", Place::At(Anchor::Top, {}, {80, 80}), palette::Brass);
        view.MainImage->Sprite = FindSprite(emblems, name);
        // The marks are centred under the emblem: (i - 1.5) * 20 gives -30, -10, 10 and 30, and at
        // 16 wide they have 4 between them.
        for (int i = 0; i < 4; ++i)
            view.LevelImages.push_back(
                AddWidget(icon, Concat("Level", i + 1),
                          Place::At(Anchor::Bottom, {(static_cast<float>(i) - 1.5f) * 20, 4}, {16, 16}))
                    .Add<Image>(Picture::Load("kit/rounded"), palette::Brass));
        tracker.*field = icon;
    }
}

// Builds the shop and the card shown after a purchase, and links the second to the first at the
// end. The shop's states, which are waiting, no connection, no store and shortfall, are separate
// nodes in one body, and the shop component holds a reference to each.
void AddPremiumShopPages(UIManager& pages)
{
    auto [page, content] = kit::AddPage(pages, "PremiumShopUI", {.Music = "Menu"});
    auto& shop = content.Add<PremiumShopUI>();
    menus::AddHeader(content, "PAYMASTER", page, [&shop] { shop.BackPressed(); });
    shop.MoneyCount = menus::AddPurse(content);
    Node& body = menus::AddBody(content, 64);
    // Below the line that says what a purchase lacked.
    ScrollView& list = kit::AddList(body, "Products", Place::Inset(0, 0, menus::ListSliderRoom, 56), 16);
    shop.Vertical = list;
    shop.Slid = menus::AddListSlider(body);
    // The slider is separate from the list. Its new value is not passed on, so ChangeScroll has to
    // take what it needs from the shop's own references.
    shop.Slid->OnValueChanged.Bind(shop, [&shop](float) { shop.ChangeScroll(); });
    shop.ItemsParent = list.Content->node;
    // Static because the shop keeps its address, which must still be good after this function has
    // returned.
    static const Template row("PremiumRow", [](Node& root) {
        root.Add<RectTransform>(Place::Row(Anchor::Top, 0, 152));
        Node& card = kit::AddCard(root, "Card", Place::Fill());
        auto& item = root.Add<ItemAdapter>();
        item.ItemKeyAds = "no_ads";
        // On a dark slot, where the gold coin and the white marks both read.
        Node& slot = kit::AddSlot(card, "IconSlot", Place::At(Anchor::Left, {16, 0}, {104, 104}));
        item.Icon = kit::AddIcon(slot, "item", Place::Fill(12), Colors::White);
        item.Title = kit::AddLabel(card, "Title", Place::Inset(128, 72, 224, 16), "", kit::Strong(30, Align::Start),
                                   palette::Ink);
        item.Description =
            kit::AddLabel(card, "Description", Place::Inset(128, 16, 224, 80), "", kit::Body(24), palette::Slate);
        Button& buy = kit::AddButton(card, "Buy", Place::At(Anchor::Right, {-16, 0}, {192, 104}),
                                     {"n/a", "", kit::Finish::Brass, 36});
        // The button's own caption doubles as the price, so "n/a" is what a row shows until a
        // price is written. The path relies on how the kit names the parts of a button.
        item.Price = buy.node.Find("Face/Caption")->Get<Label>();
        buy.OnClick.Bind(item, [&item] { item.BuyProcess(); });
    });
    shop.ItemTemplate = &row;
    // The pictures are found by product key. The four money packs share the coin, and "no_ads" is
    // the same key that the row template gives to ItemKeyAds, so keep the two alike.
    shop.Dicts = {{"money_500", Picture::Load("icons/coin")},
                  {"money_2500", Picture::Load("icons/coin")},
                  {"money_10000", Picture::Load("icons/coin")},
                  {"money_50000", Picture::Load("icons/coin")},
                  {"no_ads", Picture::Load("icons/power")}};
    Node& waiting = AddWidget(body, "Waiting", Place::Row(Anchor::Top, -120, 160));
    Node& spinner = kit::AddSpinner(waiting, Place::At(Anchor::Top, {}, {88, 88}));
    (void)spinner;
    kit::AddLabel(waiting, "Text", Place::Row(Anchor::Bottom, 0, 40), "Calling the paymaster",
                  kit::Body(26, Align::Center), palette::Faded);
    shop.WaitingSpinner = waiting;
    Node& offline = kit::AddCard(body, "NoConnection", Place::Row(Anchor::Top, -220, 200)).Hidden();
    kit::AddLabel(offline, "Title", Place::Row(Anchor::Top, -24, 56, 24), "NO CONNECTION", kit::Heading(44),
                  palette::Alert);
    kit::AddLabel(offline, "Text", Place::Row(Anchor::Top, -88, 88, 32),
                  "The shop cannot be reached. Try again when you are online.", kit::Body(26, Align::Center),
                  palette::Ink);
    shop.ThereIsNoInternet = offline;
    Node& noStore = kit::AddCard(body, "NoStore", Place::Row(Anchor::Top, -48, 200)).Hidden();
    kit::AddLabel(noStore, "Title", Place::Row(Anchor::Top, -24, 56, 24), "NO STORE HERE", kit::Heading(44),
                  palette::Alert);
    kit::AddLabel(noStore, "Text", Place::Row(Anchor::Top, -88, 88, 32),
                  "Money packs are not sold on this device. Raids, missions and the daily reward pay in money.",
                  kit::Body(26, Align::Center), palette::Ink);
    shop.NoStore = noStore;
    // The line takes the top 40 of the body and the list starts at 56, so showing or hiding it
    // never shifts the products.
    shop.Shortfall =
        kit::AddLabel(body, "Shortfall", Place::Row(Anchor::Top, 0, 40), "", kit::Strong(30), palette::Brass);
    shop.Shortfall->node.SetActive(false);
    auto& giveWay = waiting.Add<WaitGivesWay>();
    giveWay.Group = waiting.GetOrAdd<CanvasGroup>();
    giveWay.Offline = offline;
    Button& restore =
        kit::AddButton(content, "Restore", Place::At(Anchor::Bottom, {0, 24}, {400, 88}), {"RESTORE", "arrow"});
    // Hidden from the start; the shop has the node and can show it.
    restore.node.SetActive(false);
    shop.RestorePurchasesButton = restore.node;
    // The press goes straight to the store manager and not through the shop, and does nothing when
    // there is no manager.
    WhileShown(restore, page, [] {
        if (const Ref<InAppManager> store = InAppManager::Instance())
            store->RestorePurchases();
    });
    page.CalledOnStart = true;
    page.OnShowEvent.Bind(shop, [&shop] { shop.OnStarted(); });

    auto [popupPage, popupContent] = kit::AddPage(pages, "PremiumShopPopup", {.Separate = false, .Fade = 0.15f});
    auto& popup = popupPage.node.Add<PremiumShopPopup>();
    kit::AddBackdrop(popupContent, palette::Ink.WithAlpha(0.7f));
    Node& grow = AddWidget(popupContent, "Grow", Place::Centered({480, 480}));
    popup.AnimatedObject = grow;
    // Two rings round the same centre: the first fills the 480 square, and the second is set in by
    // 48 on each side, which makes it 384 across. They are kept as separate nodes, so each can be
    // moved on its own.
    popup.Rays1 = kit::AddPicture(grow, "kit/ring", Place::Fill(), palette::Brass.WithAlpha(0.6f)).node;
    popup.Rays2 = kit::AddPicture(grow, "kit/ring", Place::Fill(48), palette::Paper.WithAlpha(0.5f)).node;
    popup.ItemImage = kit::AddIcon(grow, "coin", Place::Centered({200, 200}), Colors::White);
    kit::Edged(kit::AddLabel(popupContent, "Thanks", Place::Row(Anchor::Center, -300, 64, Margin), "DELIVERED",
                             kit::Heading(56), palette::Brass));
    popupPage.CalledOnStart = true;
    popupPage.OnShowEvent.Bind(popup, [&popup] { popup.OnStarted(); });

    shop.Popup = popup;
}

// The page has three parts: tabs, a list of entries, and a sheet on which either the enemy's panel
// or the item's is shown. Tab presses and slider moves go to the database component, which holds
// references to all the parts. Heights are given twice where tall screens need their own.
void AddDatabasePage(UIManager& pages)
{
    auto [page, content] = kit::AddPage(pages, "DatabasePopup", {.Separate = false, .Music = "Menu"});
    auto& database = content.Add<DatabasePopupUI>();
    menus::AddHeader(content, "DATABASE", page, [&database] { database.OnClose(); });
    Node& body = menus::AddBody(content, 32);
    // This array and the two after it run in parallel, in the order of the database's states. A
    // new tab needs an entry in each, and a larger Marks array in DatabaseTabMarks.
    const char* tabs[] = {"ENEMIES", "ITEMS", "BOOSTERS"};
    const std::array<void (DatabasePopupUI::*)(), 3> clicks = {
        &DatabasePopupUI::ClickedEnemies, &DatabasePopupUI::ClickedActiveItems, &DatabasePopupUI::ClickedBoosters};
    // Pointers to the component's fields, so that the loop can store each new badge in the right
    // one.
    Ref<Node>* alarms[] = {&database.EnemiesButtonAlarm, &database.ActiveItemsAlarm, &database.BoostersAlarm};
    auto& marks = body.Add<DatabaseTabMarks>();
    marks.Database = database;
    // The tabs are placed at (i - 1) * 240, that is -240, 0 and 240. At 232 wide they leave 8
    // between them.
    for (int i = 0; i < 3; ++i) {
        kit::Tab tab = kit::AddTab(body, tabs[i],
                                   Place::At(Anchor::Top, {(static_cast<float>(i) - 1) * 240, 0}, {232, 88}), tabs[i]);
        marks.Marks[static_cast<size_t>(i)] = tab.Selected;
        *alarms[i] = kit::AddBadge(tab.Press.node, "New", Place::At(Anchor::TopRight, {4, 12}, {72, 32}), "NEW");
        // The member pointer is copied into the lambda, since the clicks array is local and is
        // gone by the time a tab is pressed.
        WhileShown(tab.Press, page, [&database, click = clicks[static_cast<size_t>(i)]] { (database.*click)(); });
    }
    // The list begins 16 below the tabs, which are 88 high. Three entries take 3 * 88 + 2 * 8 =
    // 280 of its 288; on tall screens five take 5 * 88 + 4 * 8 = 472 exactly.
    Node& entries = AddWidget(body, "Entries", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -104}, {0, 288}});
    // Tall screens list five entries at once, and give the entry's page the rest of the height.
    kit::Reshape(entries, kit::Tall, Infinity, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -104}, {0, 472}});
    ScrollView& list = kit::AddList(entries, "List", Place::Inset(0, 0, menus::ListSliderRoom, 0), 8);
    database.ControllersParent = list.Content;
    database.bar = list;
    database.detatchedBar = menus::AddListSlider(entries);
    database.detatchedBar->OnValueChanged.Bind(database, [&database](float) { database.OnChangeDetachedBar(); });
    // An entry's height of 88 plus the list's spacing of 8. If either changes, this must follow,
    // or the step from entry to entry no longer matches the layout.
    database.ControllerHeight = 96;
    static const Template entry("DatabaseEntry", [](Node& root) {
        root.Add<RectTransform>(Place::Row(Anchor::Top, 0, 88));
        Node& slot = kit::AddSlot(root, "Slot", Place::Fill());
        slot.Get<Image>()->RaycastTarget = true;
        auto& item = root.Add<DatabaseItemController>();
        item.Texter = kit::AddLabel(slot, "Name", Place::Inset(24, 0, 96, 0), "", kit::Strong(26, Align::Start));
        item.AlarmIcon = kit::AddBadge(slot, "New", Place::At(Anchor::Right, {-12, 0}, {72, 32}), "NEW");
        item.SelectedBorder = AddWidget(slot, "Selected")
                                  .With<Image>(Picture::Load("kit/rounded"), palette::Brass.WithAlpha(0.35f), 12)
                                  .Hidden();
        slot.Add<Button>().OnClick.Bind(item, [&item] { item.OnSelect(); });
    });
    database.EntryTemplate = &entry;

    // The top margin follows from the list above: 104 + 288 + 16 = 408, and 104 + 472 + 16 = 592
    // on tall screens.
    Node& card = kit::AddCard(body, "Info", Place::Inset(0, 0, 0, 408));
    kit::Reshape(card, kit::Tall, Infinity, Place::Inset(0, 0, 0, 592));
    // On short screens the entry's page scrolls rather than squeezing its text.
    ScrollView& sheet = kit::AddList(card, "Sheet", Place::Fill(8), 0);
    sheet.Content->node.Get<LayoutGroup>()->SetEnabled(false);
    // A fixed height of 640, so that a lower sheet has something to scroll. On tall screens the
    // next line stretches the content to the sheet instead. The layout is off because both panels
    // fill the same space.
    sheet.Content->SetSizeDelta({0, 640});
    kit::Reshape(sheet.Content->node, kit::Tall, Infinity, {{0, 0}, {1, 1}, {0.5f, 1}, {}, {}});
    Node& panels = sheet.Content->node;
    Node& enemyPanel = AddWidget(panels, "Enemy", Place::Fill());
    auto& enemy = enemyPanel.Add<EnemyPageUI>();
    // The component is its own page data, so the reference points back to itself.
    enemy.pageData = enemy;
    enemy.EnemyNameText = kit::AddLabel(enemyPanel, "Name", Place::Row(Anchor::Top, -24, 56, 32), "",
                                        kit::Heading(44, Align::Start), palette::Ink);
    Node& picture = kit::AddSlot(enemyPanel, "Picture", Place::Row(Anchor::Top, -88, 168, 32));
    // The picture grows from 168 to 400, by 232, and the description's top margin grows by the
    // same amount, from 272 to 504. Both keep 16 under the picture: 88 + 168 + 16 = 272. Change
    // the two pairs together.
    kit::Reshape(picture, kit::Tall, Infinity, Place::Row(Anchor::Top, -88, 400, 32));
    enemy.EnemyIcon = AddWidget(picture, "Icon", Place::Fill(8)).Add<Image>();
    enemy.EnemyIcon->PreserveAspect = true;
    enemy.EnemyDescriptionText =
        kit::AddLabel(enemyPanel, "Description", Place::Inset(32, 232, 32, 272), "", kit::Body(24), palette::Ink);
    kit::Reshape(enemy.EnemyDescriptionText->node, kit::Tall, Infinity, Place::Inset(32, 232, 32, 504));
    enemy.EnemyWeaponsText =
        kit::AddLabel(enemyPanel, "Tips", Place::Row(Anchor::Bottom, 112, 112, 32), "", kit::Body(24), palette::Slate);
    // The lambda's return type is deduced, which would drop a plain reference and copy the bar.
    // The wrapper from std::ref keeps the reference, and get() takes it out again.
    const auto bar = [&](const char* name, const char* caption, float y) {
        Node& row = AddWidget(enemyPanel, name, Place::Row(Anchor::Bottom, y, 32, 32));
        kit::AddLabel(row, "Caption", Place::At(Anchor::Left, {}, {200, 32}), caption, kit::Strong(24, Align::Start),
                      palette::Slate);
        return std::ref(kit::AddBar(row, "Bar", Place::Inset(216, 4, 0, 4)));
    };
    // The bars' rows are 32 high and stand at 72, 36 and 4 from the bottom, so there is 4 between
    // them, and the tips begin above them at 112.
    enemy.EnemyHP = bar("Armour", "ARMOUR", 72).get();
    enemy.EnemyDMG = bar("Firepower", "FIREPOWER", 36).get();
    enemy.EnemyReward = bar("Reward", "REWARD", 4).get();
    database.EnemyPanel = enemy;

    // It fills the same space as the enemy's panel, so it starts hidden and the enemy's is the one
    // on view at first.
    Node& itemPanel = AddWidget(panels, "Item", Place::Fill()).Hidden();
    auto& item = itemPanel.Add<ItemPageUI>();
    item.itemData = item;
    item.ItemTypeTexter = kit::AddLabel(itemPanel, "Kind", Place::Row(Anchor::Top, -20, 36, 32), "",
                                        kit::Strong(24, Align::Start), palette::Alert);
    item.ItemName = kit::AddLabel(itemPanel, "Name", Place::Row(Anchor::Top, -56, 56, 32), "",
                                  kit::Heading(44, Align::Start), palette::Ink);
    item.ItemIcon = kit::AddIcon(itemPanel, "item", Place::At(Anchor::Top, {0, -128}, {128, 128}), palette::Ink);
    item.ItemDescriptionText =
        kit::AddLabel(itemPanel, "Description", Place::Inset(32, 80, 32, 272), "", kit::Body(24), palette::Ink);
    Node& chance = AddWidget(itemPanel, "Chance", Place::Row(Anchor::Bottom, 24, 32, 32));
    kit::AddLabel(chance, "Caption", Place::At(Anchor::Left, {}, {200, 32}), "CHANCE", kit::Strong(24, Align::Start),
                  palette::Slate);
    item.Chance = kit::AddBar(chance, "Bar", Place::Inset(216, 4, 0, 4));
    // The keys are display names, matched as text, so they have to be spelled as the items are.
    for (const auto& [key, icon] :
         {std::pair("Heavy bomb", "bomb"), std::pair("Air support", "rocket"), std::pair("Field kit", "wrench")})
        item.Items.push_back({key, Picture::Load(Concat("icons/", icon))});
    database.ItemPanel = item;
    page.CalledOnStart = true;
    page.OnShowEvent.Bind(database, [&database] { database.OnLoaded(); });
    item.node.Add<BoosterInColour>().Page = item;
    // Fills in the pictures that depend on loaded data, which may not be there while the pages are
    // being built. The captured components live on the page's nodes, so the function must not be
    // called after those are destroyed.
    database.Prepare = [&enemy, &item] {
        // Portraits go by database name, which the balance gives and may change.
        const Ref<DataManager> data = DataManager::Instance();
        for (const Template* look :
             {&world::Balloon(), &world::Fighter(), &world::Gunboat(), &world::Minelayer(), &world::Tank()}) {
            // The name is read from the template's prototype, so no enemy has to be put into a
            // scene for it.
            const Ref<EnemyController> controller = look->Prototype().GetInChildren<EnemyController>(Inactive::Include);
            const Record<EnemyData> record = controller && data ? data->GetEnemyData(controller->EnemyName) : nullptr;
            // An entry with the same name is kept, so calling Prepare again adds no doubles. The
            // test comes before the portrait is made, which spares drawing one that would be
            // thrown away. Without a controller or data the record is null and the enemy is
            // skipped.
            if (record && !FindBy(enemy.Enemies, &SpriteDictionary::Name, record->WikiName))
                enemy.Enemies.push_back({record->WikiName, Portrait(*look, {.Size = {512, 256}, .Zoom = 0.9f})});
        }
        // Boosters are added in the same way, by wiki name and once each, while the picture is
        // asked for by system name. A booster with no picture gets no entry, and without balance
        // data the three fixed items remain.
        if (data && data->balanceData)
            for (const BoosterData& booster : data->balanceData->Boosters)
                if (!FindBy(item.Items, &SpriteDictionary::Name, booster.BoosterNameWiki))
                    if (PicturePtr picture = BoosterPicture(booster.BoosterSystemName))
                        item.Items.push_back({booster.BoosterNameWiki, std::move(picture)});
    };
}

} // namespace larkwing::content
