// The enemy's machines. Each Add function puts the look of one kind under `parent`, nose or bow along +z, and
// says which of its nodes the rules may turn, aim from or break off. Colliders and rules are the caller's.
#pragma once

#include "foundations/prelude.h"

namespace larkwing::models {

struct EnemyLook {
    Ref<Node> Body;
    /// Each turns about its own y; its barrels point along its +z.
    std::vector<Ref<Node>> Turrets;
    /// Where rounds leave, along each one's +z; one per turret first, then the fixed guns.
    std::vector<Ref<Node>> Muzzles;
    std::vector<Ref<Node>> Propellers;
    /// Pieces that can be shot away one by one.
    std::vector<Ref<Node>> Parts;
    /// The foam a ship drags, at the waterline; off for anything else.
    Ref<Node> Wake;
    /// Half the size of the box that the body fills.
    Vec3 Extent;
};

// Air, at the flight level
EnemyLook AddBalloon(Node& parent);
EnemyLook AddZeppelin(Node& parent);
EnemyLook AddFighter(Node& parent);
EnemyLook AddBomber(Node& parent);
EnemyLook AddStormPlane(Node& parent);

// Sea, with the waterline at y 0
EnemyLook AddBoat(Node& parent);
EnemyLook AddMinelayer(Node& parent);
EnemyLook AddGunboat(Node& parent);
EnemyLook AddDreadnought(Node& parent);

// Land, standing on y 0
EnemyLook AddFirePoint(Node& parent);
EnemyLook AddArtillery(Node& parent);
EnemyLook AddCarrier(Node& parent);
EnemyLook AddTank(Node& parent);
/// The engine and two wagons, along z; it runs on the rails of a railway piece.
EnemyLook AddArmouredTrain(Node& parent);
EnemyLook AddFuelCharger(Node& parent);

/// The flying fortress: a hull with four engine pods and four turrets, each pod and turret one of its Parts.
EnemyLook AddAirCastle(Node& parent);

} // namespace larkwing::models
