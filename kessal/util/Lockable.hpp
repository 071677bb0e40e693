#pragma once

#include <mutex>
#include <shared_mutex>

namespace kessal::util
{
/// A base that gives the deriving object a plain mutex and a shared mutex, both unlocked at construction,
/// for the object and its owners to lock as they document. Lockable itself never takes them.
class Lockable
{
protected:
    mutable std::mutex lock_;
    mutable std::shared_mutex shared_lock_;

    Lockable() noexcept = default;
    Lockable(const Lockable&) = delete;
    Lockable(Lockable&&) = delete;
    auto operator=(const Lockable&) -> Lockable& = delete;
    auto operator=(Lockable&&) -> Lockable& = delete;

    ~Lockable() = default;
};
} // namespace kessal::util
