/*
 * Starts analytics with a key and a user id for the device, and logs each event before sending it.
 * The frame rate is set in Awake, unless the instance is a duplicate.
 */
#include "data/services/analytics_manager.h"

#include "engine/services/services.h"
#include "foundations/log.h"

namespace larkwing {

void AnalyticsManager::Awake()
{
    Singleton::Awake();
    if (IsDuplicate())
        node.Destroy();
    else
        EngineTime::SetTargetFrameRate(50);
}

void AnalyticsManager::Start()
{
    const DeviceInfo& device = Services::Device();
    // Every platform other than IPhone starts with AndroidKey.
    Services::Analytics().Start(device.RunningOn == Platform::IPhone ? IOSKey : AndroidKey);

    std::string userId = device.UniqueIdentifier;
    if (userId == DeviceInfo::UnsupportedIdentifier) {
        // Without an identifier the name and model are joined instead, so two devices that agree
        // in both share one user id.
        userId = device.Name + device.Model;
        Log::Write(Concat("IT's realy unsupportedIdentifier. DEvice name:", device.Name, " model ", device.Model));
    }
    Services::Analytics().SetUserId(userId);
}

void AnalyticsManager::MakeEvent(const std::string& name)
{
    Log::Write("Making event:" + name, LogColors::Grey);
    Services::Analytics().LogEvent(name);
}

void AnalyticsManager::MakeEvent(const std::string& name, const std::string& key, const std::string& keyValue)
{
    Log::Write(Concat("Making event:", name, " =!= ", key, " ==!!== ", keyValue), LogColors::Grey);
    Services::Analytics().LogEvent(name, {{key, keyValue}});
}

} // namespace larkwing
