/*
 * Keeps rows of templates and, for each installed one, a bucket of free instances and a bucket of
 * those in use. Installing fills the free bucket with inactive instances; spawning hands one out,
 * or makes another if the row may grow; despawning lists it as free again and switches it off. A
 * row that is registered but not installed has no free bucket, so spawning from it gives null. An
 * object the buckets do not know is merely switched off.
 */
#include "foundations/pool/pool_manager.h"

#include "engine/core/console.h"
#include "foundations/dictionaries.h"
#include "foundations/log.h"
#include "foundations/pool/spawnable.h"

namespace larkwing {
namespace {

SerializedDictionary* BucketOf(std::list<SerializedDictionary>& buckets, TemplateRef source)
{
    // Null when the template has no bucket, which callers take to mean that it was never
    // installed.
    return FindBy(buckets, &SerializedDictionary::Key, source);
}

template <class List, class Value>
int IndexIn(const List& list, const Value& value)
{
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

} // namespace

void PoolManager::Awake()
{
    Singleton::Awake();
    // A second manager stops here and builds no pools of its own.
    if (IsDuplicate())
        return;
    ClearAllPools();
    // An instance that wakes may register its projectiles, and those rows install themselves.
    for (int i = 0, rows = static_cast<int>(TemplatePreinstall.size()); i < rows; ++i)
        if (!TemplatePreinstall[i])
            InstallObjects(i);
}

void PoolManager::Register(PooledTemplate row)
{
    // One row is spread over seven lists and found by a shared index, so each list must grow by
    // one here. A new list needs its own line, or later rows would read each other's settings.
    TemplateNames.push_back(row.Name.empty() && row.Source ? row.Source->Name() : row.Name);
    // A negative id asks for a free one, which is searched for before this row is listed.
    TemplateIDs.push_back(row.Id < 0 ? GetFreeID() : row.Id);
    Templates.push_back(row.Source);
    TemplatesCount.push_back(row.Count);
    ProcessParenting.push_back(row.Parenting);
    CanInstantiateNew.push_back(row.Grows);
    TemplatePreinstall.push_back(row.InstalledLater);
}

void PoolManager::AddToPool(TemplateRef source, int count)
{
    if (!source)
        return Log::Write("Template is null!", LogColors::Yellow);
    // Such rows are called Default, Default0, Default1 and so on.
    Register({source, count, GetFreeName()});
    InstallObjects(static_cast<int>(Templates.size()) - 1);
}

void PoolManager::InstallObjects(int index)
{
    if (index < 0 || index >= std::ssize(Templates) || !Templates[index])
        return Console::Error(Concat("You havent seted Template index:", index, " in pool manager. Check this out!"));

    // Held as a copy, because an instance that wakes may add rows and so move the elements of the
    // lists.
    const TemplateRef source = Templates[index];
    const Ref<Node> holder = ProcessParenting[index] ? &HolderOf(*source) : nullptr;
    // Must come before the new free bucket is added, since it removes the one listed under this
    // template, and before any instance is adopted, since adopting needs the in-use bucket.
    ResetBuckets(index);
    // The reference stays good if a waking instance installs another row, as adding to a linked
    // list moves no elements.
    SerializedDictionary& free = AwailableObjects.emplace_back(source);
    for (int n = 0; n < TemplatesCount[index]; ++n) {
        Node& instance = source->Instantiate(node.Position(), node.Rotation(), holder);
        instance.Name += ToText(n);
        Adopt(instance, source);
        instance.SetActive(false);
        free.AddObject(instance);
    }
}

Node& PoolManager::HolderOf(const Template& source)
{
    // A holder left by an earlier install is used again, so a template has one child of the
    // manager to gather under.
    const Ref<Node> holder = node.Find(source.Name());
    return holder ? *holder : node.AddChild(source.Name());
}

void PoolManager::ResetBuckets(int index)
{
    const TemplateRef source = Templates[index];
    // The in-use bucket is kept when there is one, so that instances still out can find their way
    // back.
    if (const SerializedDictionary* inUse = BucketOf(UnawailableObjects, source); !inUse)
        UnawailableObjects.emplace_back(source);
    else if (inUse->GetCount() > 0)
        Log::Write("You have firstly remove dictionary with the same template before installing objects!" +
                       TemplateNames[index],
                   LogColors::Yellow);

    if (const SerializedDictionary* free = BucketOf(AwailableObjects, source); free && free->GetCount() > 0)
        Log::Write("You have firstly remove ditionary with the same template before installing objets!" +
                       TemplateNames[index],
                   LogColors::Yellow);
    AwailableObjects.remove_if([&](const SerializedDictionary& bucket) { return bucket.Key == source; });
}

void PoolManager::Adopt(Node& instance, TemplateRef source)
{
    // Goes through the bucket unchecked, so the template must have been installed.
    BucketOf(UnawailableObjects, source)->Expect(instance);
    if (const Ref<ISpawnableObject> spawnable = instance.Get<ISpawnableObject>()) {
        spawnable->SetInstalled();
        // Lets a later despawn that names no template find the right bucket. An object without
        // this component has to be searched for in all of them.
        spawnable->SetTemplate(source);
    } else {
        Log::Write("You have added object to pull without ActiveObject component. This may reduce your prefomance!",
                   LogColors::Yellow);
    }
}

void PoolManager::CreateAllPools()
{
    // Includes the rows marked for later. The bound is fixed first, as rows added meanwhile
    // install themselves.
    for (int i = 0, rows = static_cast<int>(Templates.size()); i < rows; ++i)
        InstallObjects(i);
}

void PoolManager::ClearAllPools()
{
    for (std::list<SerializedDictionary>* buckets : {&AwailableObjects, &UnawailableObjects})
        for (SerializedDictionary& bucket : *buckets)
            while (const Ref<Node> instance = bucket.GetFirst())
                instance->DestroyNow();
    AwailableObjects.clear();
    UnawailableObjects.clear();
}

std::string PoolManager::GetFreeName() const
{
    std::string name = "Default";
    for (int n = 0; !IsNameFree(name); ++n)
        name = Concat("Default", n);
    return name;
}

int PoolManager::GetFreeID() const
{
    int id = 0;
    // Takes the lowest that is free: with 0, 1 and 3 in use, the answer is 2.
    while (!IsKeyFree(id))
        ++id;
    return id;
}

int PoolManager::IndexOf(TemplateRef source) const
{
    // Null is turned away here, or it would match a row whose source is empty. If two rows share a
    // template, the first one's settings count.
    return source ? IndexIn(Templates, source) : -1;
}

int PoolManager::IndexOf(PoolKey key) const
{
    const int* id = std::get_if<int>(&key);
    return id ? IndexIn(TemplateIDs, *id) : IndexIn(TemplateNames, std::get<std::string_view>(key));
}

TemplateRef PoolManager::TemplateOf(PoolKey key) const
{
    const int index = IndexOf(key);
    // An unknown key becomes a null template, for which spawning returns null, so the overloads by
    // key need no check of their own.
    return index < 0 ? nullptr : Templates[index];
}

Ref<Node> PoolManager::Spawn(TemplateRef source, Vec3 position, Quat rotation)
{
    const int index = IndexOf(source);
    SerializedDictionary* free = index < 0 ? nullptr : BucketOf(AwailableObjects, source);
    if (!free)
        return nullptr;

    Ref<Node> instance = free->GetFirst();
    if (!instance) {
        if (!CanInstantiateNew[index]) {
            Refuse(index);
            return nullptr;
        }
        instance = source->Instantiate(position, rotation);
        // Adopted before it is enabled below, so the enable step can already rely on its template.
        Adopt(*instance, source);
        instance->SetActive(false); // so that its enable step runs again, now that it is installed
    }

    // Installing a row ensures this bucket exists, which is why it is not checked.
    BucketOf(UnawailableObjects, source)->AddObject(instance);
    instance->SetActive(true);
    // Placed after it is switched on, so an enable step that runs at once still sees the old
    // place.
    instance->SetPosition(position);
    instance->SetRotation(rotation);
    if (ProcessParenting[index])
        instance->SetParent(nullptr);
    return instance;
}

bool PoolManager::HasFree(TemplateRef source) const
{
    const int index = IndexOf(source);
    if (index < 0)
        return false;
    const auto free = std::ranges::find(AwailableObjects, source, &SerializedDictionary::Key);
    // Asks what a spawn would ask: an installed row that may grow counts as having one free even
    // when its bucket is empty.
    return free != AwailableObjects.end() && (CanInstantiateNew[index] || free->GetCount() > 0);
}

void PoolManager::Refuse(int index)
{
    // Once a row: a row too small refuses every frame for a while, and the count tells how often.
    if (++Refused[TemplateNames[index]] == 1)
        Log::Write(Concat("Pool row ", TemplateNames[index], " has none free"), LogColors::Yellow);
}

Ref<Node> PoolManager::Spawn(TemplateRef source, Vec3 position, Quat rotation, Ref<Node> parent)
{
    const Ref<Node> instance = Spawn(source, position, rotation);
    // Comes after the plain spawn, which may just have detached the instance from its holder.
    if (instance)
        instance->SetParent(parent);
    return instance;
}

Ref<Node> PoolManager::Spawn(PoolKey key, Vec3 position, Quat rotation)
{
    return Spawn(TemplateOf(key), position, rotation);
}

Ref<Node> PoolManager::Spawn(PoolKey key, Vec3 position, Quat rotation, Ref<Node> parent)
{
    return Spawn(TemplateOf(key), position, rotation, parent);
}

void PoolManager::Despawn(Ref<Node> object, TemplateRef source, bool dontRemove)
{
    if (!object)
        return;
    // Cannot go round in circles: the overload returns here only with a template that is not null,
    // and otherwise searches the buckets.
    if (!source)
        return Despawn(object);
    if (!Lists(source)) {
        Log::Write("It doesnt contain needable template:" + object->Name, LogColors::Yellow);
        return DespawnHard(object);
    }

    if (SerializedDictionary* inUse = BucketOf(UnawailableObjects, source);
        inUse && Release(*object, *inUse, dontRemove))
        return;
    // The object was despawned before, so it is only switched off and not listed a second time.
    if (const SerializedDictionary* free = BucketOf(AwailableObjects, source); free && free->Contains(object))
        return object->SetActive(false);
    DespawnHard(object);
}

void PoolManager::Despawn(Ref<Node> object, bool dontRemove)
{
    const Ref<ISpawnableObject> spawnable = object ? object->Get<ISpawnableObject>() : nullptr;
    if (spawnable && spawnable->GetTemplate())
        Despawn(object, spawnable->GetTemplate(), dontRemove);
    else
        DespawnHard(object, dontRemove);
}

void PoolManager::Despawn(Ref<Node> object, TemplateRef source, float despawnDelay)
{
    // The wait runs on the manager, so it goes on when the object itself is switched off.
    if (object)
        StartRoutine(DespawnLater(object, source, despawnDelay));
}

Routine PoolManager::DespawnLater(Ref<Node> object, TemplateRef source, float delay)
{
    co_await Seconds(delay);
    Despawn(object, source);
}

void PoolManager::DespawnHard(Ref<Node> object, bool dontRemove)
{
    if (!object)
        return;
    Log::Write("Despawning hard  " + object->Name, LogColors::Yellow);
    // The template is unknown or did not help, so each in-use bucket is tried in turn.
    for (SerializedDictionary& inUse : UnawailableObjects)
        if (Release(*object, inUse, dontRemove))
            return;
    object->SetActive(false);
}

/// Moves an instance that the bucket lists to the free ones. False when it cannot.
bool PoolManager::Release(Node& object, SerializedDictionary& inUse, bool dontRemove)
{
    if (!inUse.Contains(object))
        return false;
    // Left out when the caller is walking this very bucket, whose list must not change under the
    // loop.
    if (!dontRemove)
        inUse.RemoveObject(object);
    SerializedDictionary* free = BucketOf(AwailableObjects, inUse.Key);
    if (!free)
        return false;
    // Listed first: a disable step that despawns its own object again must find it free.
    free->AddObject(object);
    object.SetActive(false);
    return true;
}

void PoolManager::DespawnAll()
{
    // Drops the delayed despawns still waiting, which would otherwise strike instances spawned
    // again after this.
    StopAllRoutines();
    for (SerializedDictionary& inUse : UnawailableObjects) {
        // Passing true keeps each instance listed while the loop runs; the bucket is emptied in
        // one go afterwards.
        for (const Ref<Node>& instance : inUse.Value())
            Despawn(instance, true);
        inUse.ClearAll();
    }
}

} // namespace larkwing
