#include "support/fixtures.h"

#include "data/documents/document_text.h"
#include "engine/core/json_value.h"
#include "engine/core/random.h"
#include "engine/services/application.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace larkwing {
namespace {

// The driver is killed at random moments of play; the next start must find the last flushed save, and nothing of the
// base's or the map's documents kept aside. `make test` kills a few times, `make soak` (LARKWING_SOAK) 200 times.

/// The driver as a child process, spoken to through pipes.
class Driver {
public:
    Driver(const std::filesystem::path& data, uint64_t seed)
    {
        int in[2];
        int out[2];
        if (pipe(in) != 0 || pipe(out) != 0)
            throw std::runtime_error("no pipes");
        const std::string program = (EngineOptions::AssetsBesideProgram().parent_path() / "larkwing-drive").string();
        const std::string seedText = std::to_string(seed);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            for (const int end : {in[0], in[1], out[0], out[1], null})
                close(end);
            execl(program.c_str(), program.c_str(), "--data", data.c_str(), "--seed", seedText.c_str(), nullptr);
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        input_ = fdopen(in[1], "w");
        output_ = fdopen(out[0], "r");
    }

    ~Driver()
    {
        Kill();
        std::fclose(input_);
        std::fclose(output_);
    }

    void Send(const std::string& line)
    {
        std::fputs((line + "\n").c_str(), input_);
        std::fflush(input_);
    }

    /// The next answer; empty once the driver has gone.
    std::string Answer()
    {
        std::string line;
        for (int c = std::fgetc(output_); c != EOF && c != '\n'; c = std::fgetc(output_))
            line += static_cast<char>(c);
        return line;
    }

    std::string Ask(const std::string& line)
    {
        Send(line);
        return Answer();
    }

