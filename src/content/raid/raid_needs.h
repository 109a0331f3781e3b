#pragma once

#include "data/documents/balance_data.h"

namespace larkwing::content {

/// What a balance lacks for a raid to start from it: a plane or a mission without its name, a plane that names no
/// flyable plane, or a mission whose scene the game does not have. Empty when it lacks nothing.
std::string WhatRaidsLack(const BalanceData& balance);

} // namespace larkwing::content
