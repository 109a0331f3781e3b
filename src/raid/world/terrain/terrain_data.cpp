/*
 * Fills a terrain part when it is enabled: the part is marked as filled at once, and at the end of
 * the frame a routine places enemies and pickups from the pool. The routine's guards keep the
 * generators from drawing out of empty lists. Difficulty chooses the enemies' windows and their
 * number, while raid minutes drive the chances of lives and boosters. A life also sets a countdown
 * held by PartMover, so that parts filled while it runs give none.
 */
#include "raid/world/terrain/terrain_data.h"

#include "foundations/log.h"
#include "foundations/pool/pool_manager.h"
#include "raid/world/enemy_controller.h"
#include "raid/world/enemy_generator.h"
#include "raid/world/terrain/part_mover.h"
#include "raid/world/world_links.h"

namespace larkwing::inline TerrainSystem {
namespace {

// The result is null without a pool or when the pool lends nothing, so a caller that goes on to
// use the node must test it.
Ref<Node> SpawnAt(TemplateRef source, const Node& socket)
{
    const Ref<PoolManager> pool = PoolManager::Instance();
    return pool ? pool->Spawn(source, socket.Position(), socket.Rotation()) : nullptr;
}

/// Whether the pool would lend one of that kind now; a kind it does not list is left to fail as it would.
bool PoolHasOne(const EnemyGenerator& registry, std::string_view typeName)
{
    const Ref<PoolManager> pool = PoolManager::Instance();
    const EnemyGeneratorSystem::EnemyData* entry = registry.GetTemplate(typeName);
    // True means that nothing speaks against trying, not that an instance is there. No pool, no
    // entry or an unlisted template also gives true, and SpawnEnemy's own checks then report the
    // reason. The one false case is a listed template with no free instance.
    return !pool || !entry || !entry->Template || !pool->Lists(entry->Template) || pool->HasFree(entry->Template);
}

// Both pointers reach into the slot list given to SlotsFor, so a candidate holds good only while
// that list is left unchanged.
struct Candidate {
    const ClassEnemyData* Slot;
    const EnemyType* Window;
};

/// Each slot with its difficulty window that holds this difficulty; of several, the one that starts latest.
std::vector<Candidate> SlotsFor(const std::vector<ClassEnemyData>& slots, float difficulty)
{
    std::vector<Candidate> candidates;
    for (const ClassEnemyData& slot : slots) {
        const EnemyType* best = nullptr;
        // The floor for the search: a window that starts below -999 cannot be chosen.
        float bestMin = -999;
        for (const EnemyType& window : slot.Types) {
            // With windows 0 to 55 and 10 to 20, a difficulty of 15 takes the second, because 10
            // >= 0, and 25 takes the first. Of two windows with the same start the later in the
            // list wins. Skipping windows without types keeps the random pick in GenerateEnemies
            // on a list with something in it.
            if (window.MinDifficultyCoef <= difficulty && difficulty <= window.MaxDifficultyCoef &&
                !window.AvailableTypes.empty() && window.MinDifficultyCoef >= bestMin) {
                best = &window;
                bestMin = window.MinDifficultyCoef;
            }
        }
        if (best)
            candidates.push_back({&slot, best});
    }
    return candidates;
}

float RaidMinutes()
{
    // 90 seconds give 1.5, since the division is done in floats. Outside a raid the chance curves
    // are read at 0.
    return links::Raid() ? links::Raid()->GetPassedTime() / 60 : 0;
}

} // namespace

void TerrainData::OnEnable()
{
    // Installed is not looked at here, so a part that is hidden and shown again fills again.
    // Whoever fills a part that stayed up must test the flag first, as the level's mover does.
    InitTerrain();
}

void TerrainData::InitTerrain()
{
    // Set before the routine has run, so that a caller testing the flag later in the same frame
    // does not queue a second fill.
    Installed = true;
    // GenerateEnemies reads this working copy, and the authored list stays as it was. The copied
    // Refs still name the same socket nodes.
    AwailableEnemyDatas = EnemyDatas;
    StartRoutine(FillAtEndOfFrame());
}

Routine TerrainData::FillAtEndOfFrame()
{
    // Spawning reads the sockets' positions after this wait, so a part that is still being placed
    // during the frame gets its contents at its final place.
    co_await EndOfFrame();
    GenerateEnemies();
    if (!FuelStanceTemplates.empty() && !FuelStanceSocket.empty() && FuelStanceChance > 0)
        GenerateFuelStance();
    if (ArmorStanceChance > 0 && !ArmorStanceSockets.empty() && !ArmorStanceTemplates.empty())
        GenerateArmorStance();
    // The order of the tests matters: the raid must be known to exist before it is asked about the
    // plane. Outside a raid no ammunition appears.
    if (AmmoStanceChance > 0 && !AmmoStanceSockets.empty() && !AmmoStanceTemplates.empty() && links::Raid() &&
        links::Raid()->PlaneHasHeavyWeapons())
        GenerateAmmoStance();
    if (!LifeStanceSockets.empty() && LifeTemplate)
        GenerateLife();
    if (!Boosters.empty() && !BoosterItemSockets.empty())
        GenerateBoosters();
    if (!AllItems.empty())
        GenerateItems();
}

void TerrainData::GenerateEnemies()
{
    if (EnemySpawnCount == 0 || AwailableEnemyDatas.empty())
        return;
    const float difficulty = links::Difficulty();
    // The curve's value is cut to a whole number: 2.9 gives two enemies, and 0.9 gives none. The
    // difficulty is clamped for this curve alone; the windows are matched against the full value.
    const int need = static_cast<int>(EnemyCountByDifficulty.Evaluate(Clamp01(difficulty)));
    if (need < 1)
        return;
    std::vector<Candidate> candidates = SlotsFor(AwailableEnemyDatas, difficulty);
    const int found = static_cast<int>(candidates.size());
    int attempts = 0;
    // Draws without putting back, so a slot serves once per fill. With a need of 5 and 3 slots
    // found the loop runs three times, and a slot that fails uses up its turn.
    for (int n = std::min(need, found); n > 0; --n) {
        const int index = Random().Range(0, static_cast<int>(candidates.size()));
        // Copied out before the erase, which moves the later candidates down over this place.
        const Candidate chosen = candidates[index];
        candidates.erase(candidates.begin() + index);
        if (SpawnEnemy(*chosen.Slot, *chosen.Window, Random().Pick(chosen.Window->AvailableTypes)))
            ++attempts;
    }
    Log::Write(Concat("Generated enmies. Need:", need, " Found:", found, " Spawned:", attempts), LogColors::Green, 18);
}

bool TerrainData::SpawnEnemy(const ClassEnemyData& slot, const EnemyType& window, std::string typeName)
{
    const Ref<EnemyGenerator> registry = EnemyGenerator::Instance();
    if (!registry) {
        Log::Write("Instance is null", LogColors::Red);
        return false;
    }
    // A kind whose every instance is out, such as a fortress still on station, gives way to another of the
    // window's, or the slot stays empty.
    if (!PoolHasOne(*registry, typeName)) {
        // The replacement is the first free kind in the window's own order, not a second random
        // draw.
        const auto other = std::ranges::find_if(window.AvailableTypes,
                                                [&](const std::string& kind) { return PoolHasOne(*registry, kind); });
        if (other == window.AvailableTypes.end())
            return false;
        typeName = *other;
    }
    // Looked up after the possible change of kind, so that template, height and distance belong to
    // the enemy really spawned.
    const EnemyGeneratorSystem::EnemyData* entry = registry->GetTemplate(typeName);
    if (!entry) {
        Log::Write(Concat("On terrain :", node.Name, " Template is null with name:", typeName), LogColors::Yellow);
        return false;
    }
    if (!entry->Template) {
        Log::Write("Selected template is null with name:" + typeName, LogColors::Yellow);
        return false;
    }
    if (!slot.SpawnSocket) {
        Log::Write(Concat("There is no spawn socket in data:", slot.Name, " check it out..terrain:", node.Name),
                   LogColors::Red, 20);
        return false;
    }
    const Ref<Node> spawned = SpawnAt(entry->Template, *slot.SpawnSocket);
    if (!spawned) {
        Log::Write(Concat("Spawned object with name:", entry->Template->Name(), " is null!"), LogColors::Yellow);
        // The pool was asked, and that is what the return value reports, so the caller counts this
        // slot as tried.
        return true;
    }
    // From the template's name, so that a reused enemy's name does not grow with each life.
    spawned->Name = entry->Template->Name() + ToText(Random().Range(0, 9999999));
    if (const Ref<EnemyController> enemy = spawned->Get<EnemyController>()) {
        // The slot's path, speed and distances go in before Init, so that Init finds them in
        // place. A template without an EnemyController is left as spawned.
        SetUpEnemy(*enemy, slot, entry->YPosition, entry->ZPosition);
        enemy->Init();
    }
    return true;
}

// Writes the slot's and the registry's values over those of the enemy. A negative height, distance
// or speed means that nothing is set from it, so 0 is a real value for all three.
void TerrainData::SetUpEnemy(EnemyController& enemy, const ClassEnemyData& slot, float yPosition, float zPosition)
{
    // The name comes from the parent of the first plain move socket, even when the smooth path is
    // the one followed.
    if (!slot.MoveSockets.empty() && slot.MoveSockets.front())
        if (const Ref<Node> holder = slot.MoveSockets.front()->Parent())
            enemy.SocketName = holder->Name;
    enemy.Model.DistanceToActivateMoving = slot.DistanceToStart;
    // Must come after the slot's distance, which it overrides. With 350 in the slot and a
    // zPosition of 200 both distances become 200; with -1 moving starts at 350 and the attack
    // distance is left alone.
    if (zPosition >= 0)
        enemy.Model.DistanceToActivateMoving = enemy.Model.DistanceToActivateAttack = zPosition;
    const std::vector<Ref<Node>>& path = slot.MoveSocketsSmooth.empty() ? slot.MoveSockets : slot.MoveSocketsSmooth;
    // The path is brought to the enemy's height along with it, so that the enemy does not climb or
    // dive toward its sockets. x and z stay as placed.
    if (yPosition >= 0) {
        const auto lift = [yPosition](Node& moved) {
            const Vec3 at = moved.Position();
            moved.SetPosition({at.x, yPosition, at.z});
        };
        lift(enemy.node);
        for (const Ref<Node>& socket : path)
            if (socket)
                lift(*socket);
    }
    enemy.Model.MoveSockets = path;
    if (slot.MoveSpeed >= 0)
        enemy.Model.CurrentSpeed = enemy.Model.MaxSpeed = slot.MoveSpeed;
    // Only the first movement name gives way; names after it keep their places.
    if (!slot.MoveAIName.empty()) {
        if (enemy.AILogicMoveNames.empty())
            enemy.AILogicMoveNames.push_back(slot.MoveAIName);
        else
            enemy.AILogicMoveNames.front() = slot.MoveAIName;
    }
    enemy.LeftRotation = slot.LeftRotation;
}

void TerrainData::GenerateFuelStance()
{
    // The roll must lie below the chance: at 0.3 a roll of 0.29 spawns and 0.3 does not. Armor and
    // ammunition are rolled in the same way, each with a roll of its own.
    if (!(Random().Value() < FuelStanceChance))
        return;
    const TemplateRef source = Random().Pick(FuelStanceTemplates);
    if (!source) {
        Log::Write("On Section :" + node.Name + " fuel stance template is null!", LogColors::Red);
        return;
    }
    const Ref<Node> socket = Random().Pick(FuelStanceSocket);
    if (!socket) {
        Log::Write("On Section :" + node.Name + " fuel stance socket is null!", LogColors::Red);
        return;
    }
    SpawnAt(source, *socket);
}

void TerrainData::GenerateArmorStance()
{
    if (!(Random().Value() < ArmorStanceChance))
        return;
    const TemplateRef source = Random().Pick(ArmorStanceTemplates);
    const Ref<Node> socket = Random().Pick(ArmorStanceSockets);
    if (!source) {
        Log::Write("Repair template is null in section:" + node.Name + ". Fix it!", LogColors::Red);
        return;
    }
    if (!socket) {
        Log::Write("Socket is null in section:" + node.Name + ". Fix it!", LogColors::Red);
        return;
    }
    SpawnAt(source, *socket);
    Log::Write("WE SPAWNED REPAIR OBJECT!", LogColors::Blue, 18);
}

void TerrainData::GenerateAmmoStance()
{
    Log::Write("Trying to generate ammo boxes", LogColors::Grey);
    if (!(Random().Value() < AmmoStanceChance))
        return;
    const TemplateRef source = Random().Pick(AmmoStanceTemplates);
    const Ref<Node> socket = Random().Pick(AmmoStanceSockets);
    // A null template or socket is passed over here without a message, unlike for fuel and armor.
    if (source && socket)
        SpawnAt(source, *socket);
}

void TerrainData::GenerateLife()
{
    const Ref<PartMover> stream = PartMover::Instance();
    // Without a PartMover no countdown holds lives back, and the chance alone decides.
    if (stream && stream->SectionsForLife > 0)
        return;
    if (!(LifeChance.Evaluate(RaidMinutes()) > Random().Value()))
        return;
    const int index = Random().Range(0, static_cast<int>(LifeStanceSockets.size()));
    const Ref<Node> socket = LifeStanceSockets[index];
    if (!socket) {
        Log::Write(Concat("There is no life stance socket at index:", index), LogColors::Red);
        return;
    }
    if (!SpawnAt(LifeTemplate, *socket))
        Log::Write("The pool gave no life of " + LifeTemplate->Name(), LogColors::Red);
    if (stream) {
        // The countdown is shared by the parts of the stream: whichever part fills while it is
        // above 0 leaves at the test at the top.
        stream->SectionsForLife = stream->LifeGenerationDelay;
        Log::Write("Reseting PartMover.Instance.SectionsForLife to delay value!", LogColors::Blue, 18);
    }
}

void TerrainData::GenerateBoosters()
{
    Log::Write("GENERATION BOOSTERS!", LogColors::Blue);
    const float minutes = RaidMinutes();
    const float roll = Random().Value();
    if (BoosterChance.Evaluate(minutes) < roll)
        return;
    Log::Write(Concat("passed tiem:", minutes, " and can generate:", roll));
    float sum = 0;
    for (const TransformParams& booster : Boosters)
        sum += booster.Rank;
    // A weighted draw. With ranks 1 and 3 the sum is 4: a draw of 0.5 stops at the first booster,
    // and a draw of 1 goes on to the second, because 1 > 1 is false. A booster of rank 0 is thus
    // not chosen. If the draw equals the sum, no booster is chosen and nothing is spawned.
    const float drawn = Random().Range(0.f, sum);
    Log::Write(Concat("Randomed:", drawn, " and sum:", sum), LogColors::Yellow);
    TemplateRef chosen;
    float total = 0;
    for (const TransformParams& booster : Boosters) {
        total += booster.Rank;
        if (total > drawn) {
            chosen = booster.Part;
            Log::Write("We select:" + (chosen ? chosen->Name() : std::string("none")), LogColors::Yellow);
            break;
        }
    }
    const Ref<Node> socket = Random().Pick(BoosterItemSockets);
    if (!socket) {
        Log::Write("Some problem of selection object to spawn!", LogColors::Red);
        return;
    }
    if (chosen && !SpawnAt(chosen, *socket))
        Log::Write("Nothing was spawned of booster " + chosen->Name(), LogColors::Red);
}

void TerrainData::GenerateItems()
{
    // There is no roll here: an entry with an item fills all its sockets that are set.
    for (const ItemsSpawner& items : AllItems) {
        if (!items.Item || items.Sockets.empty())
            continue;
        for (const Ref<Node>& socket : items.Sockets)
            if (socket)
                SpawnAt(items.Item, *socket);
    }
}

} // namespace larkwing::inline TerrainSystem
