/*
 * Carries an enemy from its pooled start to its removal. Init loads the balance into Model and
 * starts the watchers that install movement and attacks once the enemy is near enough. FixedUpdate
 * then ticks the installed behaviours, silences the guns past a line and gives the enemy back when
 * the plane has left it far behind. MoveLogic and AILogicAttack hold what is active now, while
 * built_ keeps behaviours alive for the routines running on them, so routines have to stop before
 * built_ is cleared.
 */
#include "raid/world/enemy_controller.h"

#include "data/data_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "foundations/log.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/sound/sfx_manager.h"
#include "foundations/sound/sfx_player.h"
#include "raid/world/ai_firing.h"
#include "raid/world/ai_movement.h"
#include "raid/world/enemy_part.h"
#include "raid/world/enemy_view.h"
#include "raid/world/world_links.h"

#include <map>

namespace larkwing::inline EnemyControllerSystem {
namespace {

// Seconds between two looks at the distance, so a behaviour may start up to about this much after
// its line is crossed.
constexpr float EnablingTimer = 0.2f;
/// Past this z its guns fall silent.
constexpr float StopLine = -115;
/// How far the plane may get past an enemy before it goes.
constexpr float FarBehind = 250;

// The numbers must agree with the switch in GenerateLogic. Its default branch serves 6, so a new
// name added here without its own case would also build an AIFlashlightRotation.
const std::map<std::string, int, std::less<>>& LogicNumbers()
{
    static const std::map<std::string, int, std::less<>> numbers = {
        {"idle", 0}, {"patrol", 1}, {"moveToCenter", 2}, {"follow", 3}, {"auto", 4}, {"waveFire", 5}, {"flashlight", 6},
    };
    return numbers;
}

} // namespace

// Takes the snapshot that OnEnable copies back, so it has to run before the first OnEnable and
// before balance or difficulty change Model.
void EnemyController::Awake()
{
    templateModel_ = Model;
    templateMoveNames_ = AILogicMoveNames;
    keepsToGround_ = KeepsToGround;
}

void EnemyController::OnEnable()
{
    ActiveObject::OnEnable();
    // A reused enemy starts as its template made it, whatever its last life left behind.
    Model = templateModel_;
    AILogicMoveNames = templateMoveNames_;
    enabledControl = false;
    killBooked_ = false;
    death = false;
    touchedTerrain = false;
    // MakeVirtualDeath sets this to true for a wreck. Without the restore, an enemy that holds its
    // station would drift away with the ground in its next life.
    KeepsToGround = keepsToGround_;
    if (Weapons)
        EndFiring(0, -1);
    if (HPBar) {
        if (healthBarScale != Vec3(1))
            HPBar->SetLocalScale(healthBarScale);
        else
            healthBarScale = HPBar->LocalScale();
    }
}

void EnemyController::OnDisable()
{
    ClearVariables();
    ForgetBehaviours();
}

void EnemyController::Init()
{
    if (NeedAnimation && EnemyAnim) {
        EnemyAnim->SetTrigger(InitKey);
        Log::Write("RESTED INIT KEY!", LogColors::Blue, 18);
    }
    // Comes before the installs because GenerateLogic hands entries of Model.WeapInfos to the
    // attacks, which need the balanced rates and damage.
    ReadEnemyParameters();

    if (Model.DistanceToActivateMoving > 0) {
        StartRoutine(WatchMoving());
    } else {
        StartRoutine(InstallMoving());
        Log::Write(Concat("Enemy :", node.Name, " has move activation distance == 0. Fix it or not it's your deal"),
                   LogColors::Grey);
    }
    if (Model.DistanceToActivateAttack > 0) {
        StartRoutine(WatchAttack());
    } else {
        StartRoutine(InstallAttack());
        Log::Write(Concat("Enemy :", node.Name, " has attack actiovation distance == 0. Fix it or not it's your deal"),
                   LogColors::Grey);
    }
    if (Model.DistanceToActivateMoving == 0 && Model.DistanceToActivateAttack == 0) {
        Log::Write(Concat("Enemy ", node.Name, " may be proccessed wrong. Check it's start attack/move distances"));
        enabledControl = true;
        movingCor = StartRoutine(InstallMoving());
        attackCor = StartRoutine(InstallAttack());
    }

    tutorial = links::Raid() && links::Raid()->IsTutorialRunning();
    if (ColliderParent)
        ColliderParent->SetActive(true);
    ShowSmoke(false, "Set up SmokeOnDeath objects on :");
    if (ShadowGO) {
        const Ref<DataManager> data = DataManager::Instance();
        ShadowGO->SetActive(data && data->saveData.BeautifulWater);
    }
    // While parts stand, the body's colliders are off. PartDestroyed counts curpartsCount down and
    // switches them on at zero: with three parts, the third loss opens the body to hits.
    if (!Parts.empty()) {
        curpartsCount = static_cast<int>(Parts.size());
        if (ColliderParent)
            ColliderParent->SetActive(false);
        for (const Ref<EnemyPart>& part : Parts) {
            if (!part)
                continue;
            part->node.SetActive(true);
            part->Init();
        }
    }
}

// Overwrites the template's numbers with those of the balance record. With no record for EnemyName
// the template's values stay and no difficulty is applied.
void EnemyController::ReadEnemyParameters()
{
    const Ref<DataManager> data = DataManager::Instance();
    const auto record = data ? data->GetEnemyData(EnemyName) : nullptr;
    if (!record) {
        Log::Write("There is no enemy data with name:" + EnemyName, LogColors::Yellow);
        return;
    }
    Model.MoneyChance = record->MoneyChance;
    Model.MinMoney = record->MinMoney;
    Model.MaxMoney = record->MaxMoney;
    Model.CurrentSpeed = static_cast<float>(record->Characteristics.Speed);
    // Both start equal and ApplyDifficulty scales both by the same curve, so the enemy begins with
    // a full health bar.
    Model.CurrentHP = Model.MaxHP = record->Characteristics.Hp;
    Model.ScoreOnHit = record->OnHitScore;
    Model.ScoreOnDestroy = record->OnDestroyScore;
    wikiName = record->WikiName;
    const float distanceMultiplier = links::Raid() ? links::Raid()->GetDistanceMultiplier() : 1;
    Model.DistanceToStopFiring = ToInt(static_cast<double>(record->DistanceToStopFiring) * distanceMultiplier);

    const auto& rates = record->WeaponsRateOfFire;
    if (rates.empty())
        return;
    // Rates are matched to weapons by position, so a different count leaves every weapon as the
    // template made it. Damage is checked entry by entry: with three rates but two damages, the
    // third weapon takes its new rate and keeps its template damage.
    if (rates.size() == Model.WeapInfos.size()) {
        for (size_t i = 0; i < rates.size(); ++i) {
            Model.WeapInfos[i].FireRate = rates[i];
            if (i < record->WeaponsDamage.size())
                Model.WeapInfos[i].Damage = record->WeaponsDamage[i];
            else
                Log::Write(Concat("Count of enemies:", record->WeaponsDamage.size(), " but index is:", i),
                           LogColors::Yellow);
        }
    } else {
        Log::Write(Concat("Count of weapons in balance:", rates.size(),
                          ". Count of weapons in Model:", Model.WeapInfos.size(), ". Fix it!"),
                   LogColors::Red);
    }
    const float difficulty = links::Difficulty();
    ApplyDifficulty(difficulty);
    TuneWeapons(difficulty);
}

// Multiplies the values in place, so a second call without fresh record values would compound
// them. With 200 hit points and a curve value of 1.5, CurrentHP and MaxHP both become 300.
void EnemyController::ApplyDifficulty(float d)
{
    const auto scaled = [](int value, const Curve& curve, float at) {
        return ToInt(static_cast<double>(value) * curve.Evaluate(at));
    };
    Model.MinMoney = scaled(Model.MinMoney, Model.MoneyMultiplier, d);
    Model.MaxMoney = scaled(Model.MaxMoney, Model.MoneyMultiplier, d);
    Model.CurrentHP = scaled(Model.CurrentHP, Model.HPMultiplier, d);
    Model.MaxHP = scaled(Model.MaxHP, Model.HPMultiplier, d);
    Model.ScoreOnDestroy = scaled(Model.ScoreOnDestroy, Model.ScoreMultiplier, d);
    Model.ScoreOnHit = scaled(Model.ScoreOnHit, Model.ScoreMultiplier, d);
}

Routine EnemyController::WatchMoving()
{
    // Enemies approach from larger z, and the comparison uses the world position, not the gap to
    // the plane. With a distance of 300, an enemy at 301 waits and one at 300 goes on.
    while (node.Position().z > Model.DistanceToActivateMoving)
        co_await Seconds(EnablingTimer);
    StartRoutine(InstallMoving());
}

Routine EnemyController::WatchAttack()
{
    while (node.Position().z > Model.DistanceToActivateAttack)
        co_await Seconds(EnablingTimer);
    CheckForShowingInfo();
    StartRoutine(InstallAttack());
    // FixedUpdate ticks nothing before this, movement included. An enemy that starts moving at 300
    // and attacking at 200 has its movement's Init run at 300, but its Tick is first called at
    // 200. InstallAttack waits for the end of the frame, so early ticks may find no attacks yet.
    enabledControl = true;
    if (links::Raid())
        links::Raid()->AddGeneratedEnemy(Model.EnemyType);
}

void EnemyController::CheckForShowingInfo()
{
    // A card over a raid that is ending would hold up its result; a later one of the kind shows it.
    if (const IWorldRaid* raid = links::Raid(); raid && !(raid->IsPlaying() && raid->IsPlaneAlive()))
        return;
    const Ref<DataManager> data = DataManager::Instance();
    if (!data)
        return;
    const ShowEnemy* seen = data->GetShowEnemy(wikiName);
    if (!seen) {
        Log::Write("We got NULL show enemy state! FIX IT ! ! !" + wikiName, LogColors::Red, 18);
        return;
    }
    const float now = TimeScaleManager::Instance() ? TimeScaleManager::Instance()->GetTime() : GameTime();
    SaveData& save = data->saveData;
    // Cards are kept more than 10 apart on this clock. If the last one came at 50, a new kind met
    // at 58 gets no card and is not marked as seen, so a later enemy of that kind can still show
    // it.
    if (!seen->ShowedEnemyInfo && now > save.LastEnemyShowTime + 10) {
        save.ShowEnemyWiki = wikiName;
        data->ChangeShowEnemyState(wikiName, true);
        save.LastEnemyShowTime = now;
        data->SaveUserData();
        if (const Ref<UIManager> pages = UIManager::Instance())
            pages->ShowPage("EnemyInfoUI");
        return;
    }
    Log::Write("We already saw this enemy!", LogColors::Grey);
}

// The raid's plane wins on each call and replaces an older target. The search by tag runs only
// when there is neither a plane nor a target kept from before.
void EnemyController::FindPlayer()
{
    if (const Ref<Node> plane = links::Plane())
        playerTransf = plane;
    else if (!playerTransf)
        playerTransf = Scenes::FindWithTag("Player");
}

Routine EnemyController::InstallMoving()
{
    if (links::Raid()) {
        links::Raid()->AddEnemy(*this);
        links::Raid()->AddGeneratedEnemy(Model.EnemyType);
    }
    FindPlayer();
    co_await EndOfFrame();
    // GenerateLogic checks the index before the name, so even a movement needs an entry 0 in
    // Model.WeapInfos. Without one MoveLogic stays null, which FixedUpdate and Despawn allow for.
    MoveLogic = GenerateLogic(Random().Pick(AILogicMoveNames), 0);
    if (WorkingClip && SFXManager::Instance())
        sfxPlayer = SFXManager::Instance()->PlayFollowingSound(WorkingClip, node, 1, 1, -1, "none");
}

Routine EnemyController::InstallAttack()
{
    if (links::Raid())
        links::Raid()->AddEnemy(*this);
    FindPlayer();
    co_await EndOfFrame();
    // Cleared first so that a repeated install replaces the attacks instead of adding to them. A
    // name that yields nothing still takes a null slot, which keeps slot i in line with weapon i.
    AILogicAttack.clear();
    for (size_t i = 0; i < AILogicAttackNames.size(); ++i)
        AILogicAttack.push_back(GenerateLogic(Random().Pick(Split(AILogicAttackNames[i], ',')), static_cast<int>(i)));
}

std::shared_ptr<IAI> EnemyController::GenerateLogic(std::string_view name, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= Model.WeapInfos.size()) {
        Log::Write(Concat("We haven't Model.WeapInfos.Lenght for index:", index), LogColors::Red);
        return nullptr;
    }
    const auto number = LogicNumbers().find(name);
    if (number == LogicNumbers().end())
        return nullptr;
    const WeaponInfo& info = Model.WeapInfos[index];
    std::shared_ptr<IAI> logic;
    switch (number->second) {
    case 0:
        logic = std::make_shared<AIIdle>();
        break;
    case 1:
        // A patrol needs two points to fly between; with one or none the enemy idles.
        logic = Model.MoveSockets.size() > 1 ? std::shared_ptr<IAI>(std::make_shared<AIPatrol>())
                                             : std::make_shared<AIIdle>();
        break;
    case 2:
        logic = std::make_shared<AIMoveToCenter>();
        break;
    case 3:
        logic = std::make_shared<AIFollow>();
        break;
    case 4:
        logic = std::make_shared<AIShootAuto>(info);
        break;
    case 5:
        logic = std::make_shared<AIWaveOfFire>(info);
        break;
    default:
        logic = std::make_shared<AIFlashlightRotation>(info);
        break;
    }
    // Kept until the enemy stops its routines, which run on the behaviours even after they are replaced.
    built_.push_back(logic);
    // Init runs before the caller has stored the result, so a MoveLogic set from inside it would
    // be overwritten by the behaviour being built.
    logic->Init(*this);
    return logic;
}

