#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/base/Signable.hpp"
#include "kessal/contract/vqx/Endpoint.hpp"
#include "kessal/identifier/Notary.hpp"

namespace kessal
{
class PasswordPrompt;
} // namespace kessal

namespace kessal::base
{
class Data;
class Secret;
} // namespace kessal::base

namespace kessal::protobuf
{
class ServerContract;
} // namespace kessal::protobuf

namespace kessal::vqx
{
class String;
} // namespace kessal::vqx

namespace kessal::contract::vqx::internal
{
/// A signed notary contract: the nym that runs a notary, its name and terms, where it listens and the public
/// half of its transport key. Only the alias changes once it is made; any thread.
class Notary : virtual public base::Signable<identifier::Notary>
{
public:
    using EndpointList = std::vector<Endpoint>;

    /// The version new contracts are written with.
    [[nodiscard]] static constexpr auto DefaultVersion() noexcept -> VersionNumber { return 2; }
    /// One blank contract for the whole process.
    [[nodiscard]] static auto Null() noexcept -> std::shared_ptr<Notary>;

    /// The signer nym's name, or the contract's name when the nym has none.
    [[nodiscard]] virtual auto EffectiveName() const noexcept -> std::string = 0;
    /// Every endpoint in the contract's order, or those of one address type.
    [[nodiscard]] virtual auto
    Endpoints(std::optional<network::AddressType> type = std::nullopt) const noexcept -> EndpointList = 0;
    [[nodiscard]] virtual auto IsValid() const noexcept -> bool = 0;
    using base::Signable<identifier::Notary>::Serialize;
    /// The full record; with `includeNym` also the signer's public record.
    [[nodiscard]] virtual auto Serialize(protobuf::ServerContract& output, bool includeNym) const noexcept
        -> bool = 0;
    [[nodiscard]] virtual auto Serialize(Writer&& destination, bool includeNym) const noexcept -> bool = 0;
    /// Appends " Notary Provider: <alias> NotaryID: <id>" and two line breaks.
    [[nodiscard]] virtual auto Statistics(kessal::vqx::String& output) const noexcept -> bool = 0;
    /// The public half of the notary's transport key.
    [[nodiscard]] virtual auto TransportKey() const noexcept -> std::string_view = 0;
    /// For the notary itself: writes the public half of its nym's transport key and returns the private half.
    [[nodiscard]] virtual auto TransportKey(base::Data& publicKey,
                                            const PasswordPrompt& reason) const noexcept -> base::Secret = 0;

    /// Stores the alias without telling the wallet.
    virtual auto InitAlias(std::string_view alias) noexcept -> void = 0;
    /// Stores the alias and has the wallet record it.
    [[nodiscard]] virtual auto SetAlias(std::string_view alias) noexcept -> bool = 0;

    ~Notary() override = default;

protected:
    Notary() noexcept = default;
};
} // namespace kessal::contract::vqx::internal
