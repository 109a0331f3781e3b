#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundations/dictionaries.h"

namespace larkwing {

/// One plane of the preview: its picture and name, tinted by ownership and locked while it cannot be afforded.
class PlaneButtonView final : public Component {
public:
    Ref<Image> PlaneAvatar;
    Ref<Label> PlaneName;
    int planeIndex = 0;
    Ref<Node> LockedGO;
    Color HavePhotoColor = Colors::White, DontHavePhotoColor = Colors::White;
    Color HaveTextColor = Colors::White, DontHaveTextColor = Colors::White;

    void InitPlane(const PicturePtr& picture, const std::string& name, int index, bool owned, bool affordable);
    void OnClicked();

private:
    Routine WaitForPageOpen();
};

/// The page "ShopUIPreview" between the main menu and the hangar: the plane flown, and every other as a way into the
/// hangar on that plane.
class PlanesPreviewUI final : public Component {
public:
    std::vector<Ref<PlaneButtonView>> Views;
    std::vector<SpriteDictionary> Sprites;
    Ref<Image> SelectedPlane;
    Ref<Label> SelectedPlaneName;
    /// Where the buttons go and what each is made from: one for every plane but the flown one, however many the
    /// balance has.
    Ref<Node> List;
    const Template* ButtonTemplate = nullptr;

    void OnStarted();
    PicturePtr GetSprite(std::string_view name) const { return FindSprite(Sprites, name); }
    bool GetIsHave(int index) const;
    bool GetIsCanBuy(int index) const;
    void OpenShop();
    void BackClicked();

private:
    void Update() override;
    void MatchButtons(int count);
};

} // namespace larkwing
