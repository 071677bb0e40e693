// Checkers of StorageNym records: the storage tree's record of one nym, one item-hash entry per sub-index
// and, in later versions, account lists, issuer, workflow and channel references, purses and Ethereum
// accounts. Every version checks the same fields in the same order; what a field must satisfy depends on
// the version of the checker.
#include <array>
#include <cstddef>

#include "kessal/protobuf/BlockchainEthereumAccountData.pb.h"
#include "kessal/protobuf/HDAccount.pb.h"
#include "kessal/protobuf/StorageBlockchainAccountList.pb.h"
#include "kessal/protobuf/StorageItemHash.pb.h"
#include "kessal/protobuf/StorageNym.pb.h"
#include "kessal/protobuf/StoragePurse.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
// The rule of each field by checker version (column N-1 for version N): 'h' an optional item-hash entry,
// 'b' an optional reference (unset, empty or 20 to 116 bytes), 'l' a list of nested records, 'r' refused
// (a set field, even empty, or a list with an entry). Fields in the order they are checked; `nymid` is
// never examined. Generated once from a table, edited by hand since.
struct NymColumn
{
    const char* word;
    const char* rules;
};

constexpr auto storage_nym_matrix = std::array<NymColumn, 22>{{
    {"credlist", "hhhhhhhhhh"},
    {"sentpeerrequests", "hhhhhhhhhh"},
    {"incomingpeerrequests", "hhhhhhhhhh"},
    {"sentpeerreply", "hhhhhhhhhh"},
    {"incomingpeerreply", "hhhhhhhhhh"},
    {"finishedpeerrequest", "hhhhhhhhhh"},
    {"finishedpeerreply", "hhhhhhhhhh"},
    {"processedpeerrequest", "hhhhhhhhhh"},
    {"processedpeerreply", "hhhhhhhhhh"},
    {"mailinbox", "rhhhhhhhhh"},
    {"mailoutbox", "rhhhhhhhhh"},
    {"threads", "rhhhhhhhhh"},
    {"contexts", "rrhhhhhhhh"},
    {"accounts", "rrhhhhhhhh"},
    {"bitcoin_hd_index", "rrrlllllll"},
    {"bitcoin_hd", "rrrlllllll"},
    {"issuers", "rrrrbbbbbb"},
    {"paymentworkflow", "rrrrrbbbbb"},
    {"bip47", "rrrrrrbbbb"},
    {"purse", "rrrrrrrlll"},
    {"ethereum_hd_index", "rrrrrrrrrl"},
    {"ethereum_hd", "rrrrrrrrrl"},
}};

class NymRules
{
public:
    auto entry(std::size_t row, bool present, const StorageItemHash& item) const noexcept -> bool
    {
        const auto field = Field{storage_nym_matrix[row].word};

        if (refused(row)) { return rules_.forbidden(field, present); }

        return (false == present) || rules_.nested(field, item, StorageNymAllowedStorageItemHash());
    }
    auto reference(std::size_t row, bool present, std::string_view value) const noexcept -> bool
    {
        const auto field = Field{storage_nym_matrix[row].word};

        if (refused(row)) { return rules_.forbidden(field, present); }

        return rules_.optional_identifier(field, value);
    }
    template <typename List>
    auto list(std::size_t row, const List& items, const VersionTable& table) const noexcept -> bool
    {
        const auto field = Field{storage_nym_matrix[row].word};

        if (refused(row)) { return rules_.forbidden(field, 0 < items.size()); }

        return rules_.each(field, items, table);
    }

    NymRules(const StorageNym& input, const util::Logger& log, std::size_t column) noexcept
        : rules_(input, log)
        , column_(column)
    {}

private:
    const Rules<StorageNym> rules_;
    const std::size_t column_;

    [[nodiscard]] auto refused(std::size_t row) const noexcept -> bool
    {
        return 'r' == storage_nym_matrix[row].rules[column_ - 1u];
    }
};

// The rules of checker `column` (1 to 10); the printed version and every table key stay the record's own.
auto check_nym(const StorageNym& in, const util::Logger& log, std::size_t column) noexcept -> bool
{
    const auto nym = NymRules{in, log, column};
    const auto& accounts = StorageNymAllowedBlockchainAccountList();

    return nym.entry(0, in.has_credlist(), in.credlist()) &&
           nym.entry(1, in.has_sentpeerrequests(), in.sentpeerrequests()) &&
           nym.entry(2, in.has_incomingpeerrequests(), in.incomingpeerrequests()) &&
           nym.entry(3, in.has_sentpeerreply(), in.sentpeerreply()) &&
           nym.entry(4, in.has_incomingpeerreply(), in.incomingpeerreply()) &&
           nym.entry(5, in.has_finishedpeerrequest(), in.finishedpeerrequest()) &&
           nym.entry(6, in.has_finishedpeerreply(), in.finishedpeerreply()) &&
           nym.entry(7, in.has_processedpeerrequest(), in.processedpeerrequest()) &&
           nym.entry(8, in.has_processedpeerreply(), in.processedpeerreply()) &&
           nym.entry(9, in.has_mailinbox(), in.mailinbox()) &&
           nym.entry(10, in.has_mailoutbox(), in.mailoutbox()) &&
           nym.entry(11, in.has_threads(), in.threads()) && nym.entry(12, in.has_contexts(), in.contexts()) &&
           nym.entry(13, in.has_accounts(), in.accounts()) && nym.list(14, in.bitcoin_hd_index(), accounts) &&
           nym.list(15, in.bitcoin_hd(), StorageNymAllowedHDAccount()) &&
           nym.reference(16, in.has_issuers(), in.issuers()) &&
           nym.reference(17, in.has_paymentworkflow(), in.paymentworkflow()) &&
           nym.reference(18, in.has_bip47(), in.bip47()) &&
           nym.list(19, in.purse(), StorageNymAllowedStoragePurse()) &&
           nym.list(20, in.ethereum_hd_index(), accounts) &&
           nym.list(21, in.ethereum_hd(), StorageNymAllowedBlockchainEthereumAccountData());
}
} // namespace

// clang-format off
#define KESSAL_SYNTAX_STORAGE_NYM(z, n, unused)                                                              \
    auto version_##n(const StorageNym& input, const util::Logger& log) noexcept -> bool                      \
    {                                                                                                        \
        return check_nym(input, log, n);                                                                     \
    }
BOOST_PP_REPEAT_FROM_TO(1, 11, KESSAL_SYNTAX_STORAGE_NYM, ~)
#undef KESSAL_SYNTAX_STORAGE_NYM
// clang-format on

KESSAL_SYNTAX_UNDEFINED(11, 20, StorageNym)
} // namespace kessal::protobuf::syntax
