#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>

namespace kessal::util
{
/// A token that at most one holder owns at a time: lock() waits until it is free and returns a handle that
/// keeps it until the handle is destroyed. The handle keeps the token alive. Any thread.
class Singleton : public std::enable_shared_from_this<Singleton>
{
public:
    class Handle
    {
    public:
        /// Used by Singleton::lock() only: `lock` must hold the token's own mutex.
        Handle(const std::unique_lock<std::mutex>& lock, std::shared_ptr<Singleton> parent) noexcept;
        Handle(const Handle&) = delete;
        Handle(Handle&& rhs) noexcept = default;
        auto operator=(const Handle&) -> Handle& = delete;
        auto operator=(Handle&&) -> Handle& = delete;

        /// Gives the token back and wakes one waiter.
        ~Handle();

    private:
        std::shared_ptr<Singleton> parent_;
    };

    /// The only way to create a token.
    [[nodiscard]] static auto Factory() noexcept(false) -> std::shared_ptr<Singleton>;

    /// Waits for the token and takes it.
    [[nodiscard]] auto lock() noexcept(false) -> Handle;

    Singleton(const Singleton&) = delete;
    Singleton(Singleton&&) = delete;
    auto operator=(const Singleton&) -> Singleton& = delete;
    auto operator=(Singleton&&) -> Singleton& = delete;

    ~Singleton();

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool locked_;

    Singleton() noexcept;
};
} // namespace kessal::util
