#include "content/raid/levels/level_pages.h"

#include "content/kit/kit.h"
#include "content/kit/page.h"
#include "content/raid/raid_pages.h"
#include "data/data_manager.h"
#include "engine/scene/scenes.h"
#include "menus/dialogues/dialogue_manager.h"
#include "raid/modes/defeat_ui.h"
#include "raid/modes/game_manager.h"
#include "raid/modes/variants/game_manager_mission_night.h"
#include "raid/modes/variants/game_manager_torpedo.h"
#include "raid/modes/variants/win_ui.h"
#include "raid/plane/player_controller.h"

namespace larkwing::content {
namespace {

using kit::Margin;

/// Only the level's own tasks have a place for their star, side by side in the middle. A level without any tells
/// about itself there instead.
void SpaceTasks(const std::vector<Ref<Node>>& sockets, Node& about)
{
    const Ref<DataManager> data = DataManager::Instance();
    const Record<MissionData> mission = data ? data->GetMissionDataByLevelName(Scenes::Current()) : nullptr;
    about.SetActive(mission && std::ranges::none_of(mission->Tasks, [](const QuestTaskData& task) {
                        return !task.TaskDescription.empty();
                    }));
    if (mission) {
        about.Find("Name")->Get<Label>()->Text = mission->MissionName;
        about.Find("Description")->Get<Label>()->Text = mission->MissionDescription;
    }
    std::vector<Ref<Node>> shown;
    for (size_t k = 0; k < sockets.size(); ++k) {
        const bool task = !mission || (k < mission->Tasks.size() && !mission->Tasks[k].TaskDescription.empty());
        sockets[k]->SetActive(task);
        if (task)
            shown.push_back(sockets[k]);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(shown.size() - 1) / 2) * 190;
        shown[i]->Get<RectTransform>()->SetPlace(Place::At(Anchor::Center, {x, 0}, {170, 170}));
    }
}

/// Under each lit star, what its task paid, in figures that stay: the number that rises out of the star is gone
/// within a second.
class PaidUnderTheStars final : public Component {
public:
    std::vector<std::pair<Ref<Label>, Ref<Label>>> Paid;
    Ref<WinUI> Win;

private:
    void LateUpdate() override
    {
        if (!Win)
            return;
        for (size_t k = 0; k < Paid.size() && k < Win->Stars.size(); ++k) {
            const auto& [price, paid] = Paid[k];
            const bool shown = price && paid && Win->Stars[k] && Win->Stars[k]->IsActiveSelf() && !price->Text.empty();
            if (paid && paid->node.IsActiveSelf() != shown)
                paid->node.SetActive(shown);
            if (shown && paid->Text != "+$" + price->Text)
                paid->Text = "+$" + price->Text;
        }
    }
};

void AddWinPage(UIManager& pages)
{
    auto [page, content] = kit::AddPage(pages, "WinWindow", {.Fade = 0.25f});
    // The star sequence starts as the content comes up, after the show event has reset the page.
    auto& win = content.Add<WinUI>();
    kit::AddBackdrop(content, palette::Ink.WithAlpha(0.6f));
    Node& panel = kit::AddPanel(content, "Panel", Place::Row(Anchor::Center, 20, 880, Margin));
    kit::AddLabel(panel, "Title", Place::Row(Anchor::Top, -40, 72, Margin), "MISSION COMPLETE", kit::Heading(60),
                  palette::Brass);
    Node& row = AddWidget(panel, "Stars", Place::Row(Anchor::Top, -136, 200, 48));
    auto& paidUnder = row.Add<PaidUnderTheStars>();
    paidUnder.Win = win;
    std::vector<Ref<Node>> sockets;
    for (int k = 0; k < 3; ++k) {
        Node& socket = AddWidget(row, "Task" + ToText(k + 1), Place::At(Anchor::Center, {}, {170, 170}));
        sockets.emplace_back(socket);
        kit::AddIcon(socket, "star", Place::Fill(), palette::Faded.WithAlpha(0.35f));
        Image& lit = kit::AddIcon(socket, "star", Place::Fill(), palette::Brass);
        win.Stars.emplace_back(lit.node);
        Label& price = kit::Edged(
            kit::AddLabel(socket, "Reward", Place::Centered({200, 56}, {0, 40}), "", kit::Figures(48), palette::Paper));
        win.Prices.emplace_back(price);
        Label& paid = kit::Edged(
            kit::AddLabel(socket, "Paid", Place::Centered({180, 48}, {0, -108}), "", kit::Figures(40), palette::Brass));
        paid.node.SetActive(false);
        paidUnder.Paid.emplace_back(price, paid);
    }
    // In the stars' place, for a level without tasks.
    Node& about = AddWidget(row, "About", Place::Fill());
    kit::AddLabel(about, "Name", Place::Row(Anchor::Top, 0, 64), "", kit::Heading(48), palette::Paper);
    kit::AddLabel(about, "Description", Place::Row(Anchor::Top, -80, 120), "", kit::Body(28, Align::Center),
                  palette::Faded);
    // Between the stars and the buttons, clear of both.
    win.TaskTextField = kit::AddLabel(panel, "Task", Place::Row(Anchor::Top, -384, 104, 48), "",
                                      kit::Body(30, Align::Center), palette::Paper);
    Button& next = kit::AddButton(panel, "Next", Place::Row(Anchor::Bottom, 272, 104, 48),
                                  {"NEXT MISSION", "arrow", kit::Finish::Brass, 40});
    win.NextLevelButton = next.node;
    Button& again =
        kit::AddButton(panel, "Again", Place::Row(Anchor::Bottom, 152, 104, 48), {"FLY AGAIN", "play", {}, 40});
    Button& exit = kit::AddButton(panel, "Exit", Place::Row(Anchor::Bottom, 40, 96, 48), {"MENU", "back", {}, 36});
    WhileShown(next, page, [&win] { win.LoadNextLevel(); });
    WhileShown(again, page, [&win] { win.LoadLevelAgain(); });
    WhileShown(exit, page, [&win] { win.MakeExit(); });
    page.CalledOnStart = true;
    page.OnShowEvent.Bind(win, [&win] { win.OnLoaded(); });
    page.OnShowEvent.Bind(win, [sockets, &about] { SpaceTasks(sockets, about); });
}

/// What lost the level, for the line under the title: each level has its own way to lose.
std::string DefeatReason()
{
    const Ref<GameManager> driver = GameManager::Instance();
    if (!driver || !driver->Player)
        return "";
    const PlayerModel& plane = driver->Player->model;
    // A dry tank brings the plane down as well.
    if (plane.FuelCurrent() <= 0)
        return "Out of fuel";
    if (plane.HpCurrent <= 0)
        return "Shot down";
    if (dynamic_cast<const GameManagerMissionNight*>(driver.Get()) && driver->IsPlayerAvailable())
        return "The searchlights found you";
    if (dynamic_cast<const GameManagerTorpedo*>(driver.Get()) && driver->TotalKilledNaval <= 0)
        return "No ship sunk";
    return "";
}

void AddMissionDefeatPage(UIManager& pages)
{
    DefeatUI& defeat = AddDefeatWindow(pages, "DefeatWindowMission", "MISSION FAILED", false);
    // Room under the purse for the reason, above a continue button.
    const Ref<Node> panel = defeat.TotalDefeatPanel ? defeat.TotalDefeatPanel->Find("Panel") : nullptr;
    if (!panel)
        return;
    panel->Get<RectTransform>()->SetPlace(Place::Row(Anchor::Center, 40, 780, Margin));
    Label& reason = kit::AddLabel(*panel, "Reason", Place::Row(Anchor::Top, -330, 56, 48), "",
                                  kit::Body(32, Align::Center), palette::Paper);
    const Ref<UIPageData> page = defeat.node.Get<UIPageData>();
    if (page)
        page->OnShowEvent.Bind(reason, [&reason] { reason.Text = DefeatReason(); });
}

void AddDialoguePage(UIManager& pages)
{
    kit::Page made = kit::AddPage(pages, "DialogueUI", {.Separate = false, .Fade = 0.15f});
    UIPageData& page = made.Data;
    Node& content = made.Content;
    for (const char* raidPage : {"IngameUI", "PauseWindow", "DefeatWindowMission", "WinWindow"})
        page.Relations.push_back({raidPage, PagesRelations::Ignore});
    auto& view = content.Add<DialoguePage>();
    kit::AddShade(content, Anchor::Bottom, 420, palette::Ink.WithAlpha(0.55f));
    Node& card = kit::AddCard(content, "Card", Place::Row(Anchor::Bottom, 40, 300, Margin));
    Node& portrait = kit::AddSlot(card, "Portrait", Place::At(Anchor::Left, {28, 0}, {220, 220}));
    view.CharacterPicture = kit::AddPicture(portrait, "portraits/pilot", Place::Fill(12));
    view.AuthorTexter = kit::AddLabel(card, "Author", Place::Inset(272, 212, 40, 24), "", kit::Strong(32, Align::Start),
                                      palette::Alert);
    Node& scroll = AddWidget(card, "Scroll", Place::Inset(272, 64, 40, 88)).With<RectMask>();
    // Both hang from the scroll's top, as the page's fitting expects: the content as tall as the phrase, and the
    // phrase's middle half its height down.
    constexpr float height = 300 - 64 - 88;
    Node& inner = AddWidget(scroll, "Content", Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, height}});
    view.ContentRect = inner.Get<RectTransform>();
    Label& phrase = kit::AddLabel(inner, "Phrase", Place{{0, 1}, {1, 1}, {0.5f, 0.5f}, {0, -height / 2}, {0, height}},
                                  "", kit::Body(30), palette::Ink);
    view.PhraseTexter = phrase;
    view.PhraseRect = phrase.node.Get<RectTransform>();
    view.ContinueTexter = kit::AddLabel(card, "Continue", Place::Inset(272, 16, 40, 240), "Tap to go on",
                                        kit::Body(24, Align::End), palette::Slate);
    // The card takes the click; the field around it still steers a plane that a dialogue does not hold.
    Node& area = AddWidget(card, "Click", Place::Fill());
    area.Add<Image>(Colors::White.WithAlpha(0)).RaycastTarget = true;
    Button& click = area.Add<Button>();
    click.OnClick.Bind(view, [&view] { view.ClickedDialogue(); });
    page.CalledOnStart = true;
    page.OnShowEvent.Bind(view, [&view] { view.OnLoaded(); });

    // With the page, on the persistent core, so that every level finds its window.
    auto& manager = page.node.Add<DialogueManager>();
    manager.View = view;
    manager.Sprites = {{"Commander", Picture::Load("portraits/commander")},
                       {"Pilot", Picture::Load("portraits/pilot")}};
    manager.NoNamePicture = Picture::Load("emblem");
    manager.TestDialogue = "MissionBrief";
}

} // namespace

void AddLevelPages(UIManager& pages)
{
    AddWinPage(pages);
    AddMissionDefeatPage(pages);
    AddDialoguePage(pages);
}

} // namespace larkwing::content
