#pragma once

#include <memory>

namespace kessal::api::crypto
{
class Blockchain;
} // namespace kessal::api::crypto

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
