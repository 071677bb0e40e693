#pragma once

namespace kessal::blockchain::node
{
/// The node's tree of block headers and its best chain. Until the node runs one, every node answers with the
/// shared blank.
class HeaderOracle
{
public:
    /// One shared blank HeaderOracle.
    [[nodiscard]] static auto Blank() noexcept -> HeaderOracle&;

    HeaderOracle() noexcept = default;
    HeaderOracle(const HeaderOracle&) = delete;
    HeaderOracle(HeaderOracle&&) = delete;
    auto operator=(const HeaderOracle&) -> HeaderOracle& = delete;
    auto operator=(HeaderOracle&&) -> HeaderOracle& = delete;
    virtual ~HeaderOracle() = default;
};
} // namespace kessal::blockchain::node
