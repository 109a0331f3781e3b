#include "content/menus/main_menu.h"

#include "content/foundations/core.h"
#include "content/foundations/title.h"
#include "content/kit/kit.h"
#include "content/kit/page.h"
#include "content/menus/menu_kit.h"
#include "content/menus/patrol_backdrop.h"
#include "content/menus/tutorial_scenes.h"
#include "content/raid/levels/mission_unlocks.h"
#include "data/data_manager.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/scenes.h"
#include "engine/services/application.h"
#include "foundations/pages/opening_page.h"
#include "foundations/startup/loading_screen_controller.h"
#include "menus/first_flight_gate.h"
#include "menus/main_menu_ui.h"

namespace larkwing::content {
namespace {

using kit::Margin;

/// A locked mission cannot be started: its start buttons fade, as the kit's buttons do when they cannot be pressed.
/// Its lock says what opens it, alone: the description does not show through, and the card's "new" label, which
/// tells of a mission that can be flown, keeps away.
class StartWhenOpen final : public Component {
public:
    Ref<Node> Locked;
    std::vector<Ref<Button>> Starts;
    std::vector<Ref<CanvasGroup>> HiddenWhileLocked;

private:
    void LateUpdate() override
    {
        const bool open = !Locked || !Locked->IsActiveSelf();
        for (const Ref<Button>& start : Starts)
            if (start)
                start->Interactable = open;
        for (const Ref<CanvasGroup>& hidden : HiddenWhileLocked)
            if (hidden)
                hidden->Alpha = open ? 1 : 0;
    }
};

/// A task row shows only with a task in it, so a mission of fewer tasks shows no empty stars.
class RowsWithTasks final : public Component {
public:
    std::vector<std::pair<Ref<Node>, Ref<Label>>> Rows;

private:
    void LateUpdate() override
    {
        for (const auto& [row, text] : Rows)
            if (row && text && row->IsActiveSelf() == text->Text.empty())
                row->SetActive(!text->Text.empty());
    }
};

/// The menu's page object stays up on the kept core from one show to the next; its content comes up at each show and
/// brings the page's enable step with it.
class EnabledWithTheContent final : public Component {
public:
    Ref<MainMenuUILegacy> Menu;

private:
    void OnEnable() override
    {
        if (Menu)
            Menu->OnPageEnabled();
    }
};

/// The camera keeps the patrolling plane in the open between the logo and the mission card, whatever the screen's
/// shape: it aims so that the plane's path lies in the gap's middle, and widens its view where the gap is low.
class PlaneInTheGap final : public Component {
public:
    Ref<Node> Flight;
    /// How far the plane and its weaving reach from the middle of its path.
    float Reach = 5.5f;

private:
    void Start() override
    {
        if (const Ref<Camera> camera = node.Get<Camera>())
            widest_ = camera->FieldOfView;
    }

    void LateUpdate() override
    {
        const Ref<Camera> camera = node.Get<Camera>();
        const auto [above, below] = Gap();
        if (!camera || !Flight || !above || !below || Screen::Height() <= 0)
            return;
        const float top = above->ScreenRect().Min.y;
        const float bottom = below->ScreenRect().Max.y;
        const float distance = Length(Flight->Position() - node.Position());
        if (top - bottom < 1 || distance <= 0)
            return;
        const float needed = Reach * Screen::Height() / (distance * (top - bottom));
        camera->FieldOfView = std::max(widest_, Degrees(2 * std::atan(needed)));
        // Near the middle of the screen a pixel is worth the same on the ground: step the aim by the miss.
        const float miss = (top + bottom) / 2 - camera->WorldToScreenPoint(Flight->Position()).y;
        const float perPixel = 2 * distance * std::tan(Radians(camera->FieldOfView / 2)) / Screen::Height();
        aim_ -= miss * perPixel;
        node.LookAt(Flight->Position() + Vec3(0, aim_, 0));
    }

