#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "kessal/api/session/Storage.internal.hpp"
#include "kessal/util/storage/Types.hpp"
#include "kessal/util/storage/tree/Actor.hpp"
#include "kessal/util/storage/tree/Types.hpp"

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::api::session
{
class Factory;
} // namespace kessal::api::session

namespace kessal::util::storage
{
class Plugin;
} // namespace kessal::util::storage

namespace kessal::util::storage::driver
{
class Config;
} // namespace kessal::util::storage::driver

namespace kessal::util::storage::tree
{
class Nym;
class Root;
class Thread;
class Threads;
} // namespace kessal::util::storage::tree

namespace kessal::protobuf
{
class StorageThreadItem;
} // namespace kessal::protobuf

namespace kessal::api::session::imp
{
/// The storage facade: owns the plugin and the tree's root, and turns every call into a walk down the tree.
/// Reads take the write lock only while the root is found; every change holds it from the opening of the
/// root's editor until the new root is committed, so changes never overlap. A node that cannot be read is
/// logged and the operation answers false or empty.
class Storage final : public internal::Storage,
                      public util::storage::tree::Collectable,
                      public std::enable_shared_from_this<Storage>
{
public:
    [[nodiscard]] auto DefaultNym() const noexcept -> identifier::Nym final;
    [[nodiscard]] auto DefaultSeed() const noexcept -> identifier::HDSeed final;
    [[nodiscard]] auto LocalNyms() const noexcept -> std::set<identifier::Nym> final;
    [[nodiscard]] auto NymList() const noexcept -> ObjectList final;
    [[nodiscard]] auto ServerAlias(const identifier::Notary& id) const noexcept -> std::string final;
    [[nodiscard]] auto ServerList() const noexcept -> ObjectList final;
    [[nodiscard]] auto SeedList() const noexcept -> ObjectList final;
    [[nodiscard]] auto UnitDefinitionAlias(const identifier::UnitDefinition& id) const noexcept
        -> std::string final;
    [[nodiscard]] auto UnitDefinitionList() const noexcept -> ObjectList final;

    [[nodiscard]] auto ContactAlias(const identifier::Generic& id) const noexcept -> std::string final;
    [[nodiscard]] auto ContactList() const noexcept -> ObjectList final;
    [[nodiscard]] auto ContactOwnerNym(const identifier::Nym& nym) const noexcept
        -> identifier::Generic final;
    auto ContactSaveIndices() const noexcept -> void final;
    [[nodiscard]] auto ContactUpgradeLevel() const noexcept -> std::uint32_t final;
    [[nodiscard]] auto ContextList(const identifier::Nym& nym) const noexcept -> ObjectList final;
    [[nodiscard]] auto DeleteContact(const identifier::Generic& id) const noexcept -> bool final;
    auto InitBackup() const noexcept -> void final;
    auto InitEncryptedBackup(kessal::crypto::symmetric::Key& key) const noexcept -> void final;
    [[nodiscard]] auto Load(protobuf::Ciphertext& output,
                            util::storage::ErrorReporting checking) const noexcept -> bool final;
    [[nodiscard]] auto Load(const identifier::Generic& id, protobuf::Contact& output, std::string& alias,
                            util::storage::ErrorReporting checking) const noexcept -> bool final;
    [[nodiscard]] auto Load(const identifier::Generic& id, protobuf::Contact& output,
                            util::storage::ErrorReporting checking) const noexcept -> bool final;
    [[nodiscard]] auto Load(const identifier::Nym& local, const identifier::Nym& remote,
                            protobuf::Context& output, util::storage::ErrorReporting checking) const noexcept
        -> bool final;
    [[nodiscard]] auto Load(const identifier::Generic& id, protobuf::Credential& output,
                            util::storage::ErrorReporting checking) const noexcept -> bool final;
    [[nodiscard]] auto Load(const identifier::Nym& id, protobuf::Nym& output,
                            util::storage::ErrorReporting checking) const noexcept -> bool final;
    [[nodiscard]] auto Load(const identifier::Nym& id, protobuf::Nym& output, std::string& alias,
                            util::storage::ErrorReporting checking) const noexcept -> bool final;
    [[nodiscard]] auto Load(const identifier::HDSeed& id, protobuf::Seed& output) const noexcept
        -> bool final;
    [[nodiscard]] auto Load(const identifier::HDSeed& id, protobuf::Seed& output, std::string& alias,
                            util::storage::ErrorReporting checking) const noexcept -> bool final;
    [[nodiscard]] auto Load(const identifier::Notary& id, protobuf::ServerContract& output,
                            std::string& alias, util::storage::ErrorReporting checking) const noexcept
        -> bool final;
    [[nodiscard]] auto Load(const identifier::UnitDefinition& id, protobuf::UnitDefinition& output,
                            std::string& alias, util::storage::ErrorReporting checking) const noexcept
        -> bool final;
    [[nodiscard]] auto LoadNym(const identifier::Nym& id, Writer&& output,
                               util::storage::ErrorReporting checking) const noexcept -> bool final;
    [[nodiscard]] auto RemoveServer(const identifier::Notary& id) const noexcept -> bool final;
    [[nodiscard]] auto RemoveUnitDefinition(const identifier::UnitDefinition& id) const noexcept
        -> bool final;
    [[nodiscard]] auto SetContactAlias(const identifier::Generic& id, std::string_view alias) const noexcept
        -> bool final;
    [[nodiscard]] auto SetDefaultNym(const identifier::Nym& id) const noexcept -> bool final;
    [[nodiscard]] auto SetDefaultSeed(const identifier::HDSeed& id) const noexcept -> bool final;
    [[nodiscard]] auto SetNymAlias(const identifier::Nym& id, std::string_view alias) const noexcept
        -> bool final;
    [[nodiscard]] auto SetSeedAlias(const identifier::HDSeed& id, std::string_view alias) const noexcept
        -> bool final;
    [[nodiscard]] auto SetServerAlias(const identifier::Notary& id, std::string_view alias) const noexcept
        -> bool final;
    [[nodiscard]] auto SetUnitDefinitionAlias(const identifier::UnitDefinition& id,
                                              std::string_view alias) const noexcept -> bool final;
    auto start() const noexcept -> void final;
    auto Start(std::shared_ptr<const api::session::Basic> session, std::string_view shutdown) const
        noexcept(false) -> void final;
    /// Start with a schedule of the caller's own, in place of the configured interval.
    auto Start(std::shared_ptr<const api::session::Basic> session, std::string_view shutdown,
               const util::storage::tree::Schedule& schedule) const noexcept(false) -> void;
    [[nodiscard]] auto Store(const protobuf::Ciphertext& key) const noexcept -> bool final;
    [[nodiscard]] auto Store(const protobuf::Contact& record) const noexcept -> bool final;
    [[nodiscard]] auto Store(const protobuf::Context& record) const noexcept -> bool final;
    [[nodiscard]] auto Store(const protobuf::Credential& record) const noexcept -> bool final;
    [[nodiscard]] auto Store(const protobuf::Nym& record, std::string_view alias) const noexcept
        -> bool final;
    [[nodiscard]] auto Store(std::string_view record, std::string_view alias) const noexcept -> bool final;
    [[nodiscard]] auto Store(const identifier::HDSeed& id, const protobuf::Seed& record) const noexcept
        -> bool final;
    [[nodiscard]] auto Store(const protobuf::ServerContract& record, std::string_view alias) const noexcept
        -> bool final;
    [[nodiscard]] auto Store(const protobuf::UnitDefinition& record, std::string_view alias) const noexcept
        -> bool final;
    auto Upgrade() const noexcept -> void final;

    [[nodiscard]] auto CreateThread(const identifier::Nym& nym, const identifier::Generic& thread,
                                    const std::set<identifier::Generic>& participants) const noexcept
        -> bool final;
    [[nodiscard]] auto Load(const identifier::Nym& nym, const identifier::Generic& id, Box box,
                            std::string& output, std::string& alias,
                            util::storage::ErrorReporting checking) const noexcept -> bool final;
    [[nodiscard]] auto Load(const identifier::Nym& nym, const identifier::Generic& thread,
                            protobuf::StorageThread& output) const noexcept -> bool final;
    [[nodiscard]] auto Load(const identifier::Nym& nym, const identifier::Generic& id, Box box,
                            protobuf::PeerReply& output,
                            util::storage::ErrorReporting checking) const noexcept -> bool final;
    [[nodiscard]] auto Load(const identifier::Nym& nym, const identifier::Generic& id, Box box,
                            protobuf::PeerRequest& output, util::Time& time,
                            util::storage::ErrorReporting checking) const noexcept -> bool final;
    [[nodiscard]] auto MoveThreadItem(const identifier::Nym& nym, const identifier::Generic& from,
                                      const identifier::Generic& to,
                                      const identifier::Generic& item) const noexcept -> bool final;
    [[nodiscard]] auto NymBoxList(const identifier::Nym& nym, Box box) const noexcept -> ObjectList final;
    [[nodiscard]] auto RelabelThread(const identifier::Generic& thread, std::string_view label) const noexcept
        -> bool final;
    [[nodiscard]] auto RemoveNymBoxItem(const identifier::Nym& nym, Box box,
                                        const identifier::Generic& item) const noexcept -> bool final;
    [[nodiscard]] auto RemoveThreadItem(const identifier::Nym& nym, const identifier::Generic& thread,
                                        const identifier::Generic& item) const noexcept -> bool final;
    [[nodiscard]] auto RenameThread(const identifier::Nym& nym, const identifier::Generic& thread,
                                    const identifier::Generic& to) const noexcept -> bool final;
    [[nodiscard]] auto SetPeerRequestTime(const identifier::Nym& nym, const identifier::Generic& id,
                                          Box box) const noexcept -> bool final;
    [[nodiscard]] auto SetReadState(const identifier::Nym& nym, const identifier::Generic& thread,
                                    const identifier::Generic& item, bool unread) const noexcept
        -> bool final;
    [[nodiscard]] auto SetThreadAlias(const identifier::Nym& nym, const identifier::Generic& thread,
                                      std::string_view alias) const noexcept -> bool final;
    [[nodiscard]] auto Store(const identifier::Nym& nym, const identifier::Generic& thread,
                             const identifier::Generic& item, util::Time time, std::string_view alias,
                             std::string_view contents, Box box,
                             const identifier::Generic& account) const noexcept -> bool final;
    [[nodiscard]] auto Store(const protobuf::PeerReply& record, const identifier::Nym& nym,
                             Box box) const noexcept -> bool final;
    [[nodiscard]] auto Store(const protobuf::PeerRequest& record, const identifier::Nym& nym,
                             Box box) const noexcept -> bool final;
    [[nodiscard]] auto ThreadList(const identifier::Nym& nym, bool unreadOnly) const noexcept
        -> ObjectList final;
    [[nodiscard]] auto ThreadAlias(const identifier::Nym& nym,
                                   const identifier::Generic& thread) const noexcept -> std::string final;
    [[nodiscard]] auto UnreadCount(const identifier::Nym& nym,
                                   const identifier::Generic& thread) const noexcept -> std::size_t final;

    [[nodiscard]] auto DeletePaymentWorkflow(const identifier::Nym& nym,
                                             const identifier::Generic& id) const noexcept -> bool final;
    [[nodiscard]] auto Load(const identifier::Nym& nym, const identifier::Generic& id,
                            protobuf::PaymentWorkflow& output,
                            util::storage::ErrorReporting checking) const noexcept -> bool final;
    [[nodiscard]] auto PaymentWorkflowList(const identifier::Nym& nym) const noexcept -> ObjectList final;
    [[nodiscard]] auto PaymentWorkflowLookup(const identifier::Nym& nym,
                                             const identifier::Generic& source) const noexcept
        -> identifier::Generic final;
    [[nodiscard]] auto PaymentWorkflowsByAccount(const identifier::Nym& nym,
                                                 const identifier::Account& account) const noexcept
        -> std::set<identifier::Generic> final;
    [[nodiscard]] auto PaymentWorkflowsByState(const identifier::Nym& nym, WorkflowType type,
                                               WorkflowState state) const noexcept
        -> std::set<identifier::Generic> final;
    [[nodiscard]] auto PaymentWorkflowsByUnit(const identifier::Nym& nym,
                                              const identifier::UnitDefinition& unit) const noexcept
        -> std::set<identifier::Generic> final;
    [[nodiscard]] auto PaymentWorkflowState(const identifier::Nym& nym,
                                            const identifier::Generic& id) const noexcept
        -> std::pair<WorkflowType, WorkflowState> final;
    [[nodiscard]] auto Store(const identifier::Nym& nym,
                             const protobuf::PaymentWorkflow& record) const noexcept -> bool final;

    [[nodiscard]] auto AccountAlias(const identifier::Account& id) const noexcept -> std::string final;
    [[nodiscard]] auto AccountContract(const identifier::Account& id) const noexcept
        -> identifier::UnitDefinition final;
    [[nodiscard]] auto AccountIssuer(const identifier::Account& id) const noexcept -> identifier::Nym final;
    [[nodiscard]] auto AccountList() const noexcept -> ObjectList final;
    [[nodiscard]] auto AccountOwner(const identifier::Account& id) const noexcept -> identifier::Nym final;
    [[nodiscard]] auto AccountServer(const identifier::Account& id) const noexcept
        -> identifier::Notary final;
    [[nodiscard]] auto AccountSigner(const identifier::Account& id) const noexcept -> identifier::Nym final;
    [[nodiscard]] auto AccountUnit(const identifier::Account& id) const noexcept -> UnitType final;
    [[nodiscard]] auto AccountsByContract(const identifier::UnitDefinition& id) const noexcept
        -> AccountSet final;
    [[nodiscard]] auto AccountsByIssuer(const identifier::Nym& id) const noexcept -> AccountSet final;
    [[nodiscard]] auto AccountsByOwner(const identifier::Nym& id) const noexcept -> AccountSet final;
    [[nodiscard]] auto AccountsByServer(const identifier::Notary& id) const noexcept -> AccountSet final;
    [[nodiscard]] auto AccountsByUnit(UnitType unit) const noexcept -> AccountSet final;
    [[nodiscard]] auto DeleteAccount(const identifier::Account& id) const noexcept -> bool final;
    [[nodiscard]] auto Load(const identifier::Account& id, std::string& output, std::string& alias,
                            util::storage::ErrorReporting checking) const noexcept -> bool final;
    [[nodiscard]] auto SetAccountAlias(const identifier::Account& id, std::string_view alias) const noexcept
        -> bool final;
    [[nodiscard]] auto Store(const identifier::Account& id, const std::string& data, std::string_view alias,
                             const identifier::Nym& owner, const identifier::Nym& signer,
                             const identifier::Nym& issuer, const identifier::Notary& server,
                             const identifier::UnitDefinition& contract, UnitType unit) const noexcept
        -> bool final;

    [[nodiscard]] auto Bip47Chain(const identifier::Nym& nym,
                                  const identifier::Account& channel) const noexcept -> UnitType final;
    [[nodiscard]] auto Bip47ChannelsByChain(const identifier::Nym& nym, UnitType chain,
                                            util::alloc::Strategy alloc) const noexcept
        -> AccountIDList final;
    [[nodiscard]] auto BlockchainAccountList(const identifier::Nym& nym, UnitType type,
                                             util::alloc::Strategy alloc) const noexcept
        -> AccountIDList final;
    [[nodiscard]] auto BlockchainEthereumAccountList(const identifier::Nym& nym, UnitType type,
                                                     util::alloc::Strategy alloc) const noexcept
        -> AccountIDList final;
    [[nodiscard]] auto BlockchainSubaccountAccountType(const identifier::Nym& nym,
                                                       const identifier::Account& id) const noexcept
        -> UnitType final;
    [[nodiscard]] auto BlockchainThreadMap(const identifier::Nym& nym, std::string_view txid) const noexcept
        -> std::vector<identifier::Generic> final;
    [[nodiscard]] auto BlockchainTransactionList(const identifier::Nym& nym) const noexcept
        -> std::vector<kessal::base::ByteArray> final;
    [[nodiscard]] auto Load(const identifier::Nym& nym, const identifier::Account& id,
                            protobuf::Bip47Channel& output,
                            util::storage::ErrorReporting checking) const noexcept -> bool final;
    [[nodiscard]] auto Load(const identifier::Nym& nym, const identifier::Account& id,
                            protobuf::BlockchainEthereumAccountData& output,
                            util::storage::ErrorReporting checking) const noexcept -> bool final;
    [[nodiscard]] auto Load(const identifier::Nym& nym, const identifier::Account& id,
                            protobuf::HDAccount& output,
                            util::storage::ErrorReporting checking) const noexcept -> bool final;
    [[nodiscard]] auto RemoveBlockchainThreadItem(const identifier::Nym& nym,
                                                  const identifier::Generic& thread,
                                                  blockchain::type::Type chain,
                                                  std::string_view txid) const noexcept -> bool final;
    [[nodiscard]] auto Store(const identifier::Nym& nym, const identifier::Account& id,
                             const protobuf::Bip47Channel& record) const noexcept -> bool final;
    [[nodiscard]] auto Store(const identifier::Nym& nym, UnitType type,
                             const protobuf::BlockchainEthereumAccountData& record) const noexcept
        -> bool final;
    [[nodiscard]] auto Store(const identifier::Nym& nym, UnitType type,
                             const protobuf::HDAccount& record) const noexcept -> bool final;
    [[nodiscard]] auto Store(const identifier::Nym& nym, const identifier::Generic& thread,
                             blockchain::type::Type chain, std::string_view txid,
                             util::Time time) const noexcept -> bool final;
    [[nodiscard]] auto UnaffiliatedBlockchainTransaction(const identifier::Nym& nym,
                                                         std::string_view txid) const noexcept -> bool final;

    [[nodiscard]] auto CheckTokenSpent(const identifier::Notary& notary,
                                       const identifier::UnitDefinition& unit, std::uint64_t series,
                                       std::string_view key) const noexcept -> bool final;
    [[nodiscard]] auto IssuerList(const identifier::Nym& nym) const noexcept -> ObjectList final;
    [[nodiscard]] auto Load(const identifier::Nym& nym, const identifier::Nym& issuer,
                            protobuf::Issuer& output, util::storage::ErrorReporting checking) const noexcept
        -> bool final;
    [[nodiscard]] auto Load(const identifier::Nym& nym, const identifier::Notary& notary,
                            const identifier::UnitDefinition& unit, protobuf::Purse& output,
                            util::storage::ErrorReporting checking) const noexcept -> bool final;
    [[nodiscard]] auto MarkTokenSpent(const identifier::Notary& notary,
                                      const identifier::UnitDefinition& unit, std::uint64_t series,
                                      std::string_view key) const noexcept -> bool final;
    [[nodiscard]] auto Store(const identifier::Nym& nym, const protobuf::Issuer& record) const noexcept
        -> bool final;
    [[nodiscard]] auto Store(const identifier::Nym& nym, const protobuf::Purse& record) const noexcept
        -> bool final;

    [[nodiscard]] auto GCStatus() const noexcept -> util::storage::tree::GCParams final;
    [[nodiscard]] auto StartGC() const noexcept -> std::optional<util::storage::tree::GCParams> final;
    [[nodiscard]] auto DoGC(const util::storage::tree::GCParams& params) const noexcept -> bool final;
    auto FinishGC(bool success) const noexcept -> void final;

    Storage(const api::Crypto& crypto, const api::session::Factory& factory,
            std::unique_ptr<const util::storage::driver::Config> config) noexcept(false);
    Storage(const Storage&) = delete;
    Storage(Storage&&) = delete;
    auto operator=(const Storage&) -> Storage& = delete;
    auto operator=(Storage&&) -> Storage& = delete;

    ~Storage() final;

private:
    using Root = util::storage::tree::Root;
    using Change = std::function<bool(Root&)>;

    const api::Crypto& crypto_;
    const api::session::Factory& factory_;
    const std::unique_ptr<const util::storage::driver::Config> config_;
    const std::int64_t gc_interval_;
    mutable std::mutex write_lock_;
    mutable std::shared_ptr<Root> root_node_;
    mutable std::atomic<util::storage::Bucket> primary_bucket_;
    const std::shared_ptr<util::storage::Plugin> plugin_;

    /// The tree's root, built from the published root on first use (waiting for start); null, with an error
    /// line, when the published root cannot be read, and when the search found it damaged.
    [[nodiscard]] auto root() const noexcept -> std::shared_ptr<Root>;
    /// The same, for a caller holding the write lock after the search has run.
    [[nodiscard]] auto root(const std::unique_lock<std::mutex>& lock) const noexcept -> std::shared_ptr<Root>;
    /// Runs `change` under the write lock and commits the new root when the change reports true; true when
    /// the change and the commit both succeeded. Otherwise the change is discarded.
    auto edit(const Change& change) const noexcept -> bool;
    /// Drops the queued objects and the tree in memory, so that nothing of a failed change is stored later.
    auto discard(const std::unique_lock<std::mutex>& lock) const noexcept -> void;
    /// Runs `read` on the root; false when there is no root or a node could not be read.
    auto visit(const std::function<void(const Root&)>& read) const noexcept -> bool;
    /// What `read` answers from the root; `fallback` when there is no root or a node cannot be read.
    template <typename Out, typename Read>
    auto read(Read&& read, Out fallback) const noexcept -> Out
    {
        auto out = std::optional<Out>{};

        if (visit([&](const Root& root) { out.emplace(read(root)); }) && out.has_value()) {
            return std::move(*out);
        }

        return fallback;
    }
    /// The identifier of the nym's blockchain account on the chain.
    auto blockchain_account_id(const identifier::Nym& nym, blockchain::type::Type chain) const noexcept
        -> identifier::Account;
    /// The identifier under which a thread shows the chain's transaction.
    auto blockchain_item_id(blockchain::type::Type chain, std::string_view txid) const noexcept
        -> identifier::Generic;
    /// The endings of the message for an unknown nym.
    static constexpr auto doesnt_exist_ = std::string_view{" doesn't exist."};
    static constexpr auto does_not_exist_ = std::string_view{" does not exist."};

    /// The nym's threads on a read-only walk; throws std::runtime_error when they cannot be read.
    static auto threads_of(const util::storage::tree::Nym& nym) noexcept(false)
        -> const util::storage::tree::Threads&;
    /// The nym's node on a read-only walk; throws std::runtime_error when its stored records cannot be read.
    static auto nym_node(const Root& root, const identifier::Nym& nym) noexcept(false)
        -> const util::storage::tree::Nym&;
    /// Loads through a shared record that starts as a copy of the caller's: the caller's record changes only
    /// when the node found one.
    template <typename Record, typename Load>
    static auto load_into(Record& output, Load&& load) noexcept(false) -> bool
    {
        auto shared = std::make_shared<Record>(output);
        const auto found = load(shared);

        if (found && (nullptr != shared)) { output = *shared; }

        return found;
    }
    /// False, with "Nym <id><ending>" at error level, for a nym the tree does not know.
    auto nym_exists(const identifier::Nym& nym, std::string_view ending) const noexcept -> bool;
    /// Runs `change` on the nym's node inside a chain down to it; false when the node cannot be opened.
    auto edit_nym(const identifier::Nym& nym,
                  const std::function<bool(util::storage::tree::Nym&)>& change) const noexcept -> bool;
    /// Runs `change` on the thread inside a chain down to it (a missing thread is created); `txid`, when
    /// given, adds (`index`) or drops the thread's entry for that transaction as the chain opens.
    auto edit_thread(const identifier::Nym& nym, const identifier::Generic& thread,
                     const std::function<bool(util::storage::tree::Thread&)>& change,
                     std::optional<std::pair<std::string_view, bool>> txid = std::nullopt) const noexcept
        -> bool;
    /// The thread exists, with "Thread <id> does not exist." at error level when not.
    auto thread_exists(const identifier::Nym& nym, const identifier::Generic& thread,
                       std::string_view prefix = "Thread ") const noexcept -> bool;
    /// Copies the thread's item with that identifier into `out`; false when the thread does not list it.
    auto find_item(const identifier::Nym& nym, const identifier::Generic& thread,
                   const identifier::Generic& item, protobuf::StorageThreadItem& out) const noexcept -> bool;
    auto save(Root* root, std::unique_lock<std::mutex>& lock) const noexcept -> bool;
    auto verify_write_lock(const std::unique_lock<std::mutex>& lock) const noexcept -> bool;
};
} // namespace kessal::api::session::imp
