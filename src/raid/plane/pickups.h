#pragma once

#include "engine/core/intrusive_list.h"
#include "foundations/pool/active_object.h"

namespace larkwing::inline PlayerControllerSystem {

class PlayerController;

/// What the plane picks up by flying over it: it floats at the water's level, leaves the raid behind the plane, can be
/// shot down by the player, and acts once on the first contact that it has an effect on.
class Pickup : public ActiveObject, public ListHook<Pickup> {
public:
    /// The enabled ones, so that the world can tend them without a walk over the scene.
    static const IntrusiveList<Pickup>& InPlay();

    bool Used = false;
    /// Held at the water's level.
    Ref<Node> ObjectToWaterPosition;
    /// Spawned where the pickup was, and, following the plane, after the pick.
    TemplateRef EffectPickFX;
    Ref<Node> EffectPickSocket;
    TemplateRef EffectPickUp;

    /// Only the player's projectiles count.
    bool OnHit(Ref<IBullet> bullet, bool canKill) override;
    /// Back to the pool, counted as gone.
    void Despawn() override;
    void GenerateEffectPick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnContactEnter(Collider& other) override;
    void HoldAtWaterLevel();

    /// True when the contact used the pickup up.
    virtual bool Apply(PlayerController& plane) = 0;
    /// A lesson's pickup: it acts on the tutorial's plane alone, counts nothing, and ends the lesson for its kind.
    virtual bool InLesson() const { return false; }
    virtual void EndLesson() {}
    /// The raid driver's counters of this kind.
    virtual void CountPick() = 0;
    virtual void CountDeparture() = 0;
    virtual bool FollowsPlane() const { return true; }
};

/// A share of a gauge, between the two fractions of it.
class ChargePickup : public Pickup {
public:
    float MaxFuelCharge = 1;
    float MinFuelCharge = 0.3f;
};

/// A kind that the first-play lessons teach; it enters lesson mode on each enable while they run.
class LessonPickup : public ChargePickup {
public:
    bool tutorial = false;

protected:
    void OnEnable() override;
    bool InLesson() const override { return tutorial; }
};

/// A share of the weapons' full ammunition.
class AmmoController final : public ChargePickup {
private:
    bool Apply(PlayerController& plane) override;
    void CountPick() override;
    void CountDeparture() override;
};

/// A share of the tank.
class FuelController final : public LessonPickup {
private:
    void OnEnable() override;
    bool Apply(PlayerController& plane) override;
    void EndLesson() override;
    void CountPick() override;
    void CountDeparture() override;
};

/// A random share of the hull, taken only by a damaged plane.
class RepairController final : public LessonPickup {
private:
    bool Apply(PlayerController& plane) override;
    void EndLesson() override;
    void CountPick() override;
    void CountDeparture() override;
};

/// One extra life. The first one that the player meets opens its page in the database.
class HealthController final : public Pickup {
public:
    /// The name of its record among the balance's boosters.
    static constexpr std::string_view RecordName = "life";

    std::string SystemName{RecordName};
    std::string wikiName{RecordName};

    void CheckForShowingInfo();

private:
    void OnEnable() override;
    bool Apply(PlayerController& plane) override;
    void CountPick() override;
    void CountDeparture() override;
    bool FollowsPlane() const override { return false; }
};

} // namespace larkwing::inline PlayerControllerSystem
