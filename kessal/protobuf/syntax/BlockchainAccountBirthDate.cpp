// Checkers of BlockchainAccountBirthDate records: the block height from which one subchain of a subaccount is
// scanned. Absent fields read as 0.
#include <algorithm>
#include <array>
#include <cstdint>

#include "kessal/protobuf/BlockchainAccountBirthDate.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
// Every subchain but 0 (invalid): internal, external, incoming, outgoing, the four payment-code versions, and
// 255 (none).
constexpr auto allowed = std::array<std::uint32_t, 9>{1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 255u};
} // namespace

auto version_1(const BlockchainAccountBirthDate& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};
    if (allowed.end() == std::ranges::find(allowed, input.subchain())) {
        return rules.fail("invalid subchain");
    }
    if (0 > input.height()) { return rules.fail("invalid height"); }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, BlockchainAccountBirthDate)
} // namespace kessal::protobuf::syntax
