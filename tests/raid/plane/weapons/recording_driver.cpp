/*
 * Hides a counting raid driver behind a plain Component, so callers make, read and reset it
 * through three functions. Its own counters sit in the log, while the shots, hits and the player's
 * visibility are kept by GameManager.
 */
#include "recording_driver.h"

#include "support/fixtures.h"

#include "raid/modes/game_manager.h"

namespace larkwing::weaponry {
namespace {

class RecordingDriver final : public GameManager {
public:
    DriverLog log;

    void LaunchedTorpedo(Node&, Node&) override { ++log.Launched; }
    void HitedNavalAction(bool) override { ++log.NavalHits; }
    void MissedNaval() override { ++log.Misses; }
};

} // namespace

Component& MakeRecordingDriver()
{
    return Make<RecordingDriver>();
}

DriverLog Heard(Component& driver)
{
    // The reference cast throws std::bad_cast for a component that is not this driver.
    const auto& recording = dynamic_cast<RecordingDriver&>(driver);
    // A copy, so later events do not change a log already handed out.
    DriverLog log = recording.log;
    log.SawPlayer = recording.SeePlayer();
    log.TotalFired = recording.TotalFired;
    log.TotalHit = recording.TotalHit;
    log.TotalFiredRockets = recording.TotalFiredRockets;
    log.TotalHitRockets = recording.TotalHitRockets;
    log.TotalFiredBombs = recording.TotalFiredBombs;
    log.TotalHitBombs = recording.TotalHitBombs;
    return log;
}

void Forget(Component& driver)
{
    auto& recording = dynamic_cast<RecordingDriver&>(driver);
    recording.log = {};
    // Clearing the log leaves the base's state alone, so it is reset separately.
    recording.SeePlayer(false);
    recording.TotalFired = recording.TotalHit = 0;
    recording.TotalFiredRockets = recording.TotalHitRockets = 0;
    recording.TotalFiredBombs = recording.TotalHitBombs = 0;
}

} // namespace larkwing::weaponry
