#pragma once

#include <mutex>
#include <optional>
#include <shared_mutex>
#include <utility>

namespace kessal::util
{
/// Access to a guarded value for as long as the handle lives; the lock is released with the handle.
template <typename T, typename Lock>
class GuardedHandle
{
public:
    auto operator->() const noexcept -> T* { return value_; }
    auto operator*() const noexcept -> T& { return *value_; }
    auto get() const noexcept -> T* { return value_; }

    GuardedHandle(T& value, Lock&& lock) noexcept
        : value_(&value)
        , lock_(std::move(lock))
    {}
    GuardedHandle(const GuardedHandle&) = delete;
    GuardedHandle(GuardedHandle&&) noexcept = default;
    auto operator=(const GuardedHandle&) -> GuardedHandle& = delete;
    auto operator=(GuardedHandle&&) noexcept -> GuardedHandle& = default;
    ~GuardedHandle() = default;

private:
    T* value_;
    Lock lock_;
};

/// A value together with the mutex that guards it, reachable only through a handle that holds the lock.
template <typename T, typename Mutex = std::mutex>
class Guarded
{
public:
    using Handle = GuardedHandle<T, std::unique_lock<Mutex>>;
    using ConstHandle = GuardedHandle<const T, std::unique_lock<Mutex>>;

    /// Blocks until the lock is free.
    [[nodiscard]] auto lock() -> Handle { return {value_, std::unique_lock{mutex_}}; }
    [[nodiscard]] auto lock() const -> ConstHandle { return {value_, std::unique_lock{mutex_}}; }
    /// Empty when another handle holds the lock.
    [[nodiscard]] auto try_lock() -> std::optional<Handle>
    {
        auto lock = std::unique_lock{mutex_, std::try_to_lock};

        if (false == lock.owns_lock()) { return std::nullopt; }

        return Handle{value_, std::move(lock)};
    }

    template <typename... Args>
    explicit Guarded(Args&&... args)
        : mutex_()
        , value_(std::forward<Args>(args)...)
    {}
    Guarded(const Guarded&) = delete;
    Guarded(Guarded&&) = delete;
    auto operator=(const Guarded&) -> Guarded& = delete;
    auto operator=(Guarded&&) -> Guarded& = delete;
    ~Guarded() = default;

private:
    mutable Mutex mutex_;
    T value_;
};

/// A value with a reader-writer lock: one writer through lock(), or any number of readers through
/// lock_shared(), whose handles give const access only.
template <typename T, typename Mutex = std::shared_mutex>
class SharedGuarded
{
public:
    using Handle = GuardedHandle<T, std::unique_lock<Mutex>>;
    using SharedHandle = GuardedHandle<const T, std::shared_lock<Mutex>>;

    /// Exclusive access; blocks until no other handle is held.
    [[nodiscard]] auto lock() -> Handle { return {value_, std::unique_lock{mutex_}}; }
    /// Empty when any other handle is held.
    [[nodiscard]] auto try_lock() -> std::optional<Handle>
    {
        auto lock = std::unique_lock{mutex_, std::try_to_lock};

        if (false == lock.owns_lock()) { return std::nullopt; }

        return Handle{value_, std::move(lock)};
    }
    /// Shared, read-only access; blocks only while a writer holds the lock.
    [[nodiscard]] auto lock_shared() const -> SharedHandle { return {value_, std::shared_lock{mutex_}}; }

    template <typename... Args>
    explicit SharedGuarded(Args&&... args)
        : mutex_()
        , value_(std::forward<Args>(args)...)
    {}
    SharedGuarded(const SharedGuarded&) = delete;
    SharedGuarded(SharedGuarded&&) = delete;
    auto operator=(const SharedGuarded&) -> SharedGuarded& = delete;
    auto operator=(SharedGuarded&&) -> SharedGuarded& = delete;
    ~SharedGuarded() = default;

private:
    mutable Mutex mutex_;
    T value_;
};
} // namespace kessal::util
