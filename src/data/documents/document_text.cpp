/*
 * Writes the balance and the save as JSON and reads them back by salvage. A balance without planes
 * or missions is refused, while a save is repaired.
 */
#include "data/documents/document_text.h"

#include "engine/core/json.h"
#include "engine/services/files.h"

namespace larkwing::inline DataSystem {

namespace Json = engine::Json;

std::string ToJson(const BalanceData& balance)
{
    return Json::Write(balance, Json::Form::Filled);
}
std::string ToJson(const SaveData& save)
{
    return Json::Write(save, Json::Form::Filled);
}

std::optional<BalanceData> ParseBalance(std::string_view text)
{
    if (text.size() > engine::MaxDocumentBytes)
        return std::nullopt;
    auto [balance, whole] = Json::Salvage<BalanceData>(text);
    if (!balance || balance->Planes.empty() || balance->Missions.empty())
        return std::nullopt;
    return std::move(balance);
}

ParsedSave ParseSave(std::string_view text)
{
    auto [save, whole] = Json::Salvage<SaveData>(text);
    if (save) {
        // Reading fills the field directly, past SetMoney; sent through it now, a stored -5
        // becomes 0.
        save->SetMoney(save->Money());
        for (HavingItem& item : save->HavingItems)
            item.ItemCount = std::max(0, item.ItemCount);
        // Upgrades without a stored switch count as on: three upgrades with one switch gain two
        // true ones. Surplus switches are dropped.
        for (HavingPlane& plane : save->HavingPlanes())
            plane.TurnedUpgrades.resize(plane.HavingUpgrades.size(), true);
    }
    return {std::move(save), !whole};
}

} // namespace larkwing::inline DataSystem
