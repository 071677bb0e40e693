// Checkers of RPCStatus records: the outcome of one command in an RPC reply. Each version knows the
// response codes of its time; an absent code reads as 0 and passes.
#include <cstdint>

#include "kessal/protobuf/RPCStatus.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
constexpr auto unimplemented_code = std::uint32_t{254};
constexpr auto error_code = std::uint32_t{255};

// Codes 0 to `highest`, then the unimplemented code if `unimplemented`, and the error code.
auto known(const RPCStatus& input, const util::Logger& log, std::uint32_t highest,
           bool unimplemented) noexcept -> bool
{
    const auto code = static_cast<std::uint32_t>(input.code());

    if ((code <= highest) || (error_code == code) || (unimplemented && (unimplemented_code == code))) {
        return true;
    }

    return Rules{input, log}.fail("invalid success code");
}
} // namespace

auto version_1(const RPCStatus& input, const util::Logger& log) noexcept -> bool
{
    return known(input, log, 7u, false);
}

auto version_2(const RPCStatus& input, const util::Logger& log) noexcept -> bool
{
    return known(input, log, 30u, true);
}

auto version_3(const RPCStatus& input, const util::Logger& log) noexcept -> bool
{
    return known(input, log, 32u, true);
}

KESSAL_SYNTAX_UNDEFINED(4, 20, RPCStatus)
} // namespace kessal::protobuf::syntax
