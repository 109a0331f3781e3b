/*
 * Plain records for the map's stored JSON: conquest times by node id, and mission progress with
 * the rewards of each mission. MissionProgress reads the progress record, changes one mission in
 * it and writes the whole record back.
 */
#pragma once

#include "campaign/map_nodes.h"
#include "engine/core/date_time.h"
#include "engine/core/json_fields.h"

namespace larkwing {

/// The records of the map's stored documents.
struct MissionMapSaver {
    struct ConquireSave {
        struct Node {
            std::string Id;
            DateTime ConquiredTime;
            JSON_FIELDS(Id, ConquiredTime)
        };
        std::vector<Node> Nodes;
        JSON_FIELDS(Nodes)
    };

    struct RewardSave {
        bool IsObtined = false;
        // A win sets this to true and IsObtined to false.
        bool IsConditionPassed = false;
        JSON_FIELDS(IsObtined, IsConditionPassed)
    };

    struct MissionSave {
        std::string Name;
        bool Available = false;
        MissionNode::Statuses Status = MissionNode::Statuses::Closed;
        bool Unconquirabel = false;
        std::vector<RewardSave> Rewards;
        JSON_FIELDS(Name, Available, Status, Unconquirabel, Rewards)
    };

    struct MissionProgressSave {
        std::vector<MissionSave> Missions;
        // When empty, a won battle marks no mission.
        std::optional<std::string> CurrentMissionName;
        JSON_FIELDS(Missions, CurrentMissionName)
    };
};

} // namespace larkwing
