#pragma once

#include "drive/rig.h"
#include "engine/core/json_fields.h"

namespace larkwing {

// What the harness reports. The fields are the keys of the driver's answers.

struct RaidReport {
    std::string state;
    int score = 0;
    int money = 0;
    float distance = 0;
    int hull = 0;
    int hullMax = 0;
    float fuel = 0;
    float fuelMax = 0;
    int lives = 0;

    JSON_FIELDS(state, score, money, distance, hull, hullMax, fuel, fuelMax, lives)
};

struct StateReport {
    int64_t frame = 0;
    std::string scene;
    std::vector<std::string> pages;
    float gameTime = 0;
    float gameScale = 1;
    int errors = 0;
    bool quit = false;
    /// The theme that plays; null when none does.
    std::optional<std::string> music;
    /// Absent outside a raid.
    std::optional<RaidReport> raid;

    JSON_FIELDS(frame, scene, pages, gameTime, gameScale, errors, quit, music, raid)
};

struct StatsReport {
    int nodes = 0;
    int routines = 0;
    float rssMb = 0;
    int drawCalls = 0;
    int triangles = 0;

    JSON_FIELDS(nodes, routines, rssMb, drawCalls, triangles)
};

/// The whole game on a rig, for the driver and the journey tests. It starts with the first frame, so the store can be
/// filled before. It acts only through input, the clock and stored data.
class Harness final : public Rig {
public:
    /// An empty scene means the game's first.
    explicit Harness(const RigOptions& options, std::string scene = "");

    StateReport State() const;
    StatsReport Stats() const;
    bool Shows(std::string_view page) const;
    /// The active nodes with a component of that class or of one derived from it, named without its namespace.
    std::vector<engine::Ref<engine::Node>> NodesWith(std::string_view className) const;
    /// Through the main camera. Throws when there is none.
    engine::Vec2 Project(engine::Vec3 point) const;

private:
    void Begin() override;

    std::string scene_;
};

} // namespace larkwing
