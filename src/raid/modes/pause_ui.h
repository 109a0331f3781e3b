#pragma once

#include "foundations/singleton.h"

namespace larkwing {

/// The page "PauseWindow": stops the game clock and the effects, and brings them back or leaves for the menu.
/// Leaving from here banks nothing of the raid.
class PauseUI final : public Singleton<PauseUI> {
public:
    void MakePause();
    void MakeUnpause();
    void MakeExit();

private:
    void Update() override;

    Routine ToMenu();

    bool leaving_ = false;
    /// The key that opened the page must not close it in the same frame.
    int64_t pausedFrame_ = -1;
};

} // namespace larkwing