// The replaced movement is not stopped here. It stays in built_, so a routine of its own may make
// this call and still run to its end.
void EnemyController::RemoveMovingAI()
{
    auto idle = std::make_shared<AIIdle>();
    built_.push_back(idle);
    MoveLogic = idle;
    idle->Init(*this);
}

void EnemyController::RemoveFiringAI(const IAI* ai)
{
    // The slot is emptied, not erased, so the other attacks keep their positions.
    for (std::shared_ptr<IAI>& slot : AILogicAttack)
        if (slot.get() == ai)
            slot.reset();
}

// Stops the active behaviours before the base class takes the enemy back. After ClearVariables the
// slots are empty and this part does nothing.
void EnemyController::Despawn()
{
    if (MoveLogic)
        MoveLogic->StopAll();
    for (const std::shared_ptr<IAI>& attack : AILogicAttack)
        if (attack)
            attack->StopAll();
    ActiveObject::Despawn();
}

void EnemyController::Update()
{
    ActiveObject::Update();
    // Refreshed each frame, replacing the balance speed. At a raid speed of 50 and a coefficient
    // of 0.8 the enemy gets 40.
    if (SpeedAsPlayer)
        Model.CurrentSpeed = Model.MaxSpeed = links::RaidSpeed() * PlayersSpeedCoef;
    if (KeepsToGround && InstalledInPool)
        node.Translate({0, 0, -links::RaidSpeed() * GameDelta()});
}

