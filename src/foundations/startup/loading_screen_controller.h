#pragma once

#include "engine/core/date_time.h"
#include "foundations/prelude.h"

namespace larkwing {

/// The persistent loading curtain. Its node starts active, is up while it is active, and goes down after every load.
class LoadingScreenController final : public Component {
public:
    /// A curtain that has been up for less than a second stays this much longer, so that it does not flash.
    static constexpr float MinShowTime = 0.75f;

    /// Both do nothing where there is no curtain.
    static void Show();
    static void Hide();

private:
    void Awake() override;
    Routine HideLater();

    static inline Ref<LoadingScreenController> _instance;
    DateTime _lastShownTime;
};

} // namespace larkwing
