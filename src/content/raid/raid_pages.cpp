/*
 * Builds the pages that a raid shows over its play and binds their buttons to the components
 * behind them. A builder adds its page to the UIManager by name, lays out the widgets, and hands
 * the page's component the labels, images and nodes that it works on. What must be done afresh at
 * a showing, such as the countdown or the filling of a card, hangs on the page's OnShowEvent,
 * while presses go through WhileShown. Pages refer to one another by name, so a renamed page must
 * be renamed in the relations, the Continue button and the slow-motion hint as well.
 */
#include "content/raid/raid_pages.h"

#include "content/kit/kit.h"
#include "content/kit/page.h"
#include "content/raid/boosters/boosters.h"
#include "content/raid/hud.h"
#include "content/raid/world/enemies.h"
#include "data/data_manager.h"
#include "engine/graphics/portrait.h"
#include "engine/input/input.h"
#include "menus/info_pages.h"
#include "raid/modes/defeat_ui.h"
#include "raid/modes/game_counter_ui.h"
#include "raid/modes/game_manager.h"
#include "raid/modes/pause_ui.h"
#include "raid/world/enemy_controller.h"

namespace larkwing::content {
namespace {

using kit::Margin;

/// An overlay that stays up while the HUD comes and goes, and as many of the raid's pages as `over`.
kit::Page AddOverlay(UIManager& pages, std::string name, float fade = 0.15f,
                     std::initializer_list<const char*> over = {"PauseWindow", "DefeatWindow"})
{
    kit::Page page = kit::AddPage(pages, std::move(name), {.Separate = false, .Fade = fade});
    // The relation to the HUD's page is always set; `over` adds the rest. An empty list therefore
    // leaves the overlay with this one relation, and the pause and defeat pages then act on it as
    // on an ordinary page.
    page.Data.Relations.push_back({"IngameUI", PagesRelations::Ignore});
    for (const char* raidPage : over)
        page.Data.Relations.push_back({raidPage, PagesRelations::Ignore});
    return page;
}

void AddCounterPage(UIManager& pages)
{
    // With no fade the figures stand at full strength from the first frame. The page's name is
    // also used by HintAfterCount and by the defeat window's Continue button.
    auto [page, content] = AddOverlay(pages, "GameCounter", 0);
    kit::AddShade(content, Anchor::Top, 420, palette::Ink.WithAlpha(0.5f));
    kit::AddShade(content, Anchor::Bottom, 420, palette::Ink.WithAlpha(0.5f));
    // On the page's node, which stays on, so that the count can start as the page comes up.
    auto& counter = page.node.Add<GameCounterUI>();
    // The three figures share one place, so only one should be seen at a time. Their order matters
    // to the counter: Numbers[0] is the "3" and Numbers[2] the "1".
    for (const char* digit : {"3", "2", "1"}) {
        Label& number = kit::Edged(kit::AddLabel(content, digit, Place::Centered({320, 300}, {0, 80}), digit,
                                                 kit::Figures(280), palette::Brass));
        counter.Numbers.emplace_back(number.node);
    }
    kit::Edged(kit::AddLabel(content, "Ready", Place::Centered({600, 56}, {0, -120}), "GET READY", kit::Heading(44)));
    page.CalledOnStart = true;
    // Bound to the showing and not run once here, so that the count starts again whenever the page
    // returns, as it does after a continue.
    page.OnShowEvent.Bind(counter, [&counter] { counter.CountForStart(); });
}

/// The countdown's figures stand where the slowed raid's hint does: while they count, the hint waits.
class HintAfterCount final : public Component {
public:
    // What is faded, set by whoever adds the component. While it is empty nothing happens.
    Ref<CanvasGroup> Group;

private:
    void LateUpdate() override
    {
        // Asked anew each frame, so the hint needs no word from the countdown when it starts or
        // ends. Without a UIManager the condition is false and the hint stays visible.
        const Ref<UIManager> pages = UIManager::Instance();
        if (Group)
            Group->Alpha = pages && pages->GetIsPageActive("GameCounter") ? 0 : 1;
    }
};

void AddSlowMotionPage(UIManager& pages)
{
    // The pause and defeat pages put it away; the plane brings it back when it slows again.
    Node& content = AddOverlay(pages, "SlowMotionUI", 0.2f, {}).Content;
    // It lets every press through to the field beneath.
    kit::AddShade(content, Anchor::Top, 360, palette::Sea.WithAlpha(0.45f));
    kit::AddShade(content, Anchor::Bottom, 360, palette::Sea.WithAlpha(0.45f));
    Label& hint = kit::Edged(
        kit::AddLabel(content, "Hint", Place::Row(Anchor::Center, 200, 56, Margin), "HOLD TO FLY", kit::Heading(44)));
    // The group sits on the label alone, so that the count hides the words while the two shades
    // stay.
    hint.node.Add<HintAfterCount>().Group = hint.node.GetOrAdd<CanvasGroup>();
}

// Dims the whole page and returns the panel, not the backdrop, so that the caller's widgets are
// measured from the panel's edges.
Node& AddDialogPanel(Node& content, float height)
{
    kit::AddBackdrop(content, palette::Ink.WithAlpha(0.6f));
    return kit::AddPanel(content, "Panel", Place::Row(Anchor::Center, 0, height, Margin));
}

void AddPausePage(UIManager& pages)
{
    auto [page, content] = kit::AddPage(pages, "PauseWindow", {.Fade = 0.15f});
    auto& pause = page.node.Add<PauseUI>();
    Node& panel = AddDialogPanel(content, 560);
    kit::AddLabel(panel, "Title", Place::Row(Anchor::Top, -48, 72, Margin), "PAUSED", kit::Heading(64));
    kit::AddLabel(panel, "Note", Place::Row(Anchor::Top, -136, 40, Margin), "Leaving now banks nothing of this raid",
                  kit::Body(26, Align::Center), palette::Faded);
    // Rows at the bottom are measured upward: Exit fills 48 to 152 and Resume 184 to 304, which
    // leaves 32 between them. A taller Exit button needs Resume moved up.
    Button& resume = kit::AddButton(panel, "Resume", Place::Row(Anchor::Bottom, 184, 120, 64),
                                    {"RESUME", "play", kit::Finish::Brass, 44});
    Button& exit = kit::AddButton(panel, "Exit", Place::Row(Anchor::Bottom, 48, 104, 64), {"EXIT RAID", "back"});
    WhileShown(resume, page, [&pause] { pause.MakeUnpause(); });
    WhileShown(exit, page, [&pause] { pause.MakeExit(); });
}

void AddDefeatPage(UIManager& pages)
{
    AddDefeatWindow(pages, "DefeatWindow", "SHOT DOWN", true);
}

// One captioned bar of an info card. `top` is negative, counted down from the card's top edge, and
// callers space their rows 48 apart for a bar 36 high.
Image& AddInfoBar(Node& parent, const char* name, const char* caption, float top)
{
    kit::AddLabel(parent, std::string(name) + "Caption", Place::At(Anchor::TopLeft, {40, top}, {240, 40}), caption,
                  kit::Strong(26, Align::Start), palette::Ink);
    // Anchored to both sides, so the bar stretches with the card. The width of -328 is the 288
    // left free for the caption, which ends at 280, plus a margin of 40 on the right: a card 900
    // wide gets a bar of 572.
    Image& bar = kit::AddBar(parent, name, Place{{0, 1}, {1, 1}, {0, 1}, {288, top}, {-328, 36}});
    bar.FillAmount = 0;
    return bar;
}

// The panel's component sits on the card, so a builder gets it back with Card.Get.
struct InfoPage {
    UIPageData& Page;
    Node& Card;
};

/// The panel of one wiki entry, over a paused raid: either close button resumes it through the countdown.
template <class Panel>
InfoPage AddInfoPage(UIManager& pages, const std::string& name, void (*beforeShow)(Panel&) = nullptr)
{
    // A result page puts the card away: the raid that it paused has ended.
    auto [page, content] = AddOverlay(pages, name, 0.15f, {"PauseWindow"});
    kit::AddBackdrop(content, palette::Ink.WithAlpha(0.7f));
    Node& card = kit::AddCard(content, "Card", Place::Row(Anchor::Center, 16, 720, Margin));
    auto& panel = card.Add<Panel>();
    Button& back = kit::AddBackButton(content);
    Button& resume = kit::AddButton(content, "Resume", Place::At(Anchor::Bottom, {0, 64}, {400, 112}),
                                    {"FLY ON", "play", kit::Finish::Brass, 44});
    for (Button* button : {&back, &resume})
        WhileShown(*button, page, [&panel] { panel.HideInfo(); });
    page.CalledOnStart = true;
    // `beforeShow` is captured by value because the parameter is gone once this function returns,
    // while the panel is captured by reference and must live as long as the page can be shown.
    page.OnShowEvent.Bind(panel, [&panel, beforeShow] {
        // The pictures are added before OnLoaded, so that they are already listed when the panel
        // loads its entry. Doing it at each showing also picks up names that the balance has
        // changed since.
        if (beforeShow)
            beforeShow(panel);
        panel.OnLoaded();
    });
    return {page, card};
}

/// Each enemy's portrait under its database name, which the balance gives and may change at any time.
void AddPortraits(EnemyPageUI& info)
{
    // Without the data there are no names to file portraits under. The list is left as it was, and
    // the next showing tries again.
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    for (const Template* look :
         {&world::Balloon(), &world::Zeppelin(), &world::Fighter(), &world::Bomber(), &world::StormPlane(),
          &world::Boat(), &world::Minelayer(), &world::Gunboat(), &world::Dreadnought(), &world::FirePoint(),
          &world::Artillery(), &world::Carrier(), &world::Tank(), &world::ArmouredTrain(), &world::FuelCharger(),
          &world::Searchlight(), &world::AirCastle()}) {
        // The prototype's own controller tells which record belongs to the look, so no table of
        // names has to be kept beside this list. Inactive nodes are searched too.
        const Ref<EnemyController> enemy = look->Prototype().GetInChildren<EnemyController>(Inactive::Include);
        const Record<EnemyData> record = enemy ? data->GetEnemyData(enemy->EnemyName) : nullptr;
        // This runs at each showing, so a name already listed is passed over: the list does not
        // grow and no portrait is drawn twice. If two looks share a wiki name, the first in the
        // list above gives the picture. A renamed enemy gets a new entry and the old one stays.
        if (record && !FindBy(info.Enemies, &SpriteDictionary::Name, record->WikiName))
            info.Enemies.push_back({record->WikiName, Portrait(*look, {.Size = {512, 256}, .Zoom = 0.9f})});
    }
}

void AddEnemyInfoPage(UIManager& pages)
{
    Node& card = AddInfoPage<EnemyPageUI>(pages, "EnemyInfoUI", AddPortraits).Card;
    EnemyPageUI& info = *card.Get<EnemyPageUI>();
    kit::AddLabel(card, "Kind", Place::Row(Anchor::Top, -32, 40, 40), "NEW ENEMY", kit::Strong(28, Align::Start),
                  palette::Alert);
    info.EnemyNameText = kit::AddLabel(card, "Name", Place::Row(Anchor::Top, -72, 64, 40), "",
                                       kit::Heading(56, Align::Start), palette::Ink);
    info.EnemyIcon =
        AddWidget(kit::AddSlot(card, "Picture", Place::Row(Anchor::Top, -144, 200, 40)), "Icon", Place::Fill(16))
            .Add<Image>();
    info.EnemyIcon->PreserveAspect = true;
    info.EnemyDescriptionText =
        kit::AddLabel(card, "Description", Place::Row(Anchor::Top, -360, 104, 40), "", kit::Body(28), palette::Ink);
    info.EnemyWeaponsText =
        kit::AddLabel(card, "Tips", Place::Row(Anchor::Top, -472, 72, 40), "", kit::Body(26), palette::Slate);
    // The three bars fill 560 to 692 of the card's 720, just under the tips, which end at 544. A
    // fourth row would not fit.
    info.EnemyHP = AddInfoBar(card, "Armour", "ARMOUR", -560);
    info.EnemyDMG = AddInfoBar(card, "Firepower", "FIREPOWER", -608);
    info.EnemyReward = AddInfoBar(card, "Reward", "REWARD", -656);
}

/// Each booster's emblem and each item's icon under its database name, as `AddPortraits` does for the enemies.
void AddItemPictures(ItemPageUI& info)
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data || !data->balanceData)
        return;
    // Passes over a missing picture and a name already listed. The boosters are added first, so if
    // an item had the same wiki name as a booster, the booster's picture would be kept.
    const auto add = [&info](const std::string& name, PicturePtr picture) {
        if (picture && !FindBy(info.Items, &SpriteDictionary::Name, name))
            info.Items.push_back({name, std::move(picture)});
    };
    for (const BoosterData& booster : data->balanceData->Boosters)
        add(booster.BoosterNameWiki, BoosterPicture(booster.BoosterSystemName));
    // Each pair is an item's system name and its icon's file: "UltRestoring" is shown with
    // icons/wrench. An item without a record in the data is left out.
    for (const auto& [item, icon] :
         {std::pair("NuclearBomb", "bomb"), std::pair("AirSupport", "rocket"), std::pair("UltRestoring", "wrench")})
        if (const Record<ItemData> record = data->GetActiveItemData(item))
            add(record->ItemNameWiki, Picture::Load(Concat("icons/", icon)));
}

