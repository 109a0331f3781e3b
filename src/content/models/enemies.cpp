#include "content/models/enemies.h"

namespace larkwing::models {
namespace {

EnemyLook Pending(Node& parent, const char* name)
{
    return {.Body = parent.AddChild(name), .Extent = Vec3(1)};
}

} // namespace

EnemyLook AddBalloon(Node& parent)
{
    return Pending(parent, "Balloon");
}
EnemyLook AddZeppelin(Node& parent)
{
    return Pending(parent, "Zeppelin");
}
EnemyLook AddFighter(Node& parent)
{
    return Pending(parent, "Fighter");
}
EnemyLook AddBomber(Node& parent)
{
    return Pending(parent, "Bomber");
}
EnemyLook AddStormPlane(Node& parent)
{
    return Pending(parent, "StormPlane");
}
EnemyLook AddBoat(Node& parent)
{
    return Pending(parent, "Boat");
}
EnemyLook AddMinelayer(Node& parent)
{
    return Pending(parent, "Minelayer");
}
EnemyLook AddGunboat(Node& parent)
{
    return Pending(parent, "Gunboat");
}
EnemyLook AddDreadnought(Node& parent)
{
    return Pending(parent, "Dreadnought");
}
EnemyLook AddFirePoint(Node& parent)
{
    return Pending(parent, "FirePoint");
}
EnemyLook AddArtillery(Node& parent)
{
    return Pending(parent, "Artillery");
}
EnemyLook AddCarrier(Node& parent)
{
    return Pending(parent, "Carrier");
}
EnemyLook AddTank(Node& parent)
{
    return Pending(parent, "Tank");
}
EnemyLook AddArmouredTrain(Node& parent)
{
    return Pending(parent, "ArmouredTrain");
}
EnemyLook AddFuelCharger(Node& parent)
{
    return Pending(parent, "FuelCharger");
}
EnemyLook AddAirCastle(Node& parent)
{
    return Pending(parent, "AirCastle");
}

} // namespace larkwing::models
