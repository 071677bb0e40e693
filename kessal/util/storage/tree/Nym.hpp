#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kessal/contract/unittype/UnitType.hpp"
#include "kessal/identifier/Account.hpp"
#include "kessal/identifier/Notary.hpp"
#include "kessal/identifier/Nym.hpp"
#include "kessal/identifier/UnitDefinition.hpp"
#include "kessal/util/Editor.hpp"
#include "kessal/util/storage/tree/Node.hpp"

namespace kessal::protobuf
{
class BlockchainEthereumAccountData;
class HDAccount;
class Nym;
class Purse;
class StorageNym;
} // namespace kessal::protobuf

namespace kessal::util::storage::tree
{
class Bip47Channels;
class Contexts;
class Issuers;
class Mailbox;
class PaymentWorkflows;
class PeerReplies;
class PeerRequests;
class Threads;

/// Everything stored for one nym: the key of its nym record and the roots of its child stores, each built on
/// first use. Releasing a child's editor records the child's new root and saves this node. A child whose
/// stored record cannot be loaded is reported: its accessor gives null and its editor nothing. A public nym
/// record never replaces a private one. Blockchain account records (HD and Ethereum) are kept whole in this
/// node's record with an index by unit type; purses are stored apart and indexed by notary and unit.
class Nym final : public Node
{
public:
    using UnitType = contract::unittype::UnitType;
    using AccountList = std::vector<identifier::Account>;

    /// The accounts indexed under the unit type, in identifier order.
    [[nodiscard]] auto BlockchainAccountList(UnitType type) const noexcept -> AccountList;
    /// The unit type the account was first indexed under; 0 for an unknown account.
    [[nodiscard]] auto BlockchainAccountType(const identifier::Account& id) const noexcept -> UnitType;
    [[nodiscard]] auto BlockchainEthereumAccountList(UnitType type) const noexcept -> AccountList;
    [[nodiscard]] auto BlockchainEthereumAccountType(const identifier::Account& id) const noexcept
        -> UnitType;
    /// `output` shares the node's own record, which is replaced and never changed in place.
    auto Load(const identifier::Account& id, std::shared_ptr<protobuf::HDAccount>& output,
              ErrorReporting checking) const noexcept -> bool;
    auto Load(const identifier::Account& id, std::shared_ptr<protobuf::BlockchainEthereumAccountData>& output,
              ErrorReporting checking) const noexcept -> bool;
    auto Load(const identifier::Notary& notary, const identifier::UnitDefinition& unit,
              std::shared_ptr<protobuf::Purse>& output, ErrorReporting checking) const noexcept -> bool;
    /// A record older than the stored one is not kept, but the account is still indexed under `type`.
    auto Store(UnitType type, const protobuf::HDAccount& data) noexcept -> bool;
    auto Store(UnitType type, const protobuf::BlockchainEthereumAccountData& data) noexcept -> bool;
    /// Replaces the purse of the same notary and unit.
    auto Store(const protobuf::Purse& purse) noexcept -> bool;

    [[nodiscard]] auto Alias() const noexcept -> std::string;
    [[nodiscard]] auto ID() const noexcept -> const identifier::Nym& { return nym_id_; }
    /// The nym record has been loaded or stored in this run and is private.
    [[nodiscard]] auto Private() const noexcept -> bool { return private_.load(); }
    [[nodiscard]] auto Checked() const noexcept -> bool { return checked_.load(); }
    auto Load(std::shared_ptr<protobuf::Nym>& output, std::string& alias,
              ErrorReporting checking) const noexcept -> bool;
    auto SetAlias(std::string_view alias) noexcept -> bool;
    /// `plaintext` receives the record's bytes when it is stored.
    auto Store(const protobuf::Nym& data, std::string_view alias, std::string& plaintext) noexcept -> bool;

    [[nodiscard]] auto Bip47Channels() const noexcept -> const tree::Bip47Channels*;
    [[nodiscard]] auto Contexts() const noexcept -> const tree::Contexts*;
    [[nodiscard]] auto FinishedReplyBox() const noexcept -> const PeerReplies*;
    [[nodiscard]] auto FinishedRequestBox() const noexcept -> const PeerRequests*;
    [[nodiscard]] auto IncomingReplyBox() const noexcept -> const PeerReplies*;
    [[nodiscard]] auto IncomingRequestBox() const noexcept -> const PeerRequests*;
    [[nodiscard]] auto Issuers() const noexcept -> const tree::Issuers*;
    [[nodiscard]] auto MailInbox() const noexcept -> const Mailbox*;
    [[nodiscard]] auto MailOutbox() const noexcept -> const Mailbox*;
    [[nodiscard]] auto PaymentWorkflows() const noexcept -> const tree::PaymentWorkflows*;
    [[nodiscard]] auto ProcessedReplyBox() const noexcept -> const PeerReplies*;
    [[nodiscard]] auto ProcessedRequestBox() const noexcept -> const PeerRequests*;
    [[nodiscard]] auto SentReplyBox() const noexcept -> const PeerReplies*;
    [[nodiscard]] auto SentRequestBox() const noexcept -> const PeerRequests*;
    [[nodiscard]] auto Threads() const noexcept -> const tree::Threads*;

