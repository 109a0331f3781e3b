#include "content/devtools/devtools.h"

namespace larkwing::content {

void AddCheatPage(UIManager& /*pages*/) {}

std::vector<SceneDefinition> DevScenes()
{
    return {};
}

} // namespace larkwing::content
