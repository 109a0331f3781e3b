/*
 * Pins down the JSON text of the balance and the save, and how the parsers treat input that is
 * sparse, broken or out of range. The expected texts are put together from shared pieces and
 * compared as whole strings, so a renamed key, a changed order or a new default shows up at once.
 * A balance is either accepted or refused outright, whereas a damaged save is still turned into a
 * usable one.
 */
#include "support/fixtures.h"

#include "data/documents/document_text.h"

namespace larkwing {
namespace {

// One record of every kind, at its defaults. Stored saves and served balances depend on every byte of these.

const std::string Characteristics =
    R"({"Hp":0,"MinSpeed":0,"Speed":0,"MaxSpeed":0,"Acceleration":0,"TurnAngle":0,"Sensitivity":0,"FuelCapacity":0,"Bombs":[]})";
// It goes three times into the mission below, because a mission read from an empty object gets
// three tasks.
const std::string Task = R"({"TaskDescription":"","TaskReward":100})";

// The pieces it is joined from have to be defined above it, as these strings are built in the
// order they appear in the file. Planes and upgrades share the full set of characteristics, while
// enemies write a short one with Hp and Speed.
const std::string Balance =
    R"({"Planes":[{"Name":"","PrefabName":"","PrimaryWeapons":[],"SecondaryWeapons":[],"AdditionalWeapon":"",)"
    R"("Characteristics":)" +
    Characteristics +
    R"(,"Price":0,"AvailableUpgrades":[],"DefaultDifficultyCoefficient":0}],)"
    R"("Weapons":[{"Name":"","PrefabName":"","FireRate":0,"BulletName":"","OverheatTime":0,"OverheatRecharge":0}],)"
    R"("Bullets":[{"Name":"","Damage":0,"Speed":0,"ExplosionRadius":0,"EndDestroy":false}],)"
    R"("Upgrades":[{"Name":"","Description":"","DescriptionName":"","DescriptionNameAsBonus":"","Type":"","Price":0,)"
    R"("UpgradeTime":0,"UpgradeEffect":)" +
    Characteristics +
    R"(,"DifficultyCoefficient":0}],)"
    R"("Enemies":[{"Name":"","PrefabName":"","WeaponsDamage":[],"WeaponsRateOfFire":[],"MinMoney":0,"MaxMoney":0,)"
    R"("MoneyChance":0,"OnHitScore":0,"OnDestroyScore":0,"DistanceToStopFiring":0,"DistanceToStartFiringMax":0,)"
    R"("DistanceToStartFiringMin":0,"DistanceToActivateMoving":0,"Characteristics":{"Hp":0,"Speed":0},"WikiName":"",)"
    R"("WikiArmor":1,"WikiAmmo":1,"WikiReward":1,"WikiDescription":"default description",)"
    R"("WikiTips":"usual enemy - just shoot to him"}],)"
    R"("Achievements":[{"AchievementName":"","AchievementDescription":"","AchievementDescriptionUI":"",)"
    R"("ValuesToGain":[],"RewardSize":[]}],)"
    R"("Quests":[{"QuestName":"","ValueToGain":0,"RewardSize":0}],)"
    R"("Missions":[{"MissionSystemName":"","MissionDefinition":"","MissionName":"","LockedMissionReason":"",)"
    R"("MissionDescription":"","MissionSceneName":"","Tasks":[)" +
    Task + "," + Task + "," + Task +
    R"(],"Type":0}],)"
    R"("DailyRewards":[{"RewardType":"money","RewardCount":100}],)"
    R"("Items":[{"ItemSystemName":"default","ItemShopName":"Default item",)"
    R"("ItemDescription":"Default description for some reason","ReduceTime":30,"ItemValue":0,"ItemValue2":0,)"
    R"("ItemValue3":0,"ItemChance":1,"ItemNameWiki":"","ItemDescriptionWiki":""}],)"
    R"("ShopItems":[{"ItemSystemName":"none","ItemCount":5,"Price":1000}],)"
    R"("RetentionNotification":[{"Text":"","DaysAfter":0}],)"
    R"("Boosters":[{"BoosterSystemName":"boost","BoosterInfoName":"Some booster name","BoosterLifetime":5,)"
    R"("BoosterChance":1,"BoosterNameWiki":"","BoosterDescriptionWiki":""}],)"
    R"("Dialogues":[{"DialogueKey":"","PhrasesQueue":[{"AuthorName":"","AuthorPhrase":"","TimeOut":0}]}],)"
    R"("LoginReward":250,"InviteReward":150,"ShareReward":100,"BalanceVersion":1,"GlobalSaveRepeat":600,)"
    R"("GlobalBalanceRepeat":120,"SecondRowPrice":5000})";

// Used twice in the save below, once for the player and once for the plane, so a new counter has
// to be added here just once.
const std::string Statistics =
    R"({"LastScore":0,"BestScore":0,"TotalFired":0,"TotalHited":0,"TotalDistance":0,"BestDistance":0,"RaidCount":0,)"
    R"("RaidTotalTime":0,"KilledEnemiesCount":0,"KilledTypes":{"Baloons":0,"Zeppelings":0,"Fighters":0,"Bombers":0,)"
    R"("Stormplanes":0,"Boats":0,"Minelayers":0,"Gunboats":0,"Dreadnoughts":0,"FirePoints":0,"Artillery":0,)"
    R"("Carriers":0,"Tanks":0,"ArmorTrains":0,"FuelChargers":0},"LastMoney":0,"LastDistance":0,"PickedFuels":0,)"
    R"("PickedHealths":0,"PickedLifes":0})";

// The key spelling is part of the format, including the lower-case havingPlanes and money beside
// keys such as HavingItems. Numbers come out in their short form: 0.3 and 1, not 1.0.
// LevelsStatistic is empty here, while a new save made by the manager has three entries.
const std::string Save =
    R"({"UserName":"","Statistic":)" + Statistics +
    R"(,"LevelsStatistic":[],)"
    R"("havingPlanes":[{"PlaneName":"","HavingUpgrades":[],"TurnedUpgrades":[],"Statistic":)" +
    Statistics +
    R"(,"EmptyNum":0}],"money":1500,"SelectedPlaneIndex":0,)"
    R"("AchievementLevels":[{"AchievementName":"","AchievementLevel":0,"AchievementLevelRewarded":0}],)"
    R"("MissionsSaved":[{"MissionSystemName":"","Gain1":false,"Gain2":false,"Gain3":false,"Available":false,)"
    R"("Showed":false}],"SoundVolume":1,"MusicVolume":1,"ControllerOpacity":0.3,"ControlType":0,"ControlPosition":1,)"
    R"("ControlLocation":0,"DataSaveTime":"","WithoutAds":false,"BeautifulWater":false,"UIQuality":true,)"
    R"("SelectedMissionName":"Origin","LastAdsCompleteDay":"","LastAdsWatched":"","CurrentDayCounter":0,)"
    R"("LastRewardGainingData":"","LastRewardGainingDay":-1,"GotLoginReward":false,"GotInviteReward":false,)"
    R"("InvitedFriendsIDs":[],"GotShareReward":false,"PlayerID":"","FBEmail":"","IDType":0,"LastGlobalSaveDataID":"",)"
    R"("LastGlobalSaveDataFB":"","LastOpenedPlane":-1,"HavingItems":[{"ItemName":"none","ItemCount":0}],)"
    R"("EquippedItems":[],"HavingItemsPlace":1,"ShowEnemyWiki":"",)"
    R"("ShowEnemyArray":[{"EnemySystemName":"","ShowedEnemyInfo":false}],"LastEnemyShowTime":0})";

TEST(Documents, TheBalanceKeepsItsKeysTheirOrderAndItsDefaults)
{
    // Each list holds one empty object so that the defaults of its record get written; an absent
    // list would show nothing of them. The keys stand in another order than in the expected text,
    // which proves that the writer sets the order, and the unknown key at the end is ignored and
    // dropped.
    const auto sparse = ParseBalance(
        R"({"Missions":[{}],"Planes":[{}],"Weapons":[{}],"Bullets":[{}],"Upgrades":[{}],"Enemies":[{}],"Quests":[{}],)"
        R"("Achievements":[{}],"DailyRewards":[{}],"Items":[{}],"ShopItems":[{}],"RetentionNotification":[{}],)"
        R"("Boosters":[{}],"Dialogues":[{"PhrasesQueue":[{}]}],"FromTheFuture":1})");
    EXPECT_EQ(ToJson(*sparse), Balance);
    // Reading the full text and writing it again must give the same bytes, so loading and saving
    // an untouched document changes nothing.
    EXPECT_EQ(ToJson(*ParseBalance(Balance)), Balance);
}

TEST(Documents, TheSaveKeepsItsKeysTheirOrderAndItsDefaults)
{
    // The money is written out here, so the 1500 in the expected text comes from this input and
    // says nothing about a default.
    const ParsedSave sparse = ParseSave(
        R"({"money":1500,"havingPlanes":[{}],"AchievementLevels":[{}],"MissionsSaved":[{}],"HavingItems":[{}],"ShowEnemyArray":[{}]})");
    // Missing keys are no damage. They just take their defaults.
    EXPECT_FALSE(sparse.Damaged);
    EXPECT_EQ(ToJson(*sparse.Document), Save);
    EXPECT_EQ(ToJson(*ParseSave(Save).Document), Save);
}

TEST(Documents, ABalanceThatTheGameCannotRunOnIsNoDocument)
{
    // Left open after the last key so that different values can be attached to an otherwise valid
    // balance.
    const std::string opening = R"({"Planes":[{}],"Missions":[{}],"Extra":)";
    // With a plain 0 the text is accepted. When the longer variants below are refused, the cause
    // is therefore the attached value and not the unknown key.
    ASSERT_TRUE(ParseBalance(opening + "0}"));
    // In turn: nothing at all, no missions, planes that are not a list, arrays nested 500 deep,
    // and a string of 16 << 20 = 16,777,216 characters. The message shows the first 60 characters,
    // or the last case would flood the output.
    for (const std::string& text :
         {std::string("{}"), std::string(R"({"Planes":[{}]})"), std::string(R"({"Planes":7,"Missions":[{}]})"),
          opening + std::string(500, '[') + std::string(500, ']') + "}",
          opening + '"' + std::string(16 << 20, 'x') + "\"}"})
        EXPECT_FALSE(ParseBalance(text)) << text.substr(0, 60);
}

TEST(Documents, ASaveIsReadIntoAStateThatTheGameCanUse)
{
    // Three troubles in one save: negative money, a number where the list of items belongs, and
    // one flag for two upgrades.
    auto [save, damaged] = ParseSave(
        R"({"money":-5,"HavingItems":3,"havingPlanes":[{"HavingUpgrades":["a","b"],"TurnedUpgrades":[false]}]})");
    // The damage is reported, but there is still a document to play on.
    EXPECT_TRUE(damaged);
    EXPECT_EQ(save->Money(), 0);
    // A negative count is raised to 0, and the item itself stays in the list.
    EXPECT_EQ(ParseSave(R"({"HavingItems":[{"ItemName":"Shield","ItemCount":-3}]})").Document->HavingItems[0].ItemCount,
              0);
    // The flag that was given is kept, and the upgrade without one counts as turned on.
    EXPECT_THAT(save->HavingPlanes()[0].TurnedUpgrades, ElementsAre(false, true));

    // From 0 this lands exactly on the limit, and one more coin must leave it there. Adding
    // INT_MIN then gives -1, which is raised to 0.
    save->AddMoney(INT_MAX);
    save->AddMoney(1);
    EXPECT_EQ(save->Money(), INT_MAX);
    save->AddMoney(INT_MIN);
    EXPECT_EQ(save->Money(), 0);
}

} // namespace
} // namespace larkwing