void AddItemInfoPage(UIManager& pages)
{
    Node& card = AddInfoPage<ItemPageUI>(pages, "ItemInfoUI", AddItemPictures).Card;
    ItemPageUI& info = *card.Get<ItemPageUI>();
    info.ItemTypeTexter = kit::AddLabel(card, "Kind", Place::Row(Anchor::Top, -32, 40, 40), "",
                                        kit::Strong(28, Align::Start), palette::Booster);
    info.ItemName = kit::AddLabel(card, "Name", Place::Row(Anchor::Top, -72, 64, 40), "",
                                  kit::Heading(56, Align::Start), palette::Ink);
    info.ItemIcon =
        AddWidget(kit::AddSlot(card, "Picture", Place::Row(Anchor::Top, -144, 200, 40)), "Icon", Place::Fill(16))
            .Add<Image>();
    info.ItemIcon->PreserveAspect = true;
    // With no tips row here, the description takes 200 where the enemy's takes 104. It ends at
    // 560, clear of the one bar at 624.
    info.ItemDescriptionText =
        kit::AddLabel(card, "Description", Place::Row(Anchor::Top, -360, 200, 40), "", kit::Body(28), palette::Ink);
    info.Chance = AddInfoBar(card, "Chance", "CHANCE", -624);
}

} // namespace

