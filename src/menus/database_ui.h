#pragma once

#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "foundations/singleton.h"
#include "menus/list_slider.h"

namespace larkwing {

class EnemyPageUI;
class ItemPageUI;

enum class DBState { Enemies = 0, Items = 1, Boosters = 2 };

/// One entry of the database list.
class DatabaseItemController final : public Component {
public:
    std::string ItemKey;
    Ref<Node> AlarmIcon;
    bool IsAlarmed = false;
    bool IsSelected = false;
    Ref<Node> SelectedBorder;
    Ref<Label> Texter;

    void OnSelect();
    void OnDeselect();
    void InitItem();
};

/// The page "DatabasePopup": enemies, active items and boosters of the balance by their wiki names, the chosen one in
/// an info panel, and an alarm on each entry and tab not yet seen.
class DatabasePopupUI final : public Singleton<DatabasePopupUI> {
public:
    Ref<Node> EnemiesButtonAlarm, ActiveItemsAlarm, BoostersAlarm;
    const Template* EntryTemplate = nullptr;
    Ref<RectTransform> ControllersParent;
    std::vector<Ref<DatabaseItemController>> EnemyControllers, ActiveItemControllers, BoosterControllers;
    float ControllerHeight = 40;
    bool loadedControllers = false;
    DBState CurrentState = DBState::Enemies;
    Ref<ItemPageUI> ItemPanel;
    Ref<EnemyPageUI> EnemyPanel;
    /// The list's own scrolling, and the slider beside it that follows it.
    Ref<ScrollView> bar;
    Ref<Slider> detatchedBar;
    /// Runs as the page comes up, before its entries are chosen: where the pictures are made.
    std::function<void()> Prepare;

    void OnLoaded();
    void ClickedEnemies();
    void ClickedActiveItems();
    void ClickedBoosters();
    void DeselectAll();
    void ShowPage(const std::string& itemKey);
    void SetShownEnemy(std::string_view name);
    bool CheckForEnemyShow(std::string_view name);
    void CheckForAlarmLabels();
    bool CheckForEnemyAlarm();
    bool CheckForItemAlarm();
    bool CheckForBoosterAlarm();
    bool GetHasNotification();
    bool GetIsHaveEnemy(std::string_view key) const;
    bool GetIsHaveItem(std::string_view key) const;
    bool GetIsHaveBooster(std::string_view key) const;
    void OnClose();
    /// The list moved.
    /// The slider stays away from the items' tab.
    void OnChangeBar();
    /// The slider moved.
    void OnChangeDetachedBar() { ListSlider{detatchedBar, bar}.ToList(); }

private:
    void OnEnable() override;
    void Update() override;

    void BuildEntries();
    void UpdateGroup();
    void Choose(DBState state);
    std::vector<Ref<DatabaseItemController>>& Current();
};

} // namespace larkwing
