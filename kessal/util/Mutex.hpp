#pragma once

#include <condition_variable>
#include <mutex>

// Lock annotations that clang's -Wthread-safety checks: a member marked KESSAL_GUARDED_BY(m) may be read or
// written only while m is held, and a function marked KESSAL_REQUIRES(m) only be called with m held. Other
// compilers see nothing. A new class with a mutex uses util::Mutex (or util::RecursiveMutex) and marks what
// it guards, as the classes that needed race fixes do; older classes still hold plain standard mutexes. New
// shared state may use util::Guarded instead, which cannot be reached without its lock.
#if defined(__clang__)
#define KESSAL_THREAD_ANNOTATION(x) __attribute__((x))
#else
#define KESSAL_THREAD_ANNOTATION(x)
#endif

#define KESSAL_CAPABILITY(x) KESSAL_THREAD_ANNOTATION(capability(x))
#define KESSAL_SCOPED_CAPABILITY KESSAL_THREAD_ANNOTATION(scoped_lockable)
#define KESSAL_GUARDED_BY(x) KESSAL_THREAD_ANNOTATION(guarded_by(x))
#define KESSAL_PT_GUARDED_BY(x) KESSAL_THREAD_ANNOTATION(pt_guarded_by(x))
#define KESSAL_ACQUIRE(...) KESSAL_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#define KESSAL_RELEASE(...) KESSAL_THREAD_ANNOTATION(release_capability(__VA_ARGS__))
#define KESSAL_TRY_ACQUIRE(...) KESSAL_THREAD_ANNOTATION(try_acquire_capability(__VA_ARGS__))
#define KESSAL_REQUIRES(...) KESSAL_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
#define KESSAL_EXCLUDES(...) KESSAL_THREAD_ANNOTATION(locks_excluded(__VA_ARGS__))
#define KESSAL_NO_THREAD_SAFETY_ANALYSIS KESSAL_THREAD_ANNOTATION(no_thread_safety_analysis)

namespace kessal::util
{
/// A mutex the compiler knows as one: locking and unlocking it are checked against what it guards.
template <typename Native>
class KESSAL_CAPABILITY("mutex") BasicMutex
{
public:
    KESSAL_ACQUIRE() auto lock() -> void { native_.lock(); }
    KESSAL_RELEASE() auto unlock() -> void { native_.unlock(); }
    [[nodiscard]] KESSAL_TRY_ACQUIRE(true) auto try_lock() -> bool { return native_.try_lock(); }

    BasicMutex() = default;
    BasicMutex(const BasicMutex&) = delete;
    BasicMutex(BasicMutex&&) = delete;
    auto operator=(const BasicMutex&) -> BasicMutex& = delete;
    auto operator=(BasicMutex&&) -> BasicMutex& = delete;
    ~BasicMutex() = default;

private:
    Native native_;
};

using Mutex = BasicMutex<std::mutex>;
using RecursiveMutex = BasicMutex<std::recursive_mutex>;

/// Holds a mutex from construction to destruction. It may be released and taken again in between, which is
/// what a condition variable does with it while it waits (util::ConditionVariable takes this lock).
template <typename MutexType>
class KESSAL_SCOPED_CAPABILITY BasicLock
{
public:
    KESSAL_ACQUIRE() auto lock() -> void
    {
        mutex_.lock();
        owned_ = true;
    }
    KESSAL_RELEASE() auto unlock() -> void
    {
        owned_ = false;
        mutex_.unlock();
    }

    explicit BasicLock(MutexType& mutex) KESSAL_ACQUIRE(mutex)
        : mutex_(mutex)
        , owned_(true)
    {
        mutex_.lock();
    }
    BasicLock(const BasicLock&) = delete;
    BasicLock(BasicLock&&) = delete;
    auto operator=(const BasicLock&) -> BasicLock& = delete;
    auto operator=(BasicLock&&) -> BasicLock& = delete;
    ~BasicLock() KESSAL_RELEASE()
    {
        if (owned_) { mutex_.unlock(); }
    }

private:
    MutexType& mutex_;
    bool owned_;
};

using Lock = BasicLock<Mutex>;
using RecursiveLock = BasicLock<RecursiveMutex>;

/// A condition variable that waits with a util::Lock held. Callers test their condition in a loop around
/// wait, in their own code, where the compiler sees the lock held while the guarded state is read.
class ConditionVariable
{
public:
    auto notify_one() noexcept -> void { native_.notify_one(); }
    auto notify_all() noexcept -> void { native_.notify_all(); }
    auto wait(Lock& lock) -> void { native_.wait(lock); }
    /// False when the time ran out before a notification.
    template <typename Duration>
    auto wait_for(Lock& lock, const Duration& timeout) -> bool
    {
        return std::cv_status::no_timeout == native_.wait_for(lock, timeout);
    }

private:
    std::condition_variable_any native_;
};
} // namespace kessal::util
