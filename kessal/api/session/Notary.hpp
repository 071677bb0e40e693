#pragma once

#include <cstddef>

#include "kessal/api/Session.hpp"

namespace kessal::api::session
{
namespace internal
{
class Notary;
} // namespace internal

/// A notary session as hosts see it. Forwards to the session, which owns it and outlives every reference to
/// it. Any thread while the session lives.
class Notary final : public api::Session
{
public:
    /// The size of a new mint's keys, in bytes, unless the notary is told otherwise.
    [[nodiscard]] static constexpr auto DefaultMintKeyBytes() noexcept -> std::size_t { return 1536; }

    explicit Notary(const internal::Notary& imp) noexcept;
    Notary(const Notary&) = delete;
    Notary(Notary&&) = delete;
    auto operator=(const Notary&) -> Notary& = delete;
    auto operator=(Notary&&) -> Notary& = delete;

    ~Notary() final;
};
} // namespace kessal::api::session
