#pragma once

#include "engine/ui/label.h"
#include "foundations/prelude.h"

namespace larkwing {

/// The page "LeaderboardUI", opened from the logbook: the best scores posted from this device, one a row.
class LeaderboardUI final : public Component {
public:
    /// The rows in order, each with its score's label.
    std::vector<Ref<Node>> Rows;
    std::vector<Ref<Label>> Scores;
    /// Shown while no score has been posted.
    Ref<Node> Empty;

    /// Page-start handler: fills the rows.
    void OnStarted();
    void BackPressed();

private:
    void Update() override;
};

} // namespace larkwing
