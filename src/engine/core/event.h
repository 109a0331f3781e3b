#pragma once

#include "engine/core/object.h"

#include <algorithm>
#include <list>
#include <memory>

namespace engine {

/// An ordered list of listeners, each tied to an owner and gone with it.
///
/// A listener is a method of its owner or any callable, and may leave out the event's arguments. During a call
/// listeners may be added (they wait for the next call) or removed (they are not called), and the event itself may be
/// destroyed. An exception in one listener is reported and the others still run.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    template <class Owner, class Callable>
    void AddListener(Owner&& owner, Callable callable)
    {
        Append(Target(owner), std::move(callable), false);
    }

    /// Adds a listener that belongs to the content: RemoveAllListeners leaves it.
    template <class Owner, class Callable>
    void Bind(Owner&& owner, Callable callable)
    {
        Append(Target(owner), std::move(callable), true);
    }

    /// Removes what this owner added with AddListener.
    void RemoveListener(Ref<const Object> owner)
    {
        RemoveIf([&](const Listener& listener) { return listener.Owner == owner; });
    }

    void RemoveAllListeners()
    {
        RemoveIf([](const Listener&) { return true; });
    }

    bool HasListeners() const
    {
        return state_ && std::ranges::any_of(state_->Listeners, [](const Listener& l) { return bool(l.Owner); });
    }

    void Invoke(Args... args) const
    {
        const std::shared_ptr<State> state = state_;
        if (!state)
            return;
        ++state->Calls;
        auto listener = state->Listeners.begin();
        for (size_t left = state->Listeners.size(); left > 0; --left, ++listener)
            if (listener->Owner)
                Guarded(listener->Owner, [&] { listener->Call(args...); });
        --state->Calls;
        state->Sweep();
    }

private:
    struct Listener {
        Ref<const Object> Owner;
        std::function<void(Args...)> Call;
        bool Bound = false;
    };

    struct State {
        std::list<Listener> Listeners;
        int Calls = 0;

        void Sweep()
        {
            if (Calls == 0)
                Listeners.remove_if([](const Listener& listener) { return !listener.Owner; });
        }
    };

    /// An owner is given as a reference, a pointer or a Ref.
    template <class Owner>
    static auto& Target(Owner& owner)
    {
        if constexpr (std::is_base_of_v<Object, Owner>)
            return owner;
        else
            return *owner;
    }

    template <class Owner, class Callable>
    static auto Adapt(Owner& owner, Callable callable)
    {
        return [&owner, callable = std::move(callable)]([[maybe_unused]] Args... args) mutable {
            if constexpr (std::is_member_function_pointer_v<Callable>) {
                if constexpr (std::is_invocable_v<Callable&, Owner&, Args&...>)
                    (owner.*callable)(args...);
                else
                    (owner.*callable)();
            } else if constexpr (std::is_invocable_v<Callable&, Args&...>) {
                callable(args...);
            } else {
                callable();
            }
        };
    }

    template <class Owner, class Callable>
    void Append(Owner& owner, Callable callable, bool bound)
    {
        if (!state_)
            state_ = std::make_shared<State>();
        state_->Sweep();
        state_->Listeners.push_back({owner, Adapt(owner, std::move(callable)), bound});
    }

    template <class Predicate>
    void RemoveIf(Predicate matches)
    {
        if (!state_)
            return;
        for (Listener& listener : state_->Listeners)
            if (!listener.Bound && matches(listener))
                listener.Owner = nullptr;
        state_->Sweep();
    }

    std::shared_ptr<State> state_;
};

} // namespace engine
