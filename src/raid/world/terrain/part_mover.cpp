/*
 * Lays pooled terrain parts end to end and slides the strip toward negative z, replacing the
 * oldest part with a new one at the far end once it falls behind AxisZPartToRemove. GenerateParts
 * makes the first fill, and Update then moves and checks the strip on each frame. CurrentParts
 * runs from oldest to newest: the front is the one to leave, and the back decides where the next
 * part goes and, through its OutType, which group it is drawn from. CurrentGeneratedDistance sums
 * the lengths laid so far and places the best distance mark.
 */
#include "raid/world/terrain/part_mover.h"

#include "data/data_manager.h"
#include "engine/physics/physics.h"
#include "foundations/log.h"
#include "foundations/pool/pool_manager.h"
#include "raid/world/world_links.h"

namespace larkwing::inline TerrainSystem {

void PartMover::Awake()
{
    Singleton::Awake();
}

void PartMover::OnEnable()
{
    Log::Write("Part mover logic started");
    StartRoutine(GenerateAtEndOfFrame());
}

Routine PartMover::GenerateAtEndOfFrame()
{
    co_await EndOfFrame();
    GenerateParts();
}

void PartMover::Update()
{
    if (CurrentParts.empty())
        return;
    Move();
    CheckForChange();
}

void PartMover::GenerateParts()
{
    Log::Write(Concat("Generation parts with difficulty coef:", links::Difficulty()));
    for (int i = 0; i < PartsCount; ++i) {
        const TemplateRef source = FindTemplateToLast();
        if (!source)
            Log::Write("There is null template for terrain part. Check all parts!", LogColors::Yellow);
        // The first part stands at FirstSocket, or at the origin without one. Later parts join the
        // previous part's socket, and fall back to the first position when that part has none.
        Vec3 position = FirstSocket ? FirstSocket->Position() : Vec3();
        if (i > 0 && !CurrentParts.empty())
            if (const Ref<TerrainData> last = CurrentParts.back()->Get<TerrainData>(); last && last->NextTerrainSocket)
                position = last->NextTerrainSocket->Position();
        Append(source, position, true);
    }
    UpdateTexter();
}

bool PartMover::Append(TemplateRef source, Vec3 position, bool renamed)
{
    const Ref<PoolManager> pool = PoolManager::Instance();
    const Ref<Node> part = source && pool ? pool->Spawn(source, position, Quat()) : nullptr;
    // Counted for each attempt, including one that spawns nothing.
    --SectionsForLife;
    if (!part) {
        Log::Write("There is no terrain part!", LogColors::Yellow);
        return false;
    }
    const Ref<TerrainData> data = part->Get<TerrainData>();
    // Added before the mark is checked, because the check takes the sum to reach the far end of
    // this part.
    if (data)
        CurrentGeneratedDistance += data->PartLength;
    CheckForGenerationBestDistanceMark(*part, data);
    if (renamed)
        part->Name = source->Name() + ToText(Random().Range(0, 999999));
    CurrentParts.push_back(part);
    return true;
}

void PartMover::Reinit()
{
    Log::Write("REINITING PART MOVER!!!!!!!", LogColors::Yellow);
    if (const Ref<PoolManager> pool = PoolManager::Instance())
        for (const Ref<Node>& part : CurrentParts)
            if (part)
                pool->Despawn(part, false);
    // The flag and the distance must be reset before GenerateParts, whose Append calls read both
    // to decide on the mark.
    SetUpTopDistance = false;
    CurrentParts.clear();
    CurrentGeneratedDistance = 0;
    GenerateParts();
    // Zeroed last, since the Append calls of the new fill have just counted it down.
    SectionsForLife = 0;
}

TemplateRef PartMover::SelectRandomPart(std::string_view inPartType) const
{
    const auto group = std::ranges::find_if(Parts, [&](const PartData& data) { return data.InType == inPartType; });
    if (group == Parts.end() || group->Parts.empty())
        return nullptr;
    // Reads the prototype, so a part is judged without being spawned. Both difficulty bounds are
    // inclusive.
    const auto eligible = [](const TerrainParams& entry) {
        if (!entry.Part)
            return false;
        const Ref<TerrainData> data = entry.Part->Prototype().Get<TerrainData>();
        const float d = links::Difficulty();
        return data && data->MinDifficulty <= d && d <= data->MaxDifficulty;
    };
    // The sum takes in only eligible entries, and the second pass must apply the same test or the
    // draw would no longer match the running total.
    long sum = 0;
    for (const TerrainParams& entry : group->Parts)
        if (eligible(entry))
            sum += entry.Rank;
    const float drawn = sum > 0 ? Random().Range(0.f, static_cast<float>(sum)) : 0;
    Log::Write(Concat("randomed number:", drawn, " and total sum:", sum), LogColors::Blue);
    long total = 0;
    for (const TerrainParams& entry : group->Parts) {
        if (!eligible(entry))
            continue;
        total += entry.Rank;
        // With ranks 1, 3 and 6 the sum is 10; a draw of 3.5 passes the running total of 1 and
        // stops at 4, on the second entry. The chance of a part is thus its share of the ranks.
        if (static_cast<float>(total) >= drawn) {
            const Ref<TerrainData> data = entry.Part->Prototype().Get<TerrainData>();
            Log::Write(Concat("Getting terraiN:", entry.Part->Name(), " min", data->MinDifficulty,
                              " max:", data->MaxDifficulty, " Current:", links::Difficulty()),
                       LogColors::Blue, 20);
            return entry.Part;
        }
    }
    // With no eligible entry the loop picks nothing, and the group's last part is used whatever
    // its difficulty range.
    Log::Write("Returning last part", LogColors::Grey);
    return group->Parts.back().Part;
}

TemplateRef PartMover::FindTemplateToLast() const
{
    // Only an empty strip begins with BasePart; after that the back part's data is needed, and
    // without it the answer is null.
    if (CurrentParts.empty())
        return BasePart;
    const Ref<TerrainData> last = CurrentParts.back() ? CurrentParts.back()->Get<TerrainData>() : nullptr;
    return last ? SelectRandomPart(last->OutType) : nullptr;
}

void PartMover::Move()
{
    const Vec3 step(0, 0, -links::RaidSpeed() * GameDelta());
    for (const Ref<Node>& part : CurrentParts)
        if (part)
            part->Translate(step);
}

void PartMover::CheckForChange()
{
    const Ref<Node> first = CurrentParts.front();
    // Only the front is tested, so at most one part is swapped in a frame. A null front counts as
    // having passed and is dropped.
    if (!first || first->Position().z < AxisZPartToRemove) {
        if (first && PoolManager::Instance())
            PoolManager::Instance()->Despawn(first, false);
        CurrentParts.erase(CurrentParts.begin());
        if (CurrentParts.empty()) {
            --SectionsForLife;
        } else {
            // Read after the erase and after this frame's move, so the new part meets the back
            // part where it stands now. Without a socket the back part's own position serves.
            Vec3 position = CurrentParts.back()->Position();
            if (const Ref<TerrainData> last = CurrentParts.back()->Get<TerrainData>(); last && last->NextTerrainSocket)
                position = last->NextTerrainSocket->Position();
            Append(FindTemplateToLast(), position, false);
        }
    }
    UpdateTexter();
}

void PartMover::CheckForGenerationBestDistanceMark(Node& part, Ref<TerrainData> data)
{
    if (!data)
        data = part.Get<TerrainData>();
    const Ref<DataManager> manager = DataManager::Instance();
    const Statistic* level =
        manager ? manager->GetLevelStatistic(manager->GetSelectedMissionIndexInBalance()) : nullptr;
    const int best = level ? level->BestDistance : 0;
    Log::Write(Concat("Max distance:", best, ", current distance summ:", CurrentGeneratedDistance), LogColors::Grey);
    // The mark belongs to the first part whose far end goes beyond the best distance. A best of 0,
    // which also stands for absent statistics, shows none.
    if (best == 0 || !(CurrentGeneratedDistance > static_cast<float>(best)) || SetUpTopDistance || !data)
        return;
    Log::Write("SHOWING MAS DISTANCE! SETTING SHOWED MAX DISTANCE FLAG! REMEMBERING THIS", LogColors::Blue, 18);
    // Set before the spawn, so a mark that cannot be made is not tried again until Reinit clears
    // the flag.
    SetUpTopDistance = true;
    const Ref<Node> plane = links::Plane();
    const Vec3 at = part.Position();
    // Steps back from the part's far end by the overshoot. With a best of 1000 and a part of
    // length 300 that brings the sum to 1200, the overshoot is 200 and the mark stands 100 into
    // the part.
    const Vec3 point(at.x, plane ? plane->Position().y : at.y,
                     at.z + data->PartLength - (CurrentGeneratedDistance - static_cast<float>(best)));
    const Ref<PoolManager> pool = PoolManager::Instance();
    const Ref<Node> mark = TopDistanceMark && pool ? pool->Spawn(TopDistanceMark, point, Quat()) : nullptr;
    if (!mark) {
        Log::Write("There is no top distance mark. Fix it!", LogColors::Red);
        return;
    }
    // The ray starts 100 above the mark and looks straight down for terrain; if it finds none, the
    // mark stays at the height chosen above.
    if (const auto hit = Physics::Raycast({point + Vec3(0, 100, 0), -Axis::Up}, Infinity, TerrainMask);
        hit && hit->Target) {
        Log::Write(Concat("Hited to terrain:", hit->Point), LogColors::Blue, 18);
        mark->SetPosition(hit->Point);
    }
}

void PartMover::UpdateTexter()
{
    std::string names = "TERRAINS:\n";
    for (const Ref<Node>& part : CurrentParts)
        if (part)
            names += part->Name + " \n";
    // The list is rebuilt on each check, so the raid's display follows each swap of parts.
    if (links::Raid())
        links::Raid()->ShowTerrainNames(names);
}

} // namespace larkwing::inline TerrainSystem
