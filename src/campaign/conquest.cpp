/*
 * Lets the enemy take won missions back over real time. An edge between two missions has a
 * timestamp in NodesDates; GetSplitPoint turns the time since then into how far the enemy has
 * come, and calls Conquire once the edge is used up. The loader announces itself through Init, the
 * controller registers with it, and the stored timestamps are applied after a wait. ConquireUI
 * halts and resumes the advance by flipping IsUnconquirable on its nodes.
 */
#include "campaign/conquest.h"

#include "campaign/progress.h"
#include "engine/core/json.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "foundations/log.h"

namespace larkwing {
namespace {

bool IsPassed(const MissionNode& node)
{
    return node.Status == MissionNode::Statuses::Passed;
}

bool HasPassedNeighbour(MapNode& node)
{
    for (auto* list : {&node.GetChildren(), &node.GetParents()})
        for (const Ref<MapNode>& each : *list)
            if (auto* mission = dynamic_cast<MissionNode*>(each.Get()); mission && IsPassed(*mission))
                return true;
    return false;
}

} // namespace

void ConquireController::Awake()
{
    *MapNode::IdCounter = 0;
    Log::Write("Conquire controller awake");
    ConquireLoader::Init->AddListener(this, [this](ILoader& loader) { OnLoaderInit(loader); });
    _missionsCount = static_cast<int>(Scenes::FindAll<MissionNode>().size());
}

void ConquireController::OnDestroy()
{
    ConquireLoader::Init->RemoveListener(this);
}

void ConquireController::OnLoaderInit(ILoader& loader)
{
    _loader = &loader;
    // The raw pointer is for calling, the Ref for checking in WaitThenLoad that the loader still
    // exists after the wait.
    _loaderObject = dynamic_cast<Object*>(&loader);
    loader.AddLoadedItem(this, ConquireLoader::SaveKey);
    Log::Write("Load Conquire");
    StartRoutine(WaitThenLoad());
    CheckForJustPassedMissions();
}

// Counts child links only, as going through the parents too would count an edge twice. Children
// that are not missions are left out because GetSplitPoint makes entries for pairs of missions
// alone.
int ConquireController::EdgeCount() const
{
    int edges = 0;
    for (const Ref<MissionNode>& mission : Scenes::FindAll<MissionNode>())
        edges += static_cast<int>(std::ranges::count_if(mission->GetChildren(), [](const Ref<MapNode>& child) {
            return child && dynamic_cast<MissionNode*>(child.Get());
        }));
    return edges;
}

Routine ConquireController::WaitThenLoad()
{
    // Every edge is drawn, and so gets an entry, in the first frame; the stored times then replace those of that
    // frame. Waiting for all the edges rather than a count of nodes works for a map of any shape.
    const int edges = EdgeCount();
    while (static_cast<int>(NodesDates.size()) < edges)
        co_await NextFrame();
    if (_loaderObject && _loader)
        _loader->Load();
    _timesLoaded = true;
}

// The pointer aims into NodesDates, so adding an entry can invalidate it. Look the key up again
// after any insertion.
DateTime* ConquireController::DateOf(const std::string& key)
{
    for (auto& [edge, time] : NodesDates)
        if (edge == key)
            return &time;
    return nullptr;
}

void ConquireController::SetDate(const std::string& key, DateTime time)
{
    if (DateTime* found = DateOf(key))
        *found = time;
    else
        NodesDates.emplace_back(key, time);
}

// Gives the share of the edge the enemy has yet to cover, from 1 down to 0. With speed 2, distance
// 100 and 25 seconds gone, x is 0.5 and so is the result. A timestamp in the future clamps x to 0
// and gives 1; a distance of zero counts as 0.1 to avoid dividing by zero.
float ConquireController::Calculate(DateTime conquiredTime, float distance) const
{
    const float length = distance > 0 ? distance : 0.1f;
    const auto seconds = static_cast<float>(DateTime::Now() - conquiredTime);
    const float x = std::clamp(ConqiureSpeed * seconds / length, 0.0f, 1.0f);
    return 1 - x;
}

// With only from held the result runs from 1 down to 0, with only to held from 0 down to -1: a
// Calculate of 0.75 gives 0.75 or -0.25. Both held gives 1, neither gives 0.
float ConquireController::GetSplitPoint(MissionNode& from, MissionNode& to)
{
    const std::string key = from.GetId() + "-" + to.GetId();
    const DateTime now = DateTime::Now();
    if (!DateOf(key))
        NodesDates.emplace_back(key, now);
    DateTime& entry = *DateOf(key);
    const float length = Length(to.node.Position() - from.node.Position());
    const bool fromHeld = IsPassed(from);
    const bool toHeld = IsPassed(to);
    if (fromHeld && toHeld) {
        // While both ends are held the clock is kept at now, so the countdown begins only when one
        // of them is lost.
        entry = now;
        return 1;
    }
    if (fromHeld) {
        if (to.IsUnconquirable)
            return 1;
        const float s = Calculate(entry, length);
        if (s <= 0)
            Conquire(from);
        return s;
    }
    if (toHeld) {
        if (from.IsUnconquirable)
            return 1;
        const float s = Calculate(entry, length);
        if (s <= 0)
            Conquire(to);
        return -(1 - s);
    }
    entry = now;
    return 0;
}

void ConquireController::Conquire(MissionNode& node)
{
    if (node.IsUnconquirable)
        return;
    // The status must change before LockNodes runs, or this node would still count as a passed
    // neighbour and keep the missions around it from closing.
    node.Status = MissionNode::Statuses::Opened;
    LockNodes(node);
}

void ConquireController::LockNodes(MissionNode& targetNode)
{
    std::vector<Ref<MapNode>> candidates = targetNode.GetChildren();
    std::ranges::copy(targetNode.GetParents(), std::back_inserter(candidates));
    for (const Ref<MapNode>& candidate : candidates) {
        auto* mission = dynamic_cast<MissionNode*>(candidate.Get());
        if (mission && !HasPassedNeighbour(*mission))
            mission->Status = MissionNode::Statuses::Closed;
    }
}

void ConquireController::CheckForJustPassedMissions()
{
    for (const Ref<MissionNode>& node : Scenes::FindAll<MissionNode>()) {
        if (node->Status != MissionNode::Statuses::Passed && node->Status != MissionNode::Statuses::JustUnconquired)
            continue;
        node->OpenNext();
        node->Status = MissionNode::Statuses::Passed;
        const DateTime now = DateTime::Now();
        const std::string id = node->GetId();
        // Edge keys put the parent first, so node 7 with parent 3 and child 9 restarts "3-7" and
        // "7-9". An edge without an entry is skipped; GetSplitPoint stamps it when it first meets
        // it.
        for (const Ref<MapNode>& child : node->GetChildren())
            if (child)
                if (DateTime* entry = DateOf(id + "-" + child->GetId()))
                    *entry = now;
        for (const Ref<MapNode>& parent : node->GetParents())
            if (parent)
                if (DateTime* entry = DateOf(parent->GetId() + "-" + id))
                    *entry = now;
    }
}

void ConquireLoader::Initialize()
{
    Init->Invoke(*this);
    Log::Write("ConquireInit");
}

void ConquireLoader::Update()
{
    if (Input::DevPressed(Key::H))
        Save();
}

std::optional<std::string> ConquireLoader::Save(ILoadable& item)
{
    auto* controller = dynamic_cast<ConquireController*>(&item);
    if (!controller)
        return std::nullopt;
    MissionMapSaver::ConquireSave save;
    for (const auto& [key, time] : controller->NodesDates)
        save.Nodes.push_back({key, time});
    return Json::Write(save, Json::Form::Nullable);
}

void ConquireLoader::Load(const std::string& text, ILoadable& item)
{
    auto* controller = dynamic_cast<ConquireController*>(&item);
    if (!controller || text.empty())
        return;
    for (const auto& saved : Json::Read<MissionMapSaver::ConquireSave>(text).Nodes)
        controller->SetDate(saved.Id, saved.ConquiredTime);
}

void ConquireLoader::CheckDocument(const std::string& text) const
{
    Json::Read<MissionMapSaver::ConquireSave>(text);
}

void ConquireUI::ShowLabel()
{
    if (missionNodes.empty() || !missionNodes.front() || !buttonText)
        return;
    buttonText->Text = missionNodes.front()->IsUnconquirable ? "Start conquire" : "Stop conquire";
}

void ConquireUI::ClickPauseConquire()
{
    if (missionNodes.empty())
        return;
    // Each node flips its own flag, so the label, read from the first node, speaks for all of them
    // only while they agree.
    for (const Ref<MissionNode>& node : missionNodes)
        if (node)
            node->IsUnconquirable = !node->IsUnconquirable;
    ShowLabel();
    if (Ref<OnDestroyLoaderBehaviour> saver = Scenes::Find<OnDestroyLoaderBehaviour>())
        saver->SaveAll();
}

} // namespace larkwing
