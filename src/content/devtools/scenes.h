/*
 * Each builder fills the scene node it is given with one complete test scene; DevScenes pairs
 * every one of them with the name it is loaded by.
 */
#pragma once

#include "foundations/prelude.h"

namespace larkwing::content::devtools {

void BuildTestMenuScene(Node& scene);
void BuildWeaponSystemTestScene(Node& scene);
void BuildSFXTestScene(Node& scene);
void BuildInputTestingScene(Node& scene);
void BuildPlayerControllerTestScene(Node& scene);
void BuildPoolTestScene(Node& scene);
void BuildInstancingTestScene(Node& scene);
void BuildPictureTestScene(Node& scene);
void BuildResourceFiltersTestScene(Node& scene);
void BuildComponentsTestScene(Node& scene);
void BuildCameraPanTestScene(Node& scene);

} // namespace larkwing::content::devtools
