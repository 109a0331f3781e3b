#pragma once

#include "campaign/skills.h"
#include "engine/graphics/material.h"
#include "foundations/pool/spawnable_object.h"

namespace engine {
class LineRenderer;
class Material;
} // namespace engine

namespace larkwing {

/// A swipe: help planes, one per fighter committed, from the edge opposite the swipe.
class AirSupportController final : public Component, public ISkill {
public:
    Ref<ControlInterpreter> control;
    TemplateRef HelpTemplate;
    std::vector<Ref<Node>> RightSockets, LeftSockets, TopSockets, BotSockets;
    bool debugMode = false;

    void StartLogic(int value) override;
    void TickLogic() override {}
    void EndLogic() override {}
    int GetResourceCost() override;
    bool CanStartLogic() override { return true; }
    void GeneratePlanes(const std::vector<Ref<Node>>& sockets, int count);
    /// How many of the sockets a start value fills.
    static int PlanesFor(int count, int sockets);
};

struct ArtillerySupportModel {
    float FlightSpeed = 40;
    std::vector<float> AirAttackRadiusMultiple{4};
    int AirAttackCount = 3;
    float FireTime = 1;
    float YPositionExplosion = -80;
};

/// A bomber's shadow from the pool, or null, and a warning, when the pool or the template is missing.
Ref<Node> SpawnAirShadow(const TemplateRef& shadow, Vec3 at, Quat heading);

/// A click: a bomber's shadow crosses the field and drops a string of bombs round the release point.
class ArtillerySupportController final : public Component, public ISkill {
public:
    ArtillerySupportModel model;
    Ref<ControlInterpreter> control;
    TemplateRef AirAttackShadow;
    Ref<Node> playerCage;
    Ref<Node> centerSocket;
    TemplateRef airAttackObject;
    bool singleMode = true;
    bool debugMode = false;

    void StartLogic(int value) override;
    void TickLogic() override {}
    void EndLogic() override {}
    int GetResourceCost() override { return 1; }
    bool CanStartLogic() override { return true; }
    /// A run toward a point of the field.
    void Strike(Vec3 target);
    /// The string of bombs of a run, round a point.
    void DropBombs(Vec3 center) { StartRoutine(AnimateBombs(center)); }
    /// Back to the pool a while after its drop.
    void RetireShadow(Ref<Node> shadow) { StartRoutine(WaitForDisableShadow(shadow)); }

protected:
    void Awake() override;

private:
    Routine AnimateAirAttack(Ref<Node> shadow, Ref<Node> target);
    Routine WaitForDisableShadow(Ref<Node> shadow);
    Routine AnimateBombs(Vec3 center);
};

/// A pooled bomb: it bursts a while after it falls.
class SwipeBombController final : public SpawnableObject {
public:
    float ExplosionRadius = 6;
    float ExplosionDamage = 10;
    float ExplosionDelay = 2;
    LayerMask Layers = LayerMask::All();
    /// What is seen and heard where it bursts; may be empty.
    TemplateRef ExplosionFx;

    void MakeExplosion();

protected:
    void OnEnable() override;

private:
    Routine Fuse();
};

struct EvadeModel {
    float MoveSpeedEvade = 40;
    float RotationSpeed = 180;
    float RotationAcceleration = 180;
    float MoveBackEvadeSpeedScale = 0.3f;
};

/// A press on the plane: aim in slow motion, fly there, choose a skill while gliding back.
class EvadeController final : public Component, public ISkill {
public:
    EvadeModel model;
    Ref<Node> playerCage;
    Ref<Node> playerTransform;
    Ref<ControlInterpreter> control;
    Ref<SkillManager> sManager;
    Ref<LineRenderer> lRend;
    Ref<Node> planeModel;
    Ref<Node> dottedLine;
    Vec3 lastRealPos{};
    Vec3 planeStartPos{};
    Ref<Node> leftPlaneSocket, rightPlaneSocket;
    bool makingEvade = false;

