// The base's name plates, kept clear of the buildings, of each other and of the base's buttons.
#pragma once

#include "foundations/prelude.h"

namespace larkwing::content {

/// Beside the bars' builder. Once the bars have followed their buildings, each is fitted to its name and moved to the
/// first clear place under, over or beside its building; a bar with no clear place is not shown.
class NamePlates final : public Component {
public:
    static constexpr int Rank = 10;
    /// Canvas units kept free at the top and the foot of the screen, where the base's buttons stand.
    float TopBand = 0;
    float BottomBand = 0;

protected:
    void LateUpdate() override;

private:
    /// The side each plate last took, by its node; under its building to begin with.
    std::map<const Node*, int> sides_;
};

} // namespace larkwing::content
