#include "support/pilot.h"

#include "engine/graphics/renderers.h"
#include "engine/input/screen.h"
#include "engine/ui/widgets.h"

namespace larkwing {
namespace {

/// The plane flies at this height, and the finger's ray lands on a sheet there.
constexpr float FlightLevel = 6;
/// The steering ray leaves this share of the screen's height above the finger.
constexpr float FingerLift = 0.05f;
/// Where the plane may be steered.
constexpr float HalfWidth = 24;
constexpr std::array CandidateZ{-76.f, -62.f, -48.f, -34.f};
/// The plane's pace toward the finger, near enough for planning.
constexpr float PlaneSpeed = 35;
/// How far ahead the pilot looks for a collision, in seconds.
constexpr float Horizon = 1.6f;

float Flat(Vec3 a, Vec3 b)
{
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

/// Enemy rounds, shells and mines. The tracers that an enemy flings wide harm nothing.
bool IsThreat(const Node& node)
{
    return node.Name.starts_with("EnemyRound") || node.Name.starts_with("FlakShell") ||
           node.Name.starts_with("SeaMine");
}

/// The flat gap between two boxes, each given by its middle and half sizes; 0 where they overlap.
float Gap(Vec3 a, Vec2 halfA, Vec3 b, Vec2 halfB)
{
    const float dx = std::max(0.f, std::abs(a.x - b.x) - halfA.x - halfB.x);
    const float dz = std::max(0.f, std::abs(a.z - b.z) - halfA.y - halfB.y);
    return std::sqrt(dx * dx + dz * dz);
}

} // namespace

Pilot::Pilot(Harness& game, Flying flying, uint64_t seed) : game_(game), flying_(flying), random_(seed) {}

Flight Pilot::Fly(float maxSeconds)
{
    const int most = ToInt(maxSeconds * FramesPerSecond);
    while (!flight_.defeated && flight_.seconds * FramesPerSecond < static_cast<float>(most) && frame_ < 4 * most)
        Step();
    if (finger_) {
        game_.Up(0);
        finger_.reset();
    }
    return flight_;
}

void Pilot::Step()
{
    const StateReport state = game_.State();
    ++frame_;
    if (state.raid && state.raid->state == "Defeat") {
        flight_.defeated = true;
        flight_.end = *state.raid;
        flight_.starved = state.raid->fuelMax > 0 && state.raid->fuel <= 0 && frame_ - lastFuel_ > 10 * FramesPerSecond;
        flight_.rammed = state.raid->fuel > 0 && 3 * lastHull_ > state.raid->hullMax;
        return;
    }
    if (state.gameScale == 0 || !state.raid || state.raid->state != "Playing") {
        // A page that holds the raid, such as a new enemy's card, is sent away with its own button.
        if (!DismissPage())
            game_.Step();
        return;
    }

    flight_.seconds += 1.0f / FramesPerSecond;
    flight_.end = *state.raid;
    if (state.raid->hull > 0)
        lastHull_ = state.raid->hull;
    // Looking every other frame is quicker than a thumb, and keeps the finger from jittering.
    if (frame_ % LookEvery == 0)
        Look();
    if (flying_ == Flying::HoldStill)
        Hold({Screen::Width() / 2, Screen::Height() / 2});
    else if (seenPlane_)
        Hold(FingerFor(target_));
    game_.Step();
}

void Pilot::Look()
{
    if (frame_ % 500 == 0)
        std::erase_if(last_, [](const auto& entry) { return !entry.second.node; });
    fuel_ = Look("FuelController");
    enemies_ = Look("EnemyController");
    const auto onScreen = [&](const Seen& seen) { return OnScreen(seen.screen); };
    if (std::ranges::any_of(enemies_, onScreen) || std::ranges::any_of(Look("Pickup"), onScreen))
        lastSomething_ = frame_;
    if (std::ranges::any_of(fuel_, onScreen))
        lastFuel_ = frame_;
    flight_.longestEmpty =
        std::max(flight_.longestEmpty, static_cast<float>(frame_ - lastSomething_) / FramesPerSecond);
    if (flying_ == Flying::HoldStill)
        return;

    seenPlane_ = Plane();
    if (!seenPlane_)
        return;
    if (planeHalf_ == Vec2(0))
        for (const Ref<Node>& node : game_.NodesWith("PlayerController"))
            if (node->Tag == "Player")
                planeHalf_ = HalfOfDrawn(*node);
    threats_ = enemies_;
    std::ranges::copy(Look("IBullet", IsThreat), std::back_inserter(threats_));
    target_ = Choose(*seenPlane_);
}

std::optional<Vec3> Pilot::Plane() const
{
    for (const Ref<Node>& node : game_.NodesWith("PlayerController"))
        if (node->Tag == "Player")
            return node->Position();
    return std::nullopt;
}

std::vector<Pilot::Seen> Pilot::Look(std::string_view className, const std::function<bool(const Node&)>& keep)
{
    std::vector<Seen> seen;
    for (const Ref<Node>& node : game_.NodesWith(className)) {
        if (keep && !keep(*node))
            continue;
        const Vec3 position = node->Position();
        auto [last, isNew] = last_.try_emplace(node.Get(), Track{node, position, frame_});
        Track& track = last->second;
        const bool same = !isNew && track.node == node;
        // A pooled node that jumped was spawned anew, and a new node may sit where a gone one was: neither has a
        // pace yet.
        Vec3 velocity{0};
        if (same && track.frame < frame_ && glm::length(position - track.position) < 10)
            velocity = (position - track.position) * static_cast<float>(FramesPerSecond) /
                       static_cast<float>(frame_ - track.frame);
        // A kind keeps its size: measured once for each node that it spawns as.
        const Vec2 half = same && glm::length(position - track.position) < 10 ? track.half : HalfOfDrawn(*node);
        track = {node, position, frame_, half};
        seen.push_back({position, velocity, game_.Project(position), node->Name, half});
    }
    return seen;
}

Vec2 Pilot::HalfOfDrawn(const Node& node)
{
    Bounds drawn;
    for (const Ref<MeshRenderer>& renderer : node.GetAllInChildren<MeshRenderer>())
        if (renderer->Model) {
            const Bounds box = renderer->Model->GetBounds().Transformed(renderer->node.WorldPose().Matrix());
            drawn.Include(box.Min);
            drawn.Include(box.Max);
        }
    if (drawn.IsEmpty())
        return Vec2(0);
    const Vec3 from = node.Position();
    return {std::max(std::abs(drawn.Min.x - from.x), std::abs(drawn.Max.x - from.x)),
            std::max(std::abs(drawn.Min.z - from.z), std::abs(drawn.Max.z - from.z))};
}

Vec2 Pilot::FingerFor(Vec3 target) const
{
    const Vec2 point = game_.Project({target.x, FlightLevel, target.z});
    return {std::clamp(point.x, 1.f, Screen::Width() - 1),
            std::clamp(point.y - std::round(Screen::Height() * FingerLift), 1.f, Screen::Height() - 1)};
}

Vec3 Pilot::Choose(Vec3 plane)
{
    const RaidReport raid = flight_.end;
    const float need = raid.fuelMax > 0 ? 1.5f - raid.fuel / raid.fuelMax : 0.5f;
    std::uniform_real_distribution<float> jitter(0, 0.02f);
    Vec3 best = target_;
    float bestScore = -Infinity;
    for (float x = -HalfWidth; x <= HalfWidth; x += 4) {
        for (const float z : CandidateZ) {
            const Vec3 candidate{x, FlightLevel, z};
            const float reach = std::max(Flat(plane, candidate) / PlaneSpeed, 0.05f);
            float danger = 0;
            for (size_t i = 0; i < threats_.size(); ++i) {
                const Seen& threat = threats_[i];
                // Ground enemies pass under the plane; only what flies at its height can meet it.
                if (std::abs(threat.position.y - FlightLevel) > 5)
                    continue;
                // Meeting an aircraft ends the raid: the gap to all of it counts, and is kept wider.
                const bool aircraft = i < enemies_.size();
                const float reachOf = aircraft ? 150.f : 90.f;
                for (float t = 0; t <= Horizon; t += 0.2f) {
                    const Vec3 at = plane + (candidate - plane) * std::min(1.f, t / reach);
                    const Vec3 there = threat.position + threat.velocity * t;
                    const float d = aircraft ? Gap(at, planeHalf_, there, threat.half) : Flat(at, there);
                    danger += std::exp(-d * d / reachOf) * (1.5f - t / Horizon);
                }
            }
            float lure = 0;
            for (const Seen& fuel : fuel_) {
                if (fuel.position.z < plane.z - 4)
                    continue;
                const float closing = std::max(-fuel.velocity.z, 10.f);
                const float eta = (fuel.position.z - z) / closing;
                const float dx = x - (fuel.position.x + fuel.velocity.x * std::max(eta, 0.f));
                lure += need * std::exp(-dx * dx / 40) / (1 + std::abs(eta) / 3);
            }
            // The guns fire straight ahead: lining up with an enemy well ahead is how a raid earns.
            float aim = 0;
            for (const Seen& enemy : enemies_) {
                const float ahead = enemy.position.z - plane.z;
                // Not one that comes head on at the plane's height, nor one at its height that is near: lined up,
                // it would be rammed.
                const bool level = std::abs(enemy.position.y - FlightLevel) < 5;
                const bool headOn = level && enemy.velocity.z < -60;
                if (ahead > (level ? 110 : 30) && ahead < 220 && !headOn) {
                    const float dx = x - enemy.position.x;
                    aim += 0.4f * std::exp(-dx * dx / 12);
                }
            }
            const float settle = 0.002f * (std::abs(x) + Flat(candidate, target_));
            const float score = lure + aim - 3 * danger - settle + jitter(random_);
            if (score > bestScore) {
                bestScore = score;
                best = candidate;
            }
        }
    }
    return best;
}

bool Pilot::OnScreen(Vec2 point) const
{
    return point.x >= 0 && point.y >= 0 && point.x <= Screen::Width() && point.y <= Screen::Height();
}

bool Pilot::DismissPage()
{
    for (const WidgetReport& widget : Widgets::Visible()) {
        if (!widget.IsReachable || widget.Widget->Name != "Resume")
            continue;
        if (finger_) {
            game_.Up(0);
            finger_.reset();
        }
        game_.Tap(widget.Area.Center());
        return true;
    }
    return false;
}

void Pilot::Hold(Vec2 point)
{
    // Only what was sent counts, or a slow drift would never be sent at all.
    if (!finger_)
        game_.Down(0, point);
    else if (glm::length(*finger_ - point) > 0.5f)
        game_.Move(0, point);
    else
        return;
    finger_ = point;
}

} // namespace larkwing
