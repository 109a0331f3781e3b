#include "raid/modes/items/active_items_manager.h"

namespace larkwing::inline ActiveItemSystem {

void ActiveItemsManager::Awake()
{
    Singleton::Awake();
}

void ActiveItemsManager::InitItems() {}

void ActiveItemsManager::UseActiveItem(int) {}

void ActiveItemsManager::UseItem(const std::string&) {}

void ActiveItemsManager::CheckForItemsOff() {}

void ActiveItemsManager::HideAllItems() {}

Routine ActiveItemsManager::ShowRestoring(int)
{
    co_return;
}

} // namespace larkwing::inline ActiveItemSystem
