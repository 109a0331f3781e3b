/*
 * Names event types by what they carry, so that senders and listeners share one signature.
 */
#pragma once

#include "engine/graphics/picture.h"
#include "foundations/prelude.h"

#include <map>

namespace larkwing {

// Declaring it is enough, since the event passes a reference.
struct SlotReward;

using ExampleEvent = Event<>;
using FloatEvent = Event<float>;
using VectorEvent = Event<Vec3>;
using StringEvent = Event<const std::string&>;
using StringStringEvent = Event<const std::map<std::string, std::string>&>;
using TextureEvent = Event<const PicturePtr&>;
using ColliderEvent = Event<Collider&>;
using SlotRewardEvent = Event<const SlotReward&>;

} // namespace larkwing
