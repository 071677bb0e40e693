#include "kessal/blockchain/Transaction.hpp"

#include "kessal/blockchain/Transaction.internal.hpp"
#include "kessal/blockchain/style/txo/Transaction.hpp"
#include "kessal/blockchain/style/txo/Transaction.internal.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/protobuf/BlockchainTransaction.pb.h"

namespace kessal::blockchain::internal
{
auto Transaction::Reset(blockchain::Transaction& handle) noexcept -> void
{
    blockchain::Transaction::Reset(handle);
}

auto Transaction::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Transaction::asBitcoin() const noexcept -> const style::txo::internal::Transaction&
{
    return style::txo::internal::Transaction::Blank();
}

auto Transaction::asBitcoinPublic() const noexcept -> const style::txo::Transaction&
{
    return style::txo::Transaction::Blank();
}

auto Transaction::asBitcoin() noexcept -> style::txo::internal::Transaction&
{
    return style::txo::internal::Transaction::Blank();
}

auto Transaction::asBitcoinPublic() noexcept -> style::txo::Transaction&
{
    return style::txo::internal::Transaction::Blank().asBitcoinPublic();
}

auto Transaction::AssociatedLocalNyms(const api::crypto::Blockchain&, allocator_type alloc) const noexcept
    -> blockchain::Transaction::Nyms
{
    return blockchain::Transaction::Nyms{alloc};
}

auto Transaction::AssociatedRemoteContacts(const api::session::Client&, const identifier::Nym&,
                                           allocator_type alloc) const noexcept
    -> blockchain::Transaction::Contacts
{
    return blockchain::Transaction::Contacts{alloc};
}

auto Transaction::Chains(allocator_type alloc) const noexcept -> blockchain::Transaction::ChainSet
{
    return blockchain::Transaction::ChainSet{alloc};
}

auto Transaction::clone(allocator_type alloc) const noexcept(false) -> Transaction*
{
    return util::pmr::construct<Transaction>(alloc);
}

auto Transaction::Hash() const noexcept -> const transaction::Hash&
{
    static const auto blank = transaction::Hash{};

    return blank;
}

auto Transaction::Keys(allocator_type alloc) const noexcept -> KeySet
{
    return KeySet{alloc};
}
auto Transaction::Memo(const api::crypto::Blockchain&) const noexcept -> std::string
{
    return {};
}
auto Transaction::Memo(const api::crypto::Blockchain&, allocator_type alloc) const noexcept
    -> std::pmr::string
{
    return std::pmr::string{alloc};
}
auto Transaction::NetBalanceChange(const api::crypto::Blockchain&, const identifier::Nym&) const noexcept
    -> base::Amount
{
    return {};
}
auto Transaction::Print(const api::Crypto&) const noexcept -> std::string
{
    return {};
}
auto Transaction::Print(const api::Crypto&, allocator_type alloc) const noexcept -> std::pmr::string
{
    return std::pmr::string{alloc};
}
auto Transaction::Serialize(const api::Session&) const noexcept
    -> std::optional<protobuf::BlockchainTransaction>
{
    return std::nullopt;
}
auto Transaction::ConfirmMatches(const util::Logger&, const api::crypto::Blockchain&, const block::Matches&,
                                 Confirmed&, util::alloc::Strategy) noexcept -> void
{}
} // namespace kessal::blockchain::internal

namespace kessal::blockchain::style::txo::internal
{
Transaction::Transaction(allocator_type alloc) noexcept(false)
    : blockchain::internal::Transaction(alloc)
    , self_(this, alloc)
{}

Transaction::~Transaction()
{
    blockchain::internal::Transaction::Reset(self_);
}

auto Transaction::Blank() noexcept -> Transaction&
{
    static auto blank = Transaction{{}};

    return blank;
}

auto Transaction::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Transaction::clone(allocator_type alloc) const noexcept(false) -> blockchain::internal::Transaction*
{
    return util::pmr::construct<Transaction>(alloc);
}

auto Transaction::ExtractElements(filter::gcs::Type, blockchain::block::IndexedElements&) const noexcept
    -> void
{}

auto Transaction::IndexElements(const api::Session&, allocator_type alloc) const noexcept
    -> std::pmr::set<std::uint64_t>
{
    return std::pmr::set<std::uint64_t>{alloc};
}

auto Transaction::Serialize(Writer&&) const noexcept -> std::optional<std::size_t>
{
    return std::nullopt;
}
} // namespace kessal::blockchain::style::txo::internal

