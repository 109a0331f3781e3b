#pragma once

#include "data/documents/balance_data.h"
#include "foundations/singleton.h"

namespace larkwing {

/// Keeps a queue of reminders. They are scheduled as local notifications whenever the game loses focus, and cancelled
/// whenever it gets it back.
class PushManager final : public Singleton<PushManager> {
public:
    /// The balance's retention texts, once they have been read.
    std::vector<SerializedDictDate> Days;
    /// There is no push service, so this stays false and InitPushes does nothing.
    bool Inited = false;
    void InitPushes() {}

    /// `time` is seconds after the loss of focus. A text or a time that is queued already is refused.
    void AddNotification(const std::string& text, int time);
    void RemoveNotification(const std::string& text);
    void MakeNotification(const std::string& text, int afterSeconds);

private:
    struct Reminder {
        std::string Text;
        int Delay = 0;
    };

    void Start() override { QueueRetentionTexts(); }
    void Update() override { QueueRetentionTexts(); }
    void OnFocusChanged(bool focused) override;
    void QueueRetentionTexts();

    std::vector<Reminder> NotificationsDict;
    bool readNotifications = false;
};

} // namespace larkwing
