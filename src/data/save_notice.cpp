/*
 * Shows the notice for ShowTime seconds whenever the store's count of failed flushes changes.
 */
#include "data/save_notice.h"

#include "engine/services/key_value_store.h"
#include "engine/services/services.h"

namespace larkwing {

void SaveNotice::Update()
{
    // Comparing with the count last seen restarts the time once, not every frame.
    if (const int failures = Services::KeyValues().FailedFlushes(); failures != seenFailures_) {
        seenFailures_ = failures;
        left_ = ShowTime;
    }
    left_ -= EngineTime::Delta();
    if (Notice && Notice->IsActiveSelf() != (left_ > 0))
        Notice->SetActive(left_ > 0);
}

} // namespace larkwing
