/*
 * Keeps every box as a leaf in the tree of its layer, and the list of overlapping pairs up to
 * date. Creating or changing a box puts its proxy on the moved list. calculateOverlappingPairs
 * then searches the touching layers for each of those, empties the list and drops the pairs that
 * have parted. Ray and box queries go straight to the trees of the layers asked for.
 */
#include "engine/physics/layered_broadphase.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>

#include <bit>

namespace engine {
namespace {

/// A leaf is kept this much larger than its box, so that a slow body seldom has to be moved in its tree.
constexpr btScalar LeafMargin = 0.25f;

bool Overlap(const btBroadphaseProxy& a, const btBroadphaseProxy& b)
{
    return TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax);
}

template <class Visit>
void ForEachLayer(LayerMask layers, Visit visit)
{
    // Each round clears the lowest set bit: 1010 in binary visits layer 1, then 3.
    for (uint32_t bits = layers.Bits; bits != 0; bits &= bits - 1)
        visit(std::countr_zero(bits));
}

} // namespace

struct LayeredBroadphase::Proxy : btBroadphaseProxy {
    using btBroadphaseProxy::btBroadphaseProxy;

    btDbvtNode* Leaf = nullptr;
    // The layer whose tree holds `Leaf`. It can lag behind what `layerOf_` says until the next
    // setAabb, so removal must go by this one.
    int Layer = 0;
    /// Its place in `moved_`, or -1.
    int MovedIndex = -1;
};

namespace {

template <class Callback>
struct Handing final : btDbvt::ICollide {
    // Passes on each leaf that the walk reaches. Leaves include the margin, so the callback may be
    // given boxes that are only near.
    explicit Handing(Callback& callback) : Each(callback) {}
    void Process(const btDbvtNode* leaf) override { Each.process(static_cast<btBroadphaseProxy*>(leaf->data)); }
    Callback& Each;
};

struct PairFinder final : btDbvt::ICollide {
    PairFinder(btBroadphaseProxy& self, btOverlappingPairCache& pairs) : Self(self), Pairs(pairs) {}
    void Process(const btDbvtNode* leaf) override
    {
        auto& other = *static_cast<btBroadphaseProxy*>(leaf->data);
        // The walk meets the proxy's own leaf too, and leaves that overlap by their margin alone.
        // A pair found from both sides is still stored once.
        if (&other != &Self && Overlap(Self, other))
            Pairs.addOverlappingPair(&Self, &other);
    }
    btBroadphaseProxy& Self;
    btOverlappingPairCache& Pairs;
};

} // namespace

LayeredBroadphase::LayeredBroadphase(const std::array<LayerMask, 32>& touching, LayerOf layerOf)
    : touching_(touching), layerOf_(layerOf)
{
}

LayeredBroadphase::~LayeredBroadphase()
{
    // The world withdraws every body first; what is left here is only the trees' own nodes.
    for (btDbvt& tree : trees_)
        tree.clear();
}

btBroadphaseProxy* LayeredBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int,
                                                  void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                                  btDispatcher*)
{
    // Made in aligned memory by hand, so destroyProxy has to call the destructor and btAlignedFree
    // itself.
    auto* proxy = new (btAlignedAlloc(sizeof(Proxy), 16))
        Proxy(aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
    // The pair cache orders and hashes pairs by these ids, so no two living proxies may share one.
    proxy->m_uniqueId = ++nextId_;
    proxy->Layer = layerOf_(*proxy) & 31;
    btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
    volume.Expand(btVector3(LeafMargin, LeafMargin, LeafMargin));
    proxy->Leaf = trees_[proxy->Layer].insert(volume, proxy);
    // Listed from the start, so that the next pair finding covers a box that never moves.
    proxy->MovedIndex = moved_.size();
    moved_.push_back(proxy);
    return proxy;
}

void LayeredBroadphase::destroyProxy(btBroadphaseProxy* handle, btDispatcher* dispatcher)
{
    auto* proxy = static_cast<Proxy*>(handle);
    trees_[proxy->Layer].remove(proxy->Leaf);
    // The pairs point at the proxy, so they must go before its memory does.
    pairs_.removeOverlappingPairsContainingProxy(proxy, dispatcher);
    if (proxy->MovedIndex >= 0) {
        // The last entry fills the gap: removing A from A, B, C leaves C, B, and C's index becomes
        // 0. If the proxy is itself the last, it is just popped.
        Proxy* last = moved_[moved_.size() - 1];
        moved_[proxy->MovedIndex] = last;
        last->MovedIndex = proxy->MovedIndex;
        moved_.pop_back();
    }
    proxy->~Proxy();
    btAlignedFree(proxy);
}

void LayeredBroadphase::setAabb(btBroadphaseProxy* handle, const btVector3& aabbMin, const btVector3& aabbMax,
                                btDispatcher*)
{
    auto* proxy = static_cast<Proxy*>(handle);
    // An unchanged box keeps the pairs it has and is not searched for again. The layer is compared
    // too, since it can change while the box stands still.
    if (proxy->m_aabbMin == aabbMin && proxy->m_aabbMax == aabbMax && proxy->Layer == (layerOf_(*proxy) & 31))
        return;
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
    if (const int layer = layerOf_(*proxy) & 31; layer != proxy->Layer) {
        // The leaf must leave the old tree before `Layer` is overwritten, or it could no longer be
        // found there.
        trees_[proxy->Layer].remove(proxy->Leaf);
        volume.Expand(btVector3(LeafMargin, LeafMargin, LeafMargin));
        proxy->Layer = layer;
        proxy->Leaf = trees_[layer].insert(volume, proxy);
    } else {
        // Does nothing while the leaf still contains the box: one made with a margin of 0.25 takes
        // a move of 0.1 as it is. Otherwise the leaf is put back with a new margin.
        trees_[layer].update(proxy->Leaf, volume, LeafMargin);
    }
    // A box set several times before the next pair finding is listed once.
    if (proxy->MovedIndex < 0) {
        proxy->MovedIndex = moved_.size();
        moved_.push_back(proxy);
    }
}

void LayeredBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const
{
    aabbMin = proxy->m_aabbMin;
    aabbMax = proxy->m_aabbMax;
}

void LayeredBroadphase::rayTest(const btVector3& rayFrom, const btVector3&, btBroadphaseRayCallback& callback,
                                const btVector3&, const btVector3&)
{
    RayTest(rayFrom, callback, LayerMask::All());
}

void LayeredBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback)
{
    AabbTest(aabbMin, aabbMax, callback, LayerMask::All());
}

