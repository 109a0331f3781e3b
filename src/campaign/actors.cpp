/*
 * Runs the mission battle: the player's plane, enemies, help planes, shields, the spawner, the
 * field's edges and the HUD. Damage enters through OnHit and leads to MakeDeath, with the _dead
 * flags keeping one life from ending twice. Enemies and help planes go back to a pool, so OnEnable
 * has to reset what an earlier life left behind. An enemy's Update idles until InitEnemy has run.
 * The player's death freezes the clock; ReplayPressed restores it, clears the field and then calls
 * InstallPlayer.
 */
#include "campaign/actors.h"

#include "base/manufacture.h"
#include "campaign/mission_result.h"
#include "campaign/products.h"
#include "campaign/treasures.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundations/log.h"
#include "foundations/pool/pool_manager.h"
#include "foundations/startup/loading_screen_controller.h"
#include "foundations/time_scale_manager.h"

namespace larkwing {
namespace {

// Without a TimeScaleManager this does nothing. A scale of 0 freezes the battle, 1 is normal
// speed.
void SetScale(float scale)
{
    if (Ref<TimeScaleManager> clock = TimeScaleManager::Instance())
        clock->SetScale(scale);
}

// Effects are optional: with no template or no pool nothing is shown and the caller carries on.
void SpawnFx(TemplateRef fx, Vec3 position, Quat rotation = {})
{
    if (!fx)
        return;
    if (Ref<PoolManager> pool = PoolManager::Instance())
        if (Ref<Node> spawned = pool->Spawn(fx, position, rotation))
            spawned->SetPosition(position);
}

// Treat the node as gone after this call: it is back in the pool for reuse, or destroyed when
// there is no pool. The death methods therefore call it last.
void Despawn(Node& node)
{
    if (Ref<PoolManager> pool = PoolManager::Instance())
        pool->Despawn(node);
    else
        node.Destroy();
}

} // namespace

void SwipeGameManager::Start()
{
    // The clock outlives scenes, and the last battle left it frozen or slowed.
    SetScale(1);
}

void SwipeGameManager::Update()
{
    if (PlayerRoom)
        PlayerRoom->Translate(Axis::Forward * TerrainMoverSpeed * GameDelta());
}

void SwipeGameManager::ExitPressed()
{
    // A defeat leaves the scale at 0, which would otherwise carry over into the next scene.
    SetScale(1);
    LoadingScreenController::Show();
    Scenes::Load("MissionMap");
}

// The positions are recorded before Start calls InstallPlayer, which writes them back. Taken
// later, they would be some point along the flight.
void SwipePlayerController::Awake()
{
    Singleton::Awake();
    if (Ref<Node> parent = node.Parent())
        parentPosition = parent->Position();
    playerPosition = node.Position();
}

void SwipePlayerController::Start()
{
    raidStuffManager = Scenes::Find<RaidStuffManager>();
    InstallPlayer();
    if (Weapon)
        Weapon->StartFiring(true);
}

void SwipePlayerController::InstallPlayer()
{
    // The parent goes first; moving it afterwards would carry the plane away from the position
    // just set.
    if (Ref<Node> parent = node.Parent())
        parent->SetPosition(parentPosition);
    node.SetPosition(playerPosition);
    node.SetRotation(Quat());
    curHp = HpCount;
    curShield = ShieldCount;
    _dead = false;
    ReceivingBullets = true;
    HittingObjects = true;
    // A change of zero only sends the refilled bars to the HUD. The hull must be refilled before
    // this, because ChangeHp on an empty hull with _dead false starts the death.
    ChangeHp(0);
    ChangeShield(0);
    if (Ref<MapController> map = MapController::Instance())
        map->ResetEnemies();
}

void SwipePlayerController::Update()
{
    // The clamp in ChangeShield stops the regrowth at ShieldCount.
    if (!_dead)
        ChangeShield(ShieldRegen * GameDelta());
}

bool SwipePlayerController::OnHit(float value)
{
    if (!ReceivingBullets)
        return false;
    // A wreck takes no more hits: each would end the battle again.
    if (_dead)
        return true;
    if (value < curShield) {
        ChangeShield(-value);
    } else {
        // Kept before the shield is emptied, since the overflow is counted from it: with shield 40
        // and hull 100, a hit of 55 leaves shield 0 and hull 85. A hit of exactly 40 costs no
        // hull.
        const float shield = curShield;
        ChangeShield(-shield);
        ChangeHp(-(value - shield));
    }
    return true;
}

void SwipePlayerController::ChangeShield(float delta)
{
    curShield = std::clamp(curShield + delta, 0.0f, ShieldCount);
    // The HUD takes a fraction from 0 to 1; the test avoids a division by zero when the plane has
    // no shield.
    if (UiController)
        UiController->ChangeShield(ShieldCount > 0 ? curShield / ShieldCount : 0);
}

void SwipePlayerController::ChangeHp(float delta)
{
    curHp = std::clamp(curHp + delta, 0.0f, HpCount);
    if (UiController)
        UiController->ChangeHp(HpCount > 0 ? curHp / HpCount : 0);
    if (curHp <= 0 && !_dead)
        MakeDeath();
}

void SwipePlayerController::MakeDeath()
{
    // Set first, so that a hull change during the calls below cannot start a second death.
    _dead = true;
    if (Ref<MissionProgress> progress = Scenes::Find<MissionProgress>())
        progress->CompleteMissionWithResult(false);
    SpawnFx(DeathFx, GetHitSocket()->Position(), GetHitSocket()->Rotation());
    SetScale(0);
}

void SwipePlayerController::OnContactEnter(Collider& other)
{
    if (_dead)
        return;
    Node& object = other.node;
    if (object.Tag == "Enemy" && HittingObjects) {
        if (Ref<SwipeEnemyController> enemy = object.GetInParent<SwipeEnemyController>();
            enemy && !enemy->Landed && !enemy->IsDead()) {
            // Read before the ram, because a killing hit hands the enemy back to the pool.
            const float damage = enemy->TouchDamage;
            if (enemy->OnHit(TouchDamage))
                enemy->MakeExplosion();
            OnHit(damage);
        }
    }
    // Bonuses are collected even while HittingObjects is off; that flag guards the enemy branch
    // alone.
    if (object.Tag == "Bonus") {
        if (raidStuffManager)
            raidStuffManager->AddPickedTreasure();
        if (Ref<IStuff> stuff = object.GetInParent<IStuff>())
            stuff->DestroyStuff();
        else
            Log::Write("There is no IStuff component on:" + object.Name, LogColors::Red, 12);
    }
}

void SwipeEnemyController::OnEnable()
{
    if (!View)
        View = node.Get<EnemyView>();
    curSpeed = Speed;
    // Despite its name SpeedMult is a spread that is added: Speed 10 with SpeedMult 2 gives a
    // speed between 8 and 12.
    if (SpeedMult != 0)
        curSpeed += Random().Range(-SpeedMult, SpeedMult);
    raidStuffManager = Scenes::Find<RaidStuffManager>();
    curPassedTime = 0;
    inited = false;
    curHp = HP;
    _dead = false;
    disabled = false;
}

// The order matters: InitWeapons hands on the fire values that InitVariables sets, and InitLogic
// comes after both because it turns inited on and so releases Update.
void SwipeEnemyController::InitEnemy(EnemyStruct& es, MapController& mapController, float /*z*/)
{
    enemyStruct = &es;
    InitVariables();
    InitWeapons();
    InitLogic(mapController);
    if (Landed) {
        Vec3 position = node.Position();
        position.y = mapController.YPositionToGenerateLand;
        node.SetPosition(position);
    }
}

void SwipeEnemyController::InitVariables()
{
    EnemyStruct& es = *enemyStruct;
    // In the struct, -1 means "keep the enemy's own value"; other numbers, 0 included, replace it.
    if (es.AngleToFire != -1)
        AngleToFireWave = static_cast<float>(es.AngleToFire);
    if (es.FireDamage != -1)
        FireDamage = static_cast<float>(es.FireDamage);
    if (es.FireSpeed != -1)
        FireSpeed = static_cast<float>(es.FireSpeed);
    if (es.FlySpeed == -1)
        es.FlySpeed = Speed;
    else
        Speed = es.FlySpeed;
}

void SwipeEnemyController::InitWeapons()
{
    for (const Ref<WeaponModule>& weapon : Weapons) {
        if (!weapon)
            continue;
        if (FireSpeed != -1)
            weapon->FireRate = ToInt(FireSpeed);
        if (FireDamage != -1)
            weapon->Damage = ToInt(FireDamage);
        // Comes after the new rate and damage are stored, so it works from them.
        weapon->RecalculateParams();
    }
}

void SwipeEnemyController::InitLogic(MapController& mapController)
{
    // If the factory returns nothing, an AI already held stays and is initialised again with the
    // new struct.
    if (auto move = MakeMoveAI(enemyStruct->MoveTyper))
        moveAI = std::move(move);
    if (moveAI)
        moveAI->Init(*enemyStruct, node, mapController);
    if (auto attack = MakeAttackAI(enemyStruct->AttackTyper))
        attackAI = std::move(attack);
    if (attackAI)
        attackAI->Init(*enemyStruct, node, mapController, *this);
    inited = true;
}

void SwipeEnemyController::Update()
{
    if (!inited || _dead)
        return;
    if (moveAI)
        moveAI->TickLogic();
    if (attackAI)
        attackAI->TickLogic();
    curPassedTime += GameDelta();
}

// True only for the hit that kills. Unlike the player's OnHit, false does not mean that the hit
// was refused.
bool SwipeEnemyController::OnHit(float value)
{
    // A wreck ignores what is still on its way, so it dies, and drops, once.
    if (_dead)
        return false;
    if (View)
        View->OnHit(1);
    curHp -= value;
    if (curHp <= 0) {
        MakeDeath();
        return true;
    }
    return false;
}

void SwipeEnemyController::MakeDeath()
{
    if (_dead)
        return;
    _dead = true;
    if (moveAI)
        moveAI->EndLogic();
    if (attackAI)
        attackAI->EndLogic();
    if (raidStuffManager && Random().Value() < TreasureChance)
        raidStuffManager->GenerateTreasure(node.Position());
    SpawnFx(DeathFX, GetHitSocket()->Position());
    // Frees a place under MaxCount, so the spawner can send another enemy.
    if (Ref<SwipeEnemiesGenerator> generator = SwipeEnemiesGenerator::Instance())
        --generator->curCount;
    Despawn(node);
}

void SwipeEnemyController::MakeExplosion()
{
    SpawnFx(DeathFX, GetHitSocket()->Position());
}

void SwipeEnemyController::DisableWeapons()
{
    for (const Ref<WeaponModule>& weapon : Weapons)
        if (weapon)
            weapon->EndFiring();
}

void SwipeEnemyController::EnableWeapons()
{
    for (const Ref<WeaponModule>& weapon : Weapons)
        if (weapon)
            weapon->StartFiring(true);
}

void SwipeEnemyController::DisableEnemyLogic()
{
    Log::Write("Disabling enemy logic!" + node.Name, LogColors::Grey, 12);
    DisableWeapons();
    disabled = true;
    StartRoutine(WaitForEnable());
    // This 5 and the wait in WaitForEnable have to stay equal, or the paralysed look and the
    // silent guns would end at different times.
    if (View)
        View->SetParalyzed(5);
}

Routine SwipeEnemyController::WaitForEnable()
{
    co_await BattleSeconds(5);
    disabled = false;
    // Guns that never fired stay silent; those the burst stopped fire again.
    if (!_dead && enemyStruct && enemyStruct->AttackTyper != AttackType::None)
        EnableWeapons();
}

void SwipeHelpController::Awake()
{
    productManager = Scenes::Find<RaidProductManager>();
}

void SwipeHelpController::Start()
{
    for (const Ref<WeaponModule>& weapon : WModule)
        if (weapon)
            weapon->StartFiring(true);
}

void SwipeHelpController::OnEnable()
{
    curHp = HP;
    currentLifeTime = LifeTime;
    curPassedTime = 0;
    _dead = false;
}

void SwipeHelpController::Update()
{
    if (_dead)
        return;
    const float delta = GameDelta();
    curPassedTime += delta;
    node.Translate(node.Forward() * Speed * delta);
    currentLifeTime -= delta;
    // Running out of time goes through MakeDeath, so it costs a fighter just as being shot down
    // does.
    if (currentLifeTime <= 0)
        MakeDeath();
}

void SwipeHelpController::OnContactEnter(Collider& other)
{
    if (_dead || other.node.Tag != "Enemy")
        return;
    Ref<SwipeEnemyController> enemy = other.node.GetInParent<SwipeEnemyController>();
    if (!enemy || enemy->Landed || enemy->IsDead())
        return;
    enemy->OnHit(TouchDamage);
    // One ram ends the plane, even if the enemy survives it.
    curHp = 0;
    MakeDeath();
}

bool SwipeHelpController::OnHit(float value)
{
    if (_dead)
        return true;
    curHp -= value;
    if (curHp <= 0)
        MakeDeath();
    return true;
}

void SwipeHelpController::MakeDeath()
{
    if (_dead)
        return;
    _dead = true;
    SpawnFx(DeathFX, GetHitSocket()->Position());
    FarmManufacture& manufacture = FarmFacade::FarmManufacture();
    // Two counts are settled: SpendAirSupport takes the fighter from the base, and RestoreResource
    // gives the unit back to the raid's products. Release makes the second call alone, so the base
    // keeps its fighter.
    manufacture.SpendAirSupport(1);
    Log::Write("Fighters-- " + std::to_string(manufacture.Fighters));
    if (productManager)
        productManager->RestoreResource(RaidProductType::AirSupport, 1);
    Despawn(node);
}

void SwipeHelpController::MakeDespawn()
{
    SpawnFx(DeathFX, GetHitSocket()->Position());
    Despawn(node);
}

void SwipeHelpController::Release()
{
    if (_dead)
        return;
    // Also blocks a late hit from reaching MakeDeath and charging a fighter for a plane that has
    // already left.
    _dead = true;
    if (productManager)
        productManager->RestoreResource(RaidProductType::AirSupport, 1);
    Despawn(node);
}

void HitShieldObject::OnEnable()
{
    curHP = MaxHP;
    for (const Ref<Renderer>& renderer : Rends)
        if (renderer)
            renderer->SetEnabled(true);
}

bool HitShieldObject::OnHit(float value)
{
    if (BorderView)
        BorderView->OnHit(1);
    // With no enemy behind it the shield takes the hit without losing strength.
    if (!EController)
        return true;
    if (Type == ShieldType::DamageMultiplier) {
        // With BlockMultiplier 0.4, a hit of 10 passes 6 on to the enemy. This type has no
        // strength to wear down.
        EController->OnHit((1 - BlockMultiplier) * value);
        return true;
    }
    if (curHP <= 0) {
        EController->OnHit(value);
    } else if (value < curHP) {
        curHP -= value;
    } else {
        // The hit that breaks the shield passes on its rest: with 20 left, a hit of 25 costs the
        // enemy 5. From then on the branch for an empty shield passes hits in full.
        const float held = curHP;
        curHP = 0;
        EController->OnHit(value - held);
        SpawnFx(ExplosionTemplate, ExplosionSocket ? ExplosionSocket->Position() : node.Position());
        for (const Ref<Renderer>& renderer : Rends)
            if (renderer)
                renderer->SetEnabled(false);
    }
    return true;
}

void SwipeEnemiesGenerator::Start()
{
    StartRoutine(Spawning());
}

Routine SwipeEnemiesGenerator::Spawning()
{
    co_await Seconds(1);
    // Spreads the pause by 40 percent either way: a TimeTick of 3 gives waits from 1.8 to 4.2
    // seconds.
    const auto draw = [this] { return TimeTick * (1 + Random().Range(-0.4f, 0.4f)); };
    float wait = draw();
    for (;;) {
        // TimeTick must be above 0: this loop has no co_await and ends only when a draw is
        // positive.
        while (wait <= 0) {
            // A full field skips its turn and still draws a new wait, so missed spawns do not pile
            // up.
            if (curCount < MaxCount)
                GenerateEnemy();
            wait = draw();
        }
        wait -= GameDelta();
        co_await EndOfFrame();
    }
}

void SwipeEnemiesGenerator::GenerateEnemy()
{
    if (Templates.empty() || Sockets.empty())
        return;
    const TemplateRef source = Random().Pick(Templates);
    const Ref<Node> socket = Random().Pick(Sockets);
    const Ref<PoolManager> pool = PoolManager::Instance();
    if (!pool || !socket)
        return;
    if (Ref<Node> spawned = pool->Spawn(source, socket->Position(), socket->Rotation())) {
        spawned->SetPosition(socket->Position());
        spawned->SetRotation(socket->Rotation());
    }
    ++curCount;
}

void SwipeDespawner::Awake()
{
    productManager = Scenes::Find<RaidProductManager>();
}

void SwipeDespawner::OnContactEnter(Collider& other)
{
    Node& object = other.node;
    Ref<ISpawnableObject> pooled = object.GetInParent<ISpawnableObject>();
    // Objects too young to leave are let through, so one that spawns at the edge is not removed at
    // once.
    if (!pooled || !pooled->CanDespawnBorder())
        return;
    // The collider may sit on a child, so climb to the node that holds the pooled component; its
    // tag decides what follows.
    Node* root = &object;
    while (!root->Get<ISpawnableObject>() && root->Parent())
        root = root->Parent().Get();
    if (root->Tag == "Enemy")
        if (Ref<SwipeEnemiesGenerator> generator = SwipeEnemiesGenerator::Instance())
            --generator->curCount;
    if (root->Tag == "PlayerSupport") {
        // Release rather than a plain Despawn, so the plane's unit goes back to the raid's
        // products.
        if (Ref<SwipeHelpController> help = root->Get<SwipeHelpController>()) {
            help->Release();
            return;
        }
    }
    if (root->Tag != "Player")
        Despawn(*root);
}

void SwipeUIController::Start()
{
    if (!Swc)
        Swc = SwipePlayerController::Instance();
}

void SwipeUIController::ChangeHp(float value)
{
    if (HpImg)
        HpImg->FillAmount = value;
}

void SwipeUIController::ChangeShield(float value)
{
    if (ShieldImg)
        ShieldImg->FillAmount = value;
}

void SwipeUIController::EnableDefeat()
{
    if (DefeatMenu)
        DefeatMenu->SetActive(true);
}

void SwipeUIController::DisableDefeat()
{
    if (DefeatMenu)
        DefeatMenu->SetActive(false);
}

void SwipeUIController::UpdateProduct(int type, float coef, float amount, bool canUse)
{
    // The loop goes on after a match, so several skills may show the same product.
    for (HudSkillModelUI& skill : Skills) {
        if (static_cast<int>(skill.ProductType) != type)
            continue;
        if (skill.ProductIcon && skill.ProductIcon->FillAmount != coef)
            skill.ProductIcon->FillAmount = coef;
        if (skill.Amount)
            skill.Amount->Text = fmt::format("{}", amount);
        if (skill.CanUseIcon && skill.CanUseIcon->IsActiveSelf() != canUse)
            skill.CanUseIcon->SetActive(canUse);
    }
}

void SwipeUIController::ReplayPressed()
{
    DisableDefeat();
    SetScale(1);
    // The field is emptied before InstallPlayer, which has the map reset its enemies.
    ClearBattleField();
    if (Swc)
        Swc->InstallPlayer();
}

void SwipeUIController::BackToTheBaseClicked()
{
    Scenes::Load("MissionMap");
}

void ClearBattleField()
{
    // Back to the pool, not destroyed: the pool keeps its size, and each help plane's fighter is handed back.
    for (const Ref<SwipeHelpController>& help : Scenes::FindAll<SwipeHelpController>())
        if (help)
            help->Release();
    // These enemies leave without MakeDeath, so no treasure drops and no explosion plays.
    for (const Ref<SwipeEnemyController>& enemy : Scenes::FindAll<SwipeEnemyController>())
        if (enemy)
            Despawn(enemy->node);
    if (Ref<RaidProductManager> products = Scenes::Find<RaidProductManager>())
        products->ReleaseReservations();
}

} // namespace larkwing
