#pragma once

#include "data/documents/save_data.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "foundations/singleton.h"
#include "menus/list_slider.h"

namespace larkwing {

/// The page "LogbookUI": raid statistics for all raids, the first level or the selected plane, kills by kind in three
/// folding groups, the leaderboard and the way to the trophy room.
class LogbookUI final : public Singleton<LogbookUI> {
public:
    /// The list's two scroll controls: the slider beside it and the list's own scrolling.
    Ref<Slider> Slid;
    Ref<ScrollView> Vertical;

    /// The slider moved.
    void ChangeScroll() { ListSlider{Slid, Vertical}.ToList(); }
    /// The list moved.
    void ChangeSlider() { ListSlider{Slid, Vertical}.ToSlider(); }
    std::vector<Ref<Node>> InfoGroups;
    std::vector<Ref<RectTransform>> InfoArrows;
    int GroupSelected = 0;
    Ref<Label> RaidsCount, Highscore, LastScore;
    Ref<RectTransform> ContentTransform;
    float contentBaseHeight = 0;
    Ref<Node> LeaderboardButton;

    bool openedAirGroup = false;
    float AirGroupHeight = 0;
    Ref<Node> AirGroup;
    Ref<Label> DestroyedAir, BaloonsCount, ZeppelingsCount, FightersCount, BombersCount, StormplanesCount;

    float navalBasePosition = 0;
    Ref<RectTransform> NavalTransform;
    bool openedNavalGroup = false;
    float NavalGroupHeight = 0;
    Ref<Node> NavalGroup;
    Ref<Label> DestroyedNaval, BoatsCount, MinelayersCount, GunboatsCount, DreadnoughtsCount;

    float landBasePositon = 0;
    Ref<RectTransform> LandTransform;
    bool openedLandGroup = false;
    float LandGroupHeight = 0;
    Ref<Node> LandGroup;
    Ref<Label> DestroyedLand, FirePointsCount, ArtilleryCount, CarriersCount, TanksCount, ArmorTrainsCount,
        FuelChargersCount;

    Ref<Node> LoadingBar;
    bool showingLoadingBar = false;
    float leftTime = 10;
    float AutoHideTime = 10;

    /// Takes the base heights and positions from the laid-out page.
    void SetUp();
    void OnStarted();
    void FillData();
    void FillData(const Statistic* stat);
    void ChangeDataType(int index);
    void ClickedButtonAir();
    void ClickedButtonNaval();
    void ClickedButtonLand();
    void RecalculateOffsets();
    void BackPressed();
    void OpenTrophyRoom();
    void ShowLoadingBar();
    Statistic GetCurrentPlaneStatistic();

private:
    void Update() override;
    void OnFocusChanged(bool focused) override;
};

} // namespace larkwing
