/*
 * Compares the pairs that touch in this step with those of the last, and calls the contact steps
 * on the components of both sides. Add collects pairs; Dispatch sorts them, drops duplicates,
 * sends the steps and keeps the list for the next comparison. Both lists must be sorted by key, as
 * they are looked up by binary search.
 */
#include "engine/physics/contact_tracker.h"

namespace engine {
namespace {

void SendToNode(const Node& node, Collider& other, void (Component::*step)(Collider&))
{
    // By index: a step may add components.
    for (size_t i = 0; node.ListensForContacts() && i < node.Components().size(); ++i) {
        Component& component = *node.Components()[i];
        if (component.IsRunning())
            Guarded(component, [&] { (component.*step)(other); });
    }
}

bool IsRunning(Ref<Collider> collider)
{
    return collider && collider->IsRunning();
}

} // namespace

void ContactTracker::Add(Side a, Side b)
{
    // The lower serial goes first, so 7 with 3 and 3 with 7 get the same key.
    present_.push_back(a.Serial < b.Serial ? Pair{a, b} : Pair{b, a});
}

void ContactTracker::Dispatch()
{
    std::ranges::sort(present_, {}, &Pair::Key);
    present_.erase(std::ranges::unique(present_, {}, &Pair::Key).begin(), present_.end());
    const auto listed = [](const std::vector<Pair>& pairs, const Pair& pair) {
        return std::ranges::binary_search(pairs, pair.Key(), {}, &Pair::Key);
    };
    const auto sendBothWays = [](const Pair& pair, Callback step) {
        Send(pair.First, pair.Second, step);
        Send(pair.Second, pair.First, step);
    };

    for (const Pair& pair : previous_)
        if (!listed(present_, pair))
            sendBothWays(pair, &Component::OnContactExit);

    // A collider that an earlier contact of this step has switched off, like a pickup just taken, touches no more.
    for (const Pair& pair : present_)
        if (IsRunning(pair.First.Shape) && IsRunning(pair.Second.Shape))
            sendBothWays(pair, listed(previous_, pair) ? &Component::OnContactStay : &Component::OnContactEnter);

    previous_.swap(present_);
    present_.clear();
}

void ContactTracker::Send(const Side& to, const Side& other, Callback step)
{
    // Checked for each direction, as the steps sent before may have destroyed a collider.
    if (!to.Shape || !other.Shape)
        return;
    const Node& node = to.Shape->node;
    Collider& otherShape = *other.Shape;
    SendToNode(node, otherShape, step);
    // A body on the collider's own node has already heard of it.
    if (to.Body && &to.Body->node != &node)
        SendToNode(to.Body->node, otherShape, step);
}

} // namespace engine
