#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundations/prelude.h"

namespace larkwing::inline WeaponSystem {
class WeaponManager;
}

namespace larkwing::inline DevTools {

/// Fires pooled projectiles from its own pose: the gun with left Control held, a rocket on Space, a bomb on left Alt.
class BulletTest final : public Component {
public:
    TemplateRef Rocket;
    TemplateRef Bullet;
    TemplateRef Bomb;
    /// Shots per minute.
    float FireRate = 200;
    float fireDelta = 0.3f;
    float lastFireTime = 0;

private:
    void Start() override { fireDelta = 60 / FireRate; }
    void Update() override;
    void Fire(TemplateRef source);
};

/// Binds the input's three buttons to a weapon manager and shows its heat and ammunition.
class WeaponManagerTest final : public Component {
public:
    Ref<WeaponManager> manager;
    TemplateRef rocketTemplate;
    TemplateRef bombTemplate;
    Ref<Image> Overheating;
    Color zeroValue = Colors::White;
    Color maxValue{1, 0.2f, 0.1f, 1};
    Ref<Label> RocketCount;
    Ref<Label> BombCount;

    void AddRockets();
    void AddBombs();

private:
    void Start() override { StartRoutine(Subscribe()); }
    void Update() override;
    Routine Subscribe();
};

/// Gives a weapon manager ammunition from buttons.
class WeaponTest final : public Component {
public:
    Ref<WeaponManager> weap;
    TemplateRef rocketTemplate;
    TemplateRef bombTempalte;

    void AddRockets();
    void AddBombs();
};

} // namespace larkwing::inline DevTools
