/*
 * Runs a timed gate before the opening scene and, separately, a chain of requests that may replace
 * the balance. LoginAnon arms the gate and Update counts it down. The chain fetches a version
 * number, compares it with the live balance and downloads the document only if the number is
 * higher. Each way the chain can end sets BalanceChecked, which the gate reads.
 */
#include "data/data_storage_manager.h"

#include "data/data_manager.h"
#include "data/services/turbo_www.h"
#include "foundations/log.h"
#include "foundations/startup/load_scene_decision.h"

namespace larkwing {

void DataStorageManager::LoginAnon()
{
    proccessingStartInit = true;
    WaitTime = GateSeconds;
    Log::Write("Loggin in anonim", LogColors::Blue, 18);
}

void DataStorageManager::Update()
{
    if (!proccessingStartInit)
        return;
    // The time is tested before it is reduced, so the gate opens on the frame after the wait
    // reaches zero.
    if (!(BalanceChecked && SaveChecked) && WaitTime > 0) {
        WaitTime -= EngineTime::Delta();
        return;
    }
    // Clearing the flags disarms the gate, so the scene logic starts once for each LoginAnon.
    BalanceChecked = SaveChecked = proccessingStartInit = false;
    Log::Write(Concat("Talking with storage ended. Opening game...", WaitTime), LogColors::Green);
    if (const Ref<LoadSceneDecision> startUp = LoadSceneDecision::Instance())
        startUp->InitSceneLogic();
}

void DataStorageManager::Fetch(const std::string& link, Handler onResult, Handler onError)
{
    const auto request = std::make_shared<TurboWWW>();
    // Both listeners are attached before Execute, so that no answer can arrive unheard.
    request->OnResultEvent.AddListener(this, onResult);
    request->OnErrorEvent.AddListener(this, onError);
    request->Init(link, RequestType::GET, "", 0, 0);
    request->Execute();
}

void DataStorageManager::LoadBalanceVersion()
{
    if (BalanceVersionLink.empty() || BalanceDataLink.empty()) {
        BalanceChecked = true;
        return;
    }
    Log::Write(
        Concat("Checking balance version...Current version:", DataManager::Instance()->balanceData->BalanceVersion),
        LogColors::Grey);
    Fetch(BalanceVersionLink, &DataStorageManager::OnResultedBalanceVersion,
          &DataStorageManager::OnErrorBalanceVersion);
}

// The text is taken by value because the coroutine may outlive the caller's string while it waits
// for the manager.
Routine DataStorageManager::WaitForBalanceVersionCompare(std::string data)
{
    while (!DataManager::Instance())
        co_await EndOfFrame();

    // A wrong address can answer with a whole web page.
    const std::string_view quoted = std::string_view(data).substr(0, 80);
    const int liveVersion = DataManager::Instance()->balanceData->BalanceVersion;
    Log::Write(Concat("We got balance version:", quoted, " current version:", liveVersion), LogColors::White);

    const std::optional<int> version = ParseInt(data);
    // An empty optional compares less than any number, so unreadable text never starts a download.
    // With a live version of 7, only 8 or more does.
    if (version > liveVersion) {
        Log::Write("Updating balance file!", LogColors::Green);
        // BalanceChecked stays unset here; the handlers of the second request set it.
        co_return LoadBalanceData();
    }
    if (version)
        Log::Write("Nothing to do. Just loading main menu", LogColors::Grey);
    else
        Log::Write("Got exception when trying to parse version:it is not an integer", LogColors::Red);
    BalanceChecked = true;
}

void DataStorageManager::OnErrorBalanceVersion(const std::string& errorText)
{
    Log::Write("We got balance vesrion error:" + errorText, LogColors::Red);
    BalanceChecked = true;
}

void DataStorageManager::LoadBalanceData()
{
    Fetch(BalanceDataLink, &DataStorageManager::OnResultBalanceData, &DataStorageManager::OnErrorBalanceData);
}

void DataStorageManager::OnResultBalanceData(const std::string& data)
{
    DataManager::Instance()->UpdateBalance(data);
    BalanceChecked = true;
}

void DataStorageManager::OnErrorBalanceData(const std::string& error)
{
    Log::Write("We got balance data error:" + error, LogColors::Red);
    BalanceChecked = true;
}

void DataStorageManager::SaveGlobalData()
{
    Log::Write("Making global save! Need much more functionality in the next iteration!");
}

} // namespace larkwing
