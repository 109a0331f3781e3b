#pragma once

#include "engine/ui/scroll_view.h"

namespace larkwing {

/// A page's list and the slider beside it, kept equal: the slider reads 1 at the top of the list and 0 at its end.
struct ListSlider {
    Ref<Slider> Slid;
    Ref<ScrollView> Vertical;

    /// The slider moved: the list follows.
    void ToList() const
    {
        if (Slid && Vertical)
            Vertical->SetOffset((1 - Slid->Value()) * Vertical->MaxOffset());
    }
    /// The list moved: the slider follows, and shows only while there is something to scroll.
    void ToSlider() const
    {
        if (!Slid || !Vertical)
            return;
        // A list that fits has nothing to slide.
        const float most = Vertical->MaxOffset();
        if (Slid->node.IsActiveSelf() != (most > 0))
            Slid->node.SetActive(most > 0);
        Slid->SetValue(most > 0 ? 1 - Vertical->Offset() / most : 1);
    }
};

} // namespace larkwing
