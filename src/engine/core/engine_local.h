#pragma once

namespace engine {

class EngineLocalBase {
public:
    /// Drops every value, the newest first. The engine calls it as it ends.
    static void ReleaseAll();

protected:
    constexpr EngineLocalBase() = default;
    ~EngineLocalBase() = default;
    void Enlist();

private:
    virtual void Release() = 0;

    EngineLocalBase* older_ = nullptr;
};

/// A static variable that lasts as long as the running engine, as `thread_local` lasts as long as a thread: it is
/// made on first use and nothing of it reaches the next engine. For static events, data assets and shared materials.
template <class T>
class EngineLocal final : EngineLocalBase {
public:
    T& operator*()
    {
        if (!value_) [[unlikely]] {
            value_ = new T();
            Enlist();
        }
        return *value_;
    }

    T* operator->() { return &**this; }

private:
    void Release() override
    {
        delete value_;
        value_ = nullptr;
    }

    T* value_ = nullptr;
};

/// The result of a captureless lambda, computed once for each engine: `return PerEngine([] { return ...; });`.
template <class Make>
auto& PerEngine(Make)
{
    struct Holder {
        decltype(Make()()) Value = Make()();
    };
    static EngineLocal<Holder> holder;
    return holder->Value;
}

} // namespace engine
