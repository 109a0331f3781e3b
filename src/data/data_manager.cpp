/*
 * Loads the balance and the player's save at start, holds both in memory and writes them back on
 * timers or on request. The two balance copies are read one after the other and ChooseBalance
 * settles on one. The save routine waits for that load, then CompareTwoSaves takes the later of
 * the file's save and the key-value store's, or makes a new one. ParsedSaves marks that this
 * choice has been made, and SaveUserData writes nothing before it. Writes pass through
 * ReportFailureOf, so a failed one is logged and play goes on.
 */
#include "data/data_manager.h"

#include "data/data_storage_manager.h"
#include "data/documents/document_text.h"
#include "data/keep_aside.h"
#include "engine/core/console.h"
#include "engine/input/input.h"
#include "engine/services/files.h"
#include "engine/services/services.h"
#include "foundations/log.h"

namespace larkwing {
namespace {

constexpr int StartingMoney = 1300;
constexpr int LevelCount = 3;
/// Seconds that a read may take before it is given up.
constexpr float ReadBudget = 2;

// No separator is put between the two, so the path has to bring its own unless the directory ends
// in one.
std::string InDataDirectory(const std::string& path)
{
    return Application::DataDirectory().string() + path;
}
std::string InAssets(const std::string& path)
{
    return Application::AssetDirectory().string() + path;
}

/// An ordinary file is there at once, so as a rule both documents are chosen before anything else wakes.
Routine AwaitRead(FileRead& read)
{
    // Poll comes before the budget test, so a finished read goes through without waiting a frame,
    // and one that ends during a single long frame still counts. At 60 frames a second the budget
    // lasts about 120 frames. The caller has to poll again to tell success from running out of
    // time.
    for (float budget = ReadBudget; !read.Poll() && budget > 0; budget -= EngineTime::Delta())
        co_await NextFrame();
}

/// One of the balance's two stored copies, and how the log speaks of it.
struct BalanceCopy {
    std::string Path;
    std::string_view Place;
    std::string_view UnreadableLine;
    std::string_view TooSlowLine;
    /// The writable copy's text is kept aside when it cannot be read, before the installed one replaces it.
    bool KeepUnreadable = false;
    // Empty after a read that took too long, text that did not parse or a balance that was
    // refused, so its presence alone means the copy can be used.
    std::optional<BalanceData> Document;
};

// Stops std::runtime_error and what derives from it; other exceptions pass on to the caller.
template <class Write>
void ReportFailureOf(Write write)
{
    try {
        write();
    } catch (const std::runtime_error& error) {
        Console::Error(Concat("Catched error: ", error.what()));
    }
}

/// A balance that no raid could start from is refused as if it could not be read; the log says why.
bool Refuses(const DataManager::BalanceCheck& check, const BalanceData& balance)
{
    const std::string lack = check ? check(balance) : "";
    if (!lack.empty())
        Log::Write(Concat("The balance cannot start a raid: ", lack), LogColors::Yellow);
    return !lack.empty();
}

// The copy is a reference into the frame of the awaiting routine, which outlives this one; the
// check is held by value in this routine's own frame.
Routine ReadCopy(BalanceCopy& copy, DataManager::BalanceCheck check)
{
    FileRead read(copy.Path);
    co_await AwaitRead(read);
    if (!read.Poll())
        co_return Log::Write(copy.TooSlowLine, LogColors::Yellow);

    Log::Write(Concat("The balance file of the ", copy.Place, " directory is there: ", copy.Path), LogColors::Blue, 16);
    const std::string text = read.TakeText().value_or("");
    copy.Document = ParseBalance(text);
    if (copy.Document && Refuses(check, *copy.Document))
        copy.Document.reset();
    if (copy.Document)
        co_return;
    Log::Write(copy.UnreadableLine, LogColors::Yellow);
    if (copy.KeepUnreadable && !text.empty())
        ReportFailureOf([&] { Files::Replace(Files::FreeName(copy.Path, ".unreadable"), text); });
}

std::optional<DateTime> TimeOf(const std::optional<SaveData>& save)
{
    return save ? DateTime::Parse(save->DataSaveTime) : std::nullopt;
}

// A save whose time cannot be read counts as lost even if the rest parsed, because CompareTwoSaves
// would pass it over.
bool LosesSomething(const ParsedSave& parsed)
{
    return parsed.Damaged || !TimeOf(parsed.Document);
}

} // namespace

void DataManager::Awake()
{
    Singleton::Awake();
    if (IsDuplicate())
        return;
    // The first automatic save comes a full period after waking.
    curSaveLeast = SaveRepeat;
    // Must come before the save: LoadSaveAndroid waits only while balanceLoad_ runs, and would go
    // straight past a load not yet started.
    ReadBalanceData();
    ReadSaveData();
}

Routine DataManager::LoadBalanceAndroid()
{
    BalanceCopy writable{InDataDirectory(balanceDataPath), "writable", "We haven't parse data from JSON! persistent",
                         "didnt loaded file from persistent!", true};
    BalanceCopy installed{InAssets(balanceDataPath), "installation", "We haven't parse data from JSON! streaming",
                          "didnt loaded file from streaming!"};
    co_await ReadCopy(writable, WhatRaidsLack);
    co_await ReadCopy(installed, WhatRaidsLack);

    if (writable.Document || installed.Document)
        ChooseBalance(std::move(writable.Document), std::move(installed.Document));
    else
        Log::Write(Concat("All saves is null! ", writable.Path, " and ", installed.Path, " files are null!"),
                   LogColors::Red, 18);
}

// At least one of the two must be present. Installed version 5 beats writable 4, but at 5 against
// 5 the writable one stays.
void DataManager::ChooseBalance(std::optional<BalanceData> writable, std::optional<BalanceData> installed)
{
    const bool takeInstalled = !writable || (installed && writable->BalanceVersion < installed->BalanceVersion);
    if (!writable)
        Log::Write("Salecting from STREAMIn no data from PERSISTENT !!", LogColors::Yellow, 16);
    else if (!installed)
        Log::Write("Salecting from PERSISTENT no data from STREAMING!!", LogColors::Red, 16);
    else
        Log::Write(takeInstalled ? "Salecting and saving from streaming!" : "Salecting from PERSISTENT!",
                   LogColors::Blue, 16);

    // A new object is made instead of changing the old one, so whoever shares the earlier pointer
    // keeps a consistent balance.
    balanceData = std::make_shared<BalanceData>(std::move(takeInstalled ? *installed : *writable));
    // Brings the writable copy up to the installed version, so the next start finds them equal and
    // takes the writable one.
    if (takeInstalled)
        SaveBalanceData();
}

void DataManager::ReadSaveData()
{
    StartRoutine(LoadSaveAndroid());
    CheckForDeviceID();
}

Routine DataManager::LoadSaveAndroid()
{
    FileRead read(InAssets(saveDataPath));
    co_await AwaitRead(read);
    const std::string text = read.TakeText().value_or("");
    ParsedSave fromFile = ParseSave(text);
    Log::Write("loaded save data from file");
    // SaveUserData overwrites this file only when SaveByFile is on, so only then is its text kept
    // aside.
    if (SaveByFile && !text.empty() && LosesSomething(fromFile))
        KeepAside(saveDataPath, text);

    // A new save names the balance's first mission.
    while (balanceLoad_.IsRunning())
        co_await NextFrame();
    CompareTwoSaves(std::move(fromFile.Document), ReadStoredSave());
}

std::optional<SaveData> DataManager::ReadStoredSave()
{
    const KeyValueStore::Value* stored = Services::KeyValues().Find(saveDataPath);
    if (!stored || *stored == KeyValueStore::Value(""))
        return std::nullopt;

    Log::Write("loaded save data from the key-value store");
    ParsedSave parsed = ParseSave(Services::KeyValues().GetString(saveDataPath));
    if (LosesSomething(parsed))
        KeepAside(saveDataPath, *stored);
    return std::move(parsed.Document);
}

// Ranks by DataSaveTime. File 10:00 against store 12:00 takes the store's, and so does a tie; if
// neither has a time, a new save is made even when a document parsed.
void DataManager::CompareTwoSaves(std::optional<SaveData> fromFile, std::optional<SaveData> fromStore)
{
    // Set before the branches, since SaveClearSaves ends in SaveUserData, which would otherwise
    // return without writing the new save.
    ParsedSaves = true;
    // A save without a time is earlier than any with one.
    if (TimeOf(fromFile) > TimeOf(fromStore)) {
        Log::Write("Accepting file save");
        saveData = std::move(*fromFile);
    } else if (TimeOf(fromStore)) {
        Log::Write("Accepting key-value save");
        saveData = std::move(*fromStore);
    } else {
        Log::Write("Creation new save!");
        SaveClearSaves();
    }
    CheckForDeviceID();
    saveData.LastEnemyShowTime = 0;
}

SaveData DataManager::GetClearSaves() const
{
    SaveData save;
    save.SetMoney(StartingMoney);
    if (!balanceData->Missions.empty())
        save.SelectedMissionName = balanceData->Missions.front().MissionSystemName;
    save.MissionsSaved = {{.MissionSystemName = save.SelectedMissionName, .Available = true}};
    save.LevelsStatistic.resize(LevelCount);
    return save;
}

void DataManager::SaveClearSaves()
{
    saveData = GetClearSaves();
    // The assignment above replaced the whole save, its PlayerID included, so the id is filled in
    // again before writing.
    CheckForDeviceID();
    SaveUserData();
}

void DataManager::CheckForDeviceID()
{
    const std::string& id = Services::Device().UniqueIdentifier;
    // With IDType None the device's id replaces even a PlayerID already there; with another type
    // it fills only an empty one.
    if ((saveData.IDType == IDTypes::None || saveData.PlayerID.empty()) && id != DeviceInfo::UnsupportedIdentifier)
        saveData.PlayerID = id;
}

void DataManager::SaveUserData()
{
    // Until then `saveData` is only a stand-in, and must not replace the player's.
    if (!ParsedSaves)
        return;
    Log::Write("Saving user data..");
    // Invoked before the save is turned into JSON, so that changes listeners make to saveData are
    // still written.
    Saving->Invoke();
    saveData.DataSaveTime = DateTime::Now().ToString();
    ReportFailureOf([&] {
        if (SaveByFile)
            return Files::Replace(InAssets(saveDataPath), ToJson(saveData));
        Services::KeyValues().SetString(saveDataPath, ToJson(saveData));
        Services::KeyValues().FlushOrThrow();
    });
}

void DataManager::SaveBalanceData()
{
    ReportFailureOf([&] {
        Files::Replace(InDataDirectory(balanceDataPath), ToJson(*balanceData));
        Log::Write("Saved balance data to PERSISTENT!", LogColors::Green, 18);
    });
}

// Refused text leaves the current balance as it was. Versions are not compared here, but at the
// next start a newer installed copy would win over the one written now.
void DataManager::UpdateBalance(std::string_view text)
{
    Log::Write("Updating to new balance", LogColors::Grey);
    try {
        std::optional<BalanceData> balance = ParseBalance(text);
        if (!balance || Refuses(WhatRaidsLack, *balance))
            return Log::Write("Cant convert balance data from file!", LogColors::Yellow);
        balanceData = std::make_shared<BalanceData>(std::move(*balance));
        SaveBalanceData();
    } catch (const std::exception& error) {
        Log::Write(Concat("Caught error:", error.what()), LogColors::Red);
    }
}

void DataManager::Update()
{
    if (AutoSave)
        AutoSaveIfDue();
    CheckBalanceIfDue();
    if (Input::DevPressed(Key::O))
        SaveBalanceData();
}

void DataManager::AutoSaveIfDue()
{
    if (curSaveLeast <= 0) {
        curSaveLeast = SaveRepeat;
        SaveUserData();
        // Tested only when a local save falls due, so the global period rounds up to the local
        // one: with 10 and 25 seconds, global saves come about 30 seconds apart.
        if (EngineTime::Now() > LastGlobalSaveTime + balanceData->GlobalSaveRepeat) {
            Log::Write("Auto-saving global save...");
            if (const Ref<DataStorageManager> storage = DataStorageManager::Instance())
                storage->SaveGlobalData();
            LastGlobalSaveTime = EngineTime::Now();
        }
    }
    curSaveLeast -= EngineTime::Delta();
}

void DataManager::CheckBalanceIfDue()
{
    // A period of 0 or less would send a request every frame.
    if (EngineTime::Now() <= LastGlobalBalanceTime + std::max(balanceData->GlobalBalanceRepeat, 1))
        return;
    Log::Write("Auto-checking global balance...");
    // Counted from the request, not its answer, so a failed request is not repeated before the
    // next period.
    LastGlobalBalanceTime = EngineTime::Now();
    if (const Ref<DataStorageManager> storage = DataStorageManager::Instance())
        storage->LoadBalanceVersion();
}

} // namespace larkwing