void EnemyController::FixedUpdate()
{
    ActiveObject::FixedUpdate();
    if (!enabledControl)
        return;
    if (!death) {
        // Copies: a behaviour may empty its own slot or replace the movement while it ticks.
        for (const std::shared_ptr<IAI>& attack : std::vector(AILogicAttack))
            if (attack)
                attack->Tick();
        if (const std::shared_ptr<IAI> move = MoveLogic)
            move->Tick();
    }
    if (playerTransf && node.IsActive() && links::Raid() && links::Raid()->IsPlaying()) {
        // With the plane at z 0, an enemy goes once it is below -250. The routines are stopped
        // before Despawn, and the return keeps the rest of this step from touching an enemy
        // already given back.
        if (playerTransf->Position().z - node.Position().z > FarBehind && DespawnAfterBigDifference) {
            ClearVariables();
            StopEverything();
            ShowSmoke(false, "there is no SMokeOnDeath on :");
            links::Raid()->RemoveEnemy(*this);
            Despawn();
            return;
        }
        // StopAll comes before the clear, because dropping a slot does not end the routines of its
        // attack. The movement goes on.
        if (node.Position().z <= StopLine) {
            for (const std::shared_ptr<IAI>& attack : AILogicAttack)
                if (attack)
                    attack->StopAll();
            AILogicAttack.clear();
        }
    }
    SwitchColliders();
}

