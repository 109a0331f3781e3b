#pragma once

#include "foundations/pool/particle_control.h"
#include "foundations/pool/spawnable.h"

namespace larkwing::inline PoolManagerModule {

/// The base of pooled world objects, and all that a plain effect needs. Each field switches on one behaviour.
/// An object that was placed by hand never times out, despawns or moves by itself.
class SpawnableObject : public Component, public ISpawnableObject {
public:
    /// The height of the sea.
    static constexpr float SeaLevel = -11.5f;

    TemplateRef Template;
    /// Its life in game seconds; 0 means no limit.
    float DespawnAfter = 0;
    /// It despawns when its z is at or below this; 0 means never.
    float DespawnAfterDistance = 0;
    /// It moves one unit toward -z each game second.
    bool ControllerByGameSpeed = false;

    /// The systems in `ps` follow the game clock.
    bool ControlParticleSystemSpeed = false;
    /// Their particles stay behind with the scrolling ground, each system by its multiplier.
    bool UpdateParticlesByGameSpeed = false;
    ParticleSystems ps;
    std::vector<float> Multipliers;

    /// It shrinks as it comes from DistanceToStartScale to z 0.
    bool NeedScale = false;
    float DistanceToStartScale = 304;
    float MaxScale = 1;
    float MinScaleValue = 0.35f;

    std::vector<Ref<Node>> ShowInHighQualityOnly;
    std::vector<Ref<Node>> ShowInLowQualityOnly;

    /// The systems in PSToHide stop emitting once they are under water.
    bool HideUnderWater = false;
    ParticleSystems PSToHide;
    float WaterPosition = SeaLevel;

    bool InstalledInPool = false;

    TemplateRef GetTemplate() const override { return Template; }
    void SetTemplate(TemplateRef source) override { Template = source; }
    void SetInstalled() override { InstalledInPool = true; }
    bool CanDespawnBorder() const override { return true; }

    /// For a wreck whose smoke comes on late: with `ps` empty it takes every system below the node.
    void StartCheckingForParticleSpeed();

protected:
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    virtual void OnDespawningByDistance() {}

private:
    static constexpr float UpdatePSDelay = 0.2f;

    Routine WatchParticleSpeed();
    void DriftWithGround();
    void ScaleByDistance();
    bool DespawnIfDue();

    float currentPlaybackSpeed = 1;
    float lifeTimeCur = 0;
};

} // namespace larkwing::inline PoolManagerModule
