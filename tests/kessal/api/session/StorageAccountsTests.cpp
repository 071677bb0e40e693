#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/api/crypto/Hash.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/blockchain/type/Type.hpp"
#include "kessal/contract/unittype/UnitType.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/Nym.internal.hpp"
#include "kessal/protobuf/Bip47Channel.pb.h"
#include "kessal/protobuf/BlockchainAccountData.pb.h"
#include "kessal/protobuf/BlockchainDeterministicAccountData.pb.h"
#include "kessal/protobuf/BlockchainEthereumAccountData.pb.h"
#include "kessal/protobuf/BlockchainImportedAccountData.pb.h"
#include "kessal/protobuf/ContactItemType.pb.h"
#include "kessal/protobuf/HDAccount.pb.h"
#include "kessal/protobuf/Issuer.pb.h"
#include "kessal/protobuf/Nym.pb.h"
#include "kessal/protobuf/PaymentCode.pb.h"
#include "kessal/protobuf/Purse.pb.h"
#include "kessal/protobuf/StorageThread.pb.h"
#include "kessal/protobuf/StorageThreadItem.pb.h"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/storage/Types.hpp"
#include "kessal/util/storage/tree/Accounts.hpp"
#include "kessal/vqx/client/storagebox/StorageBox.hpp"
#include "tests/kessal/api/session/StorageFixture.hpp"
#include "tests/support/LogCapture.hpp"

