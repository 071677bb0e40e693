#pragma once

#include "kessal/identity/Types.hpp"

namespace kessal::identifier
{
class Nym;
} // namespace kessal::identifier

namespace kessal::identity::internal
{
class Source;
} // namespace kessal::identity::internal

namespace kessal::identity
{
/// What a nym's identifier is derived from: a public signing key or a BIP-47 payment code. Immutable; any
/// thread.
class Source
{
public:
    /// A source of type 0 that proves nothing, for nyms and authorities that have none.
    [[nodiscard]] static auto Blank() noexcept -> const Source&;

    [[nodiscard]] virtual auto Internal() const noexcept -> const internal::Source& = 0;
    /// The identifier derived from the source; empty for type 0.
    [[nodiscard]] virtual auto NymID() const noexcept -> const identifier::Nym& = 0;
    [[nodiscard]] virtual auto Type() const noexcept -> SourceType = 0;

    [[nodiscard]] virtual auto Internal() noexcept -> internal::Source& = 0;

    virtual ~Source() = default;

protected:
    Source() noexcept = default;
    Source(const Source&) = delete;
    Source(Source&&) = delete;
    auto operator=(const Source&) -> Source& = delete;
    auto operator=(Source&&) -> Source& = delete;
};
} // namespace kessal::identity
