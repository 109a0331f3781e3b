// The daily reward, the options and the logbook.
#include "content/menus/menu_kit.h"
#include "content/menus/menu_pages.h"
#include "data/data_manager.h"
#include "data/services/authentication_manager.h"
#include "menus/daily_reward_ui.h"
#include "menus/leaderboard_ui.h"
#include "menus/logbook_ui.h"
#include "menus/options_ui.h"

namespace larkwing::content {
namespace {

using kit::Margin;
using menus::WhileShown;

void AddDayCell(Node& grid, DailyRewardUI& reward, int day, const Place& place)
{
    Node& cell = kit::AddCard(grid, Concat("Day", day + 1), place);
    auto& view = cell.Add<DayRewardView>();
    view.rewardManager = reward;
    reward.Views.emplace_back(view);
    kit::AddLabel(cell, "Day", Place::Row(Anchor::Top, -12, 36, 12), Concat("DAY ", day + 1), kit::Strong(24),
                  palette::Slate);
    view.FullIcon = kit::AddIcon(cell, "coin", Place::Centered({72, 72}, {0, 4}), Colors::White).node;
    kit::Reshape(*view.FullIcon, kit::Tall, Infinity, Place::Centered({128, 128}, {0, 4}));
    view.RewardCount =
        kit::AddLabel(cell, "Reward", Place::Row(Anchor::Bottom, 12, 40, 8), "", kit::Figures(36), palette::Ink);
    Node& got = AddWidget(cell, "Got").With<Image>(palette::Ink.WithAlpha(0.55f));
    kit::Reshape(kit::AddIcon(got, "star", Place::Centered({72, 72}, {0, 4}), palette::Brass).node, kit::Tall, Infinity,
                 Place::Centered({128, 128}, {0, 4}));
    view.GotIcon = got;
    view.GainedIcon = kit::AddBadge(cell, "Taken", Place::At(Anchor::Top, {0, 20}, {96, 32}), "TAKEN", palette::Repair);
    view.AvailableIcon =
        kit::AddBadge(cell, "Ready", Place::At(Anchor::Top, {0, 20}, {96, 32}), "TODAY", palette::Alert);
    Node& locked = AddWidget(cell, "Locked").With<Image>(palette::Panel.WithAlpha(0.35f));
    view.LockedIcon = locked;
    Button& press = cell.Add<Button>();
    cell.Get<Image>()->RaycastTarget = true;
    press.OnClick.Bind(view, [&view] { view.GetReward(); });
}

} // namespace

void AddDailyRewardPage(UIManager& pages)
{
    auto [page, content] = kit::AddPage(pages, "DailyRewardUI", {.Separate = false, .Music = "Menu"});
    auto& reward = page.node.Add<DailyRewardUI>();
    reward.ActiveItemsAsBonuses = {"NuclearBomb", "AirSupport", "UltRestoring"};
    reward.MoneySprite = Picture::Load("icons/coin");
    reward.PackSprite = Picture::Load("icons/gift");
    menus::AddHeader(content, "DAILY REWARD", page, [&reward] { reward.CloseWindow(); });
    // The day's pay is seen landing where the money is kept.
    menus::AddPurse(content, true);
    Node& body = menus::AddBody(content, 200);
    // Tall screens have room for taller cards.
    constexpr float width = 168, height = 240, tall = 440, gap = 8;
    Node& grid = AddWidget(body, "Days", Place::Row(Anchor::Top, -24, 2 * height + gap));
    kit::Reshape(grid, kit::Tall, Infinity, Place::Row(Anchor::Top, -24, 2 * tall + gap));
    for (int day = 0; day < 7; ++day) {
        const int row = day < 4 ? 0 : 1;
        const int column = day < 4 ? day : day - 4;
        const int inRow = row == 0 ? 4 : 3;
        const float x = (static_cast<float>(column) - (static_cast<float>(inRow) - 1) / 2) * (width + gap);
        AddDayCell(grid, reward, day,
                   Place::At(Anchor::Top, {x, -static_cast<float>(row) * (height + gap)}, {width, height}));
        kit::Reshape(*grid.Find(Concat("Day", day + 1)), kit::Tall, Infinity,
                     Place::At(Anchor::Top, {x, -static_cast<float>(row) * (tall + gap)}, {width, tall}));
    }
    reward.ClaimRewardText =
        kit::AddLabel(body, "Claim", Place::Row(Anchor::Top, -544, 80), "", kit::Strong(28), palette::Paper);
    kit::Reshape(reward.ClaimRewardText->node, kit::Tall, Infinity, Place::Row(Anchor::Top, -2 * tall - 64, 80));
    Button& claim = kit::AddButton(content, "ClaimButton", Place::At(Anchor::Bottom, {0, 72}, {480, 120}),
                                   {"CLAIM", "gift", kit::Finish::Brass, 48});
    reward.ClaimButton = claim;
    WhileShown(claim, page, [&reward] {
        if (reward.canGainRewardToday && reward.haveToGainRewardIndex >= 0 &&
            reward.haveToGainRewardIndex < static_cast<int>(reward.Views.size()))
            reward.Views[static_cast<size_t>(reward.haveToGainRewardIndex)]->GetReward();
    });
    page.CalledOnStart = true;
    page.OnShowEvent.Bind(reward, [&reward] { reward.OnStarted(); });
}

namespace {

struct Switch {
    const char* Name;
    const char* Caption;
    const char* Low;
    const char* High;
    Ref<Node> OptionsUI::*Knob;
    void (OptionsUI::*Click)();
};

/// How much larger a switch stands on a tall screen.
constexpr float TallSwitch = 1.3f;

void AddSwitch(Node& parent, OptionsUI& options, UIPageData& page, const Switch& entry, const Place& place)
{
    Node& cell = AddWidget(parent, Concat(entry.Name, "Switch"), place);
    Button& press = kit::AddButton(cell, entry.Name, Place::At(Anchor::Top, {0, -40}, {136, 136}), {});
    Node& knob = kit::AddPicture(*press.node.Find("Face"), "kit/knob", Place::Fill(8)).node;
    // The page turns the knob toward the chosen side: its mark shows which, since a round knob looks alike at any turn.
    AddWidget(knob, "Mark", Place::At(Anchor::Top, {0, -10}, {14, 50}))
        .Add<Image>(Picture::Load("kit/rounded"), palette::Ink, 7);
    options.*entry.Knob = knob;
    kit::AddLabel(cell, "Caption", Place::Row(Anchor::Top, 0, 36), entry.Caption, kit::Strong(24), palette::Brass);
    kit::AddLabel(cell, "Low", Place::At(Anchor::Top, {-48, -184}, {96, 32}), entry.High, kit::Body(24, Align::Center),
                  palette::Faded);
    kit::AddLabel(cell, "High", Place::At(Anchor::Top, {48, -184}, {96, 32}), entry.Low, kit::Body(24, Align::Center),
                  palette::Faded);
    WhileShown(press, page, [&options, click = entry.Click] { (options.*click)(); });
}

void AddVolumeDial(Node& parent, OptionsUI& options, const char* name, const char* caption, bool music,
                   const Place& place)
{
    kit::Dial dial = kit::AddDial(parent, name, place, caption);
    // The needle rests at the scale's low end; the page turns the sweep that carries it.
    Node& sweep = AddWidget(*dial.Needle.Parent(), "Sweep");
    dial.Needle.SetParent(sweep, true);
    (music ? options.MusicVolumeStick : options.SoundVolumeStick) = sweep;
    auto& grip = dial.Face.Add<PointerEvents>();
    if (const Ref<Image> face = dial.Face.Get<Image>())
        face->RaycastTarget = true;
    grip.Down.Bind(options, [&options, music] { music ? options.MusicVolumeClicked() : options.SoundVolumeClicked(); });
    grip.Up.Bind(options,
                 [&options, music] { music ? options.MusicVolumeUnclicked() : options.SoundVolumeUnclicked(); });
}

} // namespace

void AddOptionsPage(UIManager& pages)
{
    auto [page, content] = kit::AddPage(pages, "SettingsUI", {.Music = "Menu"});
    auto& options = page.node.Add<OptionsUI>();
    menus::AddHeader(content, "OPTIONS", page, [&options] { options.BackButtonPressed(); });
    Node& body = menus::AddBody(content, 224, 160);
    // On short screens the settings scroll rather than run under the replay button.
    ScrollView& sheet = kit::AddList(body, "Sheet", Place::Fill(), 0);
    sheet.Content->node.Get<LayoutGroup>()->SetEnabled(false);
    sheet.Content->SetSizeDelta({0, 804});
    // On squat screens the dials close up, so that both rows of switches show; on tall ones the dials and switches
    // are larger, and the switches stand two by two down the page.
    kit::Reshape(sheet.Content->node, 0, kit::Squat, Place::Row(Anchor::Top, 0, 756));
    kit::Reshape(sheet.Content->node, kit::Tall, Infinity, Place::Row(Anchor::Top, 0, 1400));
    Node& settings = sheet.Content->node;
    Node& volumes = kit::AddPanel(settings, "Volumes", Place::Row(Anchor::Top, 0, 288));
    kit::Reshape(volumes, 0, kit::Squat, Place::Row(Anchor::Top, 0, 248));
    kit::Reshape(volumes, kit::Tall, Infinity, Place::Row(Anchor::Top, 0, 384));
    kit::AddLabel(volumes, "Hint", Place::Row(Anchor::Bottom, 16, 32, 24), "Press a dial and drag sideways",
                  kit::Body(24, Align::Center), palette::Faded);
    for (const auto& [name, caption, x] : {std::tuple("Sound", "SOUND", -168.f), std::tuple("Music", "MUSIC", 168.f)}) {
        AddVolumeDial(volumes, options, name, caption, x > 0, Place::At(Anchor::Top, {x, -24}, {200, 200}));
        kit::Reshape(*volumes.Find(name), 0, kit::Squat, Place::At(Anchor::Top, {x, -16}, {176, 176}));
        kit::Reshape(*volumes.Find(name), kit::Tall, Infinity, Place::At(Anchor::Top, {x, -24}, {288, 288}));
    }

    Node& switches = kit::AddPanel(settings, "Switches", Place::Row(Anchor::Top, -304, 500));
    kit::Reshape(switches, 0, kit::Squat, Place::Row(Anchor::Top, -256, 500));
    kit::Reshape(switches, kit::Tall, Infinity, Place::Row(Anchor::Top, -400, 1000));
    const Switch entries[] = {
        {"Water", "WATER", "FINE", "PLAIN", &OptionsUI::ControlWaterStick, &OptionsUI::WaterTypeClick},
        {"Quality", "DETAIL", "HIGH", "LOW", &OptionsUI::ControlUIStick, &OptionsUI::UITypeClick},
        {"Steering", "STEERING", "TILT", "STICK", &OptionsUI::ControlTypeStick, &OptionsUI::ControlTypeClick},
        {"Stick", "STICK", "FIXED", "FLOAT", &OptionsUI::ControlPositionStick, &OptionsUI::ControlPositionClick},
        {"Side", "STICK SIDE", "RIGHT", "LEFT", &OptionsUI::ControlLocationStick, &OptionsUI::ControlLocationClick},
    };
    for (int i = 0; i < 5; ++i) {
        const int row = i < 3 ? 0 : 1;
        const int column = i < 3 ? i : i - 3;
        const float x = row == 0 ? (static_cast<float>(column) - 1) * 232 : (static_cast<float>(column) - 0.5f) * 232;
        AddSwitch(switches, options, page, entries[i],
                  Place::At(Anchor::Top, {x, -24 - static_cast<float>(row) * 240}, {224, 224}));
        const float tallX = i == 4 ? 0 : (static_cast<float>(i % 2) - 0.5f) * 352;
        kit::Reshape(*switches.Find(Concat(entries[i].Name, "Switch")), kit::Tall, Infinity,
                     Place::At(Anchor::Top, {tallX, -32 - static_cast<float>(i / 2) * 320}, {224, 224}), TallSwitch);
    }
    Button& replay = kit::AddButton(content, "Tutorial", Place::At(Anchor::Bottom, {0, 72}, {480, 112}),
                                    {"REPLAY LESSONS", "play", kit::Finish::Brass, 36});
    kit::Reshape(replay.node, 0, kit::Squat, menus::SquatAction({480, 112}));
    WhileShown(replay, page, [&options] { options.LoadTutorial(); });
    page.CalledOnStart = true;
    page.OnShowEvent.Bind(options, [&options] { options.OnStarted(); });
}

namespace {

/// A caption with its figure at the right; the logbook's layout places and sizes it.
struct FigureRow {
    Ref<RectTransform> Frame;
    Ref<Label> Caption;
    Ref<Label> Value;
};

FigureRow AddFigureRow(Node& parent, const char* name, const char* caption)
{
    Node& row = AddWidget(parent, name);
    Label& words = kit::AddLabel(row, "Caption", Place::Fill(), caption, kit::Body(26), palette::Paper);
    Label& value = kit::AddLabel(row, "Value", Place::Fill(), "0", kit::Figures(44, Align::End), palette::Brass);
    return {row.Get<RectTransform>(), words, value};
}

/// A folding group: its head, and the rows of its kinds hung under it.
struct Group {
    Ref<RectTransform> Section;
    Ref<RectTransform> Rows;
    /// The arrow's place on the head, the frame that it turns in, and the icon that the page turns.
    Ref<RectTransform> ArrowPlace, ArrowTurn, Arrow;
    Ref<Label> Caption;
    Ref<Label> Total;
    std::vector<FigureRow> Kinds;
};

Group AddGroup(Node& parent, const char* name, const char* caption, std::initializer_list<const char*> kinds,
               std::function<void()> click)
{
    Node& section = AddWidget(parent, name);
    Node& head = kit::AddSlot(section, "Head", Place::Fill());
    Button& press = head.Add<Button>();
    head.Get<Image>()->RaycastTarget = true;
    press.OnClick.Bind(press, std::move(click));
    // The page turns the arrow about its middle: a shut group points right, an open one down.
    Node& place = AddWidget(head, "Arrow");
    Node& turn = AddWidget(place, "Turn");
    turn.SetLocalEulerAngles({0, 0, 180});
    Image& arrow = kit::AddIcon(turn, "arrow", Place::Fill(), palette::Brass);
    arrow.node.SetLocalEulerAngles({0, 0, 180});
    Group group{section.Get<RectTransform>(),
                AddWidget(section, "Rows").Hidden().Get<RectTransform>(),
                place.Get<RectTransform>(),
                turn.Get<RectTransform>(),
                arrow.node.Get<RectTransform>(),
                kit::AddLabel(head, "Caption", Place::Fill(), caption, kit::Strong(28, Align::Start)),
                kit::AddLabel(head, "Total", Place::Fill(), "0", kit::Figures(44, Align::End), palette::Brass),
                {}};
    for (const char* kind : kinds)
        group.Kinds.push_back(AddFigureRow(group.Rows->node, kind, kind));
    return group;
}

/// How large the logbook writes and how far apart, in the sheet's own units.
struct LogbookHand {
    // Heights: a figure row, the lead before the groups, a group's head, the gap between groups, a kind's row, and
    // the room under the last group.
    float Row, Lead, Head, Gap, Kind, Foot;
    // Sizes of the words and figures: the rows at the top, the heads, the kinds.
    float Caption, Figure, HeadCaption, HeadFigure, KindCaption, KindFigure;
    float Arrow;
    /// The figures' columns: of the rows at the top and the heads, and of the kinds.
    float Value, KindValue;
};

constexpr LogbookHand RegularHand{56, 8, 88, 8, 48, 8, 26, 44, 28, 44, 26, 44, 40, 152, 152};
constexpr LogbookHand LargeHand{72, 16, 112, 16, 52, 16, 32, 60, 34, 64, 28, 44, 48, 152, 120};
/// The page spreads to fill this much of the sheet, and no further apart than this.
constexpr float Fill = 0.96f;
constexpr float MostSpread = 1.6f;

/// Lays the logbook's rows and groups out for the screen's shape, and again whenever the shape changes or a group
/// opens or shuts: in a larger hand where the sheet has room for it, spread so that the page fills the sheet with what
/// is open, and closing up as more opens. The page then takes its groups' places and heights from it anew, and keeps
/// the groups that are open. While nothing scrolls, the rows take the slider's room too.
class LogbookLayout final : public Component {
public:
    /// After the sheet has taken its shape, before the list keeps to its ends.
    static constexpr int Rank = -5;

