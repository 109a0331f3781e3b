/*
 * Plays real raids from the main menu and saves PNG pictures for a person to look at; the only
 * things asserted are that the menu and the raid are reached. One test goes through the boosters
 * of the balance and then the three item slots within a single raid. The other starts a raid
 * afresh for each quality level. In both, saved data is prepared between the menu appearing and
 * the tap on Play.
 */
#include "support/fixtures.h"

#include "data/data_manager.h"
#include "engine/graphics/quality.h"
#include "raid/modes/boosters/boosters_manager.h"

#include <filesystem>

namespace larkwing {
namespace {

/// Pictures of each booster and item at work in the raid, written only when LARKWING_GALLERY names a folder.
class BoostersGalleryTest : public JourneyTest {
protected:
    // Draws before it shoots, so the picture shows the state the test has just stepped to. The
    // folder must already exist, which each test sees to first.
    void Save(const std::filesystem::path& folder, const std::string& name)
    {
        game->Draw(2);
        game->Shoot().SavePng(folder / (name + ".png"));
    }
};

TEST_F(BoostersGalleryTest, EachBoosterAndItemInARaid)
{
    const char* folder = std::getenv("LARKWING_GALLERY");
    if (!folder)
        GTEST_SKIP() << "LARKWING_GALLERY names no folder";
    std::filesystem::create_directories(folder);
    Restart("MainMenu");
    ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
    DataManager& data = *DataManager::Instance();
    // Three different items are owned and equipped, so that each of the slots tapped at the end
    // has one to use.
    data.saveData.HavingItems = {{"NuclearBomb", 3}, {"AirSupport", 3}, {"UltRestoring", 3}};
    data.saveData.EquippedItems = {"NuclearBomb", "AirSupport", "UltRestoring"};
    // The pages on new enemies would cover the pictures.
    data.GenerateShowEnemies();
    // Marks only the records already in the array, which is why the list is generated first.
    for (ShowEnemy& seen : data.saveData.ShowEnemyArray)
        seen.ShowedEnemyInfo = true;
    game->Step(10);
    game->Tap("Play");
    ASSERT_TRUE(game->StepUntil([&] { return game->State().raid && game->State().raid->state == "Playing"; }));
    game->Step(60);
    // This touch is held through all the pictures and lifted after the last one.
    game->Down(0, {270, 300});
    game->StepSeconds(4);

    for (const BoosterData& booster : data.balanceData->Boosters) {
        BoostersManager::Instance()->UseBooster(booster.BoosterSystemName);
        game->StepSeconds(1.5f);
        Save(folder, "booster_" + booster.BoosterSystemName);
        // Ends the booster before the next is used, and ten frames pass, so that one effect does
        // not run on into the next picture.
        BoostersManager::Instance()->ClearAll();
        game->Step(10);
    }
    for (const char* slot : {"Item1", "Item2", "Item3"}) {
        game->Tap(std::string_view(slot));
        game->StepSeconds(0.6f);
        Save(folder, std::string("item_") + slot);
        game->StepSeconds(3);
    }
    game->Up(0);
}

TEST_F(BoostersGalleryTest, TheRaidAtBothQualities)
{
    const char* folder = std::getenv("LARKWING_GALLERY");
    if (!folder)
        GTEST_SKIP() << "LARKWING_GALLERY names no folder";
    std::filesystem::create_directories(folder);
    // Restarting for each level lets both pictures be taken at the same point, 60 frames and 12
    // seconds after the raid begins to play.
    for (const bool high : {true, false}) {
        Restart("MainMenu");
        ASSERT_TRUE(game->StepUntil([&] { return game->Shows("MainMenu"); }));
        DataManager& data = *DataManager::Instance();
        data.saveData.BeautifulWater = data.saveData.UIQuality = high;
        data.GenerateShowEnemies();
        for (ShowEnemy& seen : data.saveData.ShowEnemyArray)
            seen.ShowedEnemyInfo = true;
        // The saved settings and the renderer's level are set separately, and both before Play, so
        // the whole raid runs at one quality.
        Quality::SetLevel(high ? QualityLevel::High : QualityLevel::Low);
        game->Step(10);
        game->Tap("Play");
        ASSERT_TRUE(game->StepUntil([&] { return game->State().raid && game->State().raid->state == "Playing"; }));
        game->Step(60);
        game->Down(0, {270, 300});
        game->StepSeconds(12);
        Save(folder, high ? "quality_high" : "quality_low");
        game->Up(0);
    }
}

} // namespace
} // namespace larkwing