    /// The logo and the mission card, while the menu is up.
    static std::pair<Ref<RectTransform>, Ref<RectTransform>> Gap()
    {
        const Ref<Node> content = kit::ShownContent("MainMenu");
        if (!content)
            return {};
        const Ref<Node> logo = content->Find("Logo");
        const Ref<Node> card = content->Find("Mission");
        if (!logo || !card)
            return {};
        return {logo->Get<RectTransform>(), card->Get<RectTransform>()};
    }

    float widest_ = 60;
    float aim_ = 0;
};

/// On squat screens the logo shrinks, and the start buttons and the mission card close up over the tools, so that the
/// plane still shows between the card and the logo.
void CloseUpOnSquatScreens(Node& content, std::span<const char* const> tools)
{
    float top = 0;
    for (const char* tool : tools) {
        const Place place = content.Find(tool)->Get<RectTransform>()->GetPlace();
        top = std::max(top, place.Position.y + place.Size.y * (1 - place.Pivot.y));
    }
    kit::Reshape(*content.Find("Logo"), 0, kit::Squat, Place::Row(Anchor::Top, -136, 280, Margin), 0.6f);
    for (const char* start : {"Play", "PlayQuest"})
        kit::Reshape(*content.Find(start), 0, kit::Squat, Place::At(Anchor::Bottom, {0, top + 8}, {480, 112}));
    kit::Reshape(*content.Find("Mission"), 0, kit::Squat, Place::Row(Anchor::Bottom, top + 136, 232, Margin));
}

void AddMissionCard(Node& content, MainMenuUILegacy& menu)
{
    Node& card = kit::AddPanel(content, "Mission", Place::Row(Anchor::Bottom, 368, 232, Margin));
    // The kind and the name stay in view for every mission; below them a raid or a locked mission tells about
    // itself, and an open one lists its tasks.
    Node& title = AddWidget(card, "Title", Place::Inset(112, 16, 112, 16));
    menu.MissionType =
        kit::AddLabel(title, "Kind", Place::Row(Anchor::Top, 0, 36), "", kit::Strong(26), palette::Brass);
    menu.MissionName = kit::AddLabel(title, "Name", Place::Row(Anchor::Top, -36, 60), "", kit::Heading(46));
    Node& panel = AddWidget(card, "About", Place::Inset(112, 16, 112, 16));
    menu.MissionPanel = panel;
    menu.MissionDescription = kit::AddLabel(panel, "Description", Place::Row(Anchor::Bottom, 0, 88), "",
                                            kit::Body(24, Align::Center), palette::Faded);

    Node& quest = AddWidget(card, "Quest", Place::Inset(112, 12, 112, 108)).Hidden();
    menu.QuestPanel = quest;
    auto& rows = card.Add<RowsWithTasks>();
    for (int k = 0; k < 3; ++k) {
        Node& row = AddWidget(quest, Concat("Task", k + 1), Place::Row(Anchor::Top, -36.f * static_cast<float>(k), 36));
        // A task not yet won shows its star unlit.
        kit::AddIcon(row, "star", Place::At(Anchor::Left, {0, 0}, {30, 30}), palette::Faded.WithAlpha(0.5f));
        Image& star = kit::AddIcon(row, "star", Place::At(Anchor::Left, {0, 0}, {30, 30}), palette::Brass);
        star.node.SetActive(false);
        menu.QuestStars.emplace_back(star.node);
        Label& text = kit::AddLabel(row, "Text", Place::Inset(44, 0, 0, 0), "", kit::Body(24, Align::Start));
        menu.QuestStarDescriptions.emplace_back(text);
        rows.Rows.emplace_back(row, text);
    }

    Node& stars = AddWidget(card, "Stars", Place::At(Anchor::Top, {0, 24}, {160, 48})).Hidden();
    menu.StarsParent = stars;
    for (int k = 0; k < 3; ++k)
        menu.MissionStars.emplace_back(
            kit::AddIcon(stars, "star", Place::At(Anchor::Left, {56.f * static_cast<float>(k), 0}, {48, 48}),
                         palette::Brass)
                .node);

    // Over the description alone, so that the locked mission's kind and name stay readable above it.
    Node& lock = AddWidget(card, "Locked", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 12}, {-216, 104}}).Hidden();
    menu.LockedObject = lock;
    lock.Add<Image>(Picture::Load("kit/rounded"), palette::Ink.WithAlpha(0.96f), 12).RaycastTarget = true;
    kit::AddIcon(lock, "lock", Place::At(Anchor::Left, {16, 0}, {40, 40}), palette::Brass);
    menu.MissionLockedReason =
        kit::AddLabel(lock, "Reason", Place::Inset(64, 8, 16, 8), "", kit::Strong(26, Align::Center), palette::Paper);

