#pragma once

#include <boost/preprocessor/repetition/repeat_from_to.hpp>

#include <array>
#include <cstdint>
#include <source_location>
#include <string_view>

#include "kessal/protobuf/syntax/Report.hpp"

// Record types whose rules are still to be written. Until then their checkers accept exactly the versions
// that the version tables know for them and nothing else: any other version fails as undefined. A type
// leaves this list when its rules land in Declarations.hpp and syntax/<Record>.cpp.

// X(Record, first version, last version)
#define KESSAL_SYNTAX_PENDING_RECORDS(X)                                                                      \
    X(AccountEvent, 1, 2)                                                                                      \
    X(BasketParams, 1, 1)                                                                                      \
    X(HDPath, 1, 1)                                                                                            \
    X(ScaleRatio, 1, 1)                                                                                        \
    X(VerificationSet, 1, 1)

namespace kessal::protobuf
{
#define KESSAL_SYNTAX_PENDING_DECLARE(Record, first, last) class Record;
KESSAL_SYNTAX_PENDING_RECORDS(KESSAL_SYNTAX_PENDING_DECLARE)
#undef KESSAL_SYNTAX_PENDING_DECLARE
} // namespace kessal::protobuf

namespace kessal::protobuf::syntax
{
/// The versions (bit N for version N) that a pending record type accepts; 0 for every other type.
template <typename Msg>
inline constexpr std::uint32_t pending_versions = 0;

#define KESSAL_SYNTAX_PENDING_VERSIONS(Record, first, last)                                                   \
    template <>                                                                                                \
    inline constexpr std::uint32_t pending_versions<Record> =                                                  \
        ((std::uint32_t{1} << (last + 1)) - 1u) & ~((std::uint32_t{1} << first) - 1u);
KESSAL_SYNTAX_PENDING_RECORDS(KESSAL_SYNTAX_PENDING_VERSIONS)
#undef KESSAL_SYNTAX_PENDING_VERSIONS

#define KESSAL_SYNTAX_PENDING_NAME(Record, first, last) std::string_view{#Record},
/// The names of the record types still pending, for reports of what remains to be written.
inline constexpr auto pending_records = std::array{KESSAL_SYNTAX_PENDING_RECORDS(KESSAL_SYNTAX_PENDING_NAME)};
#undef KESSAL_SYNTAX_PENDING_NAME

template <typename Msg>
concept PendingRecord = (0u != pending_versions<Msg>);

/// The placeholder checker of version `n` of a pending record type.
template <PendingRecord Msg>
auto pending_version(const Msg& input, const util::Logger& log, unsigned int n,
                     const std::source_location& location = std::source_location::current()) noexcept -> bool
{
    if (0u != (pending_versions<Msg> & (std::uint32_t{1} << n))) { return true; }

    print_error_message(log, get_protobuf_name(input).c_str(), input.version(), "undefined version",
                        static_cast<long long>(n), location);

    return false;
}

#define KESSAL_SYNTAX_PENDING_VERSION(z, n, unused)                                                            \
    template <PendingRecord Msg, typename... Args>                                                             \
    [[nodiscard]] auto version_##n(const Msg& input, const util::Logger& log, const Args&...) noexcept -> bool \
    {                                                                                                          \
        return pending_version(input, log, n);                                                                 \
    }
BOOST_PP_REPEAT_FROM_TO(1, 21, KESSAL_SYNTAX_PENDING_VERSION, ~)
#undef KESSAL_SYNTAX_PENDING_VERSION
} // namespace kessal::protobuf::syntax
