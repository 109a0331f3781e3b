#pragma once

#include "foundations/pool/serialized_dictionary.h"
#include "foundations/singleton.h"

#include <list>
#include <map>
#include <variant>

namespace larkwing::inline PoolManagerModule {

/// One row of the pool's table, as content writes it.
struct PooledTemplate {
    TemplateRef Source;
    int Count = 0;
    /// Left empty, the template's own name; left at -1, the lowest free id.
    std::string Name;
    int Id = -1;
    bool Parenting = false;
    bool Grows = false;
    bool InstalledLater = false;
};

/// Makes the instances of every short-lived object up front, and lends them out. It owns them; callers hand them back
/// by despawning. An empty result from Spawn is ordinary: there was none free.
///
/// A spawned instance is enabled before it is placed, so its enable step must not read its pose.
class PoolManager final : public Singleton<PoolManager> {
public:
    /// A template's pool name or pool id.
    using PoolKey = std::variant<std::string_view, int>;

    // The table: index i of each list belongs to Templates[i].

    std::vector<TemplateRef> Templates;
    std::vector<int> TemplatesCount;
    std::vector<std::string> TemplateNames;
    std::vector<int> TemplateIDs;
    /// Instances wait under a holder, and a spawn takes them out of their parent.
    std::vector<bool> ProcessParenting;
    std::vector<bool> CanInstantiateNew;
    /// Set, the instances are not made at wake-up.
    std::vector<bool> TemplatePreinstall;

    std::list<SerializedDictionary> AwailableObjects;
    std::list<SerializedDictionary> UnawailableObjects;
    /// Spawns asked of a row that had none free and could not grow, by the row's name: a row sized too small shows
    /// here, and its first refusal is logged.
    std::map<std::string, int, std::less<>> Refused;

    /// Adds a row and makes no instances.
    void Register(PooledTemplate row);
    /// Adds a row and makes its instances.
    void AddToPool(TemplateRef source, int count);
    bool Lists(TemplateRef source) const { return IndexOf(source) >= 0; }
    /// Whether a spawn of it would be granted now: a free instance waits, or its row grows.
    bool HasFree(TemplateRef source) const;
    void InstallObjects(int index);
    void CreateAllPools();
    /// Destroys every instance.
    void ClearAllPools();

    std::string GetFreeName() const;
    int GetFreeID() const;
    bool IsNameFree(std::string_view name) const { return IndexOf(PoolKey(name)) < 0; }
    bool IsKeyFree(int key) const { return IndexOf(PoolKey(key)) < 0; }

    /// These leave the parent alone, unless the template has ProcessParenting.
    Ref<Node> Spawn(TemplateRef source, Vec3 position, Quat rotation);
    Ref<Node> Spawn(PoolKey key, Vec3 position = {}, Quat rotation = {});
    /// These set it; an empty one means none.
    Ref<Node> Spawn(TemplateRef source, Vec3 position, Quat rotation, Ref<Node> parent);
    Ref<Node> Spawn(PoolKey key, Vec3 position, Quat rotation, Ref<Node> parent);
    Ref<Node> Spawn(TemplateRef source, Vec3 position = {}) { return Spawn(source, position, Quat(), nullptr); }

    /// `dontRemove` leaves the instance listed as in use; only DespawnAll needs it.
    void Despawn(Ref<Node> object, TemplateRef source, bool dontRemove = false);
    void Despawn(Ref<Node> object, bool dontRemove = false);
    /// After seconds of engine time.
    void Despawn(Ref<Node> object, TemplateRef source, float despawnDelay);
    void Despawn(Ref<Node> object, float despawnDelay) { Despawn(object, TemplateRef(), despawnDelay); }
    /// Without the help of the instance's template link.
    void DespawnHard(Ref<Node> object, bool dontRemove = false);
    /// Also drops the delayed despawns.
    void DespawnAll();

private:
    void Awake() override;

    int IndexOf(TemplateRef source) const;
    int IndexOf(PoolKey key) const;
    TemplateRef TemplateOf(PoolKey key) const;
    Node& HolderOf(const Template& source);
    void Refuse(int index);
    void ResetBuckets(int index);
    void Adopt(Node& instance, TemplateRef source);
    bool Release(Node& object, SerializedDictionary& inUse, bool dontRemove);
    Routine DespawnLater(Ref<Node> object, TemplateRef source, float delay);
};

} // namespace larkwing::inline PoolManagerModule
