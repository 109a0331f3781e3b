/*
 * Registers an object's variables by name and looks them up, throwing on a repeated or unknown
 * name.
 */
#include "data/loaders/loadable.h"

namespace larkwing {

void LoadItem::RegisterVar(std::string key, std::function<std::any()> getter,
                           std::function<void(const std::any&)> setter)
{
    // The key is copied, not moved, because the message below still needs it.
    if (!Objects.try_emplace(key, std::move(getter), std::move(setter)).second)
        throw std::logic_error("The variable " + key + " is registered already");
}

const VariableReference& LoadItem::operator[](std::string_view key) const
{
    const auto variable = Objects.find(key);
    if (variable == Objects.end())
        throw std::out_of_range("No such object in item");
    return variable->second;
}

} // namespace larkwing
