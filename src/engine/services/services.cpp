/*
 * Builds the engine's services as one object and hands out references into it. Services::Open
 * checks the assets, then makes an OpenServices, whose member initializers take the lock and open
 * the files. The accessors here and in Application go through Current, which throws
 * std::logic_error while there is no such object.
 */
#include "engine/services/services.h"

#include "engine/core/console.h"
#include "engine/core/engine_local.h"
#include "engine/core/json.h"
#include "engine/services/data_directory.h"
#include "engine/services/files.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

using Settings = std::map<std::string, std::string>;

Settings ReadSettings(const fs::path& file)
{
    try {
        // No file means no settings. Broken JSON gives an empty map too, but with a console error,
        // so neither stops the start.
        return Json::Read<Settings>(Files::Read(file).value_or("{}"));
    } catch (const Json::Error& error) {
        Console::Error(Concat(file.string(), " is ignored: ", error.what()));
        return {};
    }
}

/// The build lists every asset in the manifest.
void CheckAssets(const fs::path& directory)
{
    const std::string manifest = "manifest.txt";
    // Without a manifest the list is the manifest's own name, which is then reported as the
    // missing file.
    for (const std::string& name : Split(Trim(Files::Read(directory / manifest).value_or(manifest)), '\n'))
        if (std::error_code ignored; !exists(directory / name, ignored))
            throw StartupError("the assets are missing or incomplete: there is no " + (directory / name).string());
}

// Members are initialized from top to bottom: Data and Dev come first because others use them, and
// Lock stands before whatever opens files in the directory. Destruction runs the other way, so the
// lock is held until those are closed.
struct OpenServices {
    fs::path Data;
    fs::path Assets;
    bool Dev = false;
    bool Quitting = false;
    DataDirectoryLock Lock{Data};
    KeyValueStore KeyValues{Data / "store.db"};
    AnalyticsClient Analytics{Data / "analytics.jsonl"};
    Notifications LocalNotifications;
    Store InAppStore{Dev};
    DeviceInfo Device = DeviceInfo::Detect(Data / "device-id");
    Settings Values = ReadSettings(Data / "settings.json");
};

EngineLocal<std::unique_ptr<OpenServices>> services;

OpenServices& Current()
{
    return *services ? **services : throw std::logic_error("no engine is running");
}

} // namespace

const fs::path& Application::DataDirectory()
{
    return Current().Data;
}
const fs::path& Application::AssetDirectory()
{
    return Current().Assets;
}
bool Application::IsDev()
{
    return Current().Dev;
}
void Application::Quit()
{
    Current().Quitting = true;
}
bool Application::IsQuitting()
{
    return Current().Quitting;
}

KeyValueStore& Services::KeyValues()
{
    return Current().KeyValues;
}
AnalyticsClient& Services::Analytics()
{
    return Current().Analytics;
}
Notifications& Services::LocalNotifications()
{
    return Current().LocalNotifications;
}
Store& Services::InAppStore()
{
    return Current().InAppStore;
}
DeviceInfo& Services::Device()
{
    return Current().Device;
}

std::string Services::Setting(const std::string& name)
{
    const auto found = Current().Values.find(name);
    return found == Current().Values.end() ? "" : found->second;
}

void Services::Open(const fs::path& dataDirectory, const fs::path& assetDirectory, bool dev)
{
    // Done first, so that an incomplete installation leaves the data directory untouched.
    CheckAssets(assetDirectory);
    // The pointer is set only after the members are built, so their constructors cannot count on
    // Current.
    services->reset(new OpenServices{dataDirectory, assetDirectory, dev});
}

} // namespace engine