/// Does its action only while the page is up, so that a second press during the fade does nothing.
void WhileShown(Button& button, UIPageData& page, std::function<void()> action)
{
    // The page is tested when the press comes, not when the button is bound. It is held by
    // reference, so it must outlive the button's listener.
    button.OnClick.Bind(page, [&page, action = std::move(action)] {
        if (page.CurrentlyActive)
            action();
    });
}

/// The tally's legend: what the raid paid and what its trophies paid, each under the colour of its part of the bar, so
/// that every amount added to the money is named. The trophies' words show only when trophies paid.
class TallyLegend final : public Component {
public:
    Ref<Label> Raid;
    Ref<Label> Trophies;
    // Nodes switched on and off together, by whether the trophies paid anything.
    std::vector<Ref<Node>> TrophiesOnly;

private:
    // The sums are read again each frame, so the legend follows them if they change while the
    // window is up. With 1200 and 300 it reads "RAID $1200" and "TROPHIES $300"; without a
    // GameManager both are 0 and the trophies' nodes are hidden.
    void LateUpdate() override
    {
        const Ref<GameManager> raid = GameManager::Instance();
        const int pay = raid ? raid->Money : 0;
        const int trophies = raid ? raid->MoneyAchievements : 0;
        if (Raid)
            Raid->Text = Concat("RAID $", pay);
        if (Trophies)
            Trophies->Text = Concat("TROPHIES $", trophies);
        // The state is compared first, so that SetActive is called only when it has to change.
        for (const Ref<Node>& shown : TrophiesOnly)
            if (shown && shown->IsActiveSelf() != (trophies > 0))
                shown->SetActive(trophies > 0);
    }
};

