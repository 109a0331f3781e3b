#pragma once

#include "engine/graphics/camera.h"
#include "foundations/prelude.h"

namespace larkwing {

/// One look of the raid camera: a post-processing profile, and a behaviour that runs only while it is chosen.
struct ComponentPair {
    std::string ComponentKey;
    std::shared_ptr<PostProfile> Component;
    /// May be empty.
    Ref<engine::Component> ComponentB;
};

/// The camera's look, chosen by name: the water quality at raid start, the photo raid's flash.
class ComponentDictionary final : public Component {
public:
    std::vector<ComponentPair> Pairs;
    /// Holds the chosen profile. Without it a choice only switches the behaviours.
    Ref<PostProcessing> PostProc;

    /// An unknown key switches every behaviour off and keeps the profile.
    void FindComponent(std::string_view key);
    /// Aberration at `value`, motion blur at 0.3 of it, both held to 0..1.
    void SetCurrentChromatic(float value);
};

} // namespace larkwing
