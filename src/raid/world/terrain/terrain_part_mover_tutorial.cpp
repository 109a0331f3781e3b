/*
 * Scrolls a level's placed terrain parts toward negative z. In a ring the front part that has
 * passed the limit moves to the end socket of the last one; in a single pass it is hidden and the
 * next part of the list is shown. PartsQueue holds the parts in play, front first, and lastIndex
 * is the place in HavingParts of the next one to show. For a single pass Start must have noted the
 * first part's position before Reinit lays the chain out again.
 */
#include "raid/world/terrain/terrain_part_mover_tutorial.h"

#include "foundations/log.h"
#include "foundations/time_scale_manager.h"
#include "raid/world/world_links.h"

namespace larkwing::inline TerrainSystem {
namespace {

Ref<Node> NextSocket(const Node& part)
{
    const Ref<TerrainData> data = part.Get<TerrainData>();
    return data ? data->NextTerrainSocket : nullptr;
}

float ScrollStep()
{
    return links::RaidSpeed() * GameDelta();
}

} // namespace

void TerrainPartMoverTutorial::Start()
{
    // The single pass leaves the queue empty here, and Update does nothing until ShowWindow has
    // filled it.
    if (Endless) {
        if (!HavingParts.empty() && HavingParts.front())
            FirstPosition = HavingParts.front()->Position();
        return;
    }
    for (const Ref<Node>& part : HavingParts)
        if (part)
            PartsQueue.push_back(part);
}

void TerrainPartMoverTutorial::StartNightMover()
{
    if (!Endless)
        return;
    ShowWindow(false);
}

void TerrainPartMoverTutorial::ShowWindow(bool refill)
{
    PartsQueue.clear();
    Log::Write("Started moving");
    for (int i = 0; i < static_cast<int>(HavingParts.size()); ++i) {
        const Ref<Node>& part = HavingParts[static_cast<size_t>(i)];
        if (!part)
            continue;
        if (i >= ToShowTerrains) {
            part->SetActive(false);
            continue;
        }
        // A part that was hidden fills itself as it is shown; one that stayed up is filled here.
        const bool wasActive = part->IsActiveSelf();
        part->SetActive(true);
        PartsQueue.push_back(part);
        if (refill && wasActive)
            if (const Ref<TerrainData> data = part->Get<TerrainData>(); data && !data->Installed)
                data->InitTerrain();
    }
    // This counts places in the list, empty ones too: with 3 to show, places 0 to 2 are handled
    // here and Update goes on at 3.
    lastIndex = ToShowTerrains;
}

void TerrainPartMoverTutorial::Reinit()
{
    if (atStart_)
        return;
    ProccessTerrains = true;
    if (HavingParts.empty() || !HavingParts.front()) {
        ShowWindow(true);
        return;
    }
    const Ref<Node> first = HavingParts.front();
    first->SetPosition(FirstPosition);
    // The pages empty the pool before a new try, so the first part too must fill itself again.
    if (const Ref<TerrainData> data = first->Get<TerrainData>())
        data->Installed = false;
    // Runs in list order, because a part is set on the end socket of the one before it, which must
    // already stand in its new place.
    Ref<Node> previous = first;
    for (size_t i = 1; i < HavingParts.size(); ++i) {
        const Ref<Node>& part = HavingParts[i];
        // A later entry that names the first part again is skipped, or it would pull the start of
        // the chain away.
        if (!part || part.Get() == first.Get())
            continue;
        if (const Ref<Node> socket = NextSocket(*previous))
            part->SetPosition(socket->Position());
        if (const Ref<TerrainData> data = part->Get<TerrainData>())
            data->Installed = false;
        previous = part;
    }
    ShowWindow(true);
    atStart_ = true;
}

void TerrainPartMoverTutorial::MoveParts(bool all)
{
    const float step = ScrollStep();
    // A step of zero, as in a pause, leaves atStart_ set, since the chain still stands where
    // Reinit put it.
    if (step == 0)
        return;
    atStart_ = false;
    const Vec3 offset{0, 0, -step};
    // The single pass also moves the hidden parts, so that they come into view joined to the
    // chain.
    if (all) {
        for (const Ref<Node>& part : HavingParts)
            if (part)
                part->Translate(offset);
    } else {
        for (const Ref<Node>& part : PartsQueue)
            if (part)
                part->Translate(offset);
    }
}

void TerrainPartMoverTutorial::Update()
{
    if (PartsQueue.empty())
        return;
    if (Endless) {
        MoveParts(true);
        const Ref<Node> front = PartsQueue.front();
        // While ProccessTerrains is off the chain goes on scrolling, but parts are neither hidden
        // nor shown.
        if (!front || front->Position().z >= ZDistanceToRemove || !ProccessTerrains)
            return;
        Log::Write(Concat("Hiding obj:", front->Name, " cause position:", front->Position()));
        front->SetActive(false);
        PartsQueue.pop_front();
        // Once the list is used up the queue only shrinks, until it is empty and Update returns at
        // its first test.
        if (lastIndex < static_cast<int>(HavingParts.size())) {
            const Ref<Node> next = HavingParts[static_cast<size_t>(lastIndex)];
            ++lastIndex;
            if (next) {
                PartsQueue.push_back(next);
                next->SetActive(true);
            }
        }
        return;
    }
    MoveParts(false);
    const Ref<Node> front = PartsQueue.front();
    if (!front || front->Position().z >= ZDistanceToRemove)
        return;
    // The last part must be asked for its socket before the queue is turned, or the front part
    // would be asked for its own. The parts have already moved in this frame, so the joint closes
    // without a gap.
    if (const Ref<Node> socket = NextSocket(*PartsQueue.back()))
        front->SetPosition(socket->Position());
    PartsQueue.pop_front();
    PartsQueue.push_back(front);
}

} // namespace larkwing::inline TerrainSystem
