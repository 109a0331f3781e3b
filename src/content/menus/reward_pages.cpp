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

Label& AddFigureRow(Node& parent, const char* name, const char* caption, float y, float height = 56)
{
    Node& row = AddWidget(parent, name, Place::Row(Anchor::Top, y, height, 24));
    kit::AddLabel(row, "Caption", Place::Inset(0, 0, 160, 0), caption, kit::Body(26), palette::Paper);
    return kit::AddLabel(row, "Value", Place::At(Anchor::Right, {}, {152, height}), "0", kit::Figures(44, Align::End),
                         palette::Brass);
}

struct Group {
    Node& Section;
    Node& Rows;
    Ref<RectTransform> Arrow;
    Label& Total;
};

Group AddGroup(Node& parent, const char* name, const char* caption, float y, std::initializer_list<const char*> kinds,
               std::vector<Ref<Label>>& counts, std::function<void()> click)
{
    Node& section = AddWidget(parent, name, Place::Row(Anchor::Top, y, 88));
    Node& head = kit::AddSlot(section, "Head", Place::Fill());
    Button& press = head.Add<Button>();
    head.Get<Image>()->RaycastTarget = true;
    press.OnClick.Bind(press, std::move(click));
    // The page turns the arrow about its middle: a shut group points right, an open one down.
    Node& turn = AddWidget(AddWidget(head, "Arrow", Place::At(Anchor::Left, {16, 0}, {40, 40})), "Turn",
                           Place::Centered({40, 40}));
    turn.SetLocalEulerAngles({0, 0, 180});
    Image& arrow = kit::AddIcon(turn, "arrow", Place::Centered({40, 40}), palette::Brass);
    arrow.node.SetLocalEulerAngles({0, 0, 180});
    kit::AddLabel(head, "Caption", Place::Inset(72, 0, 160, 0), caption, kit::Strong(28, Align::Start));
    Label& total = kit::AddLabel(head, "Total", Place::At(Anchor::Right, {-16, 0}, {136, 56}), "0",
                                 kit::Figures(44, Align::End), palette::Brass);
    Node& rows =
        AddWidget(section, "Rows", Place::Row(Anchor::Bottom, 0, 48.f * static_cast<float>(kinds.size()))).Hidden();
    rows.Get<RectTransform>()->SetPlace(
        {{0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, 48.f * static_cast<float>(kinds.size())}});
    float at = 0;
    for (const char* kind : kinds) {
        counts.push_back(AddFigureRow(rows, kind, kind, at, 48));
        at -= 48;
    }
    return {section, rows, arrow.node.Get<RectTransform>(), total};
}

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
    logbook.RaidsCount = AddFigureRow(rows, "Raids", "Raids flown", 0);
    logbook.Highscore = AddFigureRow(rows, "Best", "Best score", -56);
    logbook.LastScore = AddFigureRow(rows, "Last", "Last score", -112);

    std::vector<Ref<Label>> air, naval, land;
    Group airGroup =
        AddGroup(rows, "Air", "AIR", -176, {"Balloons", "Zeppelins", "Fighters", "Bombers", "Storm planes"}, air,
                 [&logbook] { logbook.ClickedButtonAir(); });
    Group navalGroup = AddGroup(rows, "Naval", "NAVAL", -272, {"Boats", "Minelayers", "Gunboats", "Dreadnoughts"},
                                naval, [&logbook] { logbook.ClickedButtonNaval(); });
    Group landGroup = AddGroup(rows, "Land", "LAND", -368,
                               {"Fire points", "Artillery", "Carriers", "Tanks", "Armoured trains", "Fuel trucks"},
                               land, [&logbook] { logbook.ClickedButtonLand(); });
    logbook.AirGroup = airGroup.Rows;
    logbook.NavalGroup = navalGroup.Rows;
    logbook.LandGroup = landGroup.Rows;
    logbook.NavalTransform = navalGroup.Section.Get<RectTransform>();
    logbook.LandTransform = landGroup.Section.Get<RectTransform>();
    logbook.InfoArrows = {airGroup.Arrow, navalGroup.Arrow, landGroup.Arrow};
    logbook.AirGroupHeight = 48 * 5;
    logbook.NavalGroupHeight = 48 * 4;
    logbook.LandGroupHeight = 48 * 6;
    logbook.DestroyedAir = airGroup.Total;
    logbook.DestroyedNaval = navalGroup.Total;
    logbook.DestroyedLand = landGroup.Total;
    logbook.BaloonsCount = air[0], logbook.ZeppelingsCount = air[1], logbook.FightersCount = air[2];
    logbook.BombersCount = air[3], logbook.StormplanesCount = air[4];
    logbook.BoatsCount = naval[0], logbook.MinelayersCount = naval[1], logbook.GunboatsCount = naval[2];
    logbook.DreadnoughtsCount = naval[3];
    logbook.FirePointsCount = land[0], logbook.ArtilleryCount = land[1], logbook.CarriersCount = land[2];
    logbook.TanksCount = land[3], logbook.ArmorTrainsCount = land[4], logbook.FuelChargersCount = land[5];
    list.Content->SetSizeDelta({0, 464});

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
