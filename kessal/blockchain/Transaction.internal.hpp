#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "kessal/blockchain/Transaction.hpp"
#include "kessal/blockchain/block/Match.hpp"
#include "kessal/blockchain/block/Position.hpp"
#include "kessal/blockchain/crypto/Types.hpp"
#include "kessal/util/alloc/Strategy.hpp"
#include "kessal/util/pmr/Allocated.hpp"

namespace kessal::util
{
class Logger;
} // namespace kessal::util

namespace kessal::protobuf
{
class BlockchainTransaction;
} // namespace kessal::protobuf

namespace kessal::blockchain::style::txo::internal
{
class Transaction;
} // namespace kessal::blockchain::style::txo::internal

namespace kessal::blockchain::internal
{
/// The private interface of a transaction; this class itself is the blank transaction.
class Transaction : public util::pmr::Allocated
{
public:
    using KeySet = std::pmr::set<crypto::Key>;
    /// Per confirmed transaction: the input and output indices that matched, and the transaction.
    using Confirmed =
        std::pmr::map<transaction::Hash, std::tuple<std::pmr::set<std::uint32_t>,
                                                    std::pmr::set<std::uint32_t>, blockchain::Transaction>>;

    /// Detaches a handle from its implementation without freeing it.
    static auto Reset(blockchain::Transaction& handle) noexcept -> void;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;

    [[nodiscard]] virtual auto asBitcoin() const noexcept -> const style::txo::internal::Transaction&;
    [[nodiscard]] virtual auto asBitcoinPublic() const noexcept -> const style::txo::Transaction&;
    [[nodiscard]] virtual auto AssociatedLocalNyms(const api::crypto::Blockchain& crypto,
                                                   allocator_type alloc) const noexcept
        -> blockchain::Transaction::Nyms;
    [[nodiscard]] virtual auto AssociatedRemoteContacts(const api::session::Client& api,
                                                        const identifier::Nym& nym,
                                                        allocator_type alloc) const noexcept
        -> blockchain::Transaction::Contacts;
    [[nodiscard]] virtual auto BlockPosition() const noexcept -> std::optional<std::size_t>
    {
        return std::nullopt;
    }
    [[nodiscard]] virtual auto CalculateSize() const noexcept -> std::size_t { return 0u; }
    [[nodiscard]] virtual auto Chains(allocator_type alloc) const noexcept
        -> blockchain::Transaction::ChainSet;
    [[nodiscard]] virtual auto clone(allocator_type alloc) const noexcept(false) -> Transaction*;
    [[nodiscard]] virtual auto Hash() const noexcept -> const transaction::Hash&;
    [[nodiscard]] virtual auto ID() const noexcept -> const transaction::Hash& { return Hash(); }
    [[nodiscard]] virtual auto IsValid() const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto Keys(allocator_type alloc) const noexcept -> KeySet;
    [[nodiscard]] virtual auto Memo(const api::crypto::Blockchain& crypto) const noexcept -> std::string;
    [[nodiscard]] virtual auto Memo(const api::crypto::Blockchain& crypto,
                                    allocator_type alloc) const noexcept -> std::pmr::string;
    [[nodiscard]] virtual auto NetBalanceChange(const api::crypto::Blockchain& crypto,
                                                const identifier::Nym& nym) const noexcept -> base::Amount;
    [[nodiscard]] virtual auto Print(const api::Crypto& crypto) const noexcept -> std::string;
    [[nodiscard]] virtual auto Print(const api::Crypto& crypto, allocator_type alloc) const noexcept
        -> std::pmr::string;
    [[nodiscard]] virtual auto Serialize(const api::Session& api) const noexcept
        -> std::optional<protobuf::BlockchainTransaction>;
    [[nodiscard]] virtual auto asBitcoin() noexcept -> style::txo::internal::Transaction&;
    [[nodiscard]] virtual auto asBitcoinPublic() noexcept -> style::txo::Transaction&;
    virtual auto ConfirmMatches(const util::Logger& log, const api::crypto::Blockchain& crypto,
                                const block::Matches& candidates, Confirmed& out,
                                util::alloc::Strategy alloc) noexcept -> void;
    virtual auto SetMinedPosition(const block::Position& position) noexcept -> void { (void)position; }

    explicit Transaction(allocator_type alloc) noexcept
        : Allocated(alloc)
    {}
    Transaction(const Transaction&) = delete;
    Transaction(Transaction&&) = delete;
    auto operator=(const Transaction&) -> Transaction& = delete;
    auto operator=(Transaction&&) -> Transaction& = delete;

    ~Transaction() override = default;
};
} // namespace kessal::blockchain::internal
