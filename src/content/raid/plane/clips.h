#pragma once

#include "engine/audio/audio_clip.h"

#include <string_view>

namespace larkwing::content {

/// A sound of the raid, or silence where the build has none of that name.
inline AudioClipPtr OptionalClip(std::string_view name)
{
    try {
        return AudioClip::Load(std::string(name));
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace larkwing::content
