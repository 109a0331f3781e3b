#include "content/models/terrain.h"

namespace larkwing::models {

float JointHeight(Joint, float)
{
    return -10;
}

TerrainPiece MakeTerrain(const TerrainPlan& plan)
{
    return {.Plan = plan, .Height = [](Vec2) { return -10.f; }};
}

Node& AddTerrain(Node& parent, const TerrainPiece&)
{
    return parent.AddChild("Terrain");
}

} // namespace larkwing::models
