#pragma once

#include <google/protobuf/descriptor.h>

#include <source_location>
#include <utility>

#include "kessal/protobuf/syntax/Types.internal.hpp"

namespace kessal::protobuf::syntax
{
/// Validates a record that arrives on its own (from a peer, a file, the store, the RPC socket): it must
/// carry a version and pass the rules of exactly that version. Failures are written to `log` (a failure
/// line, then as a rule the record without its secret fields as JSON); the record is never changed.
/// Extra arguments are the expectations that the record type's rules take. Any thread; never throws.
template <typename Msg, typename... Args>
[[nodiscard]] auto check(const util::Logger& log, const Msg& input, Args&&... args) noexcept -> bool
{
    if (false == input.has_version()) {
        print_error_message(log, input.GetDescriptor()->full_name().c_str(), "missing version",
                            std::source_location::current());

        return false;
    }

    const auto version = input.version();

    return check_version(input, log, version, version, std::forward<Args>(args)...);
}
} // namespace kessal::protobuf::syntax
