#pragma once

#include "engine/core/color.h"
#include "engine/core/date_time.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct Notification {
    std::string Title;
    std::string Message;
    DateTime Due;
    /// A picture among the assets.
    std::string LargeIcon;
    /// The kind and the tint of the small icon, where the system has one.
    std::string SmallIcon;
    Color Tint;
};

/// Local notifications. With no system service to hand them to, they are shown only while the game still runs in the
/// background.
class Notifications {
public:
    /// Shows one that is due. Empty, as in tests and the driver, nothing is shown.
    std::function<void(const Notification&)> Presenter;

    void Schedule(Notification notification) { scheduled_.push_back(std::move(notification)); }
    void CancelAll() { scheduled_.clear(); }
    const std::vector<Notification>& Scheduled() const { return scheduled_; }

    /// For the frame loop, while the window lacks focus.
    void ShowDue();

    /// A Presenter for desktops: runs `notify-send` where there is one.
    static void SendToDesktop(const Notification& notification);

private:
    std::vector<Notification> scheduled_;
};

} // namespace engine
