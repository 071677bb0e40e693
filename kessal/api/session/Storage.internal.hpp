#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kessal/api/session/Storage.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/blockchain/type/Type.hpp"
#include "kessal/contract/unittype/UnitType.hpp"
#include "kessal/identifier/Account.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/identifier/HDSeed.hpp"
#include "kessal/identifier/Notary.hpp"
#include "kessal/identifier/Nym.hpp"
#include "kessal/identifier/UnitDefinition.hpp"
#include "kessal/util/Types.hpp"
#include "kessal/util/alloc/Strategy.hpp"

namespace kessal::api::session
{
class Basic;
} // namespace kessal::api::session

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::crypto::symmetric
{
class Key;
} // namespace kessal::crypto::symmetric

namespace kessal::base::activity
{
enum class PaymentWorkflowState : std::uint8_t;
enum class PaymentWorkflowType : std::uint8_t;
} // namespace kessal::base::activity

namespace kessal::protobuf
{
class Bip47Channel;
class BlockchainEthereumAccountData;
class Ciphertext;
class Contact;
class Context;
class Credential;
class HDAccount;
class Issuer;
class Nym;
class PaymentWorkflow;
class PeerReply;
class PeerRequest;
class Purse;
class Seed;
class ServerContract;
class StorageThread;
class UnitDefinition;
} // namespace kessal::protobuf

namespace kessal::vqx::client::storagebox
{
enum class StorageBox : std::uint8_t;
} // namespace kessal::vqx::client::storagebox

namespace kessal::util::storage
{
enum class ErrorReporting : std::uint8_t;
} // namespace kessal::util::storage

namespace kessal::api::session::internal
{
/// The storage operations the library's own code uses. Operations are added as the records they keep are
/// written; the answers here are those of a store that keeps nothing (false, empty).
class Storage : virtual public session::Storage
{
public:
    [[nodiscard]] auto DefaultNym() const noexcept -> identifier::Nym override { return {}; }
    [[nodiscard]] auto DefaultSeed() const noexcept -> identifier::HDSeed override { return {}; }
    [[nodiscard]] auto Internal() const noexcept -> const internal::Storage& final { return *this; }
    [[nodiscard]] auto LocalNyms() const noexcept -> std::set<identifier::Nym> override { return {}; }
    [[nodiscard]] auto NymList() const noexcept -> ObjectList override { return {}; }
    [[nodiscard]] auto ServerAlias(const identifier::Notary&) const noexcept -> std::string override
    {
        return {};
    }
    [[nodiscard]] auto ServerList() const noexcept -> ObjectList override { return {}; }
    [[nodiscard]] auto SeedList() const noexcept -> ObjectList override { return {}; }
    [[nodiscard]] auto UnitDefinitionAlias(const identifier::UnitDefinition&) const noexcept
        -> std::string override
    {
        return {};
    }
    [[nodiscard]] auto UnitDefinitionList() const noexcept -> ObjectList override { return {}; }

