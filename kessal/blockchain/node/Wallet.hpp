#pragma once

namespace kessal::blockchain::node
{
/// The node's wallet. Until the node runs one, every node answers with the shared blank.
class Wallet
{
public:
    /// One shared blank Wallet.
    [[nodiscard]] static auto Blank() noexcept -> Wallet&;

    Wallet() noexcept = default;
    Wallet(const Wallet&) = delete;
    Wallet(Wallet&&) = delete;
    auto operator=(const Wallet&) -> Wallet& = delete;
    auto operator=(Wallet&&) -> Wallet& = delete;
    virtual ~Wallet() = default;
};
} // namespace kessal::blockchain::node
