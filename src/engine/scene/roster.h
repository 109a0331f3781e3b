#pragma once

#include "engine/scene/component.h"

#include <array>
#include <bit>
#include <map>
#include <vector>

namespace engine {

/// The components of one rank in order of creation, with a bit for each that says whether a step is due to it.
struct RosterGroup {
    static constexpr size_t StepCount = static_cast<size_t>(Step::Draw) + 1;

    /// Null where a component has been destroyed.
    std::vector<Component*> Members;
    std::array<std::vector<uint64_t>, StepCount> Due;
    size_t Holes = 0;
};

/// Every component of the world in the order of the frame. Switching one on or off only flips bits, so pooling costs
/// nothing here and the order never changes.
class Roster {
public:
    void Add(Component& component, int rank);
    static void Remove(Component& component);
    /// Sets the component's bits from its state.
    static void Refresh(Component& component);
    /// Closes the holes. Not during a walk.
    void Compact();

    /// Components may be added, removed and switched during the walk.
    template <class Visit>
    void ForEachDue(Step step, Visit visit)
    {
        for (auto& [rank, group] : groups_) {
            const std::vector<uint64_t>& due = group.Due[static_cast<size_t>(step)];
            for (size_t word = 0; word < due.size(); ++word) {
                for (int bit = 0; bit < 64 && due[word] >> bit; ++bit) {
                    bit += std::countr_zero(due[word] >> bit);
                    Component& component = *group.Members[word * 64 + bit];
                    try {
                        visit(component);
                    } catch (...) {
                        ReportException(std::current_exception(), component);
                    }
                }
            }
        }
    }

    /// Walks all components, running or not, until `visit` returns true.
    template <class Visit>
    void Search(Visit visit)
    {
        for (auto& [rank, group] : groups_)
            for (size_t i = 0; i < group.Members.size(); ++i)
                if (group.Members[i] && visit(*group.Members[i]))
                    return;
    }

private:
    static void Append(RosterGroup& group, Component& component);

    std::map<int, RosterGroup> groups_;
};

} // namespace engine
