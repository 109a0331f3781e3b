// The two documents to and from their stored form.
#pragma once

#include "data/documents/balance_data.h"
#include "data/documents/save_data.h"

#include <optional>

namespace larkwing::inline DataSystem {

std::string ToJson(const BalanceData& balance);
std::string ToJson(const SaveData& save);

/// Absent unless the text is a JSON object with a plane and a mission: the game cannot run on less.
std::optional<BalanceData> ParseBalance(std::string_view text);

struct ParsedSave {
    /// Absent unless the text is a JSON object.
    std::optional<SaveData> Document;
    /// Something was unreadable, so that writing the document back would lose it.
    bool Damaged = false;
};

ParsedSave ParseSave(std::string_view text);

} // namespace larkwing::inline DataSystem
