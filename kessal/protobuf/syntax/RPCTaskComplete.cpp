// Checkers of RPCTaskComplete records: the notice that a queued task has finished.
#include <cstdint>

#include "kessal/protobuf/RPCTaskComplete.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
auto version_1(const RPCTaskComplete& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.identifier("id", input.has_id(), input.id())) { return false; }

    return true;
}

auto version_2(const RPCTaskComplete& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.identifier("id", input.has_id(), input.id())) { return false; }

    // The codes of a version 2 status: 0 to 30, unimplemented (254) and error (255). An absent code reads 0.
    const auto code = static_cast<std::uint32_t>(input.code());

    if ((code > 30u) && (254u != code) && (255u != code)) { return rules.fail("invalid success code"); }

    if (false == rules.optional_identifier("identifier", input.identifier())) { return false; }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(3, 20, RPCTaskComplete)
} // namespace kessal::protobuf::syntax
