/*
 * Stands in for the raid around the plane, and hands the tests its state through plain functions.
 * One of the two makers has to run first, since the other functions reach the driver through
 * GameManager's instance.
 */
#include "raid/plane/raid_probe.h"

#include "raid/modes/game_manager.h"
#include "raid/modes/variants/game_manager_night.h"
#include "support/fixtures.h"

#include <map>

namespace larkwing::probe {
namespace {

class ProbeRaid final : public GameManager {
public:
    int defeats = 0;
    Ref<Node> plane;

    // Counts and does nothing else, so the raid carries on after a defeat and a second one would
    // show.
    void Defeat() override { ++defeats; }
    Ref<Node> GetPlane() const override { return plane; }
};

class ProbeNight final : public GameManagerNight {
public:
    Ref<Node> plane;

    Ref<Node> GetPlane() const override { return plane; }
};

GameManager& Raid()
{
    return *GameManager::Instance();
}

} // namespace

void MakeRaid(Ref<Node> plane)
{
    ProbeRaid& raid = MakeWith<ProbeRaid>([&](ProbeRaid& made) { made.plane = plane; });
    // The driver is also reached through this pointer, which has to name the same raid as the
    // instance.
    IRaidDriver::Current = &raid;
}

void MakeNightRaid(Ref<Node> plane, int photoTries)
{
    ProbeNight& raid = MakeWith<ProbeNight>([&](ProbeNight& made) {
        made.plane = plane;
        made.CurrentMissionType = MissionType::Mission;
        made.PhotoTriesMax = photoTries;
    });
    IRaidDriver::Current = &raid;
}

void Play()
{
    Raid().CurrentState = GameState::Playing;
}

int Defeats()
{
    const auto* raid = dynamic_cast<const ProbeRaid*>(&Raid());
    // The night driver keeps no count, so it reports 0.
    return raid ? raid->defeats : 0;
}

int Lives()
{
    return Raid().CurrentHealth;
}

void SetLives(int lives)
{
    Raid().CurrentHealth = lives;
}

int Counter(std::string_view name)
{
    const GameManager& raid = Raid();
    // Built afresh on each call, so the values are current. An unknown name throws from at(), and
    // GeneartedHealth has to be spelled as the field is.
    const std::map<std::string_view, int> counters{
        {"PickedAmmo", raid.PickedAmmo},     {"GeneratedAmmo", raid.GeneratedAmmo},
        {"PickedFuels", raid.PickedFuels},   {"GeneratedFuels", raid.GeneratedFuels},
        {"PickedArmors", raid.PickedArmors}, {"GeneratedArmors", raid.GeneratedArmors},
        {"PickedHealth", raid.PickedHealth}, {"GeneartedHealth", raid.GeneartedHealth}};
    return counters.at(name);
}

} // namespace larkwing::probe
