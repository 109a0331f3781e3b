#include "raid/modes/boosters/boosters_manager.h"

namespace larkwing::inline BoostersSystem {

void BoostersManager::UseBooster(const std::string&) {}

void BoostersManager::ClearAll() {}

Color BoostersManager::GetColor(std::string_view currentItem) const
{
    for (const ColorDict& entry : Colors)
        if (entry.Key == currentItem)
            return entry.Col;
    return engine::Colors::White;
}

void BoostersManager::Update() {}

} // namespace larkwing::inline BoostersSystem