// The first collider's state stands for the whole group, so the others are written only when the
// enemy crosses the line. Behind the plane the gap is negative and counts as near: with a distance
// of 100 and the plane at 0, colliders are off at 120, on at 99 and still on at -50.
void EnemyController::SwitchColliders()
{
    if (AllColliders.empty() || DistanceToActivateColliders <= 0 || !AllColliders.front())
        return;
    const float ahead = node.Position().z - (playerTransf ? playerTransf->Position().z : 0);
    const bool near = ahead < DistanceToActivateColliders;
    if (near == AllColliders.front()->IsEnabled())
        return;
    for (const Ref<Collider>& collider : AllColliders)
        if (collider)
            collider->SetEnabled(near);
}

// Empties the slots without calling StopAll; the behaviours live on in built_. It also resets
// death, so a wreck's flag must be set after this call.
void EnemyController::ClearVariables()
{
    AILogicAttack.clear();
    MoveLogic.reset();
    touchedTerrain = false;
    death = false;
}

void EnemyController::StopEverything()
{
    StopAllRoutines();
    ForgetBehaviours();
    if (sfxPlayer) {
        sfxPlayer->Disable(false);
        sfxPlayer = nullptr;
    }
}

void EnemyController::ForgetBehaviours()
{
    // Only once their routines are stopped: a routine of a behaviour must never outlive it.
    built_.clear();
}

void EnemyController::ShowSmoke(bool shown, std::string_view missing)
{
    for (const Ref<Node>& smoke : SmokeOnDeath) {
        if (smoke)
            smoke->SetActive(shown);
        else
            Log::Write(Concat(missing, node.Name), LogColors::Red);
    }
}

} // namespace larkwing::inline EnemyControllerSystem
