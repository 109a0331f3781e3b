#pragma once

#include "foundations/singleton.h"

namespace larkwing {

/// Sends named events with at most one parameter, and sets the game's frame rate. A second one destroys its whole
/// node, so give it a node of its own.
class AnalyticsManager final : public Singleton<AnalyticsManager> {
public:
    /// From the settings of the same names.
    std::string IOSKey;
    std::string AndroidKey;

    void MakeEvent(const std::string& name);
    void MakeEvent(const std::string& name, const std::string& key, const std::string& keyValue);
    void MakeEvent(const std::string& name, const std::string& key, float value)
    {
        MakeEvent(name, key, ToText(value));
    }

private:
    void Awake() override;
    void Start() override;
};

} // namespace larkwing
