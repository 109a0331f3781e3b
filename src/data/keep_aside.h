#pragma once

#include "engine/services/key_value_store.h"
#include "foundations/prelude.h"

namespace larkwing {

/// Stores what could not be read under its key plus ".unreadable", or ".unreadable.2" and so on when that is taken, so
/// that saving over it loses nothing. The same value is kept only once.
void KeepAside(std::string_view key, const KeyValueStore::Value& unreadable);

} // namespace larkwing
