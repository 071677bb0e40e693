#pragma once

#include <memory>
#include <memory_resource>
#include <optional>
#include <vector>

#include "kessal/base/Amount.hpp"
#include "kessal/blockchain/Node.hpp"
#include "kessal/blockchain/block/Position.hpp"
#include "kessal/blockchain/node/Config.hpp"
#include "kessal/blockchain/transaction/Hash.hpp"
#include "kessal/identifier/UnitDefinition.hpp"
#include "kessal/util/alloc/Strategy.hpp"

namespace kessal::api::session::internal
{
class Client;
} // namespace kessal::api::session::internal

namespace kessal::identifier
{
class Nym;
} // namespace kessal::identifier

namespace kessal::network::blockchain
{
class Address;
} // namespace kessal::network::blockchain

namespace kessal::blockchain::node
{
class BlockOracle;
class Endpoints;
class FilterOracle;
class HeaderOracle;
class Mempool;
class Wallet;
} // namespace kessal::blockchain::node

namespace kessal::blockchain
{
class Block;
class Transaction;
} // namespace kessal::blockchain

namespace kessal::blockchain::internal
{
/// The private interface of a chain node; this class itself is the blank (null) node, which answers every
/// request with an empty value and starts nothing.
class Node : public util::pmr::Allocated
{
public:
    using Transactions = std::vector<blockchain::transaction::Hash>;

    /// The shared null node.
    [[nodiscard]] static auto Null() noexcept -> const std::shared_ptr<Node>&;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;
    /// The node's handle to itself; a broken invariant ("assertion failure") before Init.
    [[nodiscard]] auto Self() noexcept -> blockchain::Node&;

    [[nodiscard]] virtual auto AddBlock(const blockchain::Block& block,
                                        util::alloc::Strategy alloc) const noexcept -> bool;
    [[nodiscard]] virtual auto AddPeer(const network::blockchain::Address& address) const noexcept -> bool;
    [[nodiscard]] virtual auto BestChain() const noexcept -> block::Position
    {
        return block::Position::Null();
    }
    [[nodiscard]] virtual auto BlockOracle() const noexcept -> const node::BlockOracle&;
    [[nodiscard]] virtual auto BroadcastLocalTransaction(const blockchain::Transaction& tx,
                                                         bool pushtx) const noexcept -> bool;
    [[nodiscard]] virtual auto Chain() const noexcept -> type::Type { return type::Type::UnknownBlockchain; }
    [[nodiscard]] virtual auto Endpoints() const noexcept -> const node::Endpoints&;
    [[nodiscard]] virtual auto FeeRate() const noexcept -> base::Amount { return {}; }
    [[nodiscard]] virtual auto FilterOracle() const noexcept -> const node::FilterOracle&;
    [[nodiscard]] virtual auto GetConfig() const noexcept -> const node::Config&
    {
        return node::Config::Blank();
    }
    [[nodiscard]] virtual auto GetShared() const noexcept -> std::shared_ptr<const Node> { return Null(); }
    [[nodiscard]] virtual auto GetTransactions() const noexcept -> Transactions { return {}; }
    [[nodiscard]] virtual auto GetTransactions(const identifier::Nym& account) const noexcept -> Transactions;
    [[nodiscard]] virtual auto GetType() const noexcept -> type::Type { return Chain(); }
    [[nodiscard]] virtual auto HeaderOracle() const noexcept -> const node::HeaderOracle&;
    [[nodiscard]] virtual auto Instance() const noexcept -> std::uint32_t { return 0x80000000u; }
    [[nodiscard]] virtual auto IsValid() const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto Listen(const network::blockchain::Address& address) const noexcept -> bool;
    [[nodiscard]] virtual auto Mempool() const noexcept -> const node::Mempool&;
    [[nodiscard]] virtual auto Profile() const noexcept -> blockchain::Profile
    {
        return GetConfig().profile_;
    }
    [[nodiscard]] virtual auto PropagateTransaction(const blockchain::Transaction& tx) const noexcept -> bool;
    [[nodiscard]] virtual auto ShuttingDown() const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto Unit() const noexcept -> const identifier::UnitDefinition&
    {
        return identifier::UnitDefinition::Null();
    }
    virtual auto WaitForStartup() const noexcept -> void {}
    [[nodiscard]] virtual auto Wallet() const noexcept -> const node::Wallet&;
    [[nodiscard]] virtual auto BlockOracle() noexcept -> node::BlockOracle&;
    [[nodiscard]] virtual auto FilterOracle() noexcept -> node::FilterOracle&;
    [[nodiscard]] virtual auto HeaderOracle() noexcept -> node::HeaderOracle&;
    /// Keeps a handle to itself built from `self` (replacing an earlier one).
    virtual auto Init(std::shared_ptr<const api::session::internal::Client> api,
                      std::shared_ptr<Node> self) noexcept -> void;
    virtual auto InitDB(util::alloc::Strategy alloc) noexcept -> void { (void)alloc; }
    virtual auto Shutdown() noexcept -> void {}
    virtual auto StartMempool() noexcept -> void {}
    virtual auto StartNode() noexcept -> void {}
    virtual auto StartVQDHT() noexcept -> void {}
    virtual auto StartPeerManager() noexcept -> void {}
    virtual auto StartWallet(util::alloc::Strategy alloc) noexcept -> void { (void)alloc; }

    explicit Node(allocator_type alloc) noexcept;
    Node(const Node&) = delete;
    Node(Node&&) = delete;
    auto operator=(const Node&) -> Node& = delete;
    auto operator=(Node&&) -> Node& = delete;

    ~Node() override;

private:
    std::optional<blockchain::Node> self_;
};
} // namespace kessal::blockchain::internal
