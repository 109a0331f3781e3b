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
    Ref<ParticleSystem> smoke_;
    std::vector<Ref<Node>> planes_;
    bool ready_ = false;
};

} // namespace larkwing::content
