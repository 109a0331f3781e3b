#pragma once

#include "data/documents/balance_data.h"
#include "data/documents/save_data.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "foundations/dictionaries.h"
#include "foundations/singleton.h"

#include <optional>

namespace larkwing {

/// A tab of the achievements page, which carries its pile of cards.
class AchivementGroupAdapter final : public Component {
public:
    Ref<Image> BgImage;
    PicturePtr HavingSprite, NotHavingSprite;
    Ref<Label> CardText;
    std::string GroupName;
    Color HavingTextColor = Colors::White;
    Color NotHavingTextColor = Colors::White.WithAlpha(0.4f);
    bool having = false;

    void Init(bool have);
    void Clicked();
};

/// One card: an achievement or a mission, reached or not yet.
class CardUI final : public Component {
public:
    Ref<Image> BgImage;
    std::vector<PicturePtr> BgSprites;
    PicturePtr NullSprite;
    PicturePtr MissionBg;
    Ref<Label> Description;
    Ref<Image> Icon;
    Ref<Node> StarsParent;
    Ref<Node> StarsMissionParent;
    Ref<Image> FillLine;
    std::optional<AchievementSaveData> Data;
    std::optional<AchievementData> DataBalance;
    std::optional<MissionSaveData> DataMission;
    std::optional<MissionData> DataMissionBalance;

    void Install();
};

/// The page "AchievementsUI": achievements and missions as cards in piles on their tabs, dealt into a row on a click.
/// It also owns the pictures of the achievements, which the raid's banner uses.
class AchievementsUI final : public Singleton<AchievementsUI> {
public:
    const Template* CardTemplate = nullptr;
    Ref<Node> CardsParent;
    Ref<RectTransform> CardsRect;
    Ref<ScrollView> Horizontal;
    float CardsStartPos = -258;
    float WidhtForEachCard = 234;
    float ContextBaseWidht = 757;
    std::vector<SpriteDictionary> SpritesDict;
    std::vector<Ref<RectTransform>> Achievements, Quests, UniqueItems;
    Ref<AchivementGroupAdapter> AchievementsGrouper, QuestsGrouper, UniqueItemsGrouper;
    Ref<Node> AchievementsStartSocket, QuestsStartSocket, UniqueItemsStartSocket;
    Ref<Node> QuestsDownSocket, UniqueItemsDownSocket, LeftGrouperSocket;
    bool cardsOpened = false;
    bool openedAchievements = false;
    bool openedQuests = false;
    bool proccessingAnimation = false;

    void OnStarted();
    void ClickOn(std::string_view name);
    void BackPressed();
    void CloseCards();
    PicturePtr GetSprite(std::string_view name) const { return FindSprite(SpritesDict, name); }

private:
    void Update() override;
    /// Between motions the tabs keep to their sockets, also when the screen changes shape under them.
    void LateUpdate() override;

    void InstantiateCards();
    void DestroyCards();
    Ref<CardUI> MakeCard(const Ref<AchivementGroupAdapter>& tab, std::vector<Ref<RectTransform>>& group,
                         std::string_view name, bool saved);
    void MoveTabs(float c, bool dealing);
    Routine Deal(bool achievements);
    Routine Gather(bool achievements);
};

} // namespace larkwing
