#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pressable.h"
#include "engine/ui/rect_transform.h"
#include "foundations/singleton.h"

namespace larkwing {

class PreRaidUI;

/// The raid's head-up display, on the page "IngameUI". It lives on the persistent pages, so it outlasts scene loads;
/// others write into its widgets and show or hide its groups. Shown in the menu, it starts the selected raid.
class GameUI final : public Singleton<GameUI> {
public:
    Ref<Label> MoneyCount;
    Ref<Label> ScoreCount;
    /// Its images take the player's control opacity.
    Ref<Node> ControlPanel;
    Ref<Image> StickImg;
    Ref<Image> StickPlaceImg;
    Ref<RectTransform> StickBaseBackgroundTransform;
    Ref<RectTransform> StickTransform;
    Ref<RectTransform> StickImitatorTransform;
    Ref<RectTransform> StickBaseTransform;
    Vec2 StickBasePosition;
    Color MoveStickFaded = Colors::White.WithAlpha(0.4f);
    Color MoveStickUsual = Colors::White;

    /// Copied for each hit.
    const Template* DamageArrow = nullptr;
    Ref<Node> DamageArrowSocket;
    Ref<Node> DamageArrowParent;
    Ref<Image> DamageCirleImage;
    RoutineHandle DamageCircleAnimation;
    /// The share of the hull at or below which a hit flashes the circle; above it the arrow tells of the hit alone.
    float DangerHull = 1.f / 3;

    Ref<Node> OverheatObject;
    Ref<Node> HealthObject;
    Ref<Node> FuelObject;
    Ref<Node> GoldObject;
    Ref<Node> ScoreObject;
    /// Its parent is the fire panel.
    Ref<Image> Button1;
    Ref<Image> Button2;
    Ref<Image> Button3;
    Ref<Label> SecondaryCount;
    Ref<Label> AdditionalCount;

    Ref<Image> FillingMultiplier;
    /// Its node is the badge.
    Ref<Image> MultiplierBase;
    /// Entry k-1 is for the multiplier k.
    std::vector<PicturePtr> ColoredMultipliers;
    std::vector<PicturePtr> BaseMultipliers;
    float lastSetMultiplier = 0;

    Ref<Node> PhotoIcons;
    /// The first one's parent is the item bar.
    std::vector<Ref<Button>> ActiveItemButtons;
    std::vector<Ref<Image>> ActiveItemIcons;
    std::vector<Ref<Label>> ActiveItemCounters;
    std::vector<Ref<Image>> ActiveItemsFillers;
    std::vector<Ref<Image>> ActiveItemBackgrounds;
    Color ActiveItemColor = Colors::White;
    Color UnactiveItemColor = Colors::White.WithAlpha(0.3f);
    Ref<PreRaidUI> PreRaid;
    std::vector<Ref<Node>> Scratches;
    Ref<Label> HealthCount;
    Ref<Node> HealthParent;
    Ref<Node> FreezePanel;
    Ref<Label> TerrainNames;
    Ref<RectTransform> LeftCorner;
    Ref<RectTransform> RightCorner;
    float ResolutionLimit = 2;
    Vec2 AnchoredPositionOfConrerLeft;
    Vec2 AnchoredPositionOfConrerLeftNormal;
    Vec2 AnchoredPositionOfConrerRight;
    Vec2 AnchoredPositionOfConrerRightNormal;

    void ShowFirePanel();
    void HideFirePanel();
    void FadeMoveStick();
    void UnfadeMoveStick();
    void ClearStickOffset();
    void InstallColors();
    void SetMultiplier(float mult);
    void ChangeMultiplierNumbers(int num);
    void ClearItems();
    void InitItems();
    void UpdateItems();
    /// `dir` points from the plane to what hit it, in the ground plane.
    void MakeDamageArrow(Vec2 dir);
    void OnLoaded();
    void OnBackPressed();

    Ref<Node> GetOverheat() const { return OverheatObject; }
    Ref<Node> GetHealth() const { return HealthObject; }
    Ref<Node> GetFuel() const { return FuelObject; }
    Ref<Node> GetGold() const { return GoldObject; }
    Ref<Node> GetScore() const { return ScoreObject; }

private:
    void Update() override;

    Routine LoadPlayScene();
    Routine ArrowFade(Ref<Image> image);
    Routine CircleFade();
};

} // namespace larkwing
