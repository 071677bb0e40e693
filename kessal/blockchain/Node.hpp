#pragma once

#include <memory>

#include "kessal/blockchain/type/Type.hpp"
#include "kessal/util/pmr/Allocated.hpp"

namespace kessal::blockchain::internal
{
class Node;
} // namespace kessal::blockchain::internal

namespace kessal::blockchain::node
{
class HeaderOracle;
class Wallet;
} // namespace kessal::blockchain::node

namespace kessal::blockchain
{
/// A running chain node, held by a weak reference: it never keeps the node alive beyond one call, and once
/// the node is gone it answers as the shared null node (not valid, chain 0, blank services). Any thread.
class Node final : public util::pmr::Allocated
{
public:
    /// The shared blank handle, over the null node.
    [[nodiscard]] static auto Blank() noexcept -> const Node&;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;
    [[nodiscard]] auto GetType() const noexcept -> type::Type;
    [[nodiscard]] auto HeaderOracle() const noexcept -> const node::HeaderOracle&;
    /// The live node, or the null node.
    [[nodiscard]] auto Internal() const noexcept -> std::shared_ptr<const internal::Node>;
    [[nodiscard]] auto Internal() noexcept -> std::shared_ptr<internal::Node>;
    [[nodiscard]] auto IsValid() const noexcept -> bool;
    [[nodiscard]] auto Wallet() const noexcept -> const node::Wallet&;

    explicit Node(std::shared_ptr<internal::Node> node) noexcept;
    Node(const Node& rhs) noexcept;
    Node(Node&&) = delete;
    auto operator=(const Node&) -> Node& = delete;
    auto operator=(Node&&) -> Node& = delete;
    ~Node() final;

private:
    std::weak_ptr<internal::Node> node_;
};
} // namespace kessal::blockchain
