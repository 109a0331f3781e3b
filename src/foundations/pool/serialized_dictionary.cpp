/*
 * Keeps the map of links and the queue in step with count_. A link stays in the map after it
 * leaves the queue, so an instance that comes back reuses its own entry.
 */
#include "foundations/pool/serialized_dictionary.h"

namespace larkwing {

void SerializedDictionary::AddObject(Ref<Node> obj)
{
    Link& link = links_[obj];
    link.Instance = obj;
    // Read before PushBack, which links the entry; an instance that is already listed adds 0.
    count_ += !link.IsLinked();
    value_.PushBack(link);
}

Ref<Node> SerializedDictionary::GetFirst()
{
    Ref<Node> first;
    // An instance destroyed while it waited leaves an empty reference, which is dropped and the
    // next one tried.
    while (!first && !value_.IsEmpty()) {
        first = value_.Front().Instance;
        RemoveFirst();
    }
    return first;
}

void SerializedDictionary::RemoveFirst()
{
    if (value_.IsEmpty())
        return;
    value_.Front().Unlink();
    --count_;
}

void SerializedDictionary::RemoveObject(Ref<Node> obj)
{
    if (const auto link = links_.find(obj); link != links_.end() && link->second.IsLinked()) {
        link->second.Unlink();
        --count_;
    }
}

bool SerializedDictionary::Contains(Ref<Node> obj) const
{
    const auto link = links_.find(obj);
    return link != links_.end() && link->second.IsLinked();
}

void SerializedDictionary::ClearAll()
{
    while (count_ > 0)
        RemoveFirst();
}

std::vector<Ref<Node>> SerializedDictionary::Value() const
{
    std::vector<Ref<Node>> instances;
    for (const Link& link : value_)
        instances.push_back(link.Instance);
    return instances;
}

} // namespace larkwing
