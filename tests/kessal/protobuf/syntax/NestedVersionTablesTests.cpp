#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>

#include "kessal/protobuf/syntax/NestedVersionTables.hpp"

namespace
{
namespace protobuf_syntax_nested_version_tables_tests
{
namespace kp = kessal::protobuf;
using kp::syntax::VersionRange;
using kp::syntax::VersionTable;

struct Accessor
{
    std::string_view name;
    const VersionTable& (*get)() noexcept;
};

// every accessor, from the list that declares and defines them
const Accessor all_[] = {
#define KESSAL_NESTED_VERSIONS(accessor, ...) {#accessor, &kp::syntax::accessor},
#include "kessal/protobuf/syntax/NestedVersionTables.def"
#undef KESSAL_NESTED_VERSIONS
};

auto lookup(const VersionTable& table, std::uint32_t version) -> std::optional<VersionRange>
{
    const auto i = table.find(version);

    if (table.end() == i) { return std::nullopt; }

    return i->second;
}

TEST(NestedVersionTables, EveryTableIsDistinctAndWellFormed)
{
    auto names = std::set<std::string_view>{};
    auto tables = std::set<const VersionTable*>{};

    for (const auto& [name, get] : all_) {
        SCOPED_TRACE(name);
        const auto& table = get();
        names.insert(name);
        tables.insert(&table);
        EXPECT_EQ(&table, &get());
        EXPECT_TRUE(well_formed(table));
        ASSERT_FALSE(table.empty());
        EXPECT_LE(table.size(), 10u);
        // no entry below the first key or above the largest one
        EXPECT_FALSE(table.contains(table.begin()->first - 1u));
        EXPECT_FALSE(table.contains(table.back().first + 1u));
        EXPECT_THROW(static_cast<void>(table.at(table.back().first + 1u)), std::out_of_range);
        EXPECT_EQ(table.at(table.back().first), table.back().second);
    }

    EXPECT_EQ(std::size(all_), names.size());
    EXPECT_EQ(std::size(all_), tables.size());
}

TEST(NestedVersionTables, Entries)
{
    struct Case
    {
        const VersionTable& table;
        std::uint32_t version;
        std::optional<VersionRange> expected;
    };
    const Case cases[] = {
        // first and last rows
        {kp::syntax::AuthorityAllowedCredential(), 1, VersionRange{1, 1}},
        {kp::syntax::AuthorityAllowedCredential(), 6, VersionRange{1, 6}},
        {kp::syntax::ContactAllowedContactData(), 1, VersionRange{1, 4}},
        {kp::syntax::ContactAllowedContactData(), 2, VersionRange{5, 5}},
        {kp::syntax::ContactAllowedContactData(), 3, VersionRange{6, 6}},
        {kp::syntax::ContactSectionAllowedItem(), 3, VersionRange{1, 3}},
        {kp::syntax::ContactSectionAllowedItem(), 4, VersionRange{4, 4}},
        {kp::syntax::PeerObjectAllowedPeerRequest(), 1, VersionRange{1, 2}},
        {kp::syntax::PeerObjectAllowedPeerRequest(), 2, VersionRange{2, 2}},
        {kp::syntax::PeerObjectAllowedPeerRequest(), 7, VersionRange{4, 6}},
        {kp::syntax::PeerObjectAllowedPeerReply(), 7, VersionRange{4, 5}},
        {kp::syntax::ClaimAllowedContactItem(), 6, VersionRange{1, 6}},
        {kp::syntax::StorageNymAllowedStorageItemHash(), 1, VersionRange{1, 1}},
        {kp::syntax::StorageNymAllowedStorageItemHash(), 3, VersionRange{2, 3}},
        {kp::syntax::StorageNymAllowedStorageItemHash(), 9, VersionRange{2, 9}},
        {kp::syntax::StorageNymAllowedStorageItemHash(), 10, VersionRange{2, 9}},
        {kp::syntax::StoragePaymentWorkflowsAllowedStoragePaymentWorkflowType(), 2, VersionRange{1, 2}},
        {kp::syntax::StoragePaymentWorkflowsAllowedStoragePaymentWorkflowType(), 3, VersionRange{3, 3}},
        {kp::syntax::RPCResponseAllowedRPCStatus(), 1, VersionRange{1, 1}},
        {kp::syntax::RPCResponseAllowedRPCStatus(), 2, VersionRange{1, 2}},
        {kp::syntax::RPCResponseAllowedRPCStatus(), 3, VersionRange{1, 2}},
        {kp::syntax::RPCResponseAllowedRPCStatus(), 4, VersionRange{1, 3}},
        {kp::syntax::RPCAddClaimAllowedContactItem(), 2, VersionRange{1, 6}},
        // single nested versions above 1
        {kp::syntax::ContextAllowedSignature(), 3, VersionRange{2, 2}},
        {kp::syntax::ServerRequestAllowedSignature(), 1, VersionRange{3, 3}},
        {kp::syntax::ServerReplyAllowedSignature(), 2, VersionRange{3, 3}},
        {kp::syntax::BlockchainAddressAllowedAsymmetricKey(), 1, VersionRange{2, 2}},
        {kp::syntax::PurseAllowedEnvelope(), 1, VersionRange{2, 2}},
        {kp::syntax::StorageItemsAllowedSymmetricKey(), 6, VersionRange{1, 2}},
        // fields an outer version does not carry
        {kp::syntax::PeerReplyAllowedVerificationReply(), 3, VersionRange{0, 0}},
        {kp::syntax::PeerReplyAllowedVerificationReply(), 4, VersionRange{4, 4}},
        {kp::syntax::PeerRequestAllowedVerificationOffer(), 2, VersionRange{0, 0}},
        {kp::syntax::PeerRequestAllowedVerificationOffer(), 3, VersionRange{3, 3}},
        {kp::syntax::VerificationRequestAllowedClaim(), 1, VersionRange{0, 0}},
        // versions without a row
        {kp::syntax::NymAllowedAuthority(), 0, std::nullopt},
        {kp::syntax::NymAllowedAuthority(), 7, std::nullopt},
        {kp::syntax::PeerObjectAllowedPurse(), 6, std::nullopt},
        {kp::syntax::PeerObjectAllowedPurse(), 7, VersionRange{1, 1}},
        {kp::syntax::ServerContextAllowedPendingCommand(), 2, std::nullopt},
        {kp::syntax::StorageNymAllowedHDAccount(), 11, std::nullopt},
        {kp::syntax::StorageNymAllowedStorageItemHash(), 11, std::nullopt},
        {kp::syntax::RPCResponseAllowedRPCStatus(), 5, std::nullopt},
        {kp::syntax::SeedAllowedIdentifier(), 0xffffffffu, std::nullopt},
        // rows that the record checkers need beyond the first listing
        {kp::syntax::ServerContextAllowedIdentifier(), 1, VersionRange{1, 1}},
        {kp::syntax::ServerContextAllowedIdentifier(), 2, VersionRange{1, 1}},
        {kp::syntax::ServerContextAllowedIdentifier(), 3, VersionRange{1, 1}},
        {kp::syntax::ServerContextAllowedIdentifier(), 4, std::nullopt},
        {kp::syntax::VerificationOfferAllowedClaim(), 3, VersionRange{1, 6}},
        {kp::syntax::VerificationOfferAllowedIdentifier(), 4, VersionRange{1, 1}},
        {kp::syntax::VerificationOfferAllowedVerificationItem(), 4, VersionRange{1, 1}},
    };

    for (const auto& [table, version, expected] : cases) {
        SCOPED_TRACE(version);
        EXPECT_EQ(expected, lookup(table, version));
    }
}

TEST(NestedVersionTables, FirstKeys)
{
    struct Case
    {
        const VersionTable& table;
        std::uint32_t first;
        std::uint32_t last;
    };
    const Case cases[] = {
        {kp::syntax::RPCCommandAllowedRPCModifyAccount(), 2, 4},
        {kp::syntax::RPCResponseAllowedRPCGetDisplayScales(), 2, 4},
        {kp::syntax::RPCResponseAllowedRPCTransactionData(), 2, 4},
        {kp::syntax::RPCResponseAllowedUnitDefinition(), 2, 4},
        {kp::syntax::StorageContactsAllowedStorageContactNymIndex(), 2, 2},
        {kp::syntax::RPCPushAllowedBlockchainEvent(), 4, 4},
        {kp::syntax::StorageNymAllowedBlockchainAccountList(), 4, 10},
        {kp::syntax::StorageNymAllowedHDAccount(), 4, 10},
        {kp::syntax::StorageNymListAllowedStorageBip47NymAddressIndex(), 4, 5},
        {kp::syntax::StorageNymListAllowedIdentifier(), 5, 5},
        {kp::syntax::StorageItemsAllowedSymmetricKey(), 6, 6},
        {kp::syntax::StorageNymAllowedStoragePurse(), 8, 10},
        {kp::syntax::StorageNymAllowedBlockchainEthereumAccountData(), 10, 10},
        {kp::syntax::ServerContextAllowedPendingCommand(), 3, 3},
        {kp::syntax::PeerObjectAllowedPurse(), 7, 7},
        {kp::syntax::VerificationOfferAllowedClaim(), 3, 4},
        {kp::syntax::NymAllowedAuthority(), 1, 6},
        {kp::syntax::StorageItemHashAllowedIdentifier(), 1, 9},
    };
    auto above_one = 0;

    for (const auto& [table, first, last] : cases) {
        SCOPED_TRACE(first);
        EXPECT_EQ(first, table.begin()->first);
        EXPECT_EQ(last, table.back().first);
    }

    for (const auto& [name, get] : all_) {
        if (1u < get().begin()->first) { ++above_one; }
    }

    // the thirteen of the blockchain, storage and RPC records, ServerContextAllowedPendingCommand,
    // PeerObjectAllowedPurse and the three verification-offer tables
    EXPECT_EQ(13 + 1 + 1 + 3, above_one);
}
} // namespace protobuf_syntax_nested_version_tables_tests
} // namespace
