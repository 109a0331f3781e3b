#pragma once

#include "engine/core/json_value.h"

#include <string>

namespace larkwing {

/// A parsed document written back as text, as spoiled copies are stored for the game to read.
std::string Written(const Json::Value& value);

} // namespace larkwing
