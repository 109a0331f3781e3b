/*
 * Starts the game on a rig and reads its state back. The reports are gathered afresh on each call
 * from the running game's singletons and scene, so each tells of the moment it was asked for. A
 * raid, music or page manager that does not exist is simply left out of the state, while Project
 * throws when it has no camera. A scene name is checked at construction, although it is used only
 * when the first frame calls Begin.
 */
#include "drive/harness.h"

#include "app/game.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/services/application.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/sound/sfx_manager.h"
#include "foundations/time_scale_manager.h"
#include "raid/modes/game_manager.h"
#include "raid/plane/player_controller.h"

#include <cxxabi.h>
#include <unistd.h>

#include <fstream>
#include <typeindex>
#include <unordered_set>

namespace larkwing {
namespace {

/// The language cannot list a class's bases, but the ABI can.
bool IsOrDerivesFrom(const std::type_info& type, std::string_view className)
{
    if (ClassName(type) == className)
        return true;
    // The ABI describes a class with one plain base by the first of these types, and other derived
    // classes by the second, which lists the direct bases. A class without bases is neither, so
    // both casts give null and the recursion ends in false.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return IsOrDerivesFrom(*single->__base_type, className);
    const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    return several &&
           std::ranges::any_of(std::span(several->__base_info, several->__base_count),
                               [&](const auto& base) { return IsOrDerivesFrom(*base.__base_type, className); });
}

std::string StateName(GameState state)
{
    switch (state) {
    case GameState::Starting:
        return "Starting";
    case GameState::Playing:
        return "Playing";
    case GameState::Pause:
        return "Pause";
    case GameState::Defeat:
        return "Defeat";
    }
    // Reached only by a value the switch does not name. As there is no default, the compiler can
    // warn when GameState gains a state.
    return "";
}

std::optional<RaidReport> Raid()
{
    const Ref<GameManager> driver = GameManager::Instance();
    if (!driver)
        return std::nullopt;
    RaidReport raid{
        .state = StateName(driver->CurrentState),
        .score = driver->Score,
        .money = driver->Money,
        .distance = driver->GetPassedDistance(),
        .lives = driver->CurrentHealth,
    };
    // A raid can be reported before or after it has a plane; hull and fuel then keep their zeros.
    if (const Ref<PlayerController> plane = driver->Player) {
        raid.hull = plane->model.HpCurrent;
        raid.hullMax = plane->model.HpMax;
        raid.fuel = plane->model.FuelCurrent();
        raid.fuelMax = plane->model.FuelMax;
    }
    return raid;
}

float ResidentMegabytes()
{
    long total = 0;
    long resident = 0;
    // statm counts in pages, the total size first and the resident size second; the total is read
    // only to get past it. With pages of 4096 bytes, 25600 resident pages give 100. If the file
    // cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return static_cast<float>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace

Harness::Harness(const RigOptions& options, std::string scene) : Rig(options), scene_(std::move(scene))
{
    if (!scene_.empty() && std::ranges::count(SceneList(), scene_, &SceneDefinition::Name) == 0)
        throw StartupError(Concat("there is no scene named \"", scene_, "\""));
}

void Harness::Begin()
{
    StartGame(scene_);
}

StateReport Harness::State() const
{
    StateReport report{
        .frame = EngineTime::Frame(),
        .scene = Scenes::Current(),
        .gameTime = GameTime(),
        .gameScale = GameScale(),
        .errors = Console::ErrorCount(),
        .quit = Application::IsQuitting(),
        .raid = Raid(),
    };
    if (const Ref<SFXManager> sound = SFXManager::Instance())
        report.music = sound->PlayingTheme();
    // The names come in the order of the manager's list, which need not be the order in which the
    // pages were opened.
    if (const Ref<UIManager> manager = UIManager::Instance())
        for (const Ref<UIPageData>& page : manager->Pages)
            if (page->CurrentlyActive)
                report.pages.push_back(page->Name);
    return report;
}

StatsReport Harness::Stats() const
{
    return {World::Current().NodeCount(), Scheduler::Current().RoutineCount(), ResidentMegabytes(),
            DrawStats().DrawCalls, DrawStats().Triangles};
}

bool Harness::Shows(std::string_view page) const
{
    return std::ranges::count(State().pages, page) > 0;
}

std::vector<Ref<Node>> Harness::NodesWith(std::string_view className) const
{
    // Remembers the answer for each concrete class, so its bases are walked once per search
    // however many components share it.
    std::unordered_map<std::type_index, bool> matches;
    std::unordered_set<const Node*> listed;
    std::vector<Ref<Node>> nodes;
    Scenes::Search([&](Component& component) {
        const auto [match, isNew] = matches.try_emplace(typeid(component));
        if (isNew)
            match->second = IsOrDerivesFrom(typeid(component), className);
        // The match must be tested first: were a node marked by a component that does not match, a
        // later one that does could no longer list it. A node with two matching components appears
        // once.
        if (match->second && listed.insert(&component.node).second)
            nodes.emplace_back(component.node);
        // The callback collects and never claims a find, so the search goes through all
        // components.
        return false;
    });
    return nodes;
}

Vec2 Harness::Project(Vec3 point) const
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        throw std::runtime_error("there is no camera");
    return camera->WorldToScreenPoint(point);
}

} // namespace larkwing
