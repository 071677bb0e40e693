#pragma once

namespace kessal::blockchain::node
{
/// The node's block download and cache. Until the node runs one, every node answers with the shared blank.
class BlockOracle
{
public:
    /// One shared blank BlockOracle.
    [[nodiscard]] static auto Blank() noexcept -> BlockOracle&;

    BlockOracle() noexcept = default;
    BlockOracle(const BlockOracle&) = delete;
    BlockOracle(BlockOracle&&) = delete;
    auto operator=(const BlockOracle&) -> BlockOracle& = delete;
    auto operator=(BlockOracle&&) -> BlockOracle& = delete;
    virtual ~BlockOracle() = default;
};
} // namespace kessal::blockchain::node