void LayeredBroadphase::RayTest(const btVector3& rayFrom, btBroadphaseRayCallback& callback, LayerMask layers)
{
    // All walks share `stack_`, so a callback must not start another query on this broad phase.
    Handing handing(callback);
    const btVector3 none(0, 0, 0);
    const btVector3 rayTo = rayFrom; // unused by the walk, which goes by the inverse direction and the length
    // The length is read anew for each layer, so a callback that shortens the ray on a hit also
    // spares work in the later trees.
    ForEachLayer(layers, [&](int layer) {
        if (!trees_[layer].empty())
            trees_[layer].rayTestInternal(trees_[layer].m_root, rayFrom, rayTo, callback.m_rayDirectionInverse,
                                          callback.m_signs, callback.m_lambda_max, none, none, stack_, handing);
    });
}

void LayeredBroadphase::AabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback,
                                 LayerMask layers)
{
    Handing handing(callback);
    const btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
    ForEachLayer(layers, [&](int layer) {
        if (!trees_[layer].empty())
            trees_[layer].collideTVNoStackAlloc(trees_[layer].m_root, volume, stack_, handing);
    });
}

void LayeredBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher)
{
    // Only moved boxes search, as two that stayed put have not changed towards each other. If just
    // one of a pair moved, it alone must find the other, which is why `touching_` has to be
    // symmetric.
    for (int i = 0; i < moved_.size(); ++i) {
        FindPairs(*moved_[i]);
        // Marks it as unlisted, so that its next change lists it again.
        moved_[i]->MovedIndex = -1;
    }
    moved_.resize(0);
    DropPartedPairs(dispatcher);
    // One small step of rebalancing for each tree, so that constant moving does not wear its shape
    // down.
    for (btDbvt& tree : trees_)
        if (!tree.empty())
            tree.optimizeIncremental(1);
}

void LayeredBroadphase::FindPairs(Proxy& proxy)
{
    PairFinder finder(proxy, pairs_);
    const btDbvtVolume volume = btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax);
    ForEachLayer(touching_[proxy.Layer], [&](int layer) {
        if (!trees_[layer].empty())
            trees_[layer].collideTVNoStackAlloc(trees_[layer].m_root, volume, stack_, finder);
    });
}

void LayeredBroadphase::DropPartedPairs(btDispatcher* dispatcher)
{
    // Backwards, since a removal moves the last pair into the gap.
    btBroadphasePairArray& pairs = pairs_.getOverlappingPairArray();
    for (int i = pairs.size() - 1; i >= 0; --i) {
        btBroadphaseProxy* a = pairs[i].m_pProxy0;
        btBroadphaseProxy* b = pairs[i].m_pProxy1;
        // Goes by the exact boxes, not the leaves, so a pair ends as soon as they part. The filter
        // is asked again, so a pair it has come to refuse goes too.
        if (!Overlap(*a, *b) || !pairs_.needsBroadphaseCollision(a, b))
            pairs_.removeOverlappingPair(a, b, dispatcher);
    }
}

void LayeredBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const
{
    bool any = false;
    for (const btDbvt& tree : trees_) {
        if (tree.empty())
            continue;
        const btDbvtVolume& volume = tree.m_root->volume;
        // The caller's values may be anything, so the first tree in use sets them and the others
        // widen them. Root volumes include the leaves' margins, so the result can be a little
        // large.
        if (!any) {
            aabbMin = volume.Mins();
            aabbMax = volume.Maxs();
        }
        aabbMin.setMin(volume.Mins());
        aabbMax.setMax(volume.Maxs());
        any = true;
    }
    // With no boxes at all the answer is a point at the origin.
    if (!any)
        aabbMin = aabbMax = btVector3(0, 0, 0);
}

} // namespace engine
