#pragma once

#include <compare>
#include <memory_resource>
#include <set>
#include <string>

#include "kessal/base/Amount.hpp"
#include "kessal/blockchain/transaction/Hash.hpp"
#include "kessal/blockchain/type/Type.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/identifier/Nym.hpp"
#include "kessal/util/pmr/Handle.hpp"

namespace kessal::api
{
class Crypto;
class Session;
} // namespace kessal::api

namespace kessal::api::crypto
{
class Blockchain;
} // namespace kessal::api::crypto

namespace kessal::api::session
{
class Client;
} // namespace kessal::api::session

namespace kessal::blockchain::internal
{
class Transaction;
} // namespace kessal::blockchain::internal

namespace kessal::blockchain::style::txo
{
class Transaction;
} // namespace kessal::blockchain::style::txo

namespace kessal::blockchain
{
/// A transaction of any chain: a handle over its implementation (blank when it has none). Transactions order
/// by their ids.
class Transaction : public util::pmr::Handle<internal::Transaction>
{
public:
    using Nyms = std::pmr::set<identifier::Nym>;
    using Contacts = std::pmr::set<identifier::Generic>;
    using ChainSet = std::pmr::set<type::Type>;

    /// One shared blank transaction.
    [[nodiscard]] static auto Blank() noexcept -> const Transaction&;

    [[nodiscard]] auto asBitcoin() const& noexcept -> const style::txo::Transaction&;
    [[nodiscard]] auto asBitcoin() & noexcept -> style::txo::Transaction&;
    /// Moves the implementation into a Bitcoin-style handle, leaving a blank behind.
    [[nodiscard]] auto asBitcoin() && noexcept(false) -> style::txo::Transaction;
    [[nodiscard]] auto AssociatedLocalNyms(const api::crypto::Blockchain& crypto,
                                           allocator_type alloc) const noexcept -> Nyms;
    [[nodiscard]] auto AssociatedRemoteContacts(const api::session::Client& api, const identifier::Nym& nym,
                                                allocator_type alloc) const noexcept -> Contacts;
    [[nodiscard]] auto Chains(allocator_type alloc) const noexcept -> ChainSet;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;
    [[nodiscard]] auto Hash() const noexcept -> const transaction::Hash&;
    [[nodiscard]] auto ID() const noexcept -> const transaction::Hash&;
    [[nodiscard]] auto IsValid() const noexcept -> bool;
    [[nodiscard]] auto Memo(const api::crypto::Blockchain& crypto) const noexcept -> std::string;
    [[nodiscard]] auto NetBalanceChange(const api::crypto::Blockchain& crypto,
                                        const identifier::Nym& nym) const noexcept -> base::Amount;
    [[nodiscard]] auto Print(const api::Crypto& crypto) const noexcept -> std::string;

    [[nodiscard]] auto operator<=>(const Transaction& rhs) const noexcept -> std::strong_ordering;
    [[nodiscard]] auto operator==(const Transaction& rhs) const noexcept -> bool;

    Transaction(allocator_type alloc = {}) noexcept(false);
    Transaction(internal::Transaction* imp, allocator_type alloc) noexcept(false);
    Transaction(const Transaction& rhs, allocator_type alloc = {}) noexcept(false);
    Transaction(Transaction&& rhs) noexcept(false);
    Transaction(Transaction&& rhs, allocator_type alloc) noexcept(false);
    auto operator=(Transaction&& rhs) noexcept(false) -> Transaction&;
    ~Transaction() override;
};
} // namespace kessal::blockchain
