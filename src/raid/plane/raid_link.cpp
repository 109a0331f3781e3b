/*
 * Answers questions about the running raid and passes changes to it through a fresh lookup of the
 * game manager on each call. Without a manager, queries give false, zero or an empty optional, and
 * changes are dropped, so callers need no check of their own.
 */
#include "raid/plane/raid_link.h"

#include "raid/modes/game_manager.h"
#include "raid/modes/variants/game_manager_night.h"
#include "raid/modes/variants/game_manager_torpedo.h"

namespace larkwing::inline PlayerControllerSystem::raid {

namespace {

GameManager* Game()
{
    return GameManager::Instance().Get();
}

} // namespace

bool Exists()
{
    return Game();
}

bool IsPlaying()
{
    return Game() && Game()->CurrentState == GameState::Playing;
}

bool IsMission()
{
    return Game() && Game()->CurrentMissionType == MissionType::Mission;
}

bool IsPhotoRaid()
{
    // The cast of a null manager is null, so the left side also guards the read on the right.
    return dynamic_cast<const GameManagerNight*>(Game()) && Game()->CurrentMissionType == MissionType::Mission;
}

std::optional<int> PhotoTriesLeft()
{
    const auto* night = dynamic_cast<const GameManagerNight*>(Game());
    // An empty result means that no count applies, which differs from a count of 0 tries.
    if (!night || night->CurrentMissionType == MissionType::Raid)
        return std::nullopt;
    return night->PhotoTries;
}

bool BarsWeaponUpgrades()
{
    return IsMission() && (dynamic_cast<GameManagerNight*>(Game()) || dynamic_cast<GameManagerTorpedo*>(Game()));
}

int ExtraLives()
{
    return Game() ? Game()->CurrentHealth : 0;
}

void SetExtraLives(int lives)
{
    if (Game())
        Game()->CurrentHealth = lives;
}

int Score()
{
    return Game() ? Game()->Score : 0;
}

int Money()
{
    return Game() ? Game()->Money : 0;
}

void Defeat()
{
    if (Game())
        Game()->Defeat();
}

void SetDefaultDifficulty(float coefficient)
{
    if (Game())
        Game()->DefaultDifficultyCoef = coefficient;
}

void AddDefaultDifficulty(float coefficient)
{
    if (Game())
        Game()->DefaultDifficultyCoef += coefficient;
}

void Count(Counter counter)
{
    GameManager* game = Game();
    if (!game)
        return;
    // The enum's value is the index here, so both orders must match: PickedFuels is 2 and reaches
    // the third pointer. A new counter needs its entry at the same place in both.
    int* const counters[] = {&game->PickedAmmo,   &game->GeneratedAmmo,   &game->PickedFuels,  &game->GeneratedFuels,
                             &game->PickedArmors, &game->GeneratedArmors, &game->PickedHealth, &game->GeneartedHealth};
    ++*counters[static_cast<int>(counter)];
}

} // namespace larkwing::inline PlayerControllerSystem::raid
