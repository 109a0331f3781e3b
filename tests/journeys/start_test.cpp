/*
 * Checks what the game makes of its stored and fetched data when it starts: a new player's save, a
 * balance offered by a server, and a balance on disk that cannot be played. The tests put data
 * into the key-value store or the data directory and then restart the game, so that it loads what
 * they left. Remote checks are followed through the log, and the live balance's version tells
 * which one won.
 */
#include "support/fixtures.h"
#include "support/loopback_server.h"

#include "content/raid/raid_needs.h"
#include "data/data_manager.h"
#include "data/documents/document_text.h"
#include "engine/services/files.h"
#include "engine/services/services.h"

namespace larkwing {
namespace {

const std::string SaveKey = "/DataStorage/SaveData.json";

using StartTest = JourneyTest;

TEST_F(StartTest, ANewPlayerPassesTheGateIntoTheLessonsAndTheSaveIsKept)
{
    StartAsNewPlayer();
    // The title still stands just before five seconds. The lessons must then open within 200
    // steps, which is four seconds at 3000 steps a minute.
    game->StepSeconds(4.9f);
    EXPECT_THAT(game->State().pages, ElementsAre("TitleUI"));
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "TutorialScene"; }, 200));
    ASSERT_TRUE(game->StepUntil([&] {
        return std::ranges::any_of(Widgets::Visible(),
                                   [](const WidgetReport& w) { return w.Widget && w.Widget->Name == "Skip"; });
    }));
    game->Tap("Skip");
    ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
    game->StepSeconds(1);

    // Read from the store and not from DataManager, to show that the save was written and not
    // merely held in memory.
    SaveData save = *ParseSave(Services::KeyValues().GetString(SaveKey)).Document;
    // A new save holds 1300, and the menu grants the first plane for what leaves 700.
    EXPECT_EQ(save.Money(), 700);
    EXPECT_EQ(save.HavingPlanes().size(), 1u);
    // A sum unlike the 700 just seen, so finding it in the menu after the restart proves that the
    // stored save was loaded.
    save.SetMoney(4321);
    Services::KeyValues().SetString(SaveKey, ToJson(save));

    Restart();
    game->StepSeconds(130);
    EXPECT_EQ(game->State().scene, "MainMenu") << "the lessons are flown";
    EXPECT_EQ(Logged("Creation new save!"), 0);
    EXPECT_EQ(Logged("Checking balance version"), 0) << "with no addresses set";
    EXPECT_THAT(Widgets::Visible(), Contains(testing::Field(&WidgetReport::Text, "4321")));
}

TEST_F(StartTest, ANewPlayerAtADesktopIsShownTheControlsFirst)
{
    // Set before the start. With a mouse the new player goes to TutorialPC, where the first test's
    // player gets TutorialScene.
    options.Mouse = true;
    StartAsNewPlayer();
    ASSERT_TRUE(game->StepUntil([&] { return game->State().scene == "TutorialPC"; }, 400));
    EXPECT_FALSE(game->Shows("MainMenu"));
}

// Starts the game with both balance addresses on a local server that offers a version one above
// the live one. What the server gives as the balance itself is left to each test.
class RemoteBalanceTest : public JourneyTest {
protected:
    RemoteBalanceTest()
    {
        // The settings have to be there before the restart that reads them. The query strings
        // matter to the failure test, which looks for a part of them in the log.
        Files::Replace(options.Data / "settings.json",
                       Concat(R"({"BalanceVersionLink":")", server.Url("/version?alt=media&token=secret"),
                              R"(","BalanceDataLink":")", server.Url("/balance?alt=media&token=secret"), "\"}"));
        Restart();
        game->Step();
        shipped = LiveVersion();
        // A copy, so that raising the version leaves the live balance alone. If 7 is live, the
        // server answers 8 with a blank before it and a newline after, which the game has to
        // accept.
        BalanceData balance = *DataManager::Instance()->balanceData;
        ++balance.BalanceVersion;
        newer = ToJson(balance);
        server.Serve("/version", {Concat(" ", balance.BalanceVersion, "\n")});
    }

    static int LiveVersion() { return DataManager::Instance()->balanceData->BalanceVersion; }

    /// Plays on to the next check, and then until the condition holds.
    bool Check(const std::function<bool()>& ended)
    {
        // Lines of an earlier check would otherwise satisfy both waits at once.
        ForgetLog();
        game->StepUntil([&] { return Logged("Checking balance version") > 0; }, 7000);
        return StepUntilAnswered(*game, ended);
    }

    bool CheckEndsWith(const std::string& line)
    {
        return Check([&] { return Logged(line) > 0; });
    }

    LoopbackServer server;
    int shipped = 0;
    std::string newer;
};

TEST_F(RemoteBalanceTest, ANewerBalanceGoesLiveIsKeptAndIsFetchedOnce)
{
    server.Serve("/balance", {newer});
    ASSERT_TRUE(CheckEndsWith("Saved balance data"));
    EXPECT_EQ(LiveVersion(), shipped + 1);

    // The version is now read back from disk and equals the server's, so the second check ends
    // without a download and the request count stays at one.
    Restart();
    EXPECT_TRUE(CheckEndsWith("Nothing to do. Just loading main menu"));
    EXPECT_EQ(LiveVersion(), shipped + 1);
    EXPECT_EQ(server.RequestsTo("/balance"), 1);
}

