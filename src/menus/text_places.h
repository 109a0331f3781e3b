#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace larkwing {

/// Puts the i-th value where the text says "{i}". The texts come from the balance, so a malformed one is shown as it
/// stands rather than rejected. A value of 1 makes the plural noun after it singular.
std::string FillPlaces(std::string_view text, const std::vector<std::string>& values);

} // namespace larkwing
