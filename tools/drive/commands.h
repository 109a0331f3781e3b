#pragma once

#include "drive/harness.h"

namespace larkwing {

/// Carries out one line of the driver's language (docs/driver.md), and gives the answer as one line of JSON.
std::string Answer(Harness& game, std::string_view line);

} // namespace larkwing
