// Checkers of StorageNotary records: the notary node of the storage tree and its blinded series.
#include "kessal/protobuf/BlindedSeriesList.pb.h"
#include "kessal/protobuf/StorageNotary.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const StorageNotary& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.identifier("id", input.has_id(), input.id())) { return false; }

    // Every series must name this notary.
    const auto& notary = input.id();

    return rules.each("series", input.series(), StorageNotaryAllowedBlindedSeriesList(), notary);
}

// Version 2 shares the rules; the table has no row for it, so it holds no series.
KESSAL_SYNTAX_FORWARD(2, 2, 1, StorageNotary)

KESSAL_SYNTAX_UNDEFINED(3, 20, StorageNotary)
} // namespace kessal::protobuf::syntax
