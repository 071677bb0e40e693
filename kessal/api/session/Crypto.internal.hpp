#pragma once

#include "kessal/api/Crypto.internal.hpp"
#include "kessal/api/session/Crypto.hpp"

namespace kessal::api::crypto
{
class Blockchain;
} // namespace kessal::api::crypto

namespace kessal::api::session::internal
{
/// A session's crypto services as the session itself drives them through its start and teardown.
class Crypto : public session::Crypto, public api::internal::Crypto
{
public:
    /// Destroys the seed manager; `Seed` must not be called afterwards. Only the session's final teardown
    /// calls it.
    virtual auto Cleanup() noexcept -> void = 0;
    /// Makes `Blockchain` share the implementation of the session's blockchain accounts.
    virtual auto Init(const crypto::Blockchain& blockchain) noexcept -> void = 0;
    /// Puts the blank blockchain service back and shuts down the one that was in use.
    virtual auto PrepareShutdown() noexcept -> void = 0;

    using api::internal::Crypto::Init;

    ~Crypto() override = default;

protected:
    Crypto() noexcept = default;
};
} // namespace kessal::api::session::internal
