#pragma once

#include "engine/ui/label.h"
#include "foundations/prelude.h"

namespace larkwing {

/// The page "WinWindow": pays each task the first time it is ever done, then shows its star with the reward rising.
/// On to the next mission, the same level again, or the menu.
class WinUI final : public Component {
public:
    Ref<Label> TaskTextField;
    float EachStarTime = 3;
    /// Entry k-1 for task k.
    std::vector<Ref<Node>> Stars;
    std::vector<Ref<Label>> Prices;
    int currentMissionIndex = 0;
    Ref<Node> NextLevelButton;

    void OnLoaded();
    void LoadNextLevel();
    void LoadLevelAgain();
    void MakeExit();
    void CheckForMissionIndex();
    void ProcessAgainLogic();

protected:
    void OnEnable() override;
    void Update() override;

private:
    Routine StarSequence();
    Routine StarAnimation(Ref<Label> price);
    Routine NextLevel();
    /// A later mission in the balance, open or not.
    bool HasNextMission() const;
    /// How long the next mission's loadout waits for the menu to come up under it, in seconds.
    static constexpr float MenuWait = 5;

    /// Each button acts once until the page is shown anew.
    bool leaving_ = false;
};

} // namespace larkwing
