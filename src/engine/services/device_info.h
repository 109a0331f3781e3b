#pragma once

#include <filesystem>
#include <string>

namespace engine {

enum class Platform { Linux, Android, IPhone, MacOS };

std::string_view ToText(Platform platform);

struct DeviceInfo {
    static constexpr std::string_view UnsupportedIdentifier = "n/a";

    /// Random, made once and kept in `idFile`; UnsupportedIdentifier when it cannot be kept.
    std::string UniqueIdentifier;
    std::string Name;
    std::string Model;
    Platform RunningOn = Platform::Linux;

    static DeviceInfo Detect(const std::filesystem::path& idFile);
};

} // namespace engine
