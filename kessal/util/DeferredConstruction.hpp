#pragma once

#include <chrono>
#include <future>
#include <utility>

namespace kessal::util
{
/// A value that becomes known after its holder is built, is stored exactly once and is then read, by const
/// reference, from any thread. Readers that must not wait test IsReady() first.
template <typename T>
class DeferredConstruction
{
public:
    /// Waits until a value is stored and returns it.
    [[nodiscard]] auto get() const noexcept(false) -> const T& { return future_.get(); }
    /// True exactly when a value is stored; never waits beyond taking the state's mutex.
    [[nodiscard]] auto IsReady() const noexcept -> bool
    {
        try {
            return std::future_status::ready == future_.wait_until(std::chrono::steady_clock::now());
        } catch (...) {
            return false;
        }
    }

    /// Builds a T from the arguments, stores it, wakes every waiter and returns the stored value. A second
    /// call throws std::future_error (promise_already_satisfied) and keeps the first value.
    template <typename... Args>
    auto set_value(Args&&... args) noexcept(false) -> const T&
    {
        promise_.set_value(T(std::forward<Args>(args)...));

        return future_.get();
    }

    DeferredConstruction() noexcept(false)
        : promise_()
        , future_(promise_.get_future().share())
    {}
    /// A copy is never linked to its source: it holds a copy of the value if the source has one, else it
    /// starts unset and only its own set_value() sets it.
    DeferredConstruction(const DeferredConstruction& rhs) noexcept(false)
        : DeferredConstruction()
    {
        if (rhs.IsReady()) { set_value(rhs.get()); }
    }
    auto operator=(const DeferredConstruction&) -> DeferredConstruction& = delete;
    auto operator=(DeferredConstruction&&) -> DeferredConstruction& = delete;

    ~DeferredConstruction() = default;

private:
    std::promise<T> promise_;
    std::shared_future<T> future_;
};
} // namespace kessal::util
