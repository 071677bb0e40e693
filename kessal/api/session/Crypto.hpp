#pragma once

#include "kessal/api/Crypto.hpp"

namespace kessal::api::crypto
{
class Asymmetric;
class Seed;
class Symmetric;
} // namespace kessal::api::crypto

namespace kessal::api::session
{
/// A session's crypto services: every library-wide operation (forwarded to the library's facade) plus the
/// services that belong to one session.
class Crypto : virtual public api::Crypto
{
public:
    /// The session's asymmetric-key service.
    [[nodiscard]] virtual auto Asymmetric() const noexcept -> const crypto::Asymmetric& = 0;
    /// The session's seed manager.
    [[nodiscard]] virtual auto Seed() const noexcept -> const crypto::Seed& = 0;
    /// The session's symmetric-key service.
    [[nodiscard]] virtual auto Symmetric() const noexcept -> const crypto::Symmetric& = 0;

    ~Crypto() override = default;

protected:
    Crypto() noexcept = default;
};
} // namespace kessal::api::session
