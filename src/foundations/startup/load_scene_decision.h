#pragma once

#include "foundations/singleton.h"

namespace larkwing {

/// In the first scene: opens the start gate, and goes on to the main menu when that ends.
class LoadSceneDecision final : public Singleton<LoadSceneDecision> {
public:
    void InitSceneLogic();

private:
    void Start() override;
};

} // namespace larkwing
