#pragma once

namespace kessal::blockchain::node
{
/// The node's compact filters. Until the node runs one, every node answers with the shared blank.
class FilterOracle
{
public:
    /// One shared blank FilterOracle.
    [[nodiscard]] static auto Blank() noexcept -> FilterOracle&;

    FilterOracle() noexcept = default;
    FilterOracle(const FilterOracle&) = delete;
    FilterOracle(FilterOracle&&) = delete;
    auto operator=(const FilterOracle&) -> FilterOracle& = delete;
    auto operator=(FilterOracle&&) -> FilterOracle& = delete;
    virtual ~FilterOracle() = default;
};
} // namespace kessal::blockchain::node
