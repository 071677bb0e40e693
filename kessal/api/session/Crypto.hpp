#pragma once

#include "kessal/api/Crypto.hpp"

namespace kessal::api::crypto
{
class Asymmetric;
class Blockchain;
class Seed;
class Symmetric;
} // namespace kessal::api::crypto

namespace kessal::api::session::internal
{
class Crypto;
} // namespace kessal::api::session::internal

namespace kessal::api::session
{
/// A session's crypto services: every library-wide operation (forwarded to the library's facade) plus the
/// services that belong to one session.
class Crypto : virtual public api::Crypto
{
public:
    /// The session's asymmetric-key service.
    [[nodiscard]] virtual auto Asymmetric() const noexcept -> const crypto::Asymmetric& = 0;
    /// The session's blockchain accounts; a blank service until the session's blockchain services exist and
    /// again once the session shuts down.
    [[nodiscard]] virtual auto Blockchain() const noexcept -> const crypto::Blockchain& = 0;
    [[nodiscard]] virtual auto InternalSession() const noexcept -> const internal::Crypto& = 0;
    /// The session's seed manager.
    [[nodiscard]] virtual auto Seed() const noexcept -> const crypto::Seed& = 0;
    /// The session's symmetric-key service.
    [[nodiscard]] virtual auto Symmetric() const noexcept -> const crypto::Symmetric& = 0;

    [[nodiscard]] virtual auto InternalSession() noexcept -> internal::Crypto& = 0;

    ~Crypto() override = default;

protected:
    Crypto() noexcept = default;
};
} // namespace kessal::api::session
