#pragma once

#include <future>
#include <mutex>

namespace kessal::util
{
/// Base of objects whose construction returns before their initialisation has finished: readers call
/// wait_for_init() before they touch the state, and the object's own start-up calls init_is_finished() once.
/// Any thread.
class AsyncInit
{
public:
    /// Marks the initialisation finished. A second call is a broken invariant that ends the process.
    auto init_is_finished() noexcept -> void;
    /// Returns once init_is_finished() has run; at once on every call after that.
    auto wait_for_init() const noexcept -> void;

    AsyncInit() noexcept(false);
    AsyncInit(const AsyncInit&) = delete;
    AsyncInit(AsyncInit&&) = delete;
    auto operator=(const AsyncInit&) -> AsyncInit& = delete;
    auto operator=(AsyncInit&&) -> AsyncInit& = delete;

    virtual ~AsyncInit();

private:
    mutable std::once_flag once_;
    std::promise<void> promise_;
    std::future<void> future_;
};
} // namespace kessal::util