    /// The alias of a contact; empty when unknown.
    [[nodiscard]] virtual auto ContactAlias(const identifier::Generic&) const noexcept -> std::string
    {
        return {};
    }
    /// Every contact but those merged into another.
    [[nodiscard]] virtual auto ContactList() const noexcept -> ObjectList { return {}; }
    /// The contact that lists the nym; empty when none.
    [[nodiscard]] virtual auto ContactOwnerNym(const identifier::Nym&) const noexcept -> identifier::Generic
    {
        return {};
    }
    /// Saves the contacts' merge and nym indexes.
    virtual auto ContactSaveIndices() const noexcept -> void {}
    /// The version the stored contacts were upgraded from.
    [[nodiscard]] virtual auto ContactUpgradeLevel() const noexcept -> std::uint32_t { return 0; }
    [[nodiscard]] virtual auto DeleteContact(const identifier::Generic&) const noexcept -> bool
    {
        return false;
    }
    /// The remote nyms with which the local nym has a stored context.
    [[nodiscard]] virtual auto ContextList(const identifier::Nym&) const noexcept -> ObjectList { return {}; }
    /// Prepares the backup the storage configuration names, if any.
    virtual auto InitBackup() const noexcept -> void {}
    /// Prepares the encrypted backup the storage configuration names, if any, with `key`.
    virtual auto InitEncryptedBackup(kessal::crypto::symmetric::Key&) const noexcept -> void {}
    // Every load answers false, with the caller's record left as it was, when nothing is stored; the
    // reporting flag only decides whether that is logged.
    /// The session's encrypted master key.
    [[nodiscard]] virtual auto Load(protobuf::Ciphertext&, util::storage::ErrorReporting) const noexcept
        -> bool
    {
        return false;
    }
    /// (contact, record out, alias out, reporting): a merged contact's identifier loads the contact it was
    /// merged into.
    [[nodiscard]] virtual auto Load(const identifier::Generic&, protobuf::Contact&, std::string&,
                                    util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto Load(const identifier::Generic&, protobuf::Contact&,
                                    util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    /// (local nym, remote nym, record out, reporting): the context between the two nyms.
    [[nodiscard]] virtual auto Load(const identifier::Nym&, const identifier::Nym&, protobuf::Context&,
                                    util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    /// (credential identifier, record out, reporting)
    [[nodiscard]] virtual auto Load(const identifier::Generic&, protobuf::Credential&,
                                    util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    /// (nym, record out, reporting)
    [[nodiscard]] virtual auto Load(const identifier::Nym&, protobuf::Nym&,
                                    util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    /// (nym, record out, alias out, reporting): the alias is written even when no record is stored.
    [[nodiscard]] virtual auto Load(const identifier::Nym&, protobuf::Nym&, std::string&,
                                    util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    /// (seed identifier, record out): reads the seed record stored under the identifier, silently.
    [[nodiscard]] virtual auto Load(const identifier::HDSeed&, protobuf::Seed&) const noexcept -> bool
    {
        return false;
    }
    /// (seed identifier, record out, alias out, reporting): as above, with the seed's alias.
    [[nodiscard]] virtual auto Load(const identifier::HDSeed&, protobuf::Seed&, std::string&,
                                    util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    /// (notary, record out, alias out, reporting): the notary's contract, with its public nym.
    [[nodiscard]] virtual auto Load(const identifier::Notary&, protobuf::ServerContract&, std::string&,
                                    util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    /// (unit, record out, alias out, reporting): the unit definition, with its issuer nym.
    [[nodiscard]] virtual auto Load(const identifier::UnitDefinition&, protobuf::UnitDefinition&,
                                    std::string&, util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    /// (nym, output, reporting): the nym's stored record as bytes; "Failed to load nym " when there is none.
    [[nodiscard]] virtual auto LoadNym(const identifier::Nym&, Writer&&,
                                       util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto RemoveServer(const identifier::Notary&) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto RemoveUnitDefinition(const identifier::UnitDefinition&) const noexcept -> bool
    {
        return false;
    }
    /// A merged contact's identifier sets the alias of the contact it was merged into.
    [[nodiscard]] virtual auto SetContactAlias(const identifier::Generic&, std::string_view) const noexcept
        -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto SetDefaultNym(const identifier::Nym&) const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto SetDefaultSeed(const identifier::HDSeed&) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto SetNymAlias(const identifier::Nym&, std::string_view) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto SetSeedAlias(const identifier::HDSeed&, std::string_view) const noexcept
        -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto SetServerAlias(const identifier::Notary&, std::string_view) const noexcept
        -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto SetUnitDefinitionAlias(const identifier::UnitDefinition&,
                                                      std::string_view) const noexcept -> bool
    {
        return false;
    }
    /// Finds the newest root among the storage drivers; reads wait until this has run once.
    virtual auto start() const noexcept -> void {}
    /// Starts the storage's garbage collector on the session's pools; it stops when `shutdown`, the session's
    /// shutdown endpoint, publishes.
    virtual auto Start(std::shared_ptr<const api::session::Basic>, std::string_view) const noexcept(false)
        -> void
    {}
    /// Replaces the master key.
    [[nodiscard]] virtual auto Store(const protobuf::Ciphertext&) const noexcept -> bool { return false; }
    /// Stores the contact, with its label as alias, unless a record of the same or a higher revision is
    /// stored.
    [[nodiscard]] virtual auto Store(const protobuf::Contact&) const noexcept -> bool { return false; }
    /// Files the context under its local and remote nyms.
    [[nodiscard]] virtual auto Store(const protobuf::Context&) const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto Store(const protobuf::Credential&) const noexcept -> bool { return false; }
    /// (record, alias): replaces the stored record only with a newer revision; an empty alias keeps the
    /// stored one.
    [[nodiscard]] virtual auto Store(const protobuf::Nym&, std::string_view) const noexcept -> bool
    {
        return false;
    }
    /// (serialized nym record, alias): as above, for the record's bytes.
    [[nodiscard]] virtual auto Store(std::string_view, std::string_view) const noexcept -> bool
    {
        return false;
    }
    /// (seed identifier, record): stores the record under the identifier unless a record with the same or a
    /// higher index is stored; the first seed stored becomes the default.
    [[nodiscard]] virtual auto Store(const identifier::HDSeed&, const protobuf::Seed&) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto Store(const protobuf::ServerContract&, std::string_view) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto Store(const protobuf::UnitDefinition&, std::string_view) const noexcept -> bool
    {
        return false;
    }
    /// Brings every stored node to the current version and commits what changed.
    virtual auto Upgrade() const noexcept -> void {}

    // Threads, mail and the peer boxes of a nym. The boxes are the peer request and reply boxes and the two
    // mailboxes; any other box answers false or an empty list.
    using Box = vqx::client::storagebox::StorageBox;

    /// True when the thread exists afterwards; an existing thread keeps its items.
    [[nodiscard]] virtual auto CreateThread(const identifier::Nym&, const identifier::Generic&,
                                            const std::set<identifier::Generic>&) const noexcept -> bool
    {
        return false;
    }
    /// (nym, mail item, box, text out, alias out, reporting): a mail of the inbox or the outbox.
    [[nodiscard]] virtual auto Load(const identifier::Nym&, const identifier::Generic&, Box, std::string&,
                                    std::string&, util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    /// (nym, thread, record out): the thread with its items; false for an unknown thread.
    [[nodiscard]] virtual auto Load(const identifier::Nym&, const identifier::Generic&,
                                    protobuf::StorageThread&) const noexcept -> bool
    {
        return false;
    }
    /// (nym, reply, box, record out, reporting): found by the reply or by the request it answers.
    [[nodiscard]] virtual auto Load(const identifier::Nym&, const identifier::Generic&, Box,
                                    protobuf::PeerReply&, util::storage::ErrorReporting) const noexcept
        -> bool
    {
        return false;
    }
    /// (nym, request, box, record out, time out, reporting): the time the request was stored or last
    /// stamped.
    [[nodiscard]] virtual auto Load(const identifier::Nym&, const identifier::Generic&, Box,
                                    protobuf::PeerRequest&, util::Time&,
                                    util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    /// (nym, from, to, item): the item keeps its time, box, index, account, mail text or transaction.
    [[nodiscard]] virtual auto MoveThreadItem(const identifier::Nym&, const identifier::Generic&,
                                              const identifier::Generic&,
                                              const identifier::Generic&) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto NymBoxList(const identifier::Nym&, Box) const noexcept -> ObjectList
    {
        return {};
    }
    /// Sets the alias of the thread in every nym that has it.
    [[nodiscard]] virtual auto RelabelThread(const identifier::Generic&, std::string_view) const noexcept
        -> bool
    {
        return false;
    }
    /// A mail item leaves every thread that lists it, with its mail.
    [[nodiscard]] virtual auto RemoveNymBoxItem(const identifier::Nym&, Box,
                                                const identifier::Generic&) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto RemoveThreadItem(const identifier::Nym&, const identifier::Generic&,
                                                const identifier::Generic&) const noexcept -> bool
    {
        return false;
    }
    /// (nym, thread, new identifier): refused when the new identifier names a thread already.
    [[nodiscard]] virtual auto RenameThread(const identifier::Nym&, const identifier::Generic&,
                                            const identifier::Generic&) const noexcept -> bool
    {
        return false;
    }
    /// Stamps the request with the current time.
    [[nodiscard]] virtual auto SetPeerRequestTime(const identifier::Nym&, const identifier::Generic&,
                                                  Box) const noexcept -> bool
    {
        return false;
    }
    /// (nym, thread, item, unread)
    [[nodiscard]] virtual auto SetReadState(const identifier::Nym&, const identifier::Generic&,
                                            const identifier::Generic&, bool) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto SetThreadAlias(const identifier::Nym&, const identifier::Generic&,
                                              std::string_view) const noexcept -> bool
    {
        return false;
    }
    /// (nym, thread, item, time, alias, contents, box, account): adds the item, creating a missing thread;
    /// a mail's text goes into the mailbox of its box.
    [[nodiscard]] virtual auto Store(const identifier::Nym&, const identifier::Generic&,
                                     const identifier::Generic&, util::Time, std::string_view,
                                     std::string_view, Box, const identifier::Generic&) const noexcept -> bool
    {
        return false;
    }
    /// (record, nym, box): a reply box only.
    [[nodiscard]] virtual auto Store(const protobuf::PeerReply&, const identifier::Nym&, Box) const noexcept
        -> bool
    {
        return false;
    }
    /// (record, nym, box): a request box only; the request is stamped with the current time.
    [[nodiscard]] virtual auto Store(const protobuf::PeerRequest&, const identifier::Nym&, Box) const noexcept
        -> bool
    {
        return false;
    }
    /// (nym, unread only): the nym's threads, or those with an unread item.
    [[nodiscard]] virtual auto ThreadList(const identifier::Nym&, bool) const noexcept -> ObjectList
    {
        return {};
    }
    [[nodiscard]] virtual auto ThreadAlias(const identifier::Nym&, const identifier::Generic&) const noexcept
        -> std::string
    {
        return {};
    }
    [[nodiscard]] virtual auto UnreadCount(const identifier::Nym&, const identifier::Generic&) const noexcept
        -> std::size_t
    {
        return 0;
    }

    // Payment workflows of a nym.
    using WorkflowType = kessal::base::activity::PaymentWorkflowType;
    using WorkflowState = kessal::base::activity::PaymentWorkflowState;

    [[nodiscard]] virtual auto DeletePaymentWorkflow(const identifier::Nym&,
                                                     const identifier::Generic&) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto Load(const identifier::Nym&, const identifier::Generic&,
                                    protobuf::PaymentWorkflow&, util::storage::ErrorReporting) const noexcept
        -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto PaymentWorkflowList(const identifier::Nym&) const noexcept -> ObjectList
    {
        return {};
    }
    /// The workflow the source instrument belongs to; empty when none.
    [[nodiscard]] virtual auto PaymentWorkflowLookup(const identifier::Nym&,
                                                     const identifier::Generic&) const noexcept
        -> identifier::Generic
    {
        return {};
    }
    [[nodiscard]] virtual auto PaymentWorkflowsByAccount(const identifier::Nym&,
                                                         const identifier::Account&) const noexcept
        -> std::set<identifier::Generic>
    {
        return {};
    }
    [[nodiscard]] virtual auto PaymentWorkflowsByState(const identifier::Nym&, WorkflowType,
                                                       WorkflowState) const noexcept
        -> std::set<identifier::Generic>
    {
        return {};
    }
    [[nodiscard]] virtual auto PaymentWorkflowsByUnit(const identifier::Nym&,
                                                      const identifier::UnitDefinition&) const noexcept
        -> std::set<identifier::Generic>
    {
        return {};
    }
    /// (type, state); both 0 for an unknown workflow.
    [[nodiscard]] virtual auto PaymentWorkflowState(const identifier::Nym&,
                                                    const identifier::Generic&) const noexcept
        -> std::pair<WorkflowType, WorkflowState>
    {
        return {};
    }
    [[nodiscard]] virtual auto Store(const identifier::Nym&, const protobuf::PaymentWorkflow&) const noexcept
        -> bool
    {
        return false;
    }

    // Custodial accounts. An account that is not indexed has empty identifiers and the error unit type.
    using UnitType = contract::unittype::UnitType;
    using AccountSet = std::set<identifier::Account>;

    [[nodiscard]] virtual auto AccountAlias(const identifier::Account&) const noexcept -> std::string
    {
        return {};
    }
    [[nodiscard]] virtual auto AccountContract(const identifier::Account&) const noexcept
        -> identifier::UnitDefinition
    {
        return {};
    }
    [[nodiscard]] virtual auto AccountIssuer(const identifier::Account&) const noexcept -> identifier::Nym
    {
        return {};
    }
    [[nodiscard]] virtual auto AccountList() const noexcept -> ObjectList { return {}; }
    [[nodiscard]] virtual auto AccountOwner(const identifier::Account&) const noexcept -> identifier::Nym
    {
        return {};
    }
    [[nodiscard]] virtual auto AccountServer(const identifier::Account&) const noexcept -> identifier::Notary
    {
        return {};
    }
    [[nodiscard]] virtual auto AccountSigner(const identifier::Account&) const noexcept -> identifier::Nym
    {
        return {};
    }
    [[nodiscard]] virtual auto AccountUnit(const identifier::Account&) const noexcept -> UnitType
    {
        return {};
    }
    [[nodiscard]] virtual auto AccountsByContract(const identifier::UnitDefinition&) const noexcept
        -> AccountSet
    {
        return {};
    }
    [[nodiscard]] virtual auto AccountsByIssuer(const identifier::Nym&) const noexcept -> AccountSet
    {
        return {};
    }
    [[nodiscard]] virtual auto AccountsByOwner(const identifier::Nym&) const noexcept -> AccountSet
    {
        return {};
    }
    [[nodiscard]] virtual auto AccountsByServer(const identifier::Notary&) const noexcept -> AccountSet
    {
        return {};
    }
    [[nodiscard]] virtual auto AccountsByUnit(UnitType) const noexcept -> AccountSet { return {}; }
    [[nodiscard]] virtual auto DeleteAccount(const identifier::Account&) const noexcept -> bool
    {
        return false;
    }
    /// (account, serialized account out, alias out, reporting)
    [[nodiscard]] virtual auto Load(const identifier::Account&, std::string&, std::string&,
                                    util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto SetAccountAlias(const identifier::Account&, std::string_view) const noexcept
        -> bool
    {
        return false;
    }
    /// (account, serialized account, alias, owner, signer, issuer, notary, unit definition, unit type): the
    /// owner, signer, issuer, notary and unit definition of an account never change.
    [[nodiscard]] virtual auto Store(const identifier::Account&, const std::string&, std::string_view,
                                     const identifier::Nym&, const identifier::Nym&, const identifier::Nym&,
                                     const identifier::Notary&, const identifier::UnitDefinition&,
                                     UnitType) const noexcept -> bool
    {
        return false;
    }

    // Blockchain accounts, payment-code channels and the transactions that threads show. A transaction is
    // named by its hash's bytes.
    using AccountIDList = std::pmr::vector<identifier::Account>;

    /// The chain of a payment-code channel; 0 for an unknown one.
    [[nodiscard]] virtual auto Bip47Chain(const identifier::Nym&, const identifier::Account&) const noexcept
        -> UnitType
    {
        return {};
    }
    [[nodiscard]] virtual auto Bip47ChannelsByChain(const identifier::Nym&, UnitType,
                                                    util::alloc::Strategy alloc) const noexcept
        -> AccountIDList
    {
        return AccountIDList(alloc.result);
    }
    [[nodiscard]] virtual auto BlockchainAccountList(const identifier::Nym&, UnitType,
                                                     util::alloc::Strategy alloc) const noexcept
        -> AccountIDList
    {
        return AccountIDList(alloc.result);
    }
    [[nodiscard]] virtual auto BlockchainEthereumAccountList(const identifier::Nym&, UnitType,
                                                             util::alloc::Strategy alloc) const noexcept
        -> AccountIDList
    {
        return AccountIDList(alloc.result);
    }
    /// The unit type of an HD account, a payment-code channel or an Ethereum account; 0 for none of them.
    [[nodiscard]] virtual auto BlockchainSubaccountAccountType(const identifier::Nym&,
                                                               const identifier::Account&) const noexcept
        -> UnitType
    {
        return {};
    }
    /// The threads that show the transaction.
    [[nodiscard]] virtual auto BlockchainThreadMap(const identifier::Nym&, std::string_view) const noexcept
        -> std::vector<identifier::Generic>
    {
        return {};
    }
    /// The hashes of every transaction a thread of the nym shows or that was recorded as unaffiliated.
    [[nodiscard]] virtual auto BlockchainTransactionList(const identifier::Nym&) const noexcept
        -> std::vector<kessal::base::ByteArray>
    {
        return {};
    }
    [[nodiscard]] virtual auto Load(const identifier::Nym&, const identifier::Account&,
                                    protobuf::Bip47Channel&, util::storage::ErrorReporting) const noexcept
        -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto Load(const identifier::Nym&, const identifier::Account&,
                                    protobuf::BlockchainEthereumAccountData&,
                                    util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto Load(const identifier::Nym&, const identifier::Account&, protobuf::HDAccount&,
                                    util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    /// (nym, thread, chain, transaction hash)
    [[nodiscard]] virtual auto RemoveBlockchainThreadItem(const identifier::Nym&, const identifier::Generic&,
                                                          blockchain::type::Type,
                                                          std::string_view) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto Store(const identifier::Nym&, const identifier::Account&,
                                     const protobuf::Bip47Channel&) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto Store(const identifier::Nym&, UnitType,
                                     const protobuf::BlockchainEthereumAccountData&) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto Store(const identifier::Nym&, UnitType,
                                     const protobuf::HDAccount&) const noexcept -> bool
    {
        return false;
    }
    /// (nym, thread, chain, transaction hash, time): the transaction as an item of the thread, which is
    /// created when missing.
    [[nodiscard]] virtual auto Store(const identifier::Nym&, const identifier::Generic&,
                                     blockchain::type::Type, std::string_view, util::Time) const noexcept
        -> bool
    {
        return false;
    }
    /// Records a transaction that no thread shows.
    [[nodiscard]] virtual auto UnaffiliatedBlockchainTransaction(const identifier::Nym&,
                                                                 std::string_view) const noexcept -> bool
    {
        return false;
    }

    // Issuers, purses and the spent tokens of notaries.
    /// (notary, unit definition, mint series, token key)
    [[nodiscard]] virtual auto CheckTokenSpent(const identifier::Notary&, const identifier::UnitDefinition&,
                                               std::uint64_t, std::string_view) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto IssuerList(const identifier::Nym&) const noexcept -> ObjectList { return {}; }
    /// (nym, issuer, record out, reporting)
    [[nodiscard]] virtual auto Load(const identifier::Nym&, const identifier::Nym&, protobuf::Issuer&,
                                    util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    /// (nym, notary, unit definition, record out, reporting)
    [[nodiscard]] virtual auto Load(const identifier::Nym&, const identifier::Notary&,
                                    const identifier::UnitDefinition&, protobuf::Purse&,
                                    util::storage::ErrorReporting) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto MarkTokenSpent(const identifier::Notary&, const identifier::UnitDefinition&,
                                              std::uint64_t, std::string_view) const noexcept -> bool
    {
        return false;
    }
    [[nodiscard]] virtual auto Store(const identifier::Nym&, const protobuf::Issuer&) const noexcept -> bool
    {
        return false;
    }
    /// Replaces the nym's purse of the same notary and unit definition.
    [[nodiscard]] virtual auto Store(const identifier::Nym&, const protobuf::Purse&) const noexcept -> bool
    {
        return false;
    }

    ~Storage() override = default;

protected:
    Storage() noexcept = default;
};
} // namespace kessal::api::session::internal
