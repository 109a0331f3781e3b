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

void AchivementGroupAdapter::Clicked()
{
    if (const Ref<AchievementsUI> page = AchievementsUI::Instance())
        page->ClickOn(GroupName);
}

namespace {

std::string MissionNameOf(const std::string& systemName)
{
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return "";
    for (const MissionData& mission : data->balanceData->Missions)
        if (mission.MissionSystemName == systemName)
            return mission.MissionName;
    return "";
}

} // namespace

namespace {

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
    if (saved.AchievementLevel >= 4) {
        Fill(card, 1);
        Say(card, "Max level");
        if (card.FillLine)
            card.FillLine->node.SetActive(false);
        return;
    }
    const int reward = tracker ? tracker->GetAchievementReward(saved.AchievementName) : 0;
    const int percent = ToInt(fraction * 100);
    Log::Write(Concat("Reward:", reward, " and other:", percent, "% for ", saved.AchievementName));
    const Ref<DataManager> data = DataManager::Instance();
    const Record<AchievementData> record = data ? data->GetAchievement(saved.AchievementName) : nullptr;
    // A saved achievement that a newer balance dropped has no text; it keeps its stars alone.
    Say(card, record ? FillPlaces(record->AchievementDescriptionUI, {ToText(percent), Concat(reward, "$")}) : "");
    Fill(card, fraction);
}

void InstallUnreached(CardUI& card, const AchievementData& balance)
{
    if (card.BgImage && card.NullSprite)
        card.BgImage->Sprite = card.NullSprite;
    ShowStars(card.StarsParent, [](int) { return false; });
    Fill(card, 0);
    // A blank card would not say what wins its first star.
    Say(card, balance.ValuesToGain.empty()
                  ? ""
                  : FillPlaces(balance.AchievementDescription, {ToText(balance.ValuesToGain.front())}));
}

void InstallPlayed(CardUI& card, const MissionSaveData& mission)
{
    if (card.BgImage && card.MissionBg)
        card.BgImage->Sprite = card.MissionBg;
    const Ref<DataManager> data = DataManager::Instance();
    if (const MissionSaveData* saved = data ? data->GetSaveMissionDataBySystemName(mission.MissionSystemName) : nullptr;
        saved && card.StarsMissionParent) {
        const bool gained[] = {saved->Gain1, saved->Gain2, saved->Gain3};
        for (int i = 0; i < 3; ++i)
            if (const Ref<Node> star = card.StarsMissionParent->Child(i); star && gained[i])
                star->SetActive(true);
    }
    Say(card, MissionNameOf(mission.MissionSystemName));
    Fill(card, 0);
}

void InstallUnplayed(CardUI& card, const MissionData& mission)
{
    if (card.BgImage)
        card.BgImage->Sprite = card.NullSprite;
    ShowStars(card.StarsMissionParent, [](int) { return false; });
    Fill(card, 0);
    Say(card, mission.MissionName);
}

} // namespace

