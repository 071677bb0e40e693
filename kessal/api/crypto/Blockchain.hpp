#pragma once

#include <memory>

#include "kessal/util/Mutex.hpp"

namespace kessal::api::crypto::internal
{
class Blockchain;
} // namespace kessal::api::crypto::internal

namespace kessal::api::crypto
{
/// A session's blockchain accounts, through a shared implementation that the session may exchange while the
/// handle is in use: every call works on a copy of the pointer taken under the handle's lock, so it sees
/// either the old or the new implementation, never a torn one. Any thread.
class Blockchain
{
public:
    /// A copy of the current implementation.
    [[nodiscard]] auto Internal() const noexcept -> std::shared_ptr<internal::Blockchain>;

    /// An empty pointer is a broken invariant.
    explicit Blockchain(std::shared_ptr<internal::Blockchain> imp) noexcept;
    Blockchain(const Blockchain&) = delete;
    Blockchain(Blockchain&&) = delete;
    auto operator=(const Blockchain&) -> Blockchain& = delete;
    auto operator=(Blockchain&&) -> Blockchain& = delete;

    ~Blockchain();

private:
    friend internal::Blockchain;

    // A lock rather than the standard library's atomic shared pointer, whose load in this toolchain releases
    // its internal lock without ordering its read of the pointer before the next store.
    mutable util::Mutex lock_;
    std::shared_ptr<internal::Blockchain> imp_ KESSAL_GUARDED_BY(lock_);
};
} // namespace kessal::api::crypto
