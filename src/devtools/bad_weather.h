#pragma once

#include "base/resources.h"
#include "foundations/prelude.h"

namespace larkwing::inline DevTools {

/// While registered (A, and R to leave), takes one off every change of its resource in its direction.
class BadWetaherAffector final : public Component, public Farm::IResourceAffector {
public:
    Farm::ResourcesController::Resources _resourceType = Farm::ResourcesController::Resources::Gold;
    Farm::ResourcesController::AffectType _affectType = Farm::ResourcesController::AffectType::Increase;

    Farm::ResourcesController::Resources ResourceType() const override { return resourceType_; }
    Farm::ResourcesController::AffectType AffectType() const override { return affectType_; }
    int AffectDelegate(int amount) override { return amount - 1; }
    /// What A and R do, for the scene's buttons as well.
    void Register();
    void Unregister();
    /// Registrations held now.
    int Registrations = 0;

private:
    void Start() override;
    void Update() override;
    /// The controller outlives the scene, and must not keep a filter that is gone.
    void OnDestroy() override;

    /// Taken once: each read through the facade starts the controller's filters afresh.
    Farm::ResourcesController* resources_ = nullptr;
    Farm::ResourcesController::Resources resourceType_ = Farm::ResourcesController::Resources::Gold;
    Farm::ResourcesController::AffectType affectType_ = Farm::ResourcesController::AffectType::Increase;
};

} // namespace larkwing::inline DevTools
