/*
 * Copies an unreadable value to the first free key beside its own and flushes the store.
 */
#include "data/keep_aside.h"

#include "engine/services/services.h"
#include "foundations/log.h"

namespace larkwing {

void KeepAside(std::string_view key, const KeyValueStore::Value& unreadable)
{
    KeyValueStore& store = Services::KeyValues();
    std::string aside = Concat(key, ".unreadable");
    for (int number = 2; store.Has(aside); ++number) {
        // An equal copy ends the search, so reading the same bad value again adds nothing.
        if (*store.Find(aside) == unreadable)
            return;
        aside = Concat(key, ".unreadable.", number);
    }
    store.Set(aside, unreadable);
    store.Flush();
    Log::Write(Concat("Cannot read ", key, "; it is kept as ", aside), LogColors::Yellow);
}

} // namespace larkwing
