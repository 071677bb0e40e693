#include <array>
#include <cstdint>
#include <source_location>
#include <stdexcept>
#include <string>
#include <utility>

#include "kessal/api/Crypto.hpp"
#include "kessal/api/crypto/Hash.hpp"
#include "kessal/api/session/Storage.imp.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identifier/Types.hpp"
#include "kessal/protobuf/Bip47Channel.pb.h"
#include "kessal/protobuf/BlockchainEthereumAccountData.pb.h"
#include "kessal/protobuf/HDAccount.pb.h"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Editor.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/storage/tree/Bip47Channels.hpp"
#include "kessal/util/storage/tree/Nym.hpp"
#include "kessal/util/storage/tree/Root.hpp"
#include "kessal/util/storage/tree/Thread.hpp"
#include "kessal/util/storage/tree/Threads.hpp"
#include "kessal/vqx/client/storagebox/StorageBox.hpp"

// The blockchain records of a nym: HD and Ethereum accounts, payment-code channels, and the transactions its
// threads show.
namespace kessal::api::session::imp
{
using util::LogError;
using util::storage::ErrorReporting;
using util::storage::tree::Bip47Channels;
using util::storage::tree::Thread;
using util::storage::tree::Threads;

namespace
{

/// The chain's number as 4 little-endian bytes.
auto chain_bytes(blockchain::type::Type chain) noexcept -> std::array<char, 4>
{
    const auto value = static_cast<std::uint32_t>(chain);

    return {static_cast<char>(value & 0xffu), static_cast<char>((value >> 8u) & 0xffu),
            static_cast<char>((value >> 16u) & 0xffu), static_cast<char>((value >> 24u) & 0xffu)};
}

auto channels_of(const util::storage::tree::Nym& nym) noexcept(false) -> const Bip47Channels&
{
    const auto* out = nym.Bip47Channels();

    if (nullptr == out) { throw std::runtime_error{"the nym's payment-code channels cannot be read"}; }

    return *out;
}

auto to_list(const std::vector<identifier::Account>& in, util::alloc::Strategy alloc) noexcept(false)
    -> std::pmr::vector<identifier::Account>
{
    return std::pmr::vector<identifier::Account>(in.begin(), in.end(), alloc.result);
}
} // namespace

auto Storage::blockchain_account_id(const identifier::Nym& nym, blockchain::type::Type chain) const noexcept
    -> identifier::Account
{
    // The nym's one account on a chain: the nym's hash bytes followed by the chain's number.
    const auto bytes = chain_bytes(chain);
    auto preimage = std::string{nym.Bytes()};
    preimage.append(bytes.data(), bytes.size());

    return identifier::AccountIDFromPreimage(preimage, identifier::AccountSubtype::blockchain_account);
}

auto Storage::blockchain_item_id(blockchain::type::Type chain, std::string_view txid) const noexcept
    -> identifier::Generic
{
    // HMAC-SHA256 of the hash under the chain's number, as the preimage of a generic identifier.
    const auto key = chain_bytes(chain);
    auto digest = std::string{};

    if (false == crypto_.Hash().HMAC(kessal::crypto::HashType::Sha256,
                                     std::string_view{key.data(), key.size()}, txid, util::writer(digest))) {
        util::broken_invariant("a transaction's thread item identifier can be computed");
    }

    return identifier::IdentifierFromPreimage(digest);
}

auto Storage::BlockchainAccountList(const identifier::Nym& nym, UnitType type,
                                    util::alloc::Strategy alloc) const noexcept -> AccountIDList
{
    return read(
        [&](const Root& root) { return to_list(nym_node(root, nym).BlockchainAccountList(type), alloc); },
        AccountIDList(alloc.result));
}

auto Storage::BlockchainEthereumAccountList(const identifier::Nym& nym, UnitType type,
                                            util::alloc::Strategy alloc) const noexcept -> AccountIDList
{
    return read(
        [&](const Root& root) {
            return to_list(nym_node(root, nym).BlockchainEthereumAccountList(type), alloc);
        },
        AccountIDList(alloc.result));
}

auto Storage::Load(const identifier::Nym& nym, const identifier::Account& id, protobuf::HDAccount& output,
                   ErrorReporting checking) const noexcept -> bool
{
    return read(
        [&](const Root& root) {
            const auto& node = nym_node(root, nym);

            return load_into(output, [&](auto& shared) { return node.Load(id, shared, checking); });
        },
        false);
}

auto Storage::Load(const identifier::Nym& nym, const identifier::Account& id,
                   protobuf::BlockchainEthereumAccountData& output, ErrorReporting checking) const noexcept
    -> bool
{
    return read(
        [&](const Root& root) {
            const auto& node = nym_node(root, nym);

            return load_into(output, [&](auto& shared) { return node.Load(id, shared, checking); });
        },
        false);
}

auto Storage::Store(const identifier::Nym& nym, UnitType type,
                    const protobuf::HDAccount& record) const noexcept -> bool
{
    return edit_nym(nym, [&](util::storage::tree::Nym& node) { return node.Store(type, record); });
}

auto Storage::Store(const identifier::Nym& nym, UnitType type,
                    const protobuf::BlockchainEthereumAccountData& record) const noexcept -> bool
{
    return edit_nym(nym, [&](util::storage::tree::Nym& node) { return node.Store(type, record); });
}

auto Storage::Bip47Chain(const identifier::Nym& nym, const identifier::Account& channel) const noexcept
    -> UnitType
{
    if (false == nym_exists(nym, doesnt_exist_)) { return {}; }

    return read([&](const Root& root) { return channels_of(nym_node(root, nym)).Chain(channel); },
                UnitType{});
}

auto Storage::Bip47ChannelsByChain(const identifier::Nym& nym, UnitType chain,
                                   util::alloc::Strategy alloc) const noexcept -> AccountIDList
{
    if (false == nym_exists(nym, doesnt_exist_)) { return AccountIDList(alloc.result); }

    return read(
        [&](const Root& root) {
            return to_list(channels_of(nym_node(root, nym)).ChannelsByChain(chain), alloc);
        },
        AccountIDList(alloc.result));
}

auto Storage::Load(const identifier::Nym& nym, const identifier::Account& id, protobuf::Bip47Channel& output,
                   ErrorReporting checking) const noexcept -> bool
{
    if (false == nym_exists(nym, doesnt_exist_)) { return false; }

    return read(
        [&](const Root& root) {
            const auto& node = channels_of(nym_node(root, nym));

            return load_into(output, [&](auto& shared) { return node.Load(id, shared, checking); });
        },
        false);
}

auto Storage::Store(const identifier::Nym& nym, const identifier::Account& id,
                    const protobuf::Bip47Channel& record) const noexcept -> bool
{
    if (false == nym_exists(nym, doesnt_exist_)) { return false; }

    return edit_nym(nym, [&](util::storage::tree::Nym& node) {
        auto editor = node.mutable_Bip47Channels();

        return editor.has_value() && editor->get().Store(id, record);
    });
}

auto Storage::BlockchainSubaccountAccountType(const identifier::Nym& nym,
                                              const identifier::Account& id) const noexcept -> UnitType
{
    return read(
        [&](const Root& root) {
            const auto& node = nym_node(root, nym);

            if (const auto type = node.BlockchainAccountType(id); UnitType{} != type) { return type; }

            if (const auto type = channels_of(node).Chain(id); UnitType{} != type) { return type; }

            return node.BlockchainEthereumAccountType(id);
        },
        UnitType{});
}

auto Storage::BlockchainThreadMap(const identifier::Nym& nym, std::string_view txid) const noexcept
    -> std::vector<identifier::Generic>
{
    if (false == nym_exists(nym, does_not_exist_)) { return {}; }

    return read([&](const Root& root) { return threads_of(nym_node(root, nym)).BlockchainThreadMap(txid); },
                std::vector<identifier::Generic>{});
}

auto Storage::BlockchainTransactionList(const identifier::Nym& nym) const noexcept
    -> std::vector<base::ByteArray>
{
    if (false == nym_exists(nym, does_not_exist_)) { return {}; }

    return read(
        [&](const Root& root) {
            auto out = std::vector<base::ByteArray>{};

            for (const auto& txid : threads_of(nym_node(root, nym)).BlockchainTransactionList()) {
                out.emplace_back(std::string_view{txid});
            }

            return out;
        },
        std::vector<base::ByteArray>{});
}

auto Storage::UnaffiliatedBlockchainTransaction(const identifier::Nym& nym,
                                                std::string_view txid) const noexcept -> bool
{
    return edit_nym(nym, [&](util::storage::tree::Nym& node) {
        auto threads = node.mutable_Threads();

        return threads.has_value() && threads->get().AddIndex(txid, identifier::Generic{});
    });
}

auto Storage::Store(const identifier::Nym& nym, const identifier::Generic& thread,
                    blockchain::type::Type chain, std::string_view txid, util::Time time) const noexcept
    -> bool
{
    const auto account = blockchain_account_id(nym, chain);
    const auto item = blockchain_item_id(chain, txid);

    return edit_thread(
        nym, thread,
        [&](Thread& current) {
            return current.Add(item, time, Box::BLOCKCHAIN, "", txid, 0, account,
                               static_cast<std::uint32_t>(chain));
        },
        std::pair{txid, true});
}

auto Storage::RemoveBlockchainThreadItem(const identifier::Nym& nym, const identifier::Generic& thread,
                                         blockchain::type::Type chain, std::string_view txid) const noexcept
    -> bool
{
    if ((false == nym_exists(nym, does_not_exist_)) || (false == thread_exists(nym, thread))) {
        return false;
    }

    const auto item = blockchain_item_id(chain, txid);

    return edit_thread(
        nym, thread,
        [&](Thread& current) {
            if (false == current.Check(item)) {
                LogError()(std::source_location::current())("Item does not exist.").Flush();

                return false;
            }

            if (false == current.Remove(item)) {
                LogError()(std::source_location::current())("Failed to remove item.").Flush();

                return false;
            }

            return true;
        },
        std::pair{txid, false});
}
} // namespace kessal::api::session::imp
