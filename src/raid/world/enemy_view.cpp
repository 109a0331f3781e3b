/*
 * Tints an enemy's renderers for hits and for paralysis, spins its rotating objects and swaps its
 * moving and idle effects. Awake gathers the particle systems, the materials and their usual
 * colours, which the later calls rely on. The hit flash and the paralysis pulse are separate
 * routines that both write through Paint; the paralyzed flag keeps new flashes from starting, and
 * a flash already running holds the pulse's painting back.
 */
#include "raid/world/enemy_view.h"

#include "foundations/log.h"
#include "foundations/time_scale_manager.h"

namespace larkwing::inline EnemyControllerSystem {
namespace {

std::vector<Ref<ParticleSystem>> SystemsUnder(const std::vector<Ref<Node>>& roots)
{
    std::vector<Ref<ParticleSystem>> found;
    for (const Ref<Node>& root : roots)
        if (root)
            for (const Ref<ParticleSystem>& system : root->GetAllInChildren<ParticleSystem>())
                found.push_back(system);
    return found;
}

} // namespace

void EnemyView::Awake()
{
    if (SmoothVFXs) {
        movingPs = SystemsUnder(MovingObjects);
        idlePs = SystemsUnder(IdleObjects);
    }
    if (NeedToAnimateHit) {
        if (!Rends.empty() && Rends.front())
            Mat = Rends.front()->OwnMaterial();
        else
            Log::Write("There is no mesh renderer attached to object " + node.Name, LogColors::Red);
    }
    // Each its own copy, so that enemies of one template flash apart.
    ColorUsual.clear();
    // One colour is stored per renderer, a default one for a null renderer, so that ColorUsual and
    // Rends share their indices in Paint.
    for (const Ref<MeshRenderer>& renderer : Rends)
        ColorUsual.push_back(renderer ? renderer->OwnMaterial()->Tint : Color());
}

void EnemyView::OnEnable()
{
    for (const Ref<Node>& moving : MovingObjects)
        if (moving)
            moving->SetLocalEulerAngles({0, 0, 0});
    // Puts the usual colours back, since a body switched off in the middle of a flash would
    // otherwise return still tinted.
    if (Mat)
        Paint([this](size_t i) { return ColorUsual[i]; });
}

void EnemyView::Update()
{
    if (RotatingObjects.empty() || RotatingObjectsSpeed == 0)
        return;
    for (const Ref<Node>& spinning : RotatingObjects)
        if (spinning)
            spinning->RotateLocal({0, 0, RotatingObjectsSpeed * GameDelta()});
}

void EnemyView::SetMoving(bool value)
{
    if (SmoothVFXs) {
        // Only emission is switched here, so particles already in the air can live out their time.
        for (const Ref<ParticleSystem>& system : movingPs)
            if (system)
                system->Emitting = value;
        for (const Ref<ParticleSystem>& system : idlePs)
            if (system)
                system->Emitting = !value;
        return;
    }
    for (const Ref<Node>& moving : MovingObjects)
        if (moving)
            moving->SetActive(value);
    for (const Ref<Node>& idle : IdleObjects)
        if (idle)
            idle->SetActive(!value);
}

Color EnemyView::FlashColor(float coef) const
{
    // Each half of the range is stretched to a full blend: 0.25 lies midway between easy and
    // medium, 0.75 midway between medium and hard.
    return coef <= 0.5f ? Lerp(ColorHitedEasy, ColorHitedMedium, 2 * coef)
                        : Lerp(ColorHitedMedium, ColorHitedHard, 2 * (coef - 0.5f));
}

void EnemyView::OnHit(float coef)
{
    const Color color = FlashColor(coef);
    if (!NeedToAnimateHit)
        return;
    // The running flash ends first, so two routines never blend the same renderers toward
    // different colours.
    hitRoutine_.Stop();
    if (node.IsActive())
        hitRoutine_ = StartRoutine(AnimateHit(color));
}

void EnemyView::Paint(const std::function<Color(size_t)>& colorOf)
{
    for (size_t i = 0; i < Rends.size() && i < ColorUsual.size(); ++i)
        if (Rends[i])
            Rends[i]->OwnMaterial()->Tint = colorOf(i);
}

Routine EnemyView::AnimateHit(Color color)
{
    if (!Mat || paralyzed)
        co_return;
    // Each leg takes half of HitTime: at 0.3 seconds the tint rises for 0.15 and falls for 0.15.
    const float rate = 1 / (HitTime * 0.5f);
    for (float t = 0; t < 1;) {
        t += EngineTime::Delta() * rate;
        Paint([&](size_t i) { return Lerp(ColorUsual[i], color, t); });
        co_await EndOfFrame();
    }
    float t = 0;
    do {
        t += EngineTime::Delta() * rate;
        Paint([&](size_t i) { return Lerp(color, ColorUsual[i], t); });
        co_await EndOfFrame();
    } while (t < 1);
}

void EnemyView::SetParalyzed(float paralyzedTime)
{
    if (!NeedToAnimateHit)
        return;
    // Set before the routine starts, because the routine itself clears it. A second call restarts
    // the countdown with its own time and does not add to what was left.
    paralyzed = true;
    paralysisRoutine_.Stop();
    paralysisRoutine_ = StartRoutine(AnimateParalyzed(paralyzedTime));
}

Routine EnemyView::AnimateParalyzed(float seconds)
{
    if (!Mat) {
        paralyzed = false;
        co_return;
    }
    float remaining = seconds;
    const float rate = 1 / (ParalyzedTimeTick * 0.5f);
    while (remaining > 0) {
        for (const bool up : {true, false}) {
            // The remaining time is tested on each frame, so the pulse can break off partway
            // through a leg.
            for (float t = 0; t < 1 && remaining > 0;) {
                t += EngineTime::Delta() * rate;
                // While a flash from before the paralysis finishes, the pulse keeps its time but
                // leaves the colours alone.
                if (!IsFlashing())
                    Paint([&](size_t i) {
                        return up ? Lerp(ColorUsual[i], ColorParalyzed, t) : Lerp(ColorParalyzed, ColorUsual[i], t);
                    });
                // The countdown uses game time, while the blend above advances on engine time.
                remaining -= GameDelta();
                co_await EndOfFrame();
            }
        }
    }
    // The last leg may have stopped at any blend, so the usual colours are written outright.
    Paint([this](size_t i) { return ColorUsual[i]; });
    paralyzed = false;
}

} // namespace larkwing::inline EnemyControllerSystem
