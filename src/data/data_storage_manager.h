#pragma once

#include "foundations/singleton.h"

namespace larkwing::inline DataSystem {

/// Holds the title screen for a moment (the start gate), and fetches a newer balance when there is one.
class DataStorageManager final : public Singleton<DataStorageManager> {
public:
    static constexpr float GateSeconds = 5;

    /// From the settings of the same names. While either is empty nothing is sent anywhere.
    std::string BalanceVersionLink;
    std::string BalanceDataLink;

    /// The last remote check has ended, whatever its outcome.
    bool BalanceChecked = false;
    /// With both set the gate opens early. Nothing sets this one.
    bool SaveChecked = false;
    float WaitTime = GateSeconds;

    void Init() { LoginAnon(); }
    /// Arms the gate; nobody is signed in.
    void LoginAnon();

    void LoadBalanceVersion();
    void OnResultedBalanceVersion(const std::string& data) { StartRoutine(WaitForBalanceVersionCompare(data)); }
    void OnErrorBalanceVersion(const std::string& errorText);
    void LoadBalanceData();
    void OnResultBalanceData(const std::string& data);
    void OnErrorBalanceData(const std::string& error);

    /// There is no remote save: the first only logs, and the others do nothing.
    void SaveGlobalData();
    void MakeSaveByName(std::string_view /*fileName*/, bool /*fb*/) {}
    void SavedFileDateCheck(std::string_view /*name*/, bool /*fb*/) {}

private:
    using Handler = void (DataStorageManager::*)(const std::string&);

    void Update() override;
    void Fetch(const std::string& link, Handler onResult, Handler onError);
    Routine WaitForBalanceVersionCompare(std::string data);

    bool proccessingStartInit = false;
};

} // namespace larkwing::inline DataSystem