    Button& previous = kit::AddButton(card, "Previous", Place::At(Anchor::Left, {12, 0}, {88, 88}), {.Icon = "back"});
    menu.PreviousMissionButton = previous.node;
    previous.OnClick.Bind(menu, [&menu] { menu.PrevMission(); });
    Button& next = kit::AddButton(card, "Next", Place::At(Anchor::Right, {-12, 0}, {88, 88}), {.Icon = "play"});
    menu.NextMissionButton = next.node;
    next.OnClick.Bind(menu, [&menu] { menu.NextMission(); });
}

constexpr const char* ToolNames[] = {"Hangar", "Items", "Logbook", "Database", "Options", "Daily", "Advert", "Exit"};

Node& AddNewLabel(Node& button)
{
    return kit::AddBadge(button, "New", Place::At(Anchor::TopRight, {4, 8}, {64, 30}), "NEW").Hidden();
}

/// The ways to the other pages, in two rows low on the screen, each with its emblem and its name, and its "new" label
/// where it has one.
void AddToolRow(Node& content, MainMenuUILegacy& menu)
{
    struct Tool {
        const char* Name;
        const char* Icon;
        const char* Caption;
        std::function<void()> Press;
        const char* Label;
    };
    const Tool tools[] = {
        {"Hangar", "plane", "HANGAR", [&menu] { menu.HangarPressed(); }, nullptr},
        {"Items", "item", "ITEMS", [&menu] { menu.ItemsPressed(); }, nullptr},
        {"Logbook", "book", "LOGBOOK", [&menu] { menu.LogbookPressed(); }, "Logbook"},
        {"Database", "eye", "DATABASE", [&menu] { menu.DatabasePressed(); }, "Database"},
        {"Daily", "gift", "DAILY", [&menu] { menu.ShowDailyReward(); }, "Daily"},
        {"Advert", "film", "FREE GOLD", [&menu] { menu.AdsPressed(); }, nullptr},
        {"Options", "gear", "OPTIONS", [&menu] { menu.SettingsPressed(); }, "Options"},
        {"Exit", "power", "EXIT", Application::Quit, nullptr},
    };
    constexpr float width = 176, height = 88, gap = 8;
    for (size_t i = 0; i < std::size(tools); ++i) {
        const Tool& tool = tools[i];
        const float column = static_cast<float>(i % 4);
        const float row = i < 4 ? 1.f : 0.f;
        Button& button =
            kit::AddButton(content, tool.Name,
                           Place::At(Anchor::Bottom, {(column - 1.5f) * (width + gap), Margin + row * (height + gap)},
                                     {width, height}),
                           {});
        // The emblem over its name, so that the name has the key's whole width.
        Node& face = *button.node.Find("Face");
        kit::AddIcon(face, tool.Icon, Place::At(Anchor::Top, {0, -8}, {40, 40}));
        kit::AddLabel(face, "Caption", Place::Row(Anchor::Bottom, 6, 30, 8), tool.Caption, kit::Heading(24));
        button.OnClick.Bind(menu, tool.Press);
        if (tool.Label)
            menu.NewLabels.push_back({tool.Label, AddNewLabel(button.node)});
        if (std::string_view(tool.Name) == "Advert")
            menu.PlayAdsButton = button.node;
    }
}

} // namespace

