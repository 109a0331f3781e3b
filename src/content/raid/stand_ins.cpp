/*
 * Flies a plane toward the held finger and slides mines down the corridor at it, writing the
 * outcome into the shared GameManager. Mines looks the Plane up on each frame and calls Hit when a
 * mine comes close. Hit either spends a life, stops the clock and opens the continue page, or
 * starts a delayed defeat on a node of its own. Nothing calls the plane back: its Update watches
 * the game state and time scale, and returns it once play has stopped and gone on again.
 */
#include "content/raid/stand_ins.h"

#include "content/kit/palette.h"
#include "content/models/planes.h"
#include "content/raid/stage.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderers.h"
#include "engine/graphics/shape.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/services/services.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/time_scale_manager.h"
#include "raid/modes/game_manager.h"
#include "raid/modes/game_ui.h"

namespace larkwing::content::standin {
namespace {

// Measured across x and z only, so a difference in height does not keep a mine from touching.
constexpr float HitDistance = 6;

class Plane final : public Component {
public:
    bool Down() const { return down_; }

    // Safe to call repeatedly in one frame: when two mines are within reach, the first call sets
    // down_ and the second returns at once, so a crash costs one life.
    void Hit()
    {
        const Ref<GameManager> driver = GameManager::Instance();
        if (down_ || !driver || untouchable_ > 0)
            return;
        down_ = true;
        // Reset leaves this flag set, so it must be cleared here. Otherwise the next crash would
        // be undone on the first playing frame.
        sawStop_ = false;
        node.SetPosition({0, -100, stage::PlaneZ});
        // Tested before the life is spent: with CurrentHealth at 1 the plane drops to 0 and the
        // continue page opens, and only the following crash leads to defeat.
        if (driver->CurrentHealth > 0) {
            if (const Ref<TimeScaleManager> clock = TimeScaleManager::Instance())
                clock->SetScale(0);
            --driver->CurrentHealth;
            Services::KeyValues().SetString("CounterFrom", "continue");
            Services::KeyValues().Flush();
            if (const Ref<UIManager> pages = UIManager::Instance())
                pages->ShowPage("GameCounter");
        } else {
            // The wait lives on its own node, apart from the plane, and that node destroys itself
            // when done.
            Scenes::CreateNode("Crash").Add<Delay>(driver);
        }
    }

    /// Back where it started, for a continue or another try.
    void Reset()
    {
        down_ = false;
        // Two seconds of grace in game time, so that a mine already at the starting point does not
        // bring the plane straight down again.
        untouchable_ = 2;
        node.SetPosition({0, stage::FlightLevel, stage::PlaneZ});
    }

private:
    /// The defeat comes 0.6 s of engine time after the crash, whatever the game clock does.
    class Delay final : public Component {
    public:
        explicit Delay(Ref<GameManager> driver) : driver_(driver) {}

    private:
        void Start() override { StartRoutine(Wait()); }
        Routine Wait()
        {
            co_await Seconds(0.6f);
            // Tested after the wait, since the manager may have gone in the meantime.
            if (driver_)
                driver_->Defeat();
            node.Destroy();
        }
        Ref<GameManager> driver_;
    };

