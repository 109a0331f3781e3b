#include "engine/services/notifications.h"

#include "engine/services/application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace engine {

void Notifications::ShowDue()
{
    const DateTime now = DateTime::Now();
    std::erase_if(scheduled_, [&](const Notification& notification) {
        const bool due = notification.Due <= now;
        if (due && Presenter)
            Presenter(notification);
        return due;
    });
}

void Notifications::SendToDesktop(const Notification& notification)
{
    // The texts may come from a download: no shell sees them, and "--" keeps them from being read as options.
    const std::string icon = "--icon=" + (Application::AssetDirectory() / notification.LargeIcon).string();
    const char* arguments[] = {
        "notify-send", icon.c_str(), "--", notification.Title.c_str(), notification.Message.c_str(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char* const*>(arguments), environ) == 0)
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace engine
