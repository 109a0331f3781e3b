/*
 * Passes requests on to the GameManager instance, which is looked up on each call and not kept.
 * Without one the questions get a fixed answer: the raid goes on, the plane is not seen, and there
 * is no counter. Counters are found by name in a table of member pointers and handed out as plain
 * int pointers into that instance.
 */
#include "raid/modes/boosters/driver_links.h"

#include "raid/modes/game_manager.h"
#include "raid/plane/player_controller.h"

namespace larkwing::inline BoostersSystem::driver {
namespace {

struct Counters {
    std::string_view name;
    int GameManager::*picked;
    int GameManager::*departed;
};

constexpr Counters counters[] = {
    {"Invize", &GameManager::PickedInvizeBooster, &GameManager::GeneratedInvizeBooster},
    {"Defence", &GameManager::PickedDefenceBooster, &GameManager::GeneratedDefenceBooster},
    {"LaserGun", &GameManager::PickedLasergunBooster, &GameManager::GeneratedLasergunBooster},
    {"Tesla", &GameManager::PickedTeslaBooster, &GameManager::GeneratedTeslaBooster},
    {"Freeze", &GameManager::PickedFreezeBooster, &GameManager::GeneratedFreezeBooster},
    {"FuelAdditive", &GameManager::PickedFuelBooster, &GameManager::GeneratedFuelBooster},
};

} // namespace

bool RaidGoesOn()
{
    const Ref<GameManager> raid = GameManager::Instance();
    if (!raid)
        return true;
    // Zero health already counts as the end while the state is still Playing. A raid without a
    // Player passes this test.
    return raid->CurrentState == GameState::Playing && !raid->Ended() &&
           !(raid->Player && raid->Player->model.HpCurrent <= 0);
}

bool SeesPlayer()
{
    const Ref<GameManager> raid = GameManager::Instance();
    return raid && raid->SeePlayer();
}

void SetSeePlayer(bool seen)
{
    if (const Ref<GameManager> raid = GameManager::Instance())
        raid->SeePlayer(seen);
}

void AddMoney(int gold)
{
    if (const Ref<GameManager> raid = GameManager::Instance())
        raid->Money = SaturatingAdd(raid->Money, gold);
}

void MakeSawPlayer()
{
    if (const Ref<GameManager> raid = GameManager::Instance())
        raid->MakeSawPlayer();
}

int* BoosterCounter(std::string_view boosterName, bool picked)
{
    const Ref<GameManager> raid = GameManager::Instance();
    if (!raid)
        return nullptr;
    // The pointer leads into the GameManager, so it is good only as long as that object lives and
    // should not be stored.
    for (const Counters& kind : counters)
        if (kind.name == boosterName)
            return &(raid.Get()->*(picked ? kind.picked : kind.departed));
    return nullptr;
}

} // namespace larkwing::inline BoostersSystem::driver
