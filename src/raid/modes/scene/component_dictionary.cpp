#include "raid/modes/scene/component_dictionary.h"

namespace larkwing {

void ComponentDictionary::FindComponent(std::string_view key)
{
    for (ComponentPair& pair : Pairs) {
        const bool chosen = pair.ComponentKey == key;
        if (chosen && PostProc)
            PostProc->Profile = pair.Component;
        if (pair.ComponentB)
            pair.ComponentB->SetEnabled(chosen);
    }
}

void ComponentDictionary::SetCurrentChromatic(float value)
{
    if (!PostProc || !PostProc->Profile)
        return;
    // Profiles are shared between looks; the change belongs to the one that is up.
    PostProfile& profile = *PostProc->Profile;
    profile.ChromaticAberration = std::clamp(value, 0.f, 1.f);
    profile.MotionBlur = std::clamp(0.3f * value, 0.f, 1.f);
}

} // namespace larkwing