namespace kessal::blockchain
{
Transaction::Transaction(allocator_type alloc) noexcept(false)
    : Handle(alloc)
{}
Transaction::Transaction(internal::Transaction* imp, allocator_type alloc) noexcept(false)
    : Handle(imp, alloc)
{}
Transaction::Transaction(const Transaction& rhs, allocator_type alloc) noexcept(false)
    : Handle(rhs, alloc)
{}
Transaction::Transaction(Transaction&& rhs) noexcept(false)
    : Handle(std::move(rhs))
{}
Transaction::Transaction(Transaction&& rhs, allocator_type alloc) noexcept(false)
    : Handle(std::move(rhs), alloc)
{}
auto Transaction::operator=(Transaction&& rhs) noexcept(false) -> Transaction&
{
    Handle::operator=(std::move(rhs));

    return *this;
}
Transaction::~Transaction() = default;

auto Transaction::Blank() noexcept -> const Transaction&
{
    static const auto blank = Transaction{};

    return blank;
}

auto Transaction::asBitcoin() const& noexcept -> const style::txo::Transaction&
{
    return Internal().asBitcoinPublic();
}

auto Transaction::asBitcoin() & noexcept -> style::txo::Transaction&
{
    return Internal().asBitcoinPublic();
}

auto Transaction::asBitcoin() && noexcept(false) -> style::txo::Transaction
{
    const auto alloc = get_allocator();

    return style::txo::Transaction{release(), alloc};
}

auto Transaction::AssociatedLocalNyms(const api::crypto::Blockchain& crypto,
                                      allocator_type alloc) const noexcept -> Nyms
{
    return Internal().AssociatedLocalNyms(crypto, alloc);
}

auto Transaction::AssociatedRemoteContacts(const api::session::Client& api, const identifier::Nym& nym,
                                           allocator_type alloc) const noexcept -> Contacts
{
    return Internal().AssociatedRemoteContacts(api, nym, alloc);
}

auto Transaction::Chains(allocator_type alloc) const noexcept -> ChainSet
{
    return Internal().Chains(alloc);
}

auto Transaction::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}
auto Transaction::Hash() const noexcept -> const transaction::Hash&
{
    return Internal().Hash();
}
auto Transaction::ID() const noexcept -> const transaction::Hash&
{
    return Internal().ID();
}
auto Transaction::IsValid() const noexcept -> bool
{
    return Internal().IsValid();
}
auto Transaction::Memo(const api::crypto::Blockchain& crypto) const noexcept -> std::string
{
    return Internal().Memo(crypto);
}
auto Transaction::NetBalanceChange(const api::crypto::Blockchain& crypto,
                                   const identifier::Nym& nym) const noexcept -> base::Amount
{
    return Internal().NetBalanceChange(crypto, nym);
}
auto Transaction::Print(const api::Crypto& crypto) const noexcept -> std::string
{
    return Internal().Print(crypto);
}

auto Transaction::operator<=>(const Transaction& rhs) const noexcept -> std::strong_ordering
{
    return ID() <=> rhs.ID();
}

auto Transaction::operator==(const Transaction& rhs) const noexcept -> bool
{
    return ID() == rhs.ID();
}
} // namespace kessal::blockchain

namespace kessal::blockchain::style::txo
{
Transaction::Transaction(const Transaction& rhs, allocator_type alloc) noexcept(false)
    : blockchain::Transaction(rhs, alloc)
{}
Transaction::Transaction(Transaction&& rhs) noexcept(false)
    : blockchain::Transaction(std::move(rhs))
{}
auto Transaction::operator=(Transaction&& rhs) noexcept(false) -> Transaction&
{
    blockchain::Transaction::operator=(std::move(rhs));

    return *this;
}
Transaction::~Transaction() = default;

auto Transaction::Blank() noexcept -> const Transaction&
{
    return internal::Transaction::Blank().asBitcoinPublic();
}

auto Transaction::Inputs() const noexcept -> std::span<const transaction::Input>
{
    return const_cast<blockchain::internal::Transaction&>(Internal()).asBitcoin().Inputs();
}

auto Transaction::IsGeneration() const noexcept -> bool
{
    return const_cast<blockchain::internal::Transaction&>(Internal()).asBitcoin().IsGeneration();
}

auto Transaction::Outputs() const noexcept -> std::span<const transaction::Output>
{
    return const_cast<blockchain::internal::Transaction&>(Internal()).asBitcoin().Outputs();
}

auto Transaction::Timestamp() const noexcept -> Time
{
    return const_cast<blockchain::internal::Transaction&>(Internal()).asBitcoin().Timestamp();
}
} // namespace kessal::blockchain::style::txo
