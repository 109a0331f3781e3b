#pragma once

#include "foundations/prelude.h"

#include <unordered_map>

namespace larkwing::inline PoolManagerModule {

/// One template's bucket of instances: a queue in which each stands at most once. Every operation takes constant time,
/// and none allocates for an instance that the bucket has met before.
class SerializedDictionary {
public:
    explicit SerializedDictionary(TemplateRef key) : Key(key) {}

    const TemplateRef Key;

    /// Lets the bucket meet an instance without listing it.
    void Expect(Ref<Node> obj) { links_[obj].Instance = obj; }
    void AddObject(Ref<Node> obj);
    /// Takes out the first instance that still exists; empty when there is none.
    Ref<Node> GetFirst();
    void RemoveFirst();
    void RemoveObject(Ref<Node> obj);
    bool Contains(Ref<Node> obj) const;
    int GetCount() const { return count_; }
    /// The instances stay in the scene.
    void ClearAll();
    /// A copy of the list.
    std::vector<Ref<Node>> Value() const;

private:
    struct Link : ListHook<Link> {
        Ref<Node> Instance;
    };

    std::unordered_map<Ref<Node>, Link> links_;
    IntrusiveList<Link> value_;
    int count_ = 0;
};

} // namespace larkwing::inline PoolManagerModule
