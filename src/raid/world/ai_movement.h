// How an enemy moves: it stands (and may bob), flies a route, closes in and weaves, or follows the plane.
#pragma once

#include "raid/world/enemy_model.h"

namespace larkwing::inline EnemyControllerSystem {

class EnemyController;

class AIIdle final : public IAI {
public:
    void Init(EnemyController& controller) override;
    void Tick() override {}
    void StopAll() override;

private:
    Routine LoopVerticalMoving();

    Ref<EnemyController> controller;
    RoutineHandle vertialLoop;
};

class AIPatrol final : public IAI {
public:
    /// The route points lie this far above their sockets.
    float toAddHeight = 0.5f;
    bool movingForward = false;
    bool movingForwardStopping = false;
    float currentSpeed = 0;
    int currentIndex = 0;

    void Init(EnemyController& controller) override;
    void Tick() override {}
    void StopAll() override;

private:
    Routine AnimatePatrolling();
    Routine MakeAccelearation();
    Routine MakeStop();
    void FlyToward(Vec3 target, const Ref<Node>& socket, float step);
    /// False once the behaviour has handed over and must end.
    bool AfterRoute();

    Ref<EnemyController> controller;
    std::vector<Ref<Node>> sockets;
    bool forward_ = true;
    RoutineHandle route_;
    RoutineHandle acceleration_;
    RoutineHandle stop_;
};

class AIMoveToCenter final : public IAI {
public:
    float TargetZPosition = 50;
    bool needToStop = true;
    float maxOffset = 30;
    float sideSpeed = 10;

    void Init(EnemyController& controller) override;
    void Tick() override;
    void StopAll() override;

private:
    Routine MoveSide();

    Ref<EnemyController> eController;
    RoutineHandle movingCor;
};

class AIFollow final : public IAI {
public:
    float toAddHeight = 0.5f;
    float maxTurnAngleUp = 35;
    float rotationLerpSpeed = 1;
    float xDifference = 40;
    bool startedActivity = false;
    int currentIndex = 0;

    void Init(EnemyController& controller) override;
    void Tick() override;
    void StopAll() override;

private:
    Routine FirstRouteStep();
    void ProcessRotationToPlayer();
    void ProcessGoingToPlayer();

    Ref<EnemyController> controller;
    std::vector<Ref<Node>> sockets;
    Ref<Node> player;
    Curve xOffsetOnYDifference;
    RoutineHandle route_;
};

} // namespace larkwing::inline EnemyControllerSystem
