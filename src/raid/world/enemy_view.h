// An enemy's look: a flash on each hit graded by the damage, a pulsing tint while paralysed, spinning parts, and one
// set of objects for moving and another for standing.
#pragma once

#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderers.h"
#include "foundations/prelude.h"

namespace larkwing::inline EnemyControllerSystem {

class EnemyView : public Component {
public:
    std::vector<Ref<Node>> MovingObjects;
    std::vector<Ref<Node>> IdleObjects;
    /// Spin about their own z.
    std::vector<Ref<Node>> RotatingObjects;
    float RotatingObjectsSpeed = 0;
    /// Switch the emission of the particles below the two sets instead of showing and hiding them.
    bool SmoothVFXs = false;
    std::vector<Ref<ParticleSystem>> movingPs;
    std::vector<Ref<ParticleSystem>> idlePs;
    std::vector<Ref<MeshRenderer>> Rends;
    bool NeedToAnimateHit = true;
    /// Seconds, there and back.
    float HitTime = 0.3f;
    MaterialPtr Mat;
    std::vector<Color> ColorUsual;
    Color ColorHitedEasy{0, 1, 0, 1};
    Color ColorHitedMedium{1, 0.9215686f, 0.01568628f, 1};
    Color ColorHitedHard{1, 0, 0, 1};
    Color ColorParalyzed{0, 0, 1, 1};
    bool paralyzed = false;
    /// Seconds of one pulse, up and down.
    float ParalyzedTimeTick = 2;

    /// coef is the part of its hit points that is gone.
    void OnHit(float coef);
    /// For that many seconds of game time.
    void SetParalyzed(float paralyzedTime);
    void SetMoving(bool value);
    /// What OnHit flashes with.
    Color FlashColor(float coef) const;
    bool IsFlashing() const { return hitRoutine_.IsRunning(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Routine AnimateHit(Color color);
    Routine AnimateParalyzed(float seconds);
    void Paint(const std::function<Color(size_t)>& colorOf);

    RoutineHandle hitRoutine_;
    RoutineHandle paralysisRoutine_;
};

} // namespace larkwing::inline EnemyControllerSystem
