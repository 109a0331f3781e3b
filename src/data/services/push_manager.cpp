/*
 * Turns queued reminder texts into local notifications timed from the moment the game loses focus.
 * QueueRetentionTexts reads the balance's texts into Days and passes them to AddNotification, and
 * OnFocusChanged hands the queue to MakeNotification. The queue survives both changes of focus, so
 * each loss of focus schedules it anew.
 */
#include "data/services/push_manager.h"

#include "data/data_manager.h"
#include "engine/services/services.h"
#include "foundations/dictionaries.h"
#include "foundations/log.h"

namespace larkwing {
namespace {

/// Forty hours.
constexpr int RetentionDelay = 144000;

} // namespace

// Called from Start and again from every Update, because the data manager or its texts may not be
// there yet; readNotifications ends the attempts after the first success.
void PushManager::QueueRetentionTexts()
{
    const Ref<DataManager> data = DataManager::Instance();
    if (readNotifications || !data || data->balanceData->RetentionNotification.empty())
        return;
    readNotifications = true;
    Days = data->balanceData->RetentionNotification;
    for (const SerializedDictDate& entry : Days)
        AddNotification(entry.Text, RetentionDelay);
}

void PushManager::AddNotification(const std::string& text, int time)
{
    if (FindBy(NotificationsDict, &Reminder::Delay, time) || FindBy(NotificationsDict, &Reminder::Text, text))
        return;
    Log::Write(Concat("Adding notifications: ", text, " date:", time), LogColors::Blue);
    NotificationsDict.push_back({text, time});
}

void PushManager::RemoveNotification(const std::string& text)
{
    // Touches only the queue: a notification that is already scheduled is not withdrawn here.
    if (std::erase_if(NotificationsDict, [&](const Reminder& reminder) { return reminder.Text == text; }))
        Log::Write("Removing notifications: " + text, LogColors::Blue);
}

void PushManager::OnFocusChanged(bool focused)
{
    if (focused) {
        Log::Write("ON FOCUSED CLEARING ALL PUSHES!");
        Services::LocalNotifications().CancelAll();
        Log::Write("Cleared as in the Android build");
        return;
    }
    Log::Write("ON DEFOCUSED SENDING ALL PUSHES!");
    for (const Reminder& reminder : NotificationsDict)
        MakeNotification(reminder.Text, reminder.Delay);
}

void PushManager::MakeNotification(const std::string& text, int afterSeconds)
{
    // Due counts from this call: with 144000 seconds, leaving at noon on Monday gives 04:00 on
    // Wednesday.
    Services::LocalNotifications().Schedule({
        .Title = "Larkwing",
        .Message = text,
        .Due = DateTime::Now().AddSeconds(afterSeconds),
        .LargeIcon = "pictures/app_icon.svg",
        .SmallIcon = "message",
        .Tint = {0, 0.6f, 1},
    });
}

} // namespace larkwing
