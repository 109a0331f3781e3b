/*
 * Runs an enemy against the real managers to check that WorldRaidLink carries its reports to the
 * raid driver and its last words to the dialogue system. The fixture creates the managers first
 * and the link last, then gives the data a plane and a mission. Each test steps the game until the
 * raid is running, sets up an enemy with Init, and kills it through OnHit. Results are read from
 * the driver, the clock and the dialogue queue.
 */
#include "support/fixtures.h"

#include "content/raid/world/raid_link.h"
#include "data/data_manager.h"
#include "data/services/analytics_manager.h"
#include "foundations/time_scale_manager.h"
#include "menus/dialogues/dialogue_manager.h"
#include "raid/modes/game_manager.h"
#include "raid/plane/weapons/projectile.h"
#include "raid/world/enemy_controller.h"

namespace larkwing {
namespace {

// The least a bullet needs for OnHit. GetData points at the shot's own Data, so a test can change
// the damage between hits and reuse the same shot.
class LinkShot final : public Component, public IBullet {
public:
    WeaponSystem::BulletData Data;

    void Launch() override {}
    void SetData(const WeaponSystem::BulletData& data) override { Data = data; }
    Ref<Node> GetTransform() const override { return node; }
    const WeaponSystem::BulletData* GetData() const override { return &Data; }
};

class RaidLinkTest : public EngineTest {
protected:
    RaidLinkTest()
    {
        // The members below are already constructed when this body runs, so data can be filled
        // here.
        data.UpdateBalance(R"({"Planes":[{"Name":"Moth"}],"Missions":[{"MissionSystemName":"Origin"}]})");
        data.AddHavingPlane({"Moth"});
    }

    TimeScaleManager& clock = Make<TimeScaleManager>();
    AnalyticsManager& analytics = Make<AnalyticsManager>();
    DataManager& data = Make<DataManager>();
    GameManager& driver = Make<GameManager>();
    content::WorldRaidLink& link = Make<content::WorldRaidLink>();
};

TEST_F(RaidLinkTest, AnEnemyReportsItsLifeAndDeathToTheRaidDriver)
{
    // The driver needs a few steps to reach Playing; the assertion stops the test if it has not.
    game->Step(3);
    ASSERT_EQ(driver.CurrentState, GameState::Playing);
    driver.MultiplierCoefficient = 2;
    EnemyController& enemy = MakeWith<EnemyController>([](EnemyController& made) {
        made.Model.WeapInfos.resize(1);
        made.Model.CurrentHP = made.Model.MaxHP = 10;
        made.Model.ScoreOnHit = 3;
        made.Model.ScoreOnDestroy = 50;
        made.Model.EnemyType = SaveEnemyType::Gunboat;
        made.DontDestroyOnDeath = false;
    });
    enemy.Init();
    game->Step(1);
    EXPECT_EQ(driver.GetEnemiesCount(), 1);
    // One gunboat, counted twice: the moving watch and the attack watch each report it.
    EXPECT_EQ(driver.TotalGeneratedNaval, 2);

    LinkShot& shot = Make<LinkShot>();
    shot.Data.BulletDamage = 4;
    enemy.OnHit(Ref<IBullet>(&shot), false);
    // 3 × 2 = 6, and the enemy keeps 10 - 4 = 6 hit points.
    EXPECT_EQ(driver.Score, 6) << "through the raid's multiplier";
    shot.Data.BulletDamage = 20;
    enemy.OnHit(Ref<IBullet>(&shot), false);
    // The kill adds 50 × 2 = 100 to the 6 already there, without the score for a hit.
    EXPECT_EQ(driver.Score, 106);
    EXPECT_EQ(driver.TotalKilledNaval, 1);
    EXPECT_EQ(driver.GetEnemiesCount(), 0);
    EXPECT_TRUE(link.IsPlaying());
}

TEST_F(RaidLinkTest, AnEnemyWithADeathDialogueHoldsTheRaidUntilItIsTalkedThrough)
{
    // The plane and the mission are repeated next to the dialogue, so the raid can still start on
    // this balance.
    data.UpdateBalance(
        R"({"Planes":[{"Name":"Moth"}],"Missions":[{"MissionSystemName":"Origin"}],"Dialogues":[{"DialogueKey":"Down","PhrasesQueue":[
        {"AuthorName":"Pilot","AuthorPhrase":"Got her!"},{"AuthorName":"Commander","AuthorPhrase":"Well flown."}]}]})");
    DialogueManager& dialogues = Make<DialogueManager>();
    game->Step(3);
    int deaths = 0;
    EnemyController& enemy = MakeWith<EnemyController>([](EnemyController& made) {
        made.Model.WeapInfos.resize(1);
        made.Model.CurrentHP = made.Model.MaxHP = 10;
        made.HasDialogueAfterDeath = true;
        made.DialogueAfterDeathKey = "Down";
    });
    enemy.EventOnDeath.AddListener(enemy, [&] { ++deaths; });
    enemy.Init();
    game->Step(1);

    LinkShot& shot = Make<LinkShot>();
    shot.Data.BulletDamage = 20;
    enemy.OnHit(Ref<IBullet>(&shot), false);
    EXPECT_EQ(clock.GetScale(), 0);
    // The dialogue has two phrases. The one on screen has left the queue, so one is still waiting.
    EXPECT_THAT(dialogues.phrases, testing::SizeIs(1)) << "the first phrase is up";
    // Moves on to the second phrase. The dialogue is not over yet, so the death event must still
    // be held back.
    dialogues.ProccessDialogue();
    EXPECT_EQ(deaths, 0);
    dialogues.ProccessDialogue();
    EXPECT_EQ(deaths, 1) << "the death's events come with the dialogue's end";
}

} // namespace
} // namespace larkwing