    Ref<LogbookUI> Logbook;
    Ref<RectTransform> List;
    std::vector<FigureRow> Figures;
    std::vector<Group> Groups;
    /// The list's right edge with and without the slider beside it.
    float BesideSlider = 0;
    float Alone = 0;

    void Lay()
    {
        if (!Logbook || !List || !Logbook->ContentTransform)
            return;
        const float room = List->Size().y;
        laidFor_ = Shape();
        // The larger hand wherever the folded page fits in it, so that no sheet is left half empty.
        const auto folded = [this](const LogbookHand& hand) {
            return static_cast<float>(Figures.size()) * hand.Row + hand.Lead +
                   static_cast<float>(Groups.size()) * (hand.Head + hand.Gap) + hand.Foot;
        };
        LogbookHand hand = folded(LargeHand) <= room ? LargeHand : RegularHand;
        {
            float opened = 0;
            for (size_t i = 0; i < Groups.size(); ++i)
                opened += Open(i) ? hand.Kind * static_cast<float>(Groups[i].Kinds.size()) : 0;
            // The heads grow half as fast as the rest, so that the spread reads as room, not as bulk.
            const float rest = 3 * hand.Row + hand.Lead + 2 * hand.Gap + hand.Foot;
            const float heads = 3 * hand.Head;
            const float more =
                std::clamp((Fill * room - rest - heads - opened) / (rest + heads / 2), 0.f, MostSpread - 1);
            for (float* height : {&hand.Row, &hand.Lead, &hand.Gap, &hand.Foot})
                *height *= 1 + more;
            hand.Head *= 1 + more / 2;
        }
        float y = 0;
        for (const FigureRow& row : Figures) {
            PlaceRow(row, y, hand.Row, hand.Caption, hand.Figure, hand.Value);
            y -= hand.Row;
        }
        y -= hand.Lead;
        for (const Group& group : Groups) {
            group.Section->SetPlace(Place::Row(Anchor::Top, y, hand.Head));
            group.ArrowPlace->SetPlace(Place::At(Anchor::Left, {16, 0}, {hand.Arrow, hand.Arrow}));
            group.ArrowTurn->SetPlace(Place::Centered({hand.Arrow, hand.Arrow}));
            group.Arrow->SetPlace(Place::Centered({hand.Arrow, hand.Arrow}));
            group.Caption->node.Get<RectTransform>()->SetPlace(Place::Inset(hand.Arrow + 32, 0, hand.Value + 8, 0));
            group.Caption->Style.Size = hand.HeadCaption;
            group.Total->node.Get<RectTransform>()->SetPlace(
                Place::At(Anchor::Right, {-16, 0}, {hand.Value - 16, 8 * std::ceil(hand.HeadFigure * 1.25f / 8)}));
            group.Total->Style.Size = hand.HeadFigure;
            const float rows = hand.Kind * static_cast<float>(group.Kinds.size());
            group.Rows->SetPlace({{0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, rows}});
            float at = 0;
            for (const FigureRow& kind : group.Kinds) {
                PlaceRow(kind, at, hand.Kind, hand.KindCaption, hand.KindFigure, hand.KindValue);
                at -= hand.Kind;
            }
            y -= hand.Head + hand.Gap;
        }
        const auto rows = [&](size_t i) {
            return i < Groups.size() ? hand.Kind * static_cast<float>(Groups[i].Kinds.size()) : 0;
        };
        Logbook->AirGroupHeight = rows(0);
        Logbook->NavalGroupHeight = rows(1);
        Logbook->LandGroupHeight = rows(2);
        Logbook->ContentTransform->SetSizeDelta({0, -y - hand.Gap + hand.Foot});
        Logbook->SetUp();
        Logbook->RecalculateOffsets();
    }

private:
    void LateUpdate() override
    {
        if (List && Logbook && Shape() != laidFor_)
            Lay();
        // A list that fits leaves the slider's column empty: there the rows run to the sheet's edge.
        if (List && Logbook && Logbook->Slid) {
            const float right = Logbook->Slid->node.IsActiveSelf() ? BesideSlider : Alone;
            if (List->SizeDelta().x != -16 - right)
                List->SetPlace(Place::Inset(16, 16, right, 16));
        }
    }

