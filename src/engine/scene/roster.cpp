/*
 * Keeps component pointers by rank beside one row of bits per step, so that a walk can jump over
 * those with nothing due. A component remembers its group and index, which lead Refresh straight
 * to its bits. Remove leaves null in the slot so that the other indices hold, until Compact
 * rebuilds a group that is mostly holes.
 */
#include "engine/scene/roster.h"

namespace engine {

void Roster::Add(Component& component, int rank)
{
    Append(groups_[rank], component);
}

void Roster::Append(RosterGroup& group, Component& component)
{
    // One word serves 64 members, so the 65th, arriving at size 64, needs a second word in each
    // row before Refresh writes there.
    if (group.Members.size() % 64 == 0)
        for (auto& due : group.Due)
            due.push_back(0);
    component.group_ = &group;
    component.indexInGroup_ = static_cast<uint32_t>(group.Members.size());
    group.Members.push_back(&component);
    Refresh(component);
}

void Roster::Remove(Component& component)
{
    component.running_ = false;
    // Must run while group_ is still set, and clears the bits because running_ is now false;
    // ForEachDue dereferences the slot of any set bit without a null check.
    Refresh(component);
    component.group_->Members[component.indexInGroup_] = nullptr;
    ++component.group_->Holes;
    component.group_ = nullptr;
}

void Roster::Refresh(Component& component)
{
    constexpr uint8_t afterStart =
        Component::Bit(Step::FixedUpdate) | Component::Bit(Step::Update) | Component::Bit(Step::LateUpdate);
    unsigned steps = component.running_ ? component.steps_ : 0;
    if (component.Uses(Step::Start))
        steps &= ~afterStart;

    // Index 70 is bit 6 of word 1.
    const uint64_t mask = uint64_t{1} << component.indexInGroup_ % 64;
    for (size_t step = 0; step < RosterGroup::StepCount; ++step) {
        uint64_t& word = component.group_->Due[step][component.indexInGroup_ / 64];
        word = steps >> step & 1 ? word | mask : word & ~mask;
    }
}

void Roster::Compact()
{
    for (auto& [rank, group] : groups_) {
        // A group of 200 slots is rebuilt from 165 holes on; one of 128 or fewer never is.
        if (group.Holes <= 64 + group.Members.size() / 2)
            continue;
        const RosterGroup old = std::exchange(group, {});
        for (Component* member : old.Members)
            if (member)
                Append(group, *member);
    }
}

} // namespace engine
