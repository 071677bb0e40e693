#pragma once

namespace kessal::identifier
{
class Nym;
} // namespace kessal::identifier

namespace kessal::identity
{
class Nym;
} // namespace kessal::identity

namespace kessal::api::session::internal
{
class Wallet;
} // namespace kessal::api::session::internal

namespace kessal::api::session
{
/// A session's wallet: the nyms, contracts and credentials the session knows. The session owns it; any
/// thread may use it.
class Wallet
{
public:
    [[nodiscard]] virtual auto Internal() const noexcept -> const internal::Wallet& = 0;
    /// The nym from the wallet's cache or storage; a nym that is not valid (IsValid() false) when the
    /// wallet does not know it.
    [[nodiscard]] virtual auto Nym(const identifier::Nym& id) const noexcept -> identity::Nym = 0;

    virtual ~Wallet() = default;

protected:
    Wallet() noexcept = default;
    Wallet(const Wallet&) = delete;
    Wallet(Wallet&&) = delete;
    auto operator=(const Wallet&) -> Wallet& = delete;
    auto operator=(Wallet&&) -> Wallet& = delete;
};
} // namespace kessal::api::session
