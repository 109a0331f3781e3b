/*
 * Checks a balance for the gaps that would keep a raid from starting and returns the first one it
 * finds as words for a message, looking through the planes before the missions.
 */
#include "content/raid/raid_needs.h"

#include "content/raid/plane/plane_templates.h"
#include "engine/scene/scenes.h"

namespace larkwing::content {

std::string WhatRaidsLack(const BalanceData& balance)
{
    if (balance.Planes.empty())
        return "no plane";
    if (balance.Missions.empty())
        return "no mission";
    for (const PlaneData& plane : balance.Planes) {
        // The name is tested first, so that the next message has one to quote.
        if (plane.Name.empty())
            return "a plane without a name";
        if (!IsPlaneRig(plane.PrefabName))
            return Concat("the plane ", plane.Name, " names no plane to fly: \"", plane.PrefabName, "\"");
    }
    for (const MissionData& mission : balance.Missions) {
        if (mission.MissionSystemName.empty())
            return "a mission without a name";
        if (!Scenes::Exists(mission.MissionSceneName))
            return Concat("the mission ", mission.MissionSystemName, " names no scene: \"", mission.MissionSceneName,
                          "\"");
    }
    return "";
}

} // namespace larkwing::content