    void Update() override
    {
        // The counters are refreshed before any early return, so they stay current while the plane
        // is down or the raid is not being played.
        const Ref<GameManager> driver = GameManager::Instance();
        const Ref<GameUI> hud = GameUI::Instance();
        if (hud) {
            if (hud->ScoreCount && driver)
                hud->ScoreCount->Text = ToText(driver->Score);
            if (hud->MoneyCount && driver)
                hud->MoneyCount->Text = ToText(driver->Money);
            if (hud->HealthCount && driver)
                hud->HealthCount->Text = Concat("x", driver->CurrentHealth);
        }
        untouchable_ -= GameDelta();
        if (down_ && driver) {
            // Back once the raid has stopped for the crash and then goes on: a continue, or another try.
            sawStop_ = sawStop_ || GameScale() == 0 || driver->CurrentState == GameState::Defeat;
            // The latch matters on the last life: until Delay calls Defeat the state can still be
            // Playing with the clock running, and without sawStop_ the plane would be back before
            // the defeat came.
            if (sawStop_ && driver->CurrentState == GameState::Playing && GameScale() > 0)
                Reset();
            return;
        }
        if (!driver || driver->CurrentState != GameState::Playing || !hud || !hud->Button1)
            return;
        const Ref<PointerEvents> field = hud->Button1->node.Get<PointerEvents>();
        const Ref<Camera> camera = Camera::Main();
        if (!field || !field->IsHeld() || !camera)
            return;
        // Toward the point on the flight level under the finger.
        const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
        // A ray almost level with the flight plane would make the division below blow up.
        if (std::abs(ray.Direction.y) < 1e-4f)
            return;
        // Solves Origin.y + t * Direction.y = FlightLevel. With a level of 20, an origin at 100
        // and a direction of -0.8, t is 100.
        const float t = (stage::FlightLevel - ray.Origin.y) / ray.Direction.y;
        const Vec3 target = ray.Origin + ray.Direction * t;
        const Vec3 at = node.Position();
        const Vec3 goal{std::clamp(target.x, -stage::CorridorHalfWidth, stage::CorridorHalfWidth), at.y,
                        std::clamp(target.z, stage::RearmostZ, stage::ForemostZ)};
        const Vec3 step = goal - at;
        // At most 60 units a second, or 1 unit in a frame of 1/60 s. A zero step is not longer
        // than this, so it is added as it is and not normalized.
        const float most = 60 * GameDelta();
        node.SetPosition(at + (glm::length(step) > most ? glm::normalize(step) * most : step));
        // The bank follows the distance still to go, not the capped move: 10 units to the side
        // give 20 degrees, and from 17.5 units on it stays at 35.
        node.SetLocalEulerAngles({0, 0, std::clamp(-step.x * 2, -35.f, 35.f)});
    }

    bool down_ = false;
    bool sawStop_ = false;
    float untouchable_ = 0;
};

class Mines final : public Component {
private:
    void Update() override
    {
        const Ref<GameManager> driver = GameManager::Instance();
        const float travel = (driver ? driver->Speed : stage::ScrollSpeed) * GameDelta();
        const Ref<Plane> plane = Scenes::Find<Plane>();
        for (Node& mine : node.Children()) {
            mine.Translate({0, 0, -travel});
            const Vec3 at = mine.Position();
            if (plane && glm::length(Vec2(at.x, at.z) - Vec2(plane->node.Position().x, plane->node.Position().z)) <
                             HitDistance) {
                // The mine is used up even when Hit ignores the touch, as it does during the grace
                // period.
                mine.Destroy();
                plane->Hit();
            } else if (at.z < stage::NearestSeenZ) {
                // Each mine left behind is worth a little.
                if (driver && driver->CurrentState == GameState::Playing) {
                    driver->AddScore(10);
                    driver->AddMoney(2);
                }
                mine.Destroy();
            }
        }
        // Mines already out go on drifting in other states; only new ones wait for play.
        if (!driver || driver->CurrentState != GameState::Playing)
            return;
        next_ -= GameDelta();
        if (next_ > 0)
            return;
        // The gap shrinks with difficulty: 1.4 s at a coefficient of 0, 0.8 s at 3, and the floor
        // of 0.35 s from 5.25 on.
        next_ = std::max(0.35f, 1.4f - 0.2f * driver->GetCurrentDifficultyCoefficient());
        static const MeshPtr body =
            (Shape::Sphere(2.2f, 10).Painted(palette::Slate) + Shape::Cylinder(0.5f, 0.5f, 6.4f).Painted(palette::Red))
                .Build();
        node.AddChild("Mine")
            .At({Random().Range(-stage::CorridorHalfWidth, stage::CorridorHalfWidth), stage::FlightLevel,
                 stage::FarthestSeenZ * 0.8f})
            .Add<MeshRenderer>(body);
    }

    float next_ = 1.5f;
};

} // namespace

Node& AddPlane(Node& scene)
{
    Node& plane = models::LightFighter().Instantiate(scene);
    plane.Name = "Plane";
    plane.Tag = "Player";
    plane.SetPosition({0, stage::FlightLevel, stage::PlaneZ});
    plane.Add<Plane>();
    return plane;
}

// The component treats each child of this node as a mine to move and destroy, so nothing else
// should be parented here.
Node& AddMines(Node& scene)
{
    Node& mines = scene.AddChild("Mines");
    mines.Add<Mines>();
    return mines;
}

} // namespace larkwing::content::standin
