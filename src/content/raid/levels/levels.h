// The five designed levels, each a scene of its own with a fixed run of terrain.
#pragma once

#include "engine/scene/node.h"

namespace larkwing::content {

void BuildFuelRunScene(Node& scene);
void BuildScriptedMissionScene(Node& scene);
void BuildNightMissionScene(Node& scene);
void BuildNightQuestScene(Node& scene);
void BuildTorpedoQuestScene(Node& scene);

} // namespace larkwing::content
