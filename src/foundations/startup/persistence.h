#pragma once

#include "engine/scene/scenes.h"
#include "foundations/prelude.h"

namespace larkwing {

/// Keeps its node across scene loads, from its first frame on.
class DontDestroy final : public Component {
    void Start() override { node.KeepAcrossLoads(); }
};

/// The first component of the persistent core: a second core removes itself.
class MainCoreChecker final : public Component {
    void Awake() override
    {
        if (Scenes::Find<MainCoreChecker>() == this)
            return;
        node.SetActive(false); // so that none of its managers wakes
        node.Destroy();
    }
};

} // namespace larkwing