TEST_F(RemoteBalanceTest, EveryFailureLeavesTheGameRunningOnTheOldOne)
{
    using enum LoopbackServer::Fault;
    // What the server sends, and the log line it must lead to. The padded answer is over the size
    // limit however long the balance is, the halved one breaks off inside the JSON, and the last
    // two are sound JSON that lacks what a balance needs.
    const std::pair<LoopbackServer::Answer, std::string> failures[] = {
        {{newer, 503}, "We got balance data error:HTTP status 503"},
        {{newer, 200, HangUp}, "We got balance data error:"},
        {{newer, 200, Truncate}, "We got balance data error:"},
        {{newer + std::string(MaxDocumentBytes, ' ')}, "We got balance data error:The response is too large"},
        {{newer.substr(0, newer.size() / 2)}, "Cant convert balance data from file!"},
        {{"{}"}, "Cant convert balance data from file!"},
        {{R"({"BalanceVersion":99,"Planes":[{}],"Missions":[{}]})"}, "Cant convert balance data from file!"},
    };
    for (const auto& [answer, line] : failures) {
        // The version on offer stays newer than the live one, since a failure changes nothing, so
        // each round tries the download again.
        server.Serve("/balance", answer);
        EXPECT_TRUE(CheckEndsWith(line)) << line;
        EXPECT_EQ(Logged("secret"), 0);
    }

    server.Serve("/balance", {newer, 200, NeverAnswer});
    // No answer will come, so the wait is for the request itself: the seven failures above took
    // one each, and this is the eighth.
    EXPECT_TRUE(Check([&] { return server.RequestsTo("/balance") > std::ssize(failures); }));
    server.Serve("/version", {"99.0"});
    EXPECT_TRUE(CheckEndsWith("Got exception when trying to parse version:"));
    // The body alone would pass for a newer version, so the status has to be what stops it.
    server.Serve("/version", {"99", 404});
    EXPECT_TRUE(CheckEndsWith("We got balance vesrion error:"));

    EXPECT_EQ(game->State().scene, "MainMenu");
    EXPECT_EQ(LiveVersion(), shipped);
    // A second start shows that none of the refused balances was left on disk to be loaded.
    Restart();
    game->Step();
    EXPECT_EQ(LiveVersion(), shipped);
}

using StoredBalanceTest = JourneyTest;

TEST_F(StoredBalanceTest, ABalanceThatCannotStartARaidIsKeptAsideAndTheShippedOnePlays)
{
    game->Step();
    const BalanceData shipped = *DataManager::Instance()->balanceData;
    // The shipped balance must lack nothing itself, or the spoiled copies below would prove
    // nothing.
    EXPECT_EQ(content::WhatRaidsLack(shipped), "");
    const auto broken = [&](const std::function<void(BalanceData&)>& spoil) {
        BalanceData balance = shipped;
        balance.BalanceVersion = 99;
        spoil(balance);
        return ToJson(balance);
    };
    // The first is almost empty, and the others are the shipped balance with one thing spoiled.
    // Some spoil the last plane or mission, so looking at the first entry is not enough.
    const std::string cases[] = {
        R"({"BalanceVersion":99,"Planes":[{}],"Missions":[{}]})",
        broken([](BalanceData& b) { b.Planes[0].Name.clear(); }),
        broken([](BalanceData& b) { b.Planes[0].PrefabName.clear(); }),
        broken([](BalanceData& b) { b.Planes.back().PrefabName = "Spitfire"; }),
        broken([](BalanceData& b) { b.Missions[0].MissionSystemName.clear(); }),
        broken([](BalanceData& b) { b.Missions[0].MissionSceneName.clear(); }),
        broken([](BalanceData& b) { b.Missions.back().MissionSceneName = "Nowhere"; }),
        broken([](BalanceData& b) { b.Missions.clear(); }),
    };
    const std::filesystem::path writable = options.Data / "DataStorage/BalanceData.json";
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 80));
        // Clears what the round before set aside, so that the file found below is this round's.
        std::filesystem::remove(writable.string() + ".unreadable");
        Files::Replace(writable, text);
        Restart();
        game->Step();
        EXPECT_EQ(DataManager::Instance()->balanceData->BalanceVersion, shipped.BalanceVersion);
        // Read gives an optional, so a file that was not set aside fails the comparison.
        EXPECT_EQ(Files::Read(writable.string() + ".unreadable"), text);
        EXPECT_NE(Files::Read(writable), text) << "the shipped one is written over it";
    }

    // And a raid starts from the menu, as it never did on the first of them.
    Files::Replace(writable, cases[0]);
    Restart("MainMenu");
    ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
    game->Step(10);
    game->Tap("Play");
    EXPECT_TRUE(game->StepUntil([&] { return game->State().scene == "Origin"; }));
}

} // namespace
} // namespace larkwing
