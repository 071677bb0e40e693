#pragma once

namespace kessal::blockchain::node
{
/// The node's unconfirmed transactions. Until the node runs one, every node answers with the shared blank.
class Mempool
{
public:
    /// One shared blank Mempool.
    [[nodiscard]] static auto Blank() noexcept -> Mempool&;

    Mempool() noexcept = default;
    Mempool(const Mempool&) = delete;
    Mempool(Mempool&&) = delete;
    auto operator=(const Mempool&) -> Mempool& = delete;
    auto operator=(Mempool&&) -> Mempool& = delete;
    virtual ~Mempool() = default;
};
} // namespace kessal::blockchain::node
