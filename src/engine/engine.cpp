/*
 * Sets up and tears down the engine's shared state and drives each frame. RunFrame measures the
 * time passed, takes in input and services, then runs starts, physics steps, updates, drawing and
 * clean-up in a fixed order. Compose separately gathers what is to be drawn into one reused list.
 * The state is global, so only one engine can live at a time.
 */
#include "engine/engine.h"

#include "engine/audio/mixer.h"
#include "engine/core/engine_local.h"
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/physics/physics.h"
#include "engine/scene/engine_time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/services/http.h"
#include "engine/services/services.h"
#include "engine/ui/widgets.h"

namespace engine {
namespace {

bool engineLives = false;
EngineLocal<DrawList> drawList;

template <void (Component::*Method)()>
void RunStep(Step step)
{
    World::Current().Components.ForEachDue(step, [](Component& component) { (component.*Method)(); });
}

} // namespace

std::filesystem::path EngineOptions::AssetsBesideProgram()
{
    std::error_code ignored;
    // If the link cannot be read, the path is empty and the result is the relative "assets".
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
}

Engine::Engine(const EngineOptions& options)
{
    // Comes first, so that a refused second engine leaves the state of the living one untouched.
    if (engineLives)
        throw std::logic_error("only one engine lives at a time");
    EngineLocalBase::ReleaseAll(); // whatever was touched while none lived
    Console::Reset(options.Echo);
    Services::Open(options.DataDirectory, options.AssetDirectory, options.Dev);

    // Set only once Services::Open has returned: if that throws, no destructor runs to clear the
    // flag.
    engineLives = true;
    Clock::SetCurrent(options.Time);
    // Must follow SetCurrent, so that the first frame is measured on the new clock.
    lastFrameAt_ = Clock::Current().Elapsed();
    SeedRandom(options.Seed);
    Screen::SetSize(options.ScreenSize);
    InputFeed::SetDevices(options.TouchScreen, options.TiltSensor);
}

Engine::~Engine()
{
    // Components go first, while services and engine locals still exist; the flush then includes
    // anything stored as they were destroyed.
    World::Current().DestroyAll();
    Services::KeyValues().Flush();
    EngineLocalBase::ReleaseAll();
    Clock::SetCurrent(nullptr);
    engineLives = false;
}

void Engine::RunFrame(const std::function<void()>& draw)
{
    const Duration now = Clock::Current().Elapsed();
    const Duration sinceLastFrame = now - std::exchange(lastFrameAt_, now);
    const int physicsSteps = EngineTime::BeginFrame(sinceLastFrame);
    // Sound goes on through a long frame, so it is not capped as engine time is.
    Mixer::Current().Advance(std::chrono::duration<float>(sinceLastFrame).count());

    InputFeed::BeginFrame();
    Widgets::FitScreen();
    Widgets::DispatchPointers();
    RunServices();

    World::Current().RunStarts();
    // Runs as many fixed steps as BeginFrame returned, possibly none.
    for (int i = 0; i < physicsSteps; ++i)
        RunPhysicsStep();
    RunStep<&Component::Update>(Step::Update);
    Scheduler::Current().ResumeDue(Wait::Phase::Update);
    RunStep<&Component::UpdateAnimation>(Step::UpdateAnimation);
    RunStep<&Component::LateUpdate>(Step::LateUpdate);
    if (draw)
        draw();
    Scheduler::Current().ResumeDue(Wait::Phase::EndOfFrame);
    World::Current().CollectGarbage();
    // Comes last, so that no step of this frame is under way when the scene changes.
    Scenes::SwitchIfDue();
}

void Engine::RunServices()
{
    HttpRequest::PollAll();
    Services::InAppStore().SendAnswers();
    // True only in the frame that loses focus: the exchange returns the previous frame's state and
    // stores the new one.
    if (std::exchange(hadFocus_, Input::HasFocus()) && !Input::HasFocus())
        Services::KeyValues().Flush();
    if (!Input::HasFocus())
        Services::LocalNotifications().ShowDue();
}

void Engine::RunPhysicsStep()
{
    RunStep<&Component::FixedUpdate>(Step::FixedUpdate);
    Physics::Step();
    Scheduler::Current().ResumeDue(Wait::Phase::PhysicsStep);
}

const DrawList& Engine::Compose()
{
    // The caller gets a reference to this same list, so the next Compose overwrites it.
    DrawList& list = *drawList;
    list.Clear();
    list.ScreenSize = Screen::Size();
    list.Level = Quality::Level();
    // Wraps after 3600, because a float loses fine steps as it grows: 3601.5 becomes 1.5.
    list.Time = static_cast<float>(std::fmod(EngineTime::Now(), 3600));
    // Without a main camera only the widgets are painted.
    if (const Ref<Camera> camera = Camera::Main()) {
        list.Eye = camera->GetView();
        World::Current().Components.ForEachDue(Step::Draw, [&](Component& component) { component.Draw(list); });
    }
    Widgets::Paint(list);
    return list;
}

} // namespace engine
