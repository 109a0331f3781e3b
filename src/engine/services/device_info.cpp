/*
 * Describes the machine from uname and a stored identifier, which is made at random when the file
 * holds none.
 */
#include "engine/services/device_info.h"

#include "engine/core/text.h"
#include "engine/services/files.h"

#include <sys/utsname.h>

#include <random>

namespace engine {
namespace {

std::string IdentifierIn(const std::filesystem::path& file)
{
    // A missing, unreadable or blank file counts as having none.
    if (std::string known(Trim(Files::Read(file).value_or(""))); !known.empty())
        return known;

    std::random_device entropy;
    // Four 32-bit draws, zero-padded to eight digits each, give 32 hexadecimal digits.
    const std::string made = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    try {
        Files::Replace(file, made + "\n");
        return made;
    } catch (const std::system_error&) {
        return std::string(DeviceInfo::UnsupportedIdentifier);
    }
}

} // namespace

std::string_view ToText(Platform platform)
{
    // Indexed by the enum's value, so the order must stay that of Platform.
    constexpr std::string_view names[] = {"Linux", "Android", "IPhone", "MacOS"};
    return names[static_cast<int>(platform)];
}

DeviceInfo DeviceInfo::Detect(const std::filesystem::path& idFile)
{
    utsname system{};
    uname(&system);
    return {IdentifierIn(idFile), system.nodename, Concat(system.sysname, " ", system.machine)};
}

} // namespace engine
