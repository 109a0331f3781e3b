#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// A slot of the object table and the generation that the slot had when it was taken.
struct Handle {
    uint32_t Slot = 0;
    uint32_t Generation = 0;

    bool IsLive() const { return generations[Slot] == Generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Object;
    static const uint32_t* generations;
};

/// Anything that a Ref can point to, or that can own a listener. Made and destroyed on the main thread only.
class Object {
public:
    Object();
    virtual ~Object() { Expire(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return handle_; }
    /// How an error message names this object.
    virtual std::string Describe() const;

protected:
    /// Makes every Ref to this object test false, ahead of its destructor.
    void Expire();

private:
    Handle handle_;
};

/// Thrown by the use of an empty Ref, or of one whose target is gone.
struct DeadReference : std::logic_error {
    DeadReference() : logic_error("an empty or destroyed reference was used") {}
};

/// A handle to an Object, or to an interface that one implements. It owns nothing and tests false once its
/// target is destroyed. T may be incomplete wherever a Ref is only stored, copied or tested.
template <class T>
class Ref {
    template <class U>
    using IfDerived = std::enable_if_t<std::is_convertible_v<U*, T*>>;

public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U, class = IfDerived<U>>
    Ref(U* target) : target_(target), handle_(target ? HandleOf(*target) : Handle())
    {
    }

    template <class U, class = IfDerived<U>>
    Ref(U& target) : target_(&target), handle_(HandleOf(target))
    {
    }

    template <class U, class = IfDerived<U>>
    Ref(const Ref<U>& other) : target_(other.Get()), handle_(other.GetHandle())
    {
    }

    explicit operator bool() const { return handle_.IsLive(); }
    /// Null when empty or dead. Never store the result.
    T* Get() const { return *this ? target_ : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!*this)
            throw DeadReference();
        return *target_;
    }

    /// Empty when the target is no U.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

    Handle GetHandle() const { return handle_; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.handle_ == b.handle_; }
    friend bool operator==(const Ref& ref, const T& target) { return ref.Get() == &target; }
    friend bool operator==(const Ref& ref, std::nullptr_t) { return !ref; }

private:
    template <class U>
    static Handle HandleOf(U& target)
    {
        if constexpr (std::is_base_of_v<Object, U>)
            return target.Object::GetHandle();
        else
            return dynamic_cast<const Object&>(target).GetHandle();
    }

    T* target_ = nullptr;
    Handle handle_;
};

/// A class's name without its namespaces.
std::string ClassName(const std::type_info& type);

/// Writes the exception to the console as an error of `culprit`, which may be empty.
void ReportException(std::exception_ptr exception, Ref<const Object> culprit);

/// Runs game code so that an exception costs it the rest of the call and nothing more.
template <class Action>
void Guarded(Ref<const Object> culprit, Action&& action)
{
    try {
        action();
    } catch (...) {
        ReportException(std::current_exception(), culprit);
    }
}

} // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const { return ref.GetHandle().Slot; }
};
