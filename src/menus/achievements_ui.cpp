/*
 * Builds the cards of the achievements page from the balance and the save, and moves them between
 * piles on the tabs and an open row. OnStarted creates the cards; a click on a tab reaches
 * ClickOn, which starts Deal, and BackPressed leads through CloseCards to Gather. The routines
 * share proccessingAnimation, which blocks clicks and the back action while it is set, and
 * cardsOpened, which decides whether back closes the row or leaves the page. Outside a locked
 * motion LateUpdate holds the tabs at the end position that cardsOpened selects.
 */
#include "menus/achievements_ui.h"

#include "data/data_manager.h"
#include "engine/input/input.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "menus/achievement_manager.h"
#include "menus/text_places.h"
#include "menus/tutorial_manager.h"

#include <set>

namespace larkwing {
namespace {

// A missing tab or socket leaves the tab where it is, so a page without one of them still moves
// the others.
void PutAt(const Ref<AchivementGroupAdapter>& tab, const Ref<Node>& from, const Ref<Node>& to, float c)
{
    if (tab && from && to)
        tab->node.SetPosition(Lerp(from->Position(), to->Position(), c));
}

} // namespace

void AchivementGroupAdapter::Init(bool have)
{
    having = have;
    if (BgImage)
        BgImage->Sprite = have ? HavingSprite : NotHavingSprite;
    if (CardText)
        CardText->Tint = have ? HavingTextColor : NotHavingTextColor;
}

// GroupName has to match one of the names that ClickOn compares, otherwise the click does nothing.
void AchivementGroupAdapter::Clicked()
{
    if (const Ref<AchievementsUI> page = AchievementsUI::Instance())
        page->ClickOn(GroupName);
}

namespace {

// The predicate gets the child index counted from 0, so a test of i < 2 lights the first two stars
// and turns the others off.
void ShowStars(const Ref<Node>& parent, const std::function<bool(int)>& shown)
{
    if (!parent)
        return;
    int i = 0;
    for (Node& star : parent->Children())
        star.SetActive(shown(i++));
}

void Fill(const CardUI& card, float amount)
{
    if (card.FillLine)
        card.FillLine->FillAmount = amount;
}

void Say(const CardUI& card, std::string text)
{
    if (card.Description)
        card.Description->Text = std::move(text);
}

/// A reached achievement: its stars, and what the next level asks and pays.
void InstallReached(CardUI& card, const AchievementSaveData& saved)
{
    if (card.BgImage && !card.BgSprites.empty())
        card.BgImage->Sprite =
            card.BgSprites[static_cast<size_t>(CosmeticRandom().Range(0, static_cast<int>(card.BgSprites.size())))];
    const Ref<AchievementManager> tracker = AchievementManager::Instance();
    const float fraction = tracker ? tracker->GetDoneAchievement(saved.AchievementName) : 0;
    ShowStars(card.StarsParent, [&](int i) { return i < saved.AchievementLevel; });
    // Level 4 is the last one. This branch returns before the fraction is used, because past the
    // last level it is negative and there is no next reward to name.
    if (saved.AchievementLevel >= 4) {
        Fill(card, 1);
        Say(card, "Max level");
        if (card.FillLine)
            card.FillLine->node.SetActive(false);
        return;
    }
    const int reward = tracker ? tracker->GetAchievementReward(saved.AchievementName) : 0;
    // The text shows a whole percentage while the line keeps the exact fraction: 0.25 becomes 25
    // in the text and fills a quarter of the line.
    const int percent = ToInt(fraction * 100);
    Log::Write(Concat("Reward:", reward, " and other:", percent, "% for ", saved.AchievementName));
    const Ref<DataManager> data = DataManager::Instance();
    const Record<AchievementData> record = data ? data->GetAchievement(saved.AchievementName) : nullptr;
    // A saved achievement that a newer balance dropped has no text; it keeps its stars alone.
    Say(card, record ? FillPlaces(record->AchievementDescriptionUI, {ToText(percent), Concat(reward, "$")}) : "");
    Fill(card, fraction);
}

void InstallUnreached(CardUI& card)
{
    if (card.BgImage && card.NullSprite)
        card.BgImage->Sprite = card.NullSprite;
    ShowStars(card.StarsParent, [](int) { return false; });
    Fill(card, 0);
    Say(card, "");
}

void InstallPlayed(CardUI& card, const MissionSaveData& mission)
{
    if (card.BgImage && card.MissionBg)
        card.BgImage->Sprite = card.MissionBg;
    const Ref<DataManager> data = DataManager::Instance();
    // The gains are read from the current save by system name, not from the copy held by the card.
    // Without a saved entry the stars are left untouched.
    if (const MissionSaveData* saved = data ? data->GetSaveMissionDataBySystemName(mission.MissionSystemName) : nullptr;
        saved && card.StarsMissionParent) {
        const bool gained[] = {saved->Gain1, saved->Gain2, saved->Gain3};
        for (int i = 0; i < 3; ++i)
            if (const Ref<Node> star = card.StarsMissionParent->Child(i); star && gained[i])
                star->SetActive(true);
    }
    Say(card, "");
    Fill(card, 0);
}

void InstallUnplayed(CardUI& card)
{
    if (card.BgImage && card.NullSprite)
        card.BgImage->Sprite = card.NullSprite;
    ShowStars(card.StarsMissionParent, [](int) { return false; });
    Fill(card, 0);
    Say(card, "");
}

} // namespace

// The first filled record decides the look. InstantiateCards sets just one of the four before it
// calls this, and a card with none set keeps the template's look.
void CardUI::Install()
{
    if (Data)
        InstallReached(*this, *Data);
    else if (DataBalance)
        InstallUnreached(*this);
    else if (DataMission)
        InstallPlayed(*this, *DataMission);
    else if (DataMissionBalance)
        InstallUnplayed(*this);
}

void AchievementsUI::OnStarted()
{
    InstantiateCards();
    proccessingAnimation = false;
    cardsOpened = false;
    openedAchievements = openedQuests = false;
    if (DataManager::Instance()) {
        if (AchievementsGrouper)
            AchievementsGrouper->Init(true);
        if (QuestsGrouper)
            QuestsGrouper->Init(true);
        if (UniqueItemsGrouper)
            UniqueItemsGrouper->Init(false);
    }
}

// Creates one card on its tab's pile and registers its rectangle in the group that Deal and Gather
// move. Returns null when the template or parent is missing, and the callers then skip the card.
Ref<CardUI> AchievementsUI::MakeCard(const Ref<AchivementGroupAdapter>& tab, std::vector<Ref<RectTransform>>& group,
                                     std::string_view name, bool saved)
{
    if (!CardTemplate || !CardsParent)
        return nullptr;
    Node& card = CardTemplate->Instantiate(CardsParent);
    const Ref<CardUI> ui = card.Get<CardUI>();
    // A tilted pile on the tab.
    if (tab)
        card.SetPosition(tab->node.Position() + Vec3(0, 0, 5));
    // The look tells the two kinds apart in the pile: a saved card tilts by up to 20 degrees with
    // a solid icon, an unsaved one by up to 10 with the icon at 0.4 alpha.
    const float spread = saved ? 20.f : 10.f;
    card.SetLocalEulerAngles({0, 0, CosmeticRandom().Range(-spread, spread)});
    if (ui && ui->Icon) {
        ui->Icon->Sprite = GetSprite(name);
        ui->Icon->Tint = Colors::White.WithAlpha(saved ? 1.f : 0.4f);
    }
    // Registered even when the template carries no CardUI, so that the card still moves and is
    // destroyed with its group.
    group.push_back(card.Get<RectTransform>());
    return ui;
}

// Rebuilds both piles from nothing, so a repeated call does not double the cards.
void AchievementsUI::InstantiateCards()
{
    if (CardsParent) {
        // The children are collected first because destroying them at once would change the list
        // being walked.
        std::vector<Ref<Node>> old;
        for (Node& child : CardsParent->Children())
            old.emplace_back(child);
        for (const Ref<Node>& child : old)
            if (child)
                child->DestroyNow();
    }
    // Deal moves the pile of the other tab under that tab, so its cards may no longer be children
    // of CardsParent and have to be reached through the groups.
    for (auto* group : {&Achievements, &Quests})
        for (const Ref<RectTransform>& card : *group)
            if (card)
                card->node.DestroyNow();
    Achievements.clear();
    Quests.clear();
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    SaveData& save = data->saveData;
    const Record<BalanceData> balance = data->balanceData;

    // The set drops repeated names from the log and answers the lookup below.
    std::set<std::string> savedAchievements;
    for (const AchievementSaveData& saved : save.AchievementLevels)
        if (savedAchievements.insert(saved.AchievementName).second)
            Log::Write("Adding achievement with name " + saved.AchievementName, LogColors::White, 12);
    // The balance decides which cards exist and in what order; the save only decides how each one
    // looks. A saved name that is absent from the balance gets no card.
    for (const AchievementData& record : balance->Achievements) {
        const bool saved = savedAchievements.contains(record.AchievementName);
        const Ref<CardUI> card = MakeCard(AchievementsGrouper, Achievements, record.AchievementName, saved);
        if (!card)
            continue;
        // The name was collected from this same list, so the search finds an entry and the
        // dereference is valid.
        if (saved)
            card->Data = *FindBy(save.AchievementLevels, &AchievementSaveData::AchievementName, record.AchievementName);
        else
            card->DataBalance = record;
        card->Install();
    }

    std::set<std::string> savedMissions;
    for (const MissionSaveData& saved : save.MissionsSaved)
        if (saved.MissionSystemName != "Origin" && savedMissions.insert(saved.MissionSystemName).second)
            Log::Write("Adding mission card:" + saved.MissionSystemName);
    for (const MissionData& mission : balance->Missions) {
        // The mission Origin gets no card, whether it is saved or not, and is kept out of the
        // saved set above as well.
        if (mission.MissionSystemName == "Origin")
            continue;
        const bool saved = savedMissions.contains(mission.MissionSystemName);
        Log::Write("Adding mission card:" + mission.MissionSystemName);
        const Ref<CardUI> card = MakeCard(QuestsGrouper, Quests, mission.MissionSystemName, saved);
        if (!card)
            continue;
        if (saved)
            card->DataMission =
                *FindBy(save.MissionsSaved, &MissionSaveData::MissionSystemName, mission.MissionSystemName);
        else
            card->DataMissionBalance = mission;
        card->Install();
    }
}

void AchievementsUI::DestroyCards()
{
    for (const Ref<RectTransform>& card : Achievements)
        if (card)
            card->node.Destroy();
    Achievements.clear();
}

void AchievementsUI::ClickOn(std::string_view name)
{
    if (proccessingAnimation) {
        Log::Write("Cant open - proccessing animation", LogColors::Yellow, 12);
        return;
    }
    if (name == "Achievements")
        StartRoutine(Deal(true));
    else if (name == "Quests")
        StartRoutine(Deal(false));
}

// Back works in two steps: the first press gathers an open row, and a press with nothing open
// removes the achievement cards and returns to the previous page.
void AchievementsUI::BackPressed()
{
    if (proccessingAnimation) {
        Log::Write("Cant proccess anything - locked UI", LogColors::Yellow, 12);
        return;
    }
    if (cardsOpened) {
        CloseCards();
        return;
    }
    DestroyCards();
    if (const Ref<UIManager> pages = UIManager::Instance())
        pages->OpenPreviousPage();
}

void AchievementsUI::CloseCards()
{
    if (openedAchievements)
        StartRoutine(Gather(true));
    if (openedQuests)
        StartRoutine(Gather(false));
}

// At t = 0 the tabs stand on their start sockets; at t = 1 achievements are on the left socket and
// the other two on their lower ones. Gathering runs the same path backwards, so c = 0.25 gives t =
// 0.75.
void AchievementsUI::MoveTabs(float c, bool dealing)
{
    const float t = dealing ? c : 1 - c;
    PutAt(AchievementsGrouper, AchievementsStartSocket, LeftGrouperSocket, t);
    PutAt(QuestsGrouper, QuestsStartSocket, QuestsDownSocket, t);
    PutAt(UniqueItemsGrouper, UniqueItemsStartSocket, UniqueItemsDownSocket, t);
}

namespace {

/// Under another parent, where it stands; first among the children, so that the tab's own look stays over it.
void Reparent(const Ref<RectTransform>& card, const Ref<Node>& parent, bool first)
{
    if (!card || !parent)
        return;
    // The true keeps the world position, so the card does not jump when its parent changes.
    card->node.SetParent(parent, true);
    if (first)
        card->node.SetSiblingIndex(0);
}

} // namespace

// Spreads one pile into a row while the tabs move aside. The lock is set before the first
// suspension, so a second click in the same frame is already refused.
Routine AchievementsUI::Deal(bool achievements)
{
    proccessingAnimation = true;
    const auto& cards = achievements ? Achievements : Quests;
    const auto& others = achievements ? Quests : Achievements;
    // The other pile travels with its tab.
    if (const Ref<AchivementGroupAdapter> otherTab = achievements ? QuestsGrouper : AchievementsGrouper)
        for (const Ref<RectTransform>& card : others)
            Reparent(card, otherTab->node, true);
    // Progress starts at 0.5 and grows by unscaled seconds, so the motion lasts about half a
    // second and its first visible position is already past the middle.
    float c = 0.5f;
    // With the default width, 5 cards need 5 * 234 + 40 = 1210; the height is kept.
    if (CardsRect)
        CardsRect->SetSizeDelta({static_cast<float>(cards.size()) * WidhtForEachCard + 40, CardsRect->SizeDelta().y});
    if (Horizontal)
        Horizontal->SetOffset(0);
    // Paths are fixed once and read by card index on later frames, so the group must not grow
    // while the routine runs. With the defaults the cards end at x = -258, -24, 210 and so on,
    // each at its own height.
    std::vector<std::pair<Vec2, Vec2>> paths;
    for (size_t i = 0; i < cards.size(); ++i) {
        const Vec2 start = cards[i] ? cards[i]->AnchoredPosition() : Vec2();
        paths.push_back({start, {static_cast<float>(i) * WidhtForEachCard + CardsStartPos, start.y}});
    }
    c += EngineTime::UnscaledDelta();
    co_await EndOfFrame();
    while (true) {
        for (size_t i = 0; i < cards.size(); ++i)
            if (cards[i])
                cards[i]->SetAnchoredPosition(Lerp(paths[i].first, paths[i].second, std::min(c, 1.f)));
        // Clamped to 1, and the exit test comes after the placement, so the last pass puts
        // everything exactly on its target.
        MoveTabs(std::min(c, 1.f), true);
        if (c >= 1)
            break;
        c += EngineTime::UnscaledDelta();
        co_await EndOfFrame();
    }
    (achievements ? openedAchievements : openedQuests) = true;
    cardsOpened = true;
    proccessingAnimation = false;
}

Routine AchievementsUI::Gather(bool achievements)
{
    if (achievements)
        proccessingAnimation = true;
    const auto& cards = achievements ? Achievements : Quests;
    const auto& others = achievements ? Quests : Achievements;
    const Ref<Node> socket = achievements ? AchievementsStartSocket : QuestsStartSocket;
    float c = 0.5f;
    if (CardsRect)
        CardsRect->SetSizeDelta({ContextBaseWidht, CardsRect->SizeDelta().y});
    if (Horizontal)
        Horizontal->SetOffset(0);
    // The pile goes to the start socket, not to the tab's present place, because the tab is
    // travelling there too. The offset of 5 in z matches the one MakeCard gives a new card.
    const Vec3 target = socket ? socket->Position() + Vec3(0, 0, 5) : Vec3();
    std::vector<Vec3> starts;
    for (const Ref<RectTransform>& card : cards)
        starts.push_back(card ? card->node.Position() : Vec3());
    while (true) {
        for (size_t i = 0; i < cards.size(); ++i)
            if (cards[i] && socket)
                cards[i]->node.SetPosition(Lerp(starts[i], target, std::min(c, 1.f)));
        MoveTabs(std::min(c, 1.f), false);
        if (c >= 1)
            break;
        c += EngineTime::UnscaledDelta();
        co_await EndOfFrame();
    }
    (achievements ? openedAchievements : openedQuests) = false;
    cardsOpened = false;
    // Undoes the change of parent made by Deal, so both piles hang under CardsParent again before
    // the next deal.
    for (const Ref<RectTransform>& card : others)
        Reparent(card, CardsParent, false);
    if (achievements)
        proccessingAnimation = false;
}

// After Deal the tabs stand at 1 and cardsOpened is true, which yields the same 1 here, so the
// handover causes no jump.
void AchievementsUI::LateUpdate()
{
    if (!proccessingAnimation && AchievementsGrouper && AchievementsGrouper->node.IsActive())
        MoveTabs(cardsOpened ? 1 : 0, true);
}

void AchievementsUI::Update()
{
    const Ref<UIManager> pages = UIManager::Instance();
    // Escape is ignored while the tutorial runs, while another page is active and during a page
    // transition.
    if (Input::Pressed(Key::Escape) && !TutorialManager::Runs() && pages && pages->GetIsPageActive("AchievementsUI") &&
        !pages->ProcessingTransition)
        BackPressed();
}

} // namespace larkwing
