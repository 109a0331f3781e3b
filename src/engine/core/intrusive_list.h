#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

namespace engine {

/// A base class that lets an object stand in one IntrusiveList of the same tag. It leaves the list when destroyed.
template <class Tag>
class ListHook {
public:
    ListHook() = default;
    ~ListHook() { Unlink(); }
    ListHook(const ListHook&) = delete;
    ListHook& operator=(const ListHook&) = delete;

    bool IsLinked() const { return next_ != this; }

    void Unlink()
    {
        previous_->next_ = next_;
        next_->previous_ = previous_;
        previous_ = next_ = this;
    }

private:
    template <class, class>
    friend class IntrusiveList;

    void LinkBefore(ListHook& other)
    {
        Unlink();
        previous_ = other.previous_;
        next_ = &other;
        previous_->next_ = other.previous_ = this;
    }

    ListHook* previous_ = this;
    ListHook* next_ = this;
};

/// A list that owns nothing and never allocates; joining and leaving take constant time.
/// A loop over it may take out the element it stands on, but no other.
template <class T, class Tag = T>
class IntrusiveList {
    using Hook = ListHook<Tag>;

public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(Hook* at) : at_(at), next_(at->next_) {}

        T& operator*() const { return static_cast<T&>(*at_); }
        Iterator& operator++() { return *this = Iterator(next_); }
        Iterator operator++(int) { return std::exchange(*this, Iterator(next_)); }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        Hook* at_ = nullptr;
        Hook* next_ = nullptr;
    };

    Iterator begin() const { return Iterator(head_.next_); }
    Iterator end() const { return Iterator(&head_); }

    bool IsEmpty() const { return !head_.IsLinked(); }
    T& Front() const { return static_cast<T&>(*head_.next_); }
    T& Back() const { return static_cast<T&>(*head_.previous_); }

    /// Both take the element out of the list it was in.
    void PushBack(T& element) { static_cast<Hook&>(element).LinkBefore(head_); }
    static void InsertBefore(T& place, T& element) { static_cast<Hook&>(element).LinkBefore(place); }

    /// Moves all of `other` into this list, which must be empty.
    void TakeAll(IntrusiveList& other)
    {
        head_.LinkBefore(other.head_);
        other.head_.Unlink();
    }

private:
    mutable Hook head_;
};

} // namespace engine
