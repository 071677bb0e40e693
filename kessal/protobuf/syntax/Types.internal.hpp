#pragma once

#include <google/protobuf/descriptor.h>

#include <source_location>
#include <utility>

#include "kessal/protobuf/syntax/Declarations.hpp"
#include "kessal/protobuf/syntax/Pending.hpp"
#include "kessal/protobuf/syntax/Report.hpp"

namespace kessal::protobuf::syntax
{
/// The version gate: the record's version must lie in [min, max], then the checker of that version
/// decides, given the extra arguments unchanged (references stay references). A version of 0 or above 20
/// that the range admits is unsupported. Never throws; failures are reported on `log`.
template <typename Msg, typename... Args>
[[nodiscard]] auto check_version(const Msg& input, const util::Logger& log, VersionNumber min,
                                 VersionNumber max, Args&&... args) noexcept -> bool
{
    // The descriptor's full name is the dotted type name, held by the descriptor: nothing is built.
    const auto& name = input.GetDescriptor()->full_name();

    if (false == input.has_version()) {
        print_error_message(log, name.c_str(), "missing version", std::source_location::current());
        print_input_object(log, input);

        return false;
    }

    const auto version = input.version();

    if ((version < min) || (version > max)) {
        print_error_message(log, name.c_str(), version, "incorrect version", static_cast<long long>(version),
                            std::source_location::current());
        print_input_object(log, input);

        return false;
    }

    switch (version) {
#define KESSAL_SYNTAX_DISPATCH(z, n, unused)                                                                 \
    case n:                                                                                                  \
        return version_##n(input, log, std::forward<Args>(args)...);
        BOOST_PP_REPEAT_FROM_TO(1, 21, KESSAL_SYNTAX_DISPATCH, ~)
#undef KESSAL_SYNTAX_DISPATCH
    default: {
        print_error_message(log, name.c_str(), version, "unsupported version",
                            std::source_location::current());

        return false;
    }
    }
}
} // namespace kessal::protobuf::syntax
