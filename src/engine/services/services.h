#pragma once

#include "engine/services/analytics_client.h"
#include "engine/services/application.h"
#include "engine/services/device_info.h"
#include "engine/services/key_value_store.h"
#include "engine/services/notifications.h"
#include "engine/services/store.h"

/// The running engine's services.
namespace engine::Services {

KeyValueStore& KeyValues();
AnalyticsClient& Analytics();
Notifications& LocalNotifications();
Store& InAppStore();
DeviceInfo& Device();
/// An address or a key from settings.json in the data directory; empty when it is not set.
std::string Setting(const std::string& name);

/// For the engine: takes the data directory and opens what is in it. Throws StartupError.
void Open(const std::filesystem::path& dataDirectory, const std::filesystem::path& assetDirectory, bool dev);

} // namespace engine::Services
