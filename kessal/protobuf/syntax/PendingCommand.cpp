// Checkers of PendingCommand records: a command a server context holds until it can be sent.
#include <cstddef>

#include "kessal/protobuf/PendingCommand.pb.h"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
constexpr auto max_label_size = std::size_t{512};
} // namespace

// The serialized command and the resync flag are taken as they are.
auto version_1(const PendingCommand& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (input.has_accountlabel() && (input.accountlabel().size() > max_label_size)) {
        return rules.invalid_size("accountlabel", input.accountlabel().size());
    }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, PendingCommand)
} // namespace kessal::protobuf::syntax
