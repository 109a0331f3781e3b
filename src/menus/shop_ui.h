#pragma once

#include "data/documents/balance_data.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "foundations/dictionaries.h"
#include "foundations/singleton.h"

namespace larkwing {

class ShopUI;

/// The marks of one kind of upgrade on a plane's sketch.
struct UpgradeDict {
    std::string UpgradeType = "armor";
    /// They show only while they blink.
    std::vector<Ref<Image>> UpgradeImagesRed;
    std::vector<Ref<Image>> UpgradeImagesGreen;
};

/// A plane's blueprint sketch in the hangar: its background by ownership, the marks of its bought upgrades, and the
/// photo that slides away while the upgrades are listed.
class UpdateView final : public Component {
public:
    Ref<Image> BgImage;
    PicturePtr HavingSprite;
    PicturePtr NotHavingSprite;
    Ref<Node> PlanePhotoSocketUp;
    Ref<Node> PlanePhotoSocket;
    Ref<Node> PlanePhoto;
    float AnimationTime = 0.5f;
    int FadeTimes = 3;
    float FadeTime = 0.8f;
    std::vector<UpgradeDict> Dicts;
    RoutineHandle fadingAnimation;
    UpgradeDict* currentlyFading = nullptr;

    void SetHavingPlane(bool having);
    void SetUpgrade(std::string_view type, bool having);
    void SwitchToCharacteristics();
    void SwitchToUpdates();
    void SwitchToCharacteristicsNow();
    void SwitchToUpdatesNow();
    void MakeFading(std::string_view type);
    void ClearFade();

private:
    Routine SlidePhoto(bool show);
    Routine Blink(std::vector<Ref<Image>> images);
};

/// One upgrade row of the hangar: what it adds and takes, its price or that it is fitted. A tap folds it open.
class UpdatePanel final : public Component {
public:
    Ref<Image> UpdateTypeIcon;
    float SizeClosed = 112;
    float SizeOpened = 216;
    float SizeAverage = 176;
    Ref<RectTransform> rect;
    Ref<Node> BuyButton;
    Ref<Label> BuyButtonPrice;
    Ref<Label> HavingText;
    Ref<Label> UpdateDescriptionBonus;
    Ref<Label> UpdateDescriptionDebuff;
    Ref<ShopUI> shop;
    UpgradeData data;
    bool OpenedUpdate = false;
    bool havingUpgrade = false;
    bool havingPlane = false;

    void SetPanelData(std::string_view name, const UpgradeData& upgrade, bool having, bool planeOwned, ShopUI& page);
    static std::string BuildBonusString(const UpgradeData& upgrade);
    static std::string BuildFineString(const UpgradeData& upgrade);
    void MakeDecisionHaving();
    void ButtonClicked();
    void BuyButtonPressed();

private:
    void SetHeight(float height);
};

struct UpgradeInfo {
    std::string UpgradeType;
    PicturePtr UpgradeSprite;
};

struct PlaneSchema {
    std::string Name;
    Ref<Node> Panel;
};

/// The hangar, page "ShopUI": one plane of the balance at a time as a sketch that a sideways drag swaps for its
/// neighbour, its figures or its upgrade rows, and the purchases. A purchase writes the save at once; one that cannot
/// be paid opens the premium shop.
class ShopUI final : public Singleton<ShopUI> {
public:
    std::vector<UpgradeInfo> UpgradeInfos;
    Ref<Label> HPValue, DMGValue, ShootRateValue, SpeedValue, BoostValue, SlowdownValue, TurnAngleValue, CtrlSensValue,
        RangeValue;
    Ref<Node> CurrentSchema;
    Ref<Node> NextSchema;
    Ref<Node> LeftSchemaSocket;
    Ref<Node> RightSchemaSocket;
    Quat currentSchemaStartRotation;
    Vec3 currentSchemaStartPosition;
    Ref<Node> InfoPanel;
    Ref<Node> UpgradePanel;
    Ref<RectTransform> UpdatesParent;
    const Template* UpdateTemplate = nullptr;
    Ref<Label> PlaneName, GoldCount, PlaneCost, PlaneStateName;
    Ref<Node> PlaneState, PlaneBuy, BuyButton, SelectButton;
    std::vector<PicturePtr> PlaneSprites;
    std::vector<PlaneSchema> schemas;
    bool canMove = true;
    bool currentlyMoving = false;
    Vec2 startMovingPosition;
    float maxMoveDistance = 400;
    float minMoveDistance = 80;
    bool installedPosition = false;
    Ref<Node> TutorialPanel, TutorialPanel2, TutorialPanel3;
    Ref<Node> LeftArrow, RightArrow;

    int CurrentPlaneIndex() const { return currentPlaneIndex; }
    /// Kept within the balance's planes.
    void SetCurrentPlaneIndex(int index);

    void OnStarted();
    void ShowInfo();
    void ShowUpgrades();
    void TurnOnOffPhoto();
    Ref<Node> GetPlaneSchema(int index);
    void LoadSchemas();
    void PremiumShopPressed();
    void SwitchPlane();
    void UpdateMoneyCount();
    void BuyPlane();
    void BuyFirstPlane();
    void BuyUpgrade(std::string_view name);
    void SelectCurrentPlane();
    void ClearUpdates();
    void ResizeContent();
    void UpdatePlaneInfo(const PlaneData& data);
    void UpdatePlaneCharacteristics(const PlaneData& data);
    void StartMoving();
    void EndMoving();
    void SetAdditionalPanel(int index);
    void BackButton();
    void SwipeLeft();
    void SwipeRight();
    PicturePtr GetSpriteByType(std::string_view type) const;
    void MakeFadeUpgrade(std::string_view type);
    PicturePtr GetSprite(std::string_view name) const;
    /// The rows of the upgrades, in order.
    std::vector<Ref<UpdatePanel>> Rows() const;

private:
    void OnEnable() override;
    void Update() override;

    Ref<UpdateView> ShownView();
    void Drag();
    Routine AnimateMoveSchemaLeft();
    Routine AnimateMoveSchemaRight();
    Routine Switch(int step);
    Routine AnimateMoveSchemaBackFromLeft(bool withAdditional);
    Routine AnimateMoveSchemaBackFromRight(bool withAdditional);
    Routine SlideBack(bool fromLeft, bool withAdditional);
    Routine ProcessDelayBeforeCalculations();

    int currentPlaneIndex = 0;
};

} // namespace larkwing