    static void PlaceRow(const FigureRow& row, float y, float height, float caption, float figure, float value)
    {
        row.Frame->SetPlace(Place::Row(Anchor::Top, y, height, 24));
        row.Caption->node.Get<RectTransform>()->SetPlace(Place::Inset(0, 0, value + 8, 0));
        row.Caption->Style.Size = caption;
        row.Value->node.Get<RectTransform>()->SetPlace(Place::At(Anchor::Right, {}, {value, height}));
        row.Value->Style.Size = figure;
    }

    bool Open(size_t group) const
    {
        const bool open[] = {Logbook->openedAirGroup, Logbook->openedNavalGroup, Logbook->openedLandGroup};
        return group < std::size(open) && open[group];
    }

    /// What the layout follows: the list's height, the hand, and which groups are open.
    using Laid = std::tuple<float, bool, bool, bool>;
    Laid Shape() const { return {List->Size().y, Open(0), Open(1), Open(2)}; }

    Laid laidFor_{-1, false, false, false};
};

/// The best scores of this device, one a row under its place.
void AddLeaderboardPage(UIManager& pages)
{
    auto [page, content] = kit::AddPage(pages, "LeaderboardUI", {.Music = "Menu"});
    auto& board = page.node.Add<LeaderboardUI>();
    menus::AddHeader(content, "BEST SCORES", page, [&board] { board.BackPressed(); });
    Node& sheet = kit::AddPanel(menus::AddBody(content, 200), "Sheet", Place::Fill());
    Node& rows = AddWidget(sheet, "Rows", Place::Inset(16, 16, 16, 16));
    for (size_t i = 0; i < AuthenticationManager::DeviceScoresKept; ++i) {
        Node& row =
            AddWidget(rows, Concat("Place", i + 1), Place::Row(Anchor::Top, -64.f * static_cast<float>(i), 64, 24));
        kit::AddLabel(row, "Place", Place::Inset(0, 0, 240, 0), Concat(i + 1, "."), kit::Body(30), palette::Paper);
        board.Scores.push_back(kit::AddLabel(row, "Score", Place::At(Anchor::Right, {}, {232, 64}), "",
                                             kit::Figures(44, Align::End), palette::Brass));
        board.Rows.emplace_back(row);
    }
    board.Empty = kit::AddLabel(sheet, "Empty", Place::Centered({560, 120}), "Fly a raid to post a score.",
                                kit::Body(30, Align::Center), palette::Faded)
                      .node;
    page.CalledOnStart = true;
    page.OnShowEvent.Bind(board, [&board] { board.OnStarted(); });
}

} // namespace

void AddLogbookPage(UIManager& pages)
{
    auto [page, content] = kit::AddPage(pages, "LogbookUI", {.Music = "Menu"});
    auto& logbook = page.node.Add<LogbookUI>();
    menus::AddHeader(content, "LOGBOOK", page, [&logbook] { logbook.BackPressed(); });
    Node& body = menus::AddBody(content, 200);

    const char* sources[] = {"ALL RAIDS", "THE COAST", "THIS PLANE"};
    for (int i = 0; i < 3; ++i) {
        kit::Tab tab =
            kit::AddTab(body, Concat("Source", i),
                        Place::At(Anchor::Top, {(static_cast<float>(i) - 1) * 240, 0}, {232, 88}), sources[i]);
        tab.Selected.SetActive(i == 0);
        logbook.InfoGroups.emplace_back(tab.Selected);
        WhileShown(tab.Press, page, [&logbook, i] { logbook.ChangeDataType(i); });
    }
    Node& sheet = kit::AddPanel(body, "Sheet", Place::Inset(0, 0, 0, 104));
    // Tall screens have room for the figures in a larger hand: the sheet is drawn larger, over the same ground.
    constexpr float larger = 1.4f;
    kit::Reshape(
        sheet, kit::Tall, Infinity,
        {{0.5f - 0.5f / larger, 1 - 1 / larger}, {0.5f + 0.5f / larger, 1}, Anchor::Top, {0, -104}, {0, -104 / larger}},
        larger);
    ScrollView& list = kit::AddList(sheet, "List", Place::Inset(16, 16, menus::ListSliderRoom, 16), 0);
    logbook.Vertical = list;
    logbook.Slid = menus::AddListSlider(sheet);
    logbook.Slid->OnValueChanged.Bind(logbook, [&logbook](float) { logbook.ChangeScroll(); });
    list.Content->node.Get<LayoutGroup>()->SetEnabled(false);
    Node& rows = list.Content->node;
    logbook.ContentTransform = list.Content;
    auto& layout = list.node.Add<LogbookLayout>();
    layout.Logbook = logbook;
    layout.List = list.node.Get<RectTransform>();
    layout.BesideSlider = menus::ListSliderRoom;
    layout.Alone = 16;
    layout.Figures = {AddFigureRow(rows, "Raids", "Raids flown"), AddFigureRow(rows, "Best", "Best score"),
                      AddFigureRow(rows, "Last", "Last score")};
    logbook.RaidsCount = layout.Figures[0].Value;
    logbook.Highscore = layout.Figures[1].Value;
    logbook.LastScore = layout.Figures[2].Value;

    layout.Groups = {
        AddGroup(rows, "Air", "AIR", {"Balloons", "Zeppelins", "Fighters", "Bombers", "Storm planes"},
                 [&logbook] { logbook.ClickedButtonAir(); }),
        AddGroup(rows, "Naval", "NAVAL", {"Boats", "Minelayers", "Gunboats", "Dreadnoughts"},
                 [&logbook] { logbook.ClickedButtonNaval(); }),
        AddGroup(rows, "Land", "LAND",
                 {"Fire points", "Artillery", "Carriers", "Tanks", "Armoured trains", "Fuel trucks"},
                 [&logbook] { logbook.ClickedButtonLand(); }),
    };
    const Group& air = layout.Groups[0];
    const Group& naval = layout.Groups[1];
    const Group& land = layout.Groups[2];
    logbook.AirGroup = air.Rows->node;
    logbook.NavalGroup = naval.Rows->node;
    logbook.LandGroup = land.Rows->node;
    logbook.NavalTransform = naval.Section;
    logbook.LandTransform = land.Section;
    logbook.InfoArrows = {air.Arrow, naval.Arrow, land.Arrow};
    logbook.DestroyedAir = air.Total;
    logbook.DestroyedNaval = naval.Total;
    logbook.DestroyedLand = land.Total;
    const auto count = [](const Group& group, size_t i) { return group.Kinds[i].Value; };
    logbook.BaloonsCount = count(air, 0), logbook.ZeppelingsCount = count(air, 1);
    logbook.FightersCount = count(air, 2), logbook.BombersCount = count(air, 3);
    logbook.StormplanesCount = count(air, 4);
    logbook.BoatsCount = count(naval, 0), logbook.MinelayersCount = count(naval, 1);
    logbook.GunboatsCount = count(naval, 2), logbook.DreadnoughtsCount = count(naval, 3);
    logbook.FirePointsCount = count(land, 0), logbook.ArtilleryCount = count(land, 1);
    logbook.CarriersCount = count(land, 2), logbook.TanksCount = count(land, 3);
    logbook.ArmorTrainsCount = count(land, 4), logbook.FuelChargersCount = count(land, 5);
    layout.Lay();

    logbook.LoadingBar = kit::AddSpinner(content, Place::At(Anchor::Bottom, {-320, 96}, {64, 64}));
    Button& trophies = kit::AddButton(content, "Trophies", Place::At(Anchor::Bottom, {96, 72}, {448, 112}),
                                      {"TROPHY ROOM", "star", kit::Finish::Brass, 36});
    WhileShown(trophies, page, [&logbook] { logbook.OpenTrophyRoom(); });
    Button& board =
        kit::AddButton(content, "Leaderboard", Place::At(Anchor::Bottom, {-216, 72}, {112, 112}), {.Icon = "arrow"});
    logbook.LeaderboardButton = board.node;
    WhileShown(board, page, [] {
        if (const Ref<AuthenticationManager> auth = AuthenticationManager::Instance())
            auth->ShowScore();
        if (const Ref<UIManager> pages = UIManager::Instance())
            pages->ShowPage("LeaderboardUI");
    });
    AddLeaderboardPage(pages);
    page.CalledOnStart = true;
    page.OnShowEvent.Bind(logbook, [&logbook] {
        if (logbook.contentBaseHeight == 0)
            logbook.SetUp();
        logbook.OnStarted();
    });
}

} // namespace larkwing::content
