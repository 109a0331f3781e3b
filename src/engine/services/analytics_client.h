#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

/// Appends events as JSON lines to a local file. Nothing leaves the machine, and nothing fails for the caller.
class AnalyticsClient {
public:
    /// A file that reaches this size replaces the one before it, which has ".old" after its name.
    static constexpr uintmax_t MaxFileBytes = 512 << 10;

    explicit AnalyticsClient(std::filesystem::path file) : file_(std::move(file)) {}

    /// Events are dropped until this is called. The key would name the game to a provider; it is not stored.
    void Start(const std::string& /*applicationKey*/) { started_ = true; }
    void SetUserId(std::string id) { userId_ = std::move(id); }
    void LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters = {});

private:
    std::filesystem::path file_;
    std::string userId_;
    bool started_ = false;
};

} // namespace engine
