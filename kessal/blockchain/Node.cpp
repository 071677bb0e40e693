#include "kessal/blockchain/Node.hpp"

#include <source_location>

#include "kessal/blockchain/Node.internal.hpp"
#include "kessal/blockchain/node/BlockOracle.hpp"
#include "kessal/blockchain/node/Endpoints.hpp"
#include "kessal/blockchain/node/FilterOracle.hpp"
#include "kessal/blockchain/node/HeaderOracle.hpp"
#include "kessal/blockchain/node/Mempool.hpp"
#include "kessal/blockchain/node/Wallet.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/pmr/Construct.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::blockchain::internal
{
Node::Node(allocator_type alloc) noexcept
    : Allocated(alloc)
    , self_()
{}

Node::~Node() = default;

auto Node::Null() noexcept -> const std::shared_ptr<Node>&
{
    static const auto null = std::make_shared<Node>(allocator_type{});

    return null;
}

auto Node::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Node::Self() noexcept -> blockchain::Node&
{
    if (false == self_.has_value()) {
        util::broken_invariant("the node is initialised", std::source_location::current());
    }

    return *self_;
}

auto Node::Init(std::shared_ptr<const api::session::internal::Client>, std::shared_ptr<Node> self) noexcept
    -> void
{
    self_.reset();
    self_.emplace(std::move(self));
}

auto Node::AddBlock(const blockchain::Block&, util::alloc::Strategy) const noexcept -> bool
{
    return false;
}
auto Node::AddPeer(const network::blockchain::Address&) const noexcept -> bool
{
    return false;
}
auto Node::BlockOracle() const noexcept -> const node::BlockOracle&
{
    return node::BlockOracle::Blank();
}
auto Node::BroadcastLocalTransaction(const blockchain::Transaction&, bool) const noexcept -> bool
{
    return false;
}
auto Node::Endpoints() const noexcept -> const node::Endpoints&
{
    return node::Endpoints::Blank();
}
auto Node::FilterOracle() const noexcept -> const node::FilterOracle&
{
    return node::FilterOracle::Blank();
}
auto Node::GetTransactions(const identifier::Nym&) const noexcept -> Transactions
{
    return {};
}
auto Node::HeaderOracle() const noexcept -> const node::HeaderOracle&
{
    return node::HeaderOracle::Blank();
}
auto Node::Listen(const network::blockchain::Address&) const noexcept -> bool
{
    return false;
}
auto Node::Mempool() const noexcept -> const node::Mempool&
{
    return node::Mempool::Blank();
}
auto Node::PropagateTransaction(const blockchain::Transaction&) const noexcept -> bool
{
    return false;
}
auto Node::Wallet() const noexcept -> const node::Wallet&
{
    return node::Wallet::Blank();
}
auto Node::BlockOracle() noexcept -> node::BlockOracle&
{
    return node::BlockOracle::Blank();
}
auto Node::FilterOracle() noexcept -> node::FilterOracle&
{
    return node::FilterOracle::Blank();
}
auto Node::HeaderOracle() noexcept -> node::HeaderOracle&
{
    return node::HeaderOracle::Blank();
}
} // namespace kessal::blockchain::internal

namespace kessal::blockchain
{
namespace
{
auto allocator_of(const std::shared_ptr<internal::Node>& node) noexcept -> util::alloc::Default
{
    return (node) ? node->get_allocator() : util::alloc::Default{};
}
} // namespace

Node::Node(std::shared_ptr<internal::Node> node) noexcept
    : Allocated(allocator_of(node))
    , node_(node)
{}

Node::Node(const Node& rhs) noexcept
    : Allocated(allocator_of(rhs.node_.lock()))
    , node_(rhs.node_.lock())
{}

Node::~Node() = default;

auto Node::Blank() noexcept -> const Node&
{
    static const auto blank = Node{internal::Node::Null()};

    return blank;
}

auto Node::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Node::Internal() const noexcept -> std::shared_ptr<const internal::Node>
{
    if (auto live = node_.lock(); live) { return live; }

    return internal::Node::Null();
}

auto Node::Internal() noexcept -> std::shared_ptr<internal::Node>
{
    if (auto live = node_.lock(); live) { return live; }

    return internal::Node::Null();
}

auto Node::GetType() const noexcept -> type::Type
{
    return Internal()->GetType();
}

auto Node::HeaderOracle() const noexcept -> const node::HeaderOracle&
{
    // A const handle reaches the node's own oracle, as the node hands it to its callers.
    return const_cast<internal::Node&>(*Internal()).HeaderOracle();
}

auto Node::IsValid() const noexcept -> bool
{
    return Internal()->IsValid();
}

auto Node::Wallet() const noexcept -> const node::Wallet&
{
    return Internal()->Wallet();
}
} // namespace kessal::blockchain
