#include "content/effects/effects.h"

namespace larkwing::effects {
namespace {

const Template& Pending(const char* name)
{
    static std::map<std::string, std::unique_ptr<Template>> made;
    auto& slot = made[name];
    if (!slot)
        slot = std::make_unique<Template>(name, [](Node&) {});
    return *slot;
}

} // namespace

const Template& MuzzleFlash()
{
    return Pending("MuzzleFlash");
}
const Template& EnemyMuzzleFlash()
{
    return Pending("EnemyMuzzleFlash");
}
const Template& HitSpark()
{
    return Pending("HitSpark");
}
const Template& Explosion()
{
    return Pending("Explosion");
}
const Template& BigExplosion()
{
    return Pending("BigExplosion");
}
const Template& Splash()
{
    return Pending("Splash");
}
const Template& PickupFlash(Color)
{
    return Pending("PickupFlash");
}

Node& AddPlayerTracer(Node& round)
{
    return round;
}
Node& AddEnemyTracer(Node& round)
{
    return round;
}
ParticleSystem& AddSmokeTrail(Node& parent, float)
{
    return parent.Add<ParticleSystem>(ParticleStyle{});
}
Node& AddBurningWreck(Node& parent, float)
{
    return parent;
}
Node& AddCloudLayer(Node& parent)
{
    return parent;
}

} // namespace larkwing::effects
