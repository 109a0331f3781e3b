#pragma once

#include "drive/harness.h"

#include <random>

namespace larkwing {

/// How a pilot flies. In the shops it does nothing: it flies what the save holds.
enum class Flying {
    /// A finger held still in the middle of the screen.
    HoldStill,
    /// Toward fuel, and away from enemies, their rounds and mines.
    FuelAndDodge,
};

/// What a pilot saw of one raid, from the first frame of play to its first defeat.
struct Flight {
    /// Frames of play over 50: what a player sits through.
    float seconds = 0;
    bool defeated = false;
    RaidReport end;
    /// The raid ended with the tank empty, and no fuel was on screen in its last ten seconds.
    bool starved = false;
    /// The longest stretch with nothing to shoot or collect on screen.
    float longestEmpty = 0;
    /// The raid ended at one blow, with more than a third of the hull left: a ram or the ground.
    bool rammed = false;
};

/// Flies a raid through the screen alone: it sees nodes by class and where they are, and acts with one finger and the
/// pages' buttons. The same game, seed and flying give the same flight.
class Pilot {
public:
    static constexpr int FramesPerSecond = 50;

    Pilot(Harness& game, Flying flying, uint64_t seed);

    /// From where the raid stands to its first defeat, or for at most that long.
    Flight Fly(float maxSeconds);
    /// One look, one move and one frame.
    void Step();

    const Flight& Sofar() const { return flight_; }

private:
    struct Seen {
        Vec3 position;
        Vec3 velocity;
        Vec2 screen;
        std::string name;
        /// Half the width and the length of what is drawn of it, as a player sees how far a zeppelin reaches.
        Vec2 half{0};
    };

    struct Track {
        Ref<Node> node;
        Vec3 position;
        int frame = 0;
        Vec2 half{0};
    };
    static constexpr int LookEvery = 2;

    void Look();
    std::optional<Vec3> Plane() const;
    std::vector<Seen> Look(std::string_view className, const std::function<bool(const Node&)>& keep = nullptr);
    static Vec2 HalfOfDrawn(const Node& node);
    Vec2 FingerFor(Vec3 target) const;
    Vec3 Choose(Vec3 plane);
    bool OnScreen(Vec2 point) const;
    bool DismissPage();
    void Hold(Vec2 point);

    Harness& game_;
    Flying flying_;
    std::mt19937_64 random_;
    Flight flight_;
    std::optional<Vec2> finger_;
    int frame_ = 0;
    int lastSomething_ = 0;
    int lastFuel_ = -1000;
    int lastHull_ = 0;
    Vec3 target_{0};
    std::optional<Vec3> seenPlane_;
    Vec2 planeHalf_{0};
    /// Where each node was in the last look, to tell how it moves.
    std::unordered_map<const Node*, Track> last_;
    std::vector<Seen> fuel_;
    std::vector<Seen> enemies_;
    std::vector<Seen> threats_;
};

} // namespace larkwing