    void Kill()
    {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
    FILE* input_ = nullptr;
    FILE* output_ = nullptr;
};

/// What a player might do next; names that are not on screen only get an error back.
std::string RandomCommand(RandomSource& random)
{
    static const std::string taps[] = {"Play",  "Base", "ToMap",  "ToBase", "ToMenu", "Back",  "Again", "Continue",
                                       "Pause", "Exit", "Hangar", "Items",  "Close",  "Claim", "Skip",  "Start"};
    const float roll = random.Value();
    if (roll < 0.35f)
        return Concat("tap ", random.Pick(taps));
    if (roll < 0.6f)
        return Concat("step ", random.Range(1, 200));
    if (roll < 0.75f)
        return Concat("down 0 ", random.Range(20, 520), " ", random.Range(100, 900));
    if (roll < 0.85f)
        return "up 0";
    if (roll < 0.9f)
        return Concat("skip ", random.Range(60, 200'000));
    return Concat("tap ", "Collect");
}

int Killings()
{
    return std::getenv("LARKWING_SOAK") ? 200 : 6;
}

TEST(KillTest, EveryStartAfterAKillHasTheLastFlushedSaveAndNothingKeptAside)
{
    signal(SIGPIPE, SIG_IGN);
    const TempDirectory directory;
    const std::filesystem::path data = directory.Path / "data";
    RandomSource random(7);
    int acknowledged = 0;
    for (int round = 1; round <= Killings(); ++round) {
        SCOPED_TRACE(Concat("round ", round));
        {
            Driver driver(data, static_cast<uint64_t>(round));
            const std::string start = driver.Ask("step 200") + driver.Ask("stored Probe") + driver.Ask("log");
            if (round > 1) {
                EXPECT_THAT(start, HasSubstr(Concat("\"value\":", acknowledged, "}")));
            }
            for (const char* trouble : {"damaged", "unreadable", "kept", "in use"})
                EXPECT_THAT(start, Not(HasSubstr(trouble)));
            EXPECT_THAT(driver.Ask("state"), HasSubstr("\"errors\":0"));
            if (testing::Test::HasFailure())
                return;

            // A flushed probe, then play; the kill comes while some commands are still being answered.
            EXPECT_EQ(driver.Ask(Concat("storeint Probe ", round)), R"({"ok":true})");
            acknowledged = round;
            const int commands = random.Range(5, 60);
            for (int i = 0; i < commands; ++i)
                driver.Send(RandomCommand(random));
            for (int answered = random.Range(0, commands); answered > 0; --answered)
                if (driver.Answer().empty())
                    break;
            driver.Kill();
        }
    }
}

/// Plays on, a few frames at a time, until the state's answer holds the text; false when it never does.
bool StepUntil(Driver& driver, const std::string& text, int frames, const std::function<void()>& meanwhile = {})
{
    for (int stepped = 0; stepped < frames; stepped += 25) {
        if (driver.Ask("state").find(text) != std::string::npos)
            return true;
        if (meanwhile)
            meanwhile();
        driver.Ask("step 25");
    }
    return false;
}

/// A new player past the lessons, at the main menu.
bool ToTheMenu(Driver& driver)
{
    return StepUntil(driver, R"("pages":["MainMenu"])", 3000, [&] { driver.Ask("tap Skip"); });
}

TEST(KillTest, WhatTheBaseMakesOutlivesAKillAfterTheNextSave)
{
    signal(SIGPIPE, SIG_IGN);
    const TempDirectory directory;
    const std::filesystem::path data = directory.Path / "data";
    std::string saved;
    {
        Driver driver(data, 1);
        ASSERT_TRUE(ToTheMenu(driver));
        driver.Ask("tap Base");
        ASSERT_TRUE(StepUntil(driver, R"("scene":"Farm v2")", 500));
        driver.Ask("step 100");
        driver.Ask("log");
        // The stay goes on past an auto-save, and the kill comes right after it.
        for (int second = 0; second < 40 && saved.empty(); ++second) {
            driver.Ask("step 50");
            if (driver.Ask("log").find("Saving user data..") != std::string::npos)
                saved = driver.Ask("stored FarmBuildings");
        }
        ASSERT_THAT(saved, HasSubstr("Barracks I")) << "the base went with the save";
        driver.Kill();
    }
    Driver again(data, 2);
    EXPECT_EQ(again.Ask("stored FarmBuildings"), saved);
}

/// The raids counted in the stored save.
int RaidsBanked(Driver& driver)
{
    const std::string answer = driver.Ask("stored /DataStorage/SaveData.json");
    const Json::Value value = Json::Parse(answer);
    const std::string* text = value.Find("value") ? value.Find("value")->As<std::string>() : nullptr;
    return text ? ParseSave(*text).Document->Statistic.RaidCount : -1;
}

TEST(KillTest, ARaidClosedOnItsResultPageIsBankedAsItsExitBanksIt)
{
    signal(SIGPIPE, SIG_IGN);
    const TempDirectory directory;
    const std::filesystem::path data = directory.Path / "data";
    int banked = 0;
    {
        Driver driver(data, 3);
        ASSERT_TRUE(ToTheMenu(driver));
        banked = RaidsBanked(driver);
        driver.Ask("tap Play");
        ASSERT_TRUE(StepUntil(driver, R"("state":"Playing")", 500));
        driver.Ask("step 30");
        driver.Ask("down 0 270 400");
        // Held on until the plane is down, past the pages on new enemies and the countdown after them.
        const bool defeated = StepUntil(driver, R"("state":"Defeat")", 50 * 60 * 10, [&] {
            if (driver.Ask("tap Resume") == R"({"ok":true})") {
                driver.Ask("step 200");
                driver.Ask("up 0");
                driver.Ask("step 1");
                driver.Ask("down 0 270 400");
            }
        });
        ASSERT_TRUE(defeated);
        driver.Ask("up 0");
        driver.Ask("step 25");
        ASSERT_THAT(driver.Ask("state"), HasSubstr("DefeatWindow"));
        EXPECT_EQ(RaidsBanked(driver), banked) << "not before the page is left";
        driver.Ask("close");
        EXPECT_EQ(driver.Answer(), "") << "the driver ends with the game";
        driver.Kill();
    }
    Driver again(data, 4);
    EXPECT_EQ(RaidsBanked(again), banked + 1);
}

} // namespace
} // namespace larkwing
