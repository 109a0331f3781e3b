/*
 * Checks that data the program saves outlives crashes, damage and restarts, judged by what is on
 * disk or read back once a store is reopened. The first tests use a store on its own in a
 * temporary directory; one of them forks a child that dies in mid-write and reports its progress
 * through a pipe. The later ones go through the engine's services and use Restart as the next
 * launch.
 */
#include "support/fixtures.h"

#include "engine/input/input.h"
#include "engine/services/files.h"
#include "engine/services/services.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

namespace larkwing {
namespace {

namespace fs = std::filesystem;

TEST(KeyValueStore, KeepsWhatWasFlushedAndNothingElse)
{
    const TempDirectory directory;
    const fs::path file = directory.Path / "store.db";
    // The given length of 25 keeps the zero byte and the 0xff after it; built from the pointer
    // alone, the string would end at the zero.
    const std::string awkward("'; DROP TABLE entries; \0\xff", 25);
    {
        KeyValueStore store(file);
        store.SetInt("wiped", 1);
        store.Flush();
        // "wiped" is already on disk here, so the deletion has to reach the file with the next
        // flush and not just clear memory.
        store.DeleteAll();
        store.SetString(awkward, awkward);
        store.SetString("digits", "12");
        store.SetInt("number", -12);
        store.Set("wide", int64_t{-5'000'000'001});
        store.Flush();
        // Set after the last flush, so it must be lost when the store goes out of scope:
        // destruction does not write.
        store.SetInt("late", 1);
    }
    const KeyValueStore store(file);
    EXPECT_EQ(store.GetString(awkward), awkward);
    // Strings are not converted: "12" read as an int gives the fallback 7.
    EXPECT_EQ(store.GetInt("digits", 7), 7);
    EXPECT_EQ(store.GetInt("number"), -12);
    EXPECT_EQ(*store.Find("wide"), KeyValueStore::Value(int64_t{-5'000'000'001})) << "kept whole";
    EXPECT_EQ(store.GetInt("wide", 7), 7) << "no int holds it";
    EXPECT_FALSE(store.Has("wiped") || store.Has("late"));
}

/// Flushes rounds of entries that all carry the round's number, and is killed by the system at the write that takes its
/// files past `byteLimit`: in the middle of a flush, at a different place for each limit.
[[noreturn]] void FlushUntilKilled(const fs::path& file, int pipe, rlim_t byteLimit)
{
    KeyValueStore store(file);
    // Passing the limit raises SIGXFSZ. Turned into SIGKILL, it ends the child at that very write,
    // with no destructor or exit handler run.
    std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
    const rlimit limit{byteLimit, byteLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
    for (int round = 1; round < 1000; ++round) {
        for (int i = 0; i < 8; ++i)
            store.SetString(ToText(i), Concat(round, " ", std::string(3000, 'x')));
        store.Flush();
        // Sent only after Flush has returned, so the parent hears of finished rounds alone.
        if (write(pipe, &round, sizeof round) < 0)
            break;
    }
    // A child that gets here was never killed, and the parent's WIFSIGNALED check fails.
    _exit(0);
}

TEST(KeyValueStore, AKillDuringAFlushLeavesTheLastOne)
{
    // Twenty limits, from 100,000 to 195,057 bytes.
    for (rlim_t byteLimit = 100'000; byteLimit < 200'000; byteLimit += 5003) {
        const TempDirectory directory;
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0)
            FlushUntilKilled(directory.Path / "store.db", ends[1], byteLimit);
        // The parent's copy of the write end has to be closed first, or read would wait for ever
        // after the child's death instead of reporting the end. The loop then leaves the last
        // round sent in lastFlushed.
        close(ends[1]);

        int lastFlushed = 0;
        while (read(ends[0], &lastFlushed, sizeof lastFlushed) > 0) {
        }
        close(ends[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && lastFlushed > 0);

        const KeyValueStore store(directory.Path / "store.db");
        // All eight entries must carry the same round; a mix would be half a flush. The space in
        // the prefix keeps round 1 from matching round 10.
        for (int i = 0; i < 8; ++i)
            ASSERT_THAT(store.GetString(ToText(i)), testing::StartsWith(Concat(lastFlushed, " "))) << byteLimit;
    }
}

TEST(KeyValueStore, ADamagedFileIsSetAsideAndNeverDeleted)
{
    const TempDirectory directory;
    const fs::path file = directory.Path / "store.db";
    {
        KeyValueStore store(file);
        store.SetString("save", std::string(50'000, 'x'));
        store.Flush();
    }
    const std::string cutShort = Files::Read(file)->substr(0, 20'000);
    // Both passes damage the same path. The second copy gets the suffix .2 because the first is
    // still there and must not be overwritten.
    for (const auto& [content, aside] :
         {std::pair(cutShort, "store.db.damaged"), {"not a database at all", "store.db.damaged.2"}}) {
        Files::Replace(file, content);
        KeyValueStore store(file);
        EXPECT_FALSE(store.Has("save"));
        store.SetInt("works", 1);
        EXPECT_NO_THROW(store.FlushOrThrow());
        EXPECT_EQ(Files::Read(directory.Path / aside), content);
    }
}

using ServicesTest = EngineTest;

TEST_F(ServicesTest, TheStoreIsFlushedOnLosingFocusAndAtExit)
{
    Services::KeyValues().SetInt("before focus", 1);
    InputFeed::SetFocus(false);
    game->Step();
    // Read while the engine still runs, so the entry can't owe its place on disk to the shutdown.
    EXPECT_THAT(*Files::Read(options.Data / "store.db-wal"), HasSubstr("before focus"));

    const std::string id = Services::Device().UniqueIdentifier;
    Services::KeyValues().SetInt("before exit", 2);
    Restart();
    EXPECT_EQ(Services::KeyValues().GetInt("before exit"), 2);
    EXPECT_EQ(Services::Device().UniqueIdentifier, id);
}

TEST_F(ServicesTest, AnalyticsStayWithinTheirCap)
{
    Services::Analytics().Start("");
    for (int i = 0; i < 200; ++i)
        Services::Analytics().LogEvent("EVENT", {{"key", std::string(10'000, 'x')}});
    // The 200 events come to about 2 MB. file_size throws for a missing file, so the old log must
    // exist too. The slack of 11,000 bytes is room for one more event of 10,000 characters and the
    // JSON around it.
    for (const char* name : {"analytics.jsonl", "analytics.jsonl.old"})
        EXPECT_LT(file_size(options.Data / name), AnalyticsClient::MaxFileBytes + 11'000);
}

TEST_F(ServicesTest, BrokenSettingsAreReportedAndIgnored)
{
    Files::Replace(options.Data / "settings.json", R"({"BalanceDataLink": )");
    ExpectError("settings.json is ignored");
    Restart();
    EXPECT_EQ(Services::Setting("BalanceDataLink"), "");
}

} // namespace
} // namespace larkwing
