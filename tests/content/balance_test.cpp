/*
 * Checks the shipped balance data for keys lost in reading, names that lead nowhere and records
 * hidden behind a namesake. The tests share a fixture that makes a DataManager and holds a
 * reference to its balance, so walks over the lists and lookups by name work on the same data. The
 * two tests at the end go on to the entries kept for first sights: one follows the controllers on
 * the raid's templates through their records to an entry, the other takes an entry out of the save
 * data and looks it up again.
 */
#include "support/fixtures.h"

#include "content/raid/boosters/boosters.h"
#include "content/raid/plane/pickups.h"
#include "content/raid/world/enemies.h"
#include "data/data_manager.h"
#include "data/documents/document_text.h"
#include "engine/core/json_value.h"
#include "engine/scene/template.h"
#include "engine/services/files.h"
#include "raid/modes/boosters/booster_controller.h"
#include "raid/plane/pickups.h"
#include "raid/world/enemy_controller.h"

namespace larkwing {
namespace {

class BalanceTest : public EngineTest {
protected:
    // Must stay above the balance reference: members are initialised in the order they are
    // declared, and the next one reads through this.
    DataManager& data = Make<DataManager>();
    const BalanceData& balance = *data.balanceData;
};

/// Reading passes over a misspelt key or a wrong type, so what is lost that way shows as a difference here.
void ExpectAllKept(const Json::Value& written, const Json::Value* kept, const std::string& path)
{
    // Comparing the variant index compares the kind of value, so a number that came back as a
    // string stops here. The assertion leaves only this call, which shields the dereferences below
    // while the caller goes on with the next sibling.
    ASSERT_TRUE(kept && kept->Data.index() == written.Data.index()) << path;
    // The walk follows the shipped file, so a member that only the written-out record has, such as
    // a default, is not reported.
    if (const auto* members = written.As<Json::Members>())
        for (const Json::Member& member : *members)
            ExpectAllKept(member.Content, kept->Find(member.Name), path + "/" + member.Name);
    // Elements are paired by position, so a changed order counts as a difference. The second
    // element of an array under a member A is reported as /A/1.
    if (const auto* array = written.As<Json::Array>())
        for (size_t i = 0; i < array->size(); ++i)
            ExpectAllKept((*array)[i], &kept->As<Json::Array>()->at(i), Concat(path, "/", i));
    // Numbers get a tolerance because one held as a float does not come back as the same double:
    // 0.1 returns as about 0.1000000015.
    if (const double* number = written.As<double>()) {
        EXPECT_NEAR(*kept->As<double>(), *number, 1e-4) << path;
    }
}

TEST_F(BalanceTest, EverythingInTheShippedFileIsRead)
{
    // The records are written out and parsed again so that both sides are plain JSON and can be
    // walked together.
    const Json::Value kept = Json::Parse(ToJson(balance));
    ExpectAllKept(Json::Parse(Files::ReadAsset("DataStorage/BalanceData.json")), &kept, "");
}

TEST_F(BalanceTest, NoNamePointsNowhere)
{
    for (const PlaneData& plane : balance.Planes) {
        for (const auto* group : {&plane.PrimaryWeapons, &plane.SecondaryWeapons})
            for (const std::string& weapon : *group)
                EXPECT_TRUE(data.GetWeaponData(weapon)) << weapon;
        // An empty name means the plane has no additional weapon, so it is not looked up.
        EXPECT_TRUE(plane.AdditionalWeapon.empty() || data.GetWeaponData(plane.AdditionalWeapon)) << plane.Name;
        for (const std::string& upgrade : plane.AvailableUpgrades)
            EXPECT_TRUE(data.GetUpgradeData(upgrade)) << upgrade;
    }
    for (const WeaponData& weapon : balance.Weapons)
        EXPECT_TRUE(data.GetBulletData(weapon.BulletName)) << weapon.Name;
    // Offers and items are checked in both directions: an offer needs its item here, and an item
    // needs its offer in the loop below.
    for (const ItemShopData& offer : balance.ShopItems)
        EXPECT_TRUE(data.GetActiveItemData(offer.ItemSystemName)) << offer.ItemSystemName;
    for (const ItemData& item : balance.Items)
        EXPECT_TRUE(data.GetShopItem(item.ItemSystemName)) << item.ItemSystemName;
    // A fresh save selects a mission by name, and that must be the first one in the balance.
    EXPECT_EQ(balance.Missions.at(0).MissionSystemName, SaveData().SelectedMissionName);
}

TEST_F(BalanceTest, NoRecordIsHiddenBehindAnotherOfItsName)
{
    // The key is a pointer to a member, so one lambda serves record types whose name fields
    // differ. Inserting reports false for a name already seen: A, B, A fails once, at the third
    // record.
    const auto expectUnique = [](const auto& records, auto key) {
        std::set<std::string> seen;
        for (const auto& record : records)
            EXPECT_TRUE(seen.insert(record.*key).second) << record.*key;
    };
    expectUnique(balance.Planes, &PlaneData::Name);
    expectUnique(balance.Weapons, &WeaponData::Name);
    expectUnique(balance.Bullets, &DataSystem::BulletData::Name);
    expectUnique(balance.Upgrades, &UpgradeData::Name);
    expectUnique(balance.Enemies, &EnemyData::Name);
    expectUnique(balance.Achievements, &AchievementData::AchievementName);
    expectUnique(balance.Missions, &MissionData::MissionSystemName);
    expectUnique(balance.Items, &ItemData::ItemSystemName);
    expectUnique(balance.Boosters, &BoosterData::BoosterSystemName);
    expectUnique(balance.Dialogues, &DialogueData::DialogueKey);
}

TEST_F(BalanceTest, EverythingThatOpensItsPageOnFirstSightFindsItsRecordAndItsEntry)
{
    // Whatever the raid can meet.
    std::vector<const Template*> met = {&content::LifePickup()};
    for (const auto& group : content::world::Registry())
        for (const auto& entry : group.EnemyDatas)
            met.push_back(entry.Template.Get());
    for (const TemplateRef& booster : content::BoosterPickups())
        met.push_back(booster.Get());
    const auto expectEntry = [&](const std::string& name, const std::string& asker) {
        EXPECT_TRUE(data.GetShowEnemy(name)) << asker << " asks for " << name;
    };
    // As the pickups find their page's name: through a booster record, else their own.
    const auto pageOf = [&](const std::string& systemName, const std::string& wikiName) {
        // An expectation does not end the lambda, so the missing record has to be handled again in
        // the return, which falls back to the controller's own name.
        const Record<BoosterData> record = data.GetBoosterData(systemName);
        EXPECT_TRUE(record) << systemName;
        return record ? record->BoosterNameWiki : wikiName;
    };
    int askers = 0;
    for (const Template* source : met) {
        const Node& made = source->Prototype();
        // The prototype is searched without making an instance, and controllers on inactive nodes
        // count too.
        for (const Ref<EnemyController>& enemy : made.GetAllInChildren<EnemyController>(Inactive::Include)) {
            const Record<EnemyData> record = data.GetEnemyData(enemy->EnemyName);
            // This ends the whole test at the first enemy without a record, since the next line
            // reads through it.
            ASSERT_TRUE(record) << source->Name();
            expectEntry(record->WikiName, source->Name());
            ++askers;
        }
        for (const Ref<HealthController>& life : made.GetAllInChildren<HealthController>(Inactive::Include)) {
            expectEntry(pageOf(life->SystemName, life->wikiName), source->Name());
            ++askers;
        }
        for (const Ref<BoosterController>& booster : made.GetAllInChildren<BoosterController>(Inactive::Include)) {
            expectEntry(pageOf(booster->SystemName, booster->wikiName), source->Name());
            ++askers;
        }
    }
    // The sum, 25, is a floor: if the searches above found no controllers, their loops would pass
    // without checking anything.
    EXPECT_GE(askers, 17 + 1 + 7);
}

TEST_F(BalanceTest, AListOfFirstSightsMadeBeforeTheBalanceNamedAKindGainsItUnseen)
{
    data.GenerateShowEnemies();
    const std::string first = data.saveData.ShowEnemyArray.front().EnemySystemName;
    data.ChangeShowEnemyState(first, true);
    // Leaves the list as if it had been made without this entry. The entry marked as seen above
    // must be a different one, or its mark would be erased here as well.
    std::erase_if(data.saveData.ShowEnemyArray,
                  [](const ShowEnemy& entry) { return entry.EnemySystemName == "Extra life"; });
    // Nothing rebuilds the list after the erasure, so the lookup itself has to bring the entry
    // back.
    const ShowEnemy* life = data.GetShowEnemy("Extra life");
    ASSERT_TRUE(life);
    EXPECT_FALSE(life->ShowedEnemyInfo);
    EXPECT_TRUE(data.GetShowEnemy(first)->ShowedEnemyInfo) << "what was seen stays seen";
    EXPECT_FALSE(data.GetShowEnemy("No such thing"));
}

} // namespace
} // namespace larkwing
