#pragma once

#include <memory>

namespace kessal::api::crypto
{
class Blockchain;
} // namespace kessal::api::crypto

namespace kessal::api::session::internal
{
class Client;
} // namespace kessal::api::session::internal

namespace kessal::identifier
{
class Nym;
} // namespace kessal::identifier

namespace kessal::api::crypto::internal
{
/// The implementation behind a blockchain-accounts handle. An object of this class itself is the blank
/// service a session holds while it has no blockchain accounts: every operation does nothing.
class Blockchain
{
public:
    /// The process-wide blank service, made on first use.
    [[nodiscard]] static auto Null() noexcept -> std::shared_ptr<Blockchain>;
    /// Makes `target` share the implementation of `source`; the one `target` held is released.
    static auto Init(api::crypto::Blockchain& target, const api::crypto::Blockchain& source) noexcept -> void;
    /// Puts the blank service back into `handle`, then shuts down the implementation it held and releases
    /// it.
    static auto Shutdown(api::crypto::Blockchain& handle) noexcept -> void;

    /// Loads the session's accounts; called once when the client session initialises.
    virtual auto Init() noexcept -> void {}
    /// Makes the accounts of a nym the session has just created.
    virtual auto NewNym(const identifier::Nym& /*nym*/) const noexcept -> void {}
    /// Starts watching the accounts of `client`; called once when the client session starts.
    virtual auto Start(std::shared_ptr<const api::session::internal::Client> /*client*/) noexcept -> void {}
    /// Stops the service's work.
    virtual auto Shutdown() noexcept -> void {}

    Blockchain() noexcept = default;
    Blockchain(const Blockchain&) = delete;
    Blockchain(Blockchain&&) = delete;
    auto operator=(const Blockchain&) -> Blockchain& = delete;
    auto operator=(Blockchain&&) -> Blockchain& = delete;

    virtual ~Blockchain() = default;
};
} // namespace kessal::api::crypto::internal