    /// Without a skill manager (the single-component controls) it shows these buttons itself.
    Ref<Node> ownButtons;
    float slowMotion = 0.1f;

    void StartLogic(int value) override;
    void TickLogic() override;
    void EndLogic() override;
    int GetResourceCost() override { return 1; }
    bool CanStartLogic() override { return true; }
    void AimAt(Vec3 point);
    /// Drops an aim that will not be flown, as when the battle ends under the finger.
    void CancelAim();

protected:
    void Awake() override;
    void Start() override;

private:
    void SlowMotion(bool slow);
    Ref<Node> Buttons() const;
    Routine AnimateMovingTo(Vec3 aim);
    Routine AnimatePlaneBack();
    RoutineHandle animationCor;
};

class EvadeButtonData final : public Component, public IEvadeButton {
public:
    EvadeSkillType currentSkill = EvadeSkillType::None;
    EvadeSkillType GetSkillType() const override { return currentSkill; }
};

/// A burst at the plane that stops the guns of every enemy in reach for a while.
class EMPController final : public Component, public ISkill {
public:
    Ref<Node> EmpObject;
    Ref<Node> planeTransf;
    float empRadius = 0;

    void StartLogic(int value) override;
    void TickLogic() override {}
    void EndLogic() override {}
    int GetResourceCost() override { return 1; }
    bool CanStartLogic() override { return true; }
    void EMPLogic();

private:
    Routine TurnOffEmp();
};

struct LaserModel {
    float LaserFadeTime = 0.4f;
    float LaserGenerationTime = 1.5f;
    float LaserDPS = 200;
};

/// Beams from the plane that burn whatever they cross for a while.
class LaserController final : public Component, public ISkill {
public:
    Ref<ControlInterpreter> control;
    LaserModel model;
    Ref<Node> planeTransf;
    Ref<Node> LaserLRendEnd;
    Ref<LineRenderer> LaserLRendTemp;
    std::vector<Ref<LineRenderer>> LaserLRends;
    /// Their texture offsets scroll while the beams burn.
    MaterialPtr LaserLineMat, LaserDotMat;
    Ref<Node> LaserRaycastParent;
    std::vector<Ref<Node>> LaserRaycasters;
    LayerMask LaserMask = LayerMask::All();
    bool hited = false;
    Ref<Node> LaserHitter;
    /// As the single-component controls burn: each ray through all that it crosses, the beams at their full length.
    bool throughEveryHit = false;

    void StartLogic(int /*value*/) override {}
    void TickLogic() override;
    void EndLogic() override;
    int GetResourceCost() override { return 1; }
    bool CanStartLogic() override { return true; }
    void AimAt(Vec3 point);
    /// Drops an aim that will not be fired.
    void CancelAim();
    /// One frame of damage: each object crossed takes it once.
    void BurnOnce(float damage);

private:
    Routine AnimateLasers();
    Routine AnimateLaserColorIn(Ref<LineRenderer> line) { return AnimateLaserColor(line, true); }
    Routine AnimateLaserColorOut(Ref<LineRenderer> line) { return AnimateLaserColor(line, false); }
    Routine AnimateLaserColor(Ref<LineRenderer> line, bool in);
    Routine AnimateLaserTexture();
    Routine LaserAnimation();
    Routine LaserRaycastLogic();
};

struct MoveModel {
    float MoveForAllScreen = 32;
    float MoveMaxLocalOffset = 16;
    Ref<Node> Player;
    float YAxizNeed = 0.15f;
};

/// A drag that begins in the bottom strip strafes the plane.
class MoveController final : public Component, public ISkill {
public:
    Ref<ControlInterpreter> control;
    MoveModel moveModel;
    Vec3 lastSwiped{};

    void StartLogic(int value) override;
    void TickLogic() override;
    void EndLogic() override {}
    int GetResourceCost() override { return 0; }
    bool CanStartLogic() override;

protected:
    void Awake() override;
};

} // namespace larkwing
