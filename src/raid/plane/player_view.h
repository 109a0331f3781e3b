#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/graphics/material.h"
#include "foundations/prelude.h"

namespace engine {
class Image;
class Label;
class MeshRenderer;
class ParticleSystem;
} // namespace engine

namespace larkwing::inline PlayerControllerSystem {

class PlayerController;
class PlayerControllerTutorial;

/// The plane's look, and its binding to the raid's HUD: bars, counters, scratches, weapon buttons, propellers, the
/// alarm tint and the invisible materials. A HUD link left empty is taken from the HUD once the plane is built.
class PlayerView : public Component {
public:
    Color Inactive = Colors::White;
    Ref<Image> overheatImg;
    Ref<Image> fuelImg;
    Ref<Image> healthImg;
    Ref<Label> secondaryCount;
    Ref<Label> additionalCount;
    Ref<Label> moneyCount;
    Ref<Label> scoreCount;
    Ref<Image> secondaryImg;
    Ref<Image> additionalImg;
    Ref<PlayerController> controller;
    /// Propellers.
    std::vector<Ref<Node>> Rots;
    Ref<Label> HealthCount;
    Ref<Node> HealthParent;
    /// Degrees a game second.
    float RotsSpeed = 800;
    float currentOverheat = 0;
    bool installed = false;
    AudioClipPtr EngineSound;
    Color UsualColor = Colors::White;
    Color AlertColor = Color(1, 0.25f, 0.2f);
    Ref<MeshRenderer> Rend;
    MaterialPtr mat;
    std::vector<Ref<Node>> ShowInHighQualityOnly;
    /// With one material of each list for each, by index.
    std::vector<Ref<MeshRenderer>> Rends;
    std::vector<MaterialPtr> UsualMaterials;
    std::vector<MaterialPtr> InivzableMaterials;
    bool InvizableMode = false;
    std::vector<AudioClipPtr> HitBulletClips;

    /// Sets both weapon buttons' pictures now, as after a new launcher.
    void UpdateWeaponSprite();
    void SetInvizable();
    void SetUsual();
    void MakeRedCoefficient(float coef);
    /// Shows the scratches that belong to this share of the hull.
    void UpdateScratches(float coef);

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    Routine InstallComponents();
    Routine UpdateButtonsSprites();
    void SetButtonsSprites();
    void UpdateUI();
    void UpdateVisual();
    void EmptyBarIfDead();

    /// What the HUD shows, so that only changes are written.
    std::string shownSecondary_, shownAdditional_, shownScore_, shownMoney_;
};

/// The tutorial plane's smaller binding: bars, counters and propellers.
class PlayerViewTutorial final : public Component {
public:
    Color Inactive = Colors::White;
    Ref<Image> overheatImg;
    Ref<Image> fuelImg;
    Ref<Image> healthImg;
    Ref<Label> moneyCount;
    Ref<Label> scoreCount;
    Ref<PlayerControllerTutorial> controller;
    std::vector<Ref<Node>> Rots;
    Ref<Label> secondaryCount;
    Ref<Label> additionalCount;
    float RotsSpeed = 800;
    float currentOverheat = 0;
    bool installed = false;

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    Routine Install();
    void EmptyBarIfDead();
};

/// Marks the plane's body, the part that hits meet.
class PlayerBulletCatcher final : public Component {};

} // namespace larkwing::inline PlayerControllerSystem
