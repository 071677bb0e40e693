#pragma once

#include <string_view>

#include "kessal/api/session/Wallet.hpp"

namespace kessal::identifier
{
class Generic;
class Notary;
} // namespace kessal::identifier

namespace kessal::protobuf
{
class Credential;
class Nym;
} // namespace kessal::protobuf

namespace kessal::api::session::internal
{
/// The wallet operations the library's own code uses.
class Wallet : virtual public session::Wallet
{
public:
    using session::Wallet::Nym;

    [[nodiscard]] auto Internal() const noexcept -> const internal::Wallet& final { return *this; }
    /// (identifier, record out): the stored credential; false when none is stored.
    [[nodiscard]] virtual auto LoadCredential(const identifier::Generic& id,
                                              protobuf::Credential& output) const noexcept -> bool = 0;
    /// Instantiates a nym from its record and keeps it; a nym that is not valid when the record is refused.
    /// A record received from outside is kept only when its identifier is the one its source gives and its
    /// signatures verify.
    [[nodiscard]] virtual auto Nym(const protobuf::Nym& record, std::string_view alias = {}) const noexcept
        -> identity::Nym = 0;
    /// Stores a credential record; a public record never replaces a stored private one of the same id.
    [[nodiscard]] virtual auto SaveCredential(const protobuf::Credential& record) const noexcept -> bool = 0;
    /// Starts the wallet's own work (its event loop among it); called once when the client session starts.
    virtual auto Start() const noexcept -> void {}
    /// Records the alias of a stored notary contract.
    [[nodiscard]] virtual auto SetServerAlias(const identifier::Notary& id,
                                              std::string_view alias) const noexcept -> bool = 0;

    ~Wallet() override = default;

protected:
    Wallet() noexcept = default;
};
} // namespace kessal::api::session::internal