// Builds the result panel and the hidden break panel side by side under one page. Without `tally`
// the bars, the legend and the plane hint are not made, and the DefeatUI's references to them stay
// as they were.
DefeatUI& AddDefeatWindow(UIManager& pages, const std::string& name, const std::string& title, bool tally)
{
    auto [page, content] = kit::AddPage(pages, name, {.Fade = 0.25f});
    auto& defeat = page.node.Add<DefeatUI>();
    kit::AddBackdrop(content, palette::Ink.WithAlpha(0.72f));

    Node& total = AddWidget(content, "Result");
    // The result has a node of its own, apart from the break panel, so that either can be hidden
    // without the other.
    defeat.TotalDefeatPanel = total;
    // The tally's panel keeps a band under its bars for the trophies that fly in and the hint, clear of the buttons.
    Node& panel = kit::AddPanel(total, "Panel", Place::Row(Anchor::Center, tally ? 0 : 40, tally ? 960 : 700, Margin));
    kit::AddLabel(panel, "Title", Place::Row(Anchor::Top, -40, 72, Margin), title, kit::Heading(tally ? 64 : 60),
                  palette::Alert);
    defeat.ScoreValue =
        kit::AddLabel(panel, "Score", Place::Row(Anchor::Top, -112, 56, Margin), "Score: 0", kit::Figures(52));

    kit::AddLabel(panel, "MoneyCaption", Place::At(Anchor::TopLeft, {48, -176}, {320, 28}), "YOUR MONEY",
                  kit::Strong(24, Align::Start), palette::Faded);
    kit::AddLabel(panel, "RaidCaption", Place::At(Anchor::TopRight, {-48, -176}, {320, 28}), "PAID IN",
                  kit::Strong(24, Align::End), palette::Faded);
    // The total lies between the coin, which ends at 72, and the raid's pay, which takes 192 on
    // the right. Insets of 88 and 200 keep it clear of both.
    Node& purse = kit::AddSlot(panel, "Money", Place::Row(Anchor::Top, -208, 96, 48));
    kit::AddIcon(purse, "coin", Place::At(Anchor::Left, {16, 0}, {56, 56}), Colors::White);
    defeat.MoneyValue =
        kit::AddLabel(purse, "Total", Place::Inset(88, 0, 200, 0), "$0", kit::Figures(56, Align::Start));
    defeat.MoneyRaidValue = kit::AddLabel(purse, "Raid", Place::At(Anchor::Right, {-16, 0}, {176, 64}), "$0",
                                          kit::Figures(48, Align::End), palette::Brass);
    // The endless raid shows what its money was made of, and whether the next plane is in reach.
    if (tally) {
        // Both lines take the same inset of this slot, so they lie over one another and are told
        // apart by colour. They start empty.
        Node& bars = kit::AddSlot(panel, "Earned", Place::Row(Anchor::Top, -320, 32, 48));
        auto addLine = [&bars](const char* name, Color color) -> Image& {
            Image& line =
                AddWidget(bars, name, Place::Inset(4, 4, 4, 4)).Add<Image>(Picture::Load("kit/level"), color, 10);
            line.FillAmount = 0;
            return line;
        };
        defeat.AchievementsLine = addLine("Achievements", palette::Alert);
        defeat.RaidLine = addLine("Raid", palette::Brass);
        auto& legend = panel.Add<TallyLegend>();
        // One key of the legend, a swatch and its words, mirrored by `align`. At the left the
        // swatch spans 12 to 36 and the text starts at 44; at the right the same distances count
        // from the right edge.
        const auto addKey = [&panel](const char* name, Vec2 anchor, float x, Color color, Align align) -> Label& {
            Node& key = AddWidget(panel, name, Place::At(anchor, {x, -356}, {320, 28}));
            const float side = align == Align::Start ? 0 : 1;
            kit::AddPicture(key, "kit/rounded", Place::At({side, 0.5f}, {side == 0 ? 12 : -12, 0}, {24, 24}), color);
            return kit::AddLabel(key, "Text", Place::Inset(side == 0 ? 44 : 0, 0, side == 0 ? 0 : 44, 0), "",
                                 kit::Strong(24, align), color);
        };
        legend.Raid = addKey("RaidKey", Anchor::TopLeft, 48, palette::Brass, Align::Start);
        legend.Trophies = addKey("TrophiesKey", Anchor::TopRight, -48, palette::Alert, Align::End);
        // The label's parent is the whole key, so hiding it takes the swatch away along with the
        // words.
        legend.TrophiesOnly.emplace_back(legend.Trophies->node.Parent());
        legend.TrophiesOnly.emplace_back(kit::AddLabel(panel, "TrophiesCaption", Place::Row(Anchor::Top, -388, 28, 48),
                                                       "TROPHIES WON", kit::Strong(24), palette::Faded)
                                             .node);
        // The trophies fly in to a band 416 to 528 below the panel's top, whose centre is the page's.
        defeat.VerticalPos = 480 - 472;
        // The hint ends at 584, exactly where the Continue button begins: 960 less its top edge at
        // 376. A taller hint would run under the button.
        defeat.HaveMoneyForPlaneTextField = kit::AddLabel(panel, "Hint", Place::Row(Anchor::Top, -528, 56, 48), "",
                                                          kit::Body(24, Align::Center), palette::Repair);
    }

    // The buttons stack up from the bottom and reach 376. In the shorter panel of 700 that is 324
    // from the top, 20 below the purse.
    Button& continued = kit::AddButton(panel, "Continue", Place::Row(Anchor::Bottom, 272, 104, 48),
                                       {"CONTINUE", "heart", kit::Finish::Alert, 40});
    defeat.ContinueButton = continued.node;
    Button& again = kit::AddButton(panel, "Again", Place::Row(Anchor::Bottom, 152, 104, 48),
                                   {"FLY AGAIN", "play", kit::Finish::Brass, 40});
    Button& exit = kit::AddButton(panel, "Exit", Place::Row(Anchor::Bottom, 40, 96, 48), {"MENU", "back", {}, 36});
    // The raid is told of the continue before the countdown's page is asked for. That page is
    // looked up by name at the press, so it may be added after this one.
    WhileShown(continued, page, [&defeat, &pages] {
        defeat.ContinuePressed();
        pages.ShowPage("GameCounter");
    });
    WhileShown(again, page, [&defeat] { defeat.LoadLevelAgain(); });
    WhileShown(exit, page, [&defeat] { defeat.MakeExit(); });

    // Starts hidden, so that the window opens on the result.
    Node& waiting = AddWidget(content, "Break").Hidden();
    defeat.WaitingAdsPanel = waiting;
    Node& card = kit::AddPanel(waiting, "Panel", Place::Row(Anchor::Center, 0, 360, Margin));
    kit::AddLabel(card, "Title", Place::Row(Anchor::Top, -40, 56, Margin), "A SHORT BREAK", kit::Heading(48));
    defeat.LeftTimeAds = kit::AddLabel(card, "Digit", Place::Row(Anchor::Bottom, 40, 200, Margin), "3",
                                       kit::Figures(200), palette::Brass);

    page.CalledOnStart = true;
    // Run at each showing and not at building, since the raid's score and money are not known
    // until it ends. Prepare comes before OnLoaded.
    page.OnShowEvent.Bind(defeat, [&defeat] {
        defeat.Prepare();
        defeat.OnLoaded();
    });
    return defeat;
}

// The order of adding decides which page can stand over which, so the HUD comes first and the
// countdown last.
void AddRaidPages(UIManager& pages)
{
    AddHudPage(pages);
    AddSlowMotionPage(pages);
    AddEnemyInfoPage(pages);
    AddItemInfoPage(pages);
    AddPausePage(pages);
    AddDefeatPage(pages);
    AddCounterPage(pages);
}

} // namespace larkwing::content