// What a nym holds: custodial and blockchain accounts, channels, the transactions its threads show, issuers
// and purses, and the tokens a notary has seen spent.
namespace
{
namespace api_session_storage_accounts_tests
{
namespace pb = kessal::protobuf;
namespace id = kessal::identifier;
using namespace std::chrono_literals;
using kessal::util::storage::ErrorReporting;
using Unit = kessal::contract::unittype::UnitType;
using Chain = kessal::blockchain::type::Type;
using Box = kessal::vqx::client::storagebox::StorageBox;
using Accounts = std::set<id::Account>;

auto custodial(std::string_view name) -> id::Account
{
    return id::AccountIDFromPreimage(name, id::AccountSubtype::custodial_account);
}
auto subaccount(std::string_view name) -> id::Account
{
    return id::AccountIDFromPreimage(name, id::AccountSubtype::blockchain_subaccount);
}

class SessionStorageHoldings : public test::SessionStorageNym
{
protected:
    auto hd(const id::Account& account, std::uint64_t revision) const -> pb::HDAccount
    {
        auto out = pb::HDAccount{};
        out.set_version(1);
        auto& deterministic = *out.mutable_deterministic();
        deterministic.set_version(1);
        auto& common = *deterministic.mutable_common();
        common.set_version(1);
        common.set_id(text(account));
        common.set_revision(revision);
        common.set_chain(pb::CITEMTYPE_BTC);
        auto& path = *deterministic.mutable_path();
        path.set_version(1);
        path.mutable_seed()->set_version(1);
        path.mutable_seed()->set_hash(std::string(32, 's'));
        path.add_child(0x80000000u | 44u);
        out.mutable_hd()->set_version(1);
        return out;
    }
    auto ethereum(const id::Account& account, std::uint64_t nonce) const -> pb::BlockchainEthereumAccountData
    {
        auto out = pb::BlockchainEthereumAccountData{};
        out.set_version(1);
        out.mutable_imported()->set_version(1);
        out.mutable_imported()->mutable_common()->set_id(text(account));
        out.set_next_nonce(nonce);
        return out;
    }
    auto channel(pb::ContactItemType chain, const id::Account& account) const -> pb::Bip47Channel
    {
        const auto code = [](char key) {
            auto out = pb::PaymentCode{};
            out.set_version(3);
            out.set_key(std::string(1, '\x02') + std::string(32, key));
            out.set_chaincode(std::string(32, 'c'));
            out.set_bitmessageversion(0);
            out.set_bitmessagestream(0);
            return out;
        };
        auto out = pb::Bip47Channel{};
        out.set_version(1);
        out.set_contact("a contact.........................");
        auto& deterministic = *out.mutable_deterministic();
        deterministic.set_version(1);
        auto& common = *deterministic.mutable_common();
        common.set_version(1);
        common.set_id(text(account));
        common.set_chain(chain);
        auto& path = *deterministic.mutable_path();
        path.set_version(1);
        path.mutable_seed()->set_version(1);
        path.mutable_seed()->set_hash(std::string(32, 's'));
        path.add_child(0x80000000u | 47u);
        *out.mutable_local() = code('l');
        *out.mutable_remote() = code('r');
        out.mutable_incoming()->set_version(1);
        out.mutable_outgoing()->set_version(1);
        out.mutable_outgoing()->add_notification(std::string(32, 'n'));
        return out;
    }
    // The thread item of a transaction: HMAC-SHA256 of the hash keyed with the chain's number as 4
    // little-endian bytes, as the preimage of a generic identifier.
    auto item_id(std::string_view chain_le, std::string_view txid) const -> id::Generic
    {
        auto digest = std::string{};
        EXPECT_TRUE(api().Crypto().Hash().HMAC(kessal::crypto::HashType::Sha256, chain_le, txid,
                                               kessal::util::writer(digest)));
        EXPECT_EQ(digest.size(), 32u);
        return id::IdentifierFromPreimage(digest);
    }
    // The nym's account on a chain: the nym's hash bytes, then the chain's number as 4 little-endian bytes.
    auto account_id(std::string_view chain_le) const -> id::Account
    {
        return id::AccountIDFromPreimage(std::string{me().Bytes()} + std::string{chain_le},
                                         id::AccountSubtype::blockchain_account);
    }
};

TEST_F(SessionStorageHoldings, CustodialAccountsAreIndexedAndSurviveARestart)
{
    const auto owner = id::NymIDFromPreimage("owner");
    const auto signer = id::NymIDFromPreimage("signer");
    const auto issuer = id::NymIDFromPreimage("issuer");
    const auto notary = id::NotaryIDFromPreimage("notary");
    const auto unit = id::UnitIDFromPreimage("unit");
    ASSERT_TRUE(
        facade_->Store(custodial("a"), "account a", "A", owner, signer, issuer, notary, unit, Unit::Usd));
    ASSERT_TRUE(
        facade_->Store(custodial("b"), "account b", "", owner, signer, issuer, notary, unit, Unit::Usd));
    ASSERT_TRUE(facade_->SetAccountAlias(custodial("b"), "B"));
    // An account's owner never changes.
    EXPECT_FALSE(
        facade_->Store(custodial("a"), "account a2", "", signer, signer, issuer, notary, unit, Unit::Usd));

    restart();
    EXPECT_EQ(facade_->AccountList().size(), 2u);
    EXPECT_EQ(facade_->AccountAlias(custodial("b")), "B");
    auto data = std::string{};
    auto alias = std::string{};
    ASSERT_TRUE(facade_->Load(custodial("a"), data, alias, ErrorReporting::verbose));
    EXPECT_EQ(data, "account a");
    EXPECT_EQ(alias, "A");
    EXPECT_EQ(facade_->AccountOwner(custodial("a")), owner);
    EXPECT_EQ(facade_->AccountSigner(custodial("a")), signer);
    EXPECT_EQ(facade_->AccountIssuer(custodial("a")), issuer);
    EXPECT_EQ(facade_->AccountServer(custodial("a")), notary);
    EXPECT_EQ(facade_->AccountContract(custodial("a")), unit);
    EXPECT_EQ(facade_->AccountUnit(custodial("a")), Unit::Usd);
    const auto both = Accounts{custodial("a"), custodial("b")};
    EXPECT_EQ(facade_->AccountsByOwner(owner), both);
    EXPECT_EQ(facade_->AccountsByIssuer(issuer), both);
    EXPECT_EQ(facade_->AccountsByServer(notary), both);
    EXPECT_EQ(facade_->AccountsByContract(unit), both);
    EXPECT_EQ(facade_->AccountsByUnit(Unit::Usd), both);
    EXPECT_TRUE(facade_->AccountsByOwner(signer).empty());

    ASSERT_TRUE(facade_->DeleteAccount(custodial("a")));
    EXPECT_EQ(facade_->AccountsByOwner(owner), Accounts{custodial("b")});
    EXPECT_FALSE(facade_->Load(custodial("a"), data, alias, ErrorReporting::silent));
    EXPECT_TRUE(facade_->AccountOwner(custodial("a")).empty());
    EXPECT_EQ(facade_->AccountUnit(custodial("a")), kessal::util::storage::tree::Accounts::no_unit_);
}

TEST_F(SessionStorageHoldings, BlockchainAccountsAndChannelsAreTypedByTheirUnit)
{
    ASSERT_TRUE(facade_->Store(me(), Unit::Btc, hd(subaccount("hd"), 1)));
    ASSERT_TRUE(facade_->Store(me(), Unit::Eth, ethereum(subaccount("eth"), 7)));
    ASSERT_TRUE(
        facade_->Store(me(), subaccount("channel"), channel(pb::CITEMTYPE_LTC, subaccount("channel"))));

    restart();
    EXPECT_EQ(facade_->BlockchainAccountList(me(), Unit::Btc, {}).size(), 1u);
    EXPECT_EQ(facade_->BlockchainAccountList(me(), Unit::Btc, {}).front(), subaccount("hd"));
    EXPECT_TRUE(facade_->BlockchainAccountList(me(), Unit::Eth, {}).empty());
    EXPECT_EQ(facade_->BlockchainEthereumAccountList(me(), Unit::Eth, {}).size(), 1u);
    EXPECT_EQ(facade_->Bip47Chain(me(), subaccount("channel")), Unit::Ltc);
    ASSERT_EQ(facade_->Bip47ChannelsByChain(me(), Unit::Ltc, {}).size(), 1u);
    EXPECT_EQ(facade_->Bip47ChannelsByChain(me(), Unit::Ltc, {}).front(), subaccount("channel"));

    for (const auto& [name, unit] : std::vector<std::pair<std::string, Unit>>{
             {"hd", Unit::Btc}, {"channel", Unit::Ltc}, {"eth", Unit::Eth}, {"unknown", Unit{}}}) {
        EXPECT_EQ(facade_->BlockchainSubaccountAccountType(me(), subaccount(name)), unit) << name;
    }

    auto account = pb::HDAccount{};
    ASSERT_TRUE(facade_->Load(me(), subaccount("hd"), account, ErrorReporting::verbose));
    EXPECT_EQ(account.deterministic().common().revision(), 1u);
    auto eth = pb::BlockchainEthereumAccountData{};
    ASSERT_TRUE(facade_->Load(me(), subaccount("eth"), eth, ErrorReporting::verbose));
    EXPECT_EQ(eth.next_nonce(), 7u);
    auto loaded = pb::Bip47Channel{};
    ASSERT_TRUE(facade_->Load(me(), subaccount("channel"), loaded, ErrorReporting::verbose));
    EXPECT_EQ(loaded.SerializeAsString(),
              channel(pb::CITEMTYPE_LTC, subaccount("channel")).SerializeAsString());
    loaded.set_version(42);
    EXPECT_FALSE(facade_->Load(me(), subaccount("hd"), loaded, ErrorReporting::silent));
    EXPECT_EQ(loaded.version(), 42u);

    // A nym the tree does not know has no channels, and gets none stored.
    const auto stranger = id::NymIDFromPreimage("stranger");
    const auto err = test::errors_of([&] {
        EXPECT_TRUE(facade_->Bip47ChannelsByChain(stranger, Unit::Ltc, {}).empty());
        EXPECT_FALSE(
            facade_->Store(stranger, subaccount("other"), channel(pb::CITEMTYPE_BTC, subaccount("other"))));
    });
    EXPECT_NE(err.find("Nym " + text(stranger) + " doesn't exist."), std::string::npos) << err;
}

TEST_F(SessionStorageHoldings, ThreadsShowTransactionsUnderTheirChainItem)
{
    const auto thread = id::IdentifierFromPreimage("contact");
    const auto txid = std::string(32, 't');
    const auto bitcoin = std::string_view{"\x01\x00\x00\x00", 4};
    const auto litecoin = std::string_view{"\x07\x00\x00\x00", 4};
    const auto when = kessal::util::Time{1700000000s};
    ASSERT_TRUE(facade_->CreateThread(me(), thread, {thread}));
    ASSERT_TRUE(facade_->Store(me(), thread, Chain::Bitcoin, txid, when));
    // The same transaction on another chain is another item.
    ASSERT_TRUE(facade_->Store(me(), thread, Chain::Litecoin, txid, when));
    ASSERT_TRUE(facade_->UnaffiliatedBlockchainTransaction(me(), std::string(32, 'u')));

    restart();
    EXPECT_EQ(facade_->BlockchainThreadMap(me(), txid), std::vector{thread});
    auto record = pb::StorageThread{};
    ASSERT_TRUE(facade_->Load(me(), thread, record));
    ASSERT_EQ(record.item_size(), 2);
    auto items = std::set<std::string>{};

    for (const auto& item : record.item()) {
        items.emplace(item.id());
        EXPECT_EQ(item.box(), static_cast<std::uint32_t>(Box::BLOCKCHAIN));
        EXPECT_EQ(item.txid(), txid);
        EXPECT_EQ(item.time(), 1700000000u);
        const auto le = (item.chain() == 1u) ? bitcoin : litecoin;
        EXPECT_EQ(item.id(), text(item_id(le, txid))) << item.chain();
        EXPECT_EQ(item.account(), text(account_id(le))) << item.chain();
    }

    EXPECT_EQ(items.size(), 2u);
    // The unaffiliated transaction is known in this run without any thread.
    ASSERT_TRUE(facade_->UnaffiliatedBlockchainTransaction(me(), std::string(32, 'u')));
    auto listed = std::vector<std::string>{};

    for (const auto& hash : facade_->BlockchainTransactionList(me())) {
        listed.emplace_back(hash.Bytes());
    }

    EXPECT_EQ(listed, (std::vector{txid, std::string(32, 'u')}));
    EXPECT_TRUE(facade_->BlockchainThreadMap(me(), std::string(32, 'u')).empty());

    ASSERT_TRUE(facade_->RemoveBlockchainThreadItem(me(), thread, Chain::Litecoin, txid));
    const auto err = test::errors_of(
        [&] { EXPECT_FALSE(facade_->RemoveBlockchainThreadItem(me(), thread, Chain::Litecoin, txid)); });
    EXPECT_NE(err.find("Item does not exist."), std::string::npos) << err;
    ASSERT_TRUE(facade_->Load(me(), thread, record));
    ASSERT_EQ(record.item_size(), 1);
    EXPECT_EQ(record.item(0).chain(), 1u);
    EXPECT_TRUE(facade_->BlockchainThreadMap(me(), txid).empty());
}

TEST_F(SessionStorageHoldings, IssuersPursesAndSpentTokens)
{
    const auto issuer_nym = id::NymIDFromPreimage("issuer");
    auto issuer = pb::Issuer{};
    issuer.set_version(1);
    issuer.set_id(text(issuer_nym));
    issuer.set_pairingcode("the first pairing...");
    ASSERT_TRUE(facade_->Store(me(), issuer));
    issuer.set_pairingcode("the second pairing..");
    ASSERT_TRUE(facade_->Store(me(), issuer));
    const auto notary = id::NotaryIDFromPreimage("notary");
    const auto unit = id::UnitIDFromPreimage("unit");
    auto purse = pb::Purse{};
    purse.set_version(1);
    purse.set_notary(text(notary));
    purse.set_mint(text(unit));
    purse.set_totalvalue("5");
    ASSERT_TRUE(facade_->Store(me(), purse));
    const auto key = std::string(32, 'k');
    ASSERT_TRUE(facade_->MarkTokenSpent(notary, unit, 3, key));

    restart();
    EXPECT_EQ(facade_->IssuerList(me()).size(), 1u);
    auto loaded = pb::Issuer{};
    ASSERT_TRUE(facade_->Load(me(), issuer_nym, loaded, ErrorReporting::verbose));
    EXPECT_EQ(loaded.pairingcode(), "the second pairing..");
    auto out = pb::Purse{};
    ASSERT_TRUE(facade_->Load(me(), notary, unit, out, ErrorReporting::verbose));
    EXPECT_EQ(out.totalvalue(), "5");
    EXPECT_FALSE(facade_->Load(me(), notary, id::UnitIDFromPreimage("other"), out, ErrorReporting::silent));
    EXPECT_EQ(out.totalvalue(), "5");

    EXPECT_TRUE(facade_->CheckTokenSpent(notary, unit, 3, key));
    EXPECT_FALSE(facade_->CheckTokenSpent(notary, unit, 4, key));
    EXPECT_FALSE(facade_->CheckTokenSpent(notary, unit, 3, std::string(32, 'm')));
    EXPECT_FALSE(facade_->CheckTokenSpent(notary, id::UnitIDFromPreimage("other"), 3, key));
    // A key the list cannot hold is refused and reported, never recorded.
    EXPECT_FALSE(facade_->MarkTokenSpent(notary, unit, 3, ""));
    EXPECT_FALSE(facade_->CheckTokenSpent(notary, unit, 3, ""));

    const auto stranger = id::NymIDFromPreimage("stranger");
    const auto err = test::errors_of([&] {
        EXPECT_TRUE(facade_->IssuerList(stranger).empty());
        EXPECT_FALSE(facade_->Store(stranger, issuer));
        EXPECT_FALSE(facade_->Store(stranger, purse));
        EXPECT_FALSE(facade_->Load(stranger, notary, unit, out, ErrorReporting::verbose));
    });
    EXPECT_NE(err.find("Nym " + text(stranger) + " doesn't exist."), std::string::npos) << err;
}
} // namespace api_session_storage_accounts_tests
} // namespace
