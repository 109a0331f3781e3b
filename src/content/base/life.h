// What moves about the base's buildings: a scaffold that rises with a construction, smoke over working chimneys,
// planes on a hangar's apron as they are made, and the show when a new level stands.
#pragma once

#include "content/models/buildings.h"

namespace engine {
class ParticleSystem;
}

namespace larkwing::content {

/// On a building; reads its construction and its store each frame.
class BuildingLife final : public Component {
public:
    models::Building Look = models::Building::Hangar;
    int Level = 1;

    /// A new level has just been put up here.
    void Celebrate();

protected:
    void Start() override;
    void Update() override;

private:
    Ref<Node> scaffold_;
    Ref<Node> jib_;
    Ref<ParticleSystem> dust_;
    /// A cloud at the ready and at the finish, also while the site is cleared away.
    Ref<ParticleSystem> burst_;
    bool celebrate_ = false;
    Ref<ParticleSystem> smoke_;
    std::vector<Ref<Node>> planes_;
    bool ready_ = false;
    /// Engine seconds when the last celebration began, while it runs.
    std::optional<double> raised_;
    Vec3 scale_{1};
};

/// In the base's scene: a level put up while the base is on screen is seen and heard.
class BuiltShow final : public Component {
protected:
    void Start() override;
};

} // namespace larkwing::content