void CardUI::Install()
{
    if (Data)
        InstallReached(*this, *Data);
    else if (DataBalance)
        InstallUnreached(*this, *DataBalance);
    else if (DataMission)
        InstallPlayed(*this, *DataMission);
    else if (DataMissionBalance)
        InstallUnplayed(*this, *DataMissionBalance);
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

Ref<CardUI> AchievementsUI::MakeCard(const Ref<AchivementGroupAdapter>& tab, std::vector<Ref<RectTransform>>& group,
                                     std::string_view name, bool saved)
{
    if (!CardTemplate || !CardsParent)
        return nullptr;
    Node& card = CardTemplate->Instantiate(CardsParent);
    const Ref<CardUI> ui = card.Get<CardUI>();
    // The pile waits at the row's first place, hidden until its tab deals it; the row lies flat on the page.
    if (const Ref<RectTransform> rect = card.Get<RectTransform>())
        rect->SetAnchoredPosition({CardsStartPos, 0});
    card.SetActive(false);
    (void)tab;
    const float spread = saved ? 20.f : 10.f;
    card.SetLocalEulerAngles({0, 0, CosmeticRandom().Range(-spread, spread)});
    if (ui && ui->Icon) {
        ui->Icon->Sprite = GetSprite(name);
        ui->Icon->Tint = Colors::White.WithAlpha(saved ? 1.f : 0.4f);
    }
    group.push_back(card.Get<RectTransform>());
    return ui;
}

void AchievementsUI::InstantiateCards()
{
    if (CardsParent) {
        std::vector<Ref<Node>> old;
        for (Node& child : CardsParent->Children())
            old.emplace_back(child);
        for (const Ref<Node>& child : old)
            if (child)
                child->DestroyNow();
    }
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

    std::set<std::string> savedAchievements;
    for (const AchievementSaveData& saved : save.AchievementLevels)
        if (savedAchievements.insert(saved.AchievementName).second)
            Log::Write("Adding achievement with name " + saved.AchievementName, LogColors::White, 12);
    for (const AchievementData& record : balance->Achievements) {
        const bool saved = savedAchievements.contains(record.AchievementName);
        const Ref<CardUI> card = MakeCard(AchievementsGrouper, Achievements, record.AchievementName, saved);
        if (!card)
            continue;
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

void AchievementsUI::MoveTabs(float c, bool dealing)
{
    const float t = dealing ? c : 1 - c;
    PutAt(AchievementsGrouper, AchievementsStartSocket, LeftGrouperSocket, t);
    PutAt(QuestsGrouper, QuestsStartSocket, QuestsDownSocket, t);
    PutAt(UniqueItemsGrouper, UniqueItemsStartSocket, UniqueItemsDownSocket, t);
}

Routine AchievementsUI::Deal(bool achievements)
{
    proccessingAnimation = true;
    auto& cards = achievements ? Achievements : Quests;
    const auto& others = achievements ? Quests : Achievements;
    const Ref<AchivementGroupAdapter> otherTab = achievements ? QuestsGrouper : AchievementsGrouper;
    (void)otherTab;
    for (const Ref<RectTransform>& card : others)
        if (card)
            card->node.SetActive(false);
    for (const Ref<RectTransform>& card : cards)
        if (card)
            card->node.SetActive(true);
    float c = 0.5f;
    if (CardsRect)
        CardsRect->SetSizeDelta({static_cast<float>(cards.size()) * WidhtForEachCard + 40, CardsRect->SizeDelta().y});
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
                cards[i]->SetAnchoredPosition(Lerp(paths[i].first, paths[i].second, c));
        MoveTabs(c, true);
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
    auto& cards = achievements ? Achievements : Quests;
    const auto& others = achievements ? Quests : Achievements;
    const Ref<Node> socket = achievements ? AchievementsStartSocket : QuestsStartSocket;
    float c = 0.5f;
    if (CardsRect)
        CardsRect->SetSizeDelta({ContextBaseWidht, CardsRect->SizeDelta().y});
    (void)socket;
    std::vector<Vec2> starts;
    for (const Ref<RectTransform>& card : cards)
        starts.push_back(card ? card->AnchoredPosition() : Vec2());
    while (true) {
        for (size_t i = 0; i < cards.size(); ++i)
            if (cards[i])
                cards[i]->SetAnchoredPosition(Lerp(starts[i], Vec2(CardsStartPos, starts[i].y), c));
        MoveTabs(c, false);
        if (c >= 1)
            break;
        c += EngineTime::UnscaledDelta();
        co_await EndOfFrame();
    }
    (achievements ? openedAchievements : openedQuests) = false;
    cardsOpened = false;
    for (const Ref<RectTransform>& card : cards)
        if (card)
            card->node.SetActive(false);
    (void)others;
    if (achievements)
        proccessingAnimation = false;
}

void AchievementsUI::Update()
{
    const Ref<UIManager> pages = UIManager::Instance();
    if (Input::Pressed(Key::Escape) && !TutorialManager::Runs() && pages && pages->GetIsPageActive("AchievementsUI") &&
        !pages->ProcessingTransition)
        BackPressed();
}

} // namespace larkwing