void AddMainMenuPage(UIManager& pages)
{
    auto [page, content] = kit::AddPage(pages, "MainMenu", {.Music = "Menu"});
    auto& menu = page.node.Add<MainMenuUILegacy>();
    kit::AddShade(content, Anchor::Bottom, 640);
    AddLogo(content, -176);

    Node& purse = kit::AddSlot(content, "Purse", Place::At(Anchor::TopRight, {-Margin, -Margin - 8}, {232, 88}));
    Image& coin = kit::AddIcon(purse, "coin", Place::At(Anchor::Left, {12, 0}, {52, 52}), Colors::White);
    Label& money = kit::AddLabel(purse, "Money", Place::Inset(72, 0, 56, 0), "", kit::Figures(48, Align::End));
    // It shows what the save holds while the menu is up, so that the first plane's price, taken a moment after the
    // menu comes up, and any pay that comes in on the menu show at once.
    menus::AnswerMoney(purse, coin.node, &money);
    kit::AddIcon(purse, "plus", Place::At(Anchor::Right, {-12, 0}, {36, 36}), palette::Brass);
    purse.Get<Image>()->RaycastTarget = true;
    purse.Add<Button>().OnClick.Bind(menu, [&menu] { menu.PremiumShopPressed(); });
    AddToolRow(content, menu);

    AddMissionCard(content, menu);
    // Opposite the purse, where no screen shape brings it near the title.
    kit::AddButton(content, "Base", Place::At(Anchor::TopLeft, {Margin, -Margin - 8}, {176, 88}), {.Caption = "BASE"})
        .OnClick.Bind(page, [] {
            LoadingScreenController::Show();
            Scenes::LoadAsync("Farm v2");
        });
    menu.NewLabels.push_back({"Mission", AddNewLabel(*content.Find("Mission"))});
    Button& play = kit::AddButton(content, "Play", Place::At(Anchor::Bottom, {0, 224}, {480, 128}),
                                  {"PLAY", "play", kit::Finish::Brass, 56});
    menu.MissionStartButton = play.node;
    play.OnClick.Bind(menu, [&menu] { menu.PlayPresssed(); });
    Button& quest = kit::AddButton(content, "PlayQuest", Place::At(Anchor::Bottom, {0, 224}, {480, 128}),
                                   {"START", "play", kit::Finish::Brass, 56});
    quest.node.SetActive(false);
    menu.QuestStartButton = quest.node;
    quest.OnClick.Bind(menu, [&menu] { menu.PlayPresssed(); });
    auto& starts = content.Add<StartWhenOpen>();
    starts.Locked = menu.LockedObject;
    starts.Starts = {play, quest};
    starts.HiddenWhileLocked = {menu.MissionDescription->node.GetOrAdd<CanvasGroup>(),
                                content.Find("Mission/New")->GetOrAdd<CanvasGroup>()};

    content.Add<EnabledWithTheContent>().Menu = menu;
    page.CalledOnStart = true;
    page.OnShowEvent.Bind(menu, [&menu] { menu.OnStarted(); });
    CloseUpOnSquatScreens(content, ToolNames);
}

void BuildMainMenuScene(Node& scene)
{
    // The tutorial destroys the core before it comes here; at any other time this copy removes itself.
    Core().Instantiate(scene);
    AddPatrolBackdrop(scene, {.From = {11, 5.5f, 19}, .At = {0, 2.4f, 0}});
    if (const Ref<Node> eye = scene.Find("Camera"))
        eye->Add<PlaneInTheGap>().Flight = scene.Find("Flight");
    AddMissionUnlocks(scene);
    // Until the lessons are flown, the menu is not brought up: they come first.
    const std::string lessons = FirstFlightScene();
    if (lessons.empty())
        scene.AddChild("Opening").Add<OpeningPage>("MainMenu");
    else
        scene.AddChild("Lessons").Add<FirstFlightGate>().LessonsScene = lessons;
}

} // namespace larkwing::content