    auto mutable_Bip47Channels() noexcept -> std::optional<Editor<tree::Bip47Channels>>;
    auto mutable_Contexts() noexcept -> std::optional<Editor<tree::Contexts>>;
    auto mutable_FinishedReplyBox() noexcept -> std::optional<Editor<PeerReplies>>;
    auto mutable_FinishedRequestBox() noexcept -> std::optional<Editor<PeerRequests>>;
    auto mutable_IncomingReplyBox() noexcept -> std::optional<Editor<PeerReplies>>;
    auto mutable_IncomingRequestBox() noexcept -> std::optional<Editor<PeerRequests>>;
    auto mutable_Issuers() noexcept -> std::optional<Editor<tree::Issuers>>;
    auto mutable_MailInbox() noexcept -> std::optional<Editor<Mailbox>>;
    auto mutable_MailOutbox() noexcept -> std::optional<Editor<Mailbox>>;
    auto mutable_PaymentWorkflows() noexcept -> std::optional<Editor<tree::PaymentWorkflows>>;
    auto mutable_ProcessedReplyBox() noexcept -> std::optional<Editor<PeerReplies>>;
    auto mutable_ProcessedRequestBox() noexcept -> std::optional<Editor<PeerRequests>>;
    auto mutable_SentReplyBox() noexcept -> std::optional<Editor<PeerReplies>>;
    auto mutable_SentRequestBox() noexcept -> std::optional<Editor<PeerRequests>>;
    /// Saving the thread list saves both mailboxes first, so the record holds their current roots.
    auto mutable_Threads() noexcept -> std::optional<Editor<tree::Threads>>;
    /// Adds (or removes) the transaction's index entry for the thread before the editor takes the lock.
    auto mutable_Threads(std::string_view txid, const identifier::Generic& thread, bool add) noexcept
        -> std::optional<Editor<tree::Threads>>;

    /// Loads the node stored under `hash`, or starts a blank one when the key is not valid.
    Nym(const api::Crypto& crypto, const api::session::Factory& factory, const Plugin& storage,
        const identifier::Nym& id, const Key& hash, std::string_view alias) noexcept(false);
    ~Nym() final;

private:
    template <typename Record>
    struct AccountGroup
    {
        mutable std::mutex lock_{};
        std::map<UnitType, std::set<identifier::Account>> index_{};
        std::map<identifier::Account, UnitType> chains_{};
        std::map<identifier::Account, std::shared_ptr<Record>> records_{};
    };
    template <typename T>
    struct Slot
    {
        mutable std::mutex lock_{};
        mutable std::unique_ptr<T> node_{};
        mutable Key root_{};
    };

    static constexpr auto current_version_ = std::uint32_t{10};

    const identifier::Nym nym_id_;
    mutable std::mutex alias_lock_;
    std::string alias_;
    Key credentials_;
    mutable std::atomic<bool> checked_;
    mutable std::atomic<bool> private_;
    mutable std::atomic<std::uint64_t> revision_;
    Slot<tree::Bip47Channels> bip47_;
    Slot<PeerRequests> sent_request_box_;
    Slot<PeerRequests> incoming_request_box_;
    Slot<PeerReplies> sent_reply_box_;
    Slot<PeerReplies> incoming_reply_box_;
    Slot<PeerRequests> finished_request_box_;
    Slot<PeerReplies> finished_reply_box_;
    Slot<PeerRequests> processed_request_box_;
    Slot<PeerReplies> processed_reply_box_;
    Slot<Mailbox> mail_inbox_;
    Slot<Mailbox> mail_outbox_;
    Slot<tree::Threads> threads_;
    Slot<tree::Contexts> contexts_;
    Slot<tree::Issuers> issuers_;
    Slot<tree::PaymentWorkflows> workflows_;
    AccountGroup<protobuf::HDAccount> hd_;
    AccountGroup<protobuf::BlockchainEthereumAccountData> ethereum_;
    std::map<std::pair<identifier::Notary, identifier::UnitDefinition>, Key> purses_;

    template <typename Record>
    auto account_list(const AccountGroup<Record>& group, UnitType type) const noexcept -> AccountList;
    template <typename Record>
    auto account_type(const AccountGroup<Record>& group, const identifier::Account& id) const noexcept
        -> UnitType;
    template <typename Record, typename Lists, typename Records>
    auto load_accounts(AccountGroup<Record>& group, const Lists& lists,
                       const Records& records) noexcept(false) -> void;
    template <typename Record>
    auto load_account(const AccountGroup<Record>& group, const identifier::Account& id,
                      std::shared_ptr<Record>& output, ErrorReporting checking) const noexcept -> bool;
    template <typename Record, typename Lists, typename Records>
    auto serialize_accounts(const AccountGroup<Record>& group, Lists& lists, Records& records) const noexcept
        -> void;
    template <typename Record>
    auto store_account(AccountGroup<Record>& group, UnitType type, const Record& data) noexcept -> bool;

    template <typename T>
    auto construct(const Slot<T>& slot) const noexcept -> T*;
    auto threads() const noexcept -> tree::Threads*;
    template <typename T>
    auto editor(Slot<T>& slot) noexcept -> std::optional<Editor<T>>;
    template <typename T>
    auto _save(T* child, const Lock& lock, Slot<T>& slot) noexcept -> void;
    auto save_threads(tree::Threads* child, const Lock& lock) noexcept -> void;
    template <typename F>
    auto for_each_child(F&& f) const noexcept -> bool;

    auto dump(const Lock& lock, const Logger& log, Keys& out) const noexcept -> bool final;
    auto init(const Key& hash) noexcept(false) -> void final;
    auto save(const Lock& lock) const noexcept -> bool final;
    [[nodiscard]] auto serialize() const noexcept -> protobuf::StorageNym;
    auto upgrade(const Lock& lock) noexcept -> bool final;
};
} // namespace kessal::util::storage::tree
