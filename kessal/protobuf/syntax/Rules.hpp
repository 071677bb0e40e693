#pragma once

#include <boost/preprocessor/arithmetic/inc.hpp>
#include <boost/preprocessor/cat.hpp>
#include <boost/preprocessor/control/expr_if.hpp>
#include <boost/preprocessor/punctuation/comma_if.hpp>
#include <boost/preprocessor/repetition/repeat_from_to.hpp>
#include <boost/preprocessor/seq/for_each_i.hpp>
#include <boost/preprocessor/tuple/elem.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

#include <cstddef>
#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>

#include "kessal/protobuf/syntax/Report.hpp"
#include "kessal/protobuf/syntax/Types.internal.hpp"
#include "kessal/protobuf/syntax/VersionTable.hpp"
#include "kessal/util/Logger.hpp"

// The rule vocabulary in which the checkers of syntax/<Record>.cpp are written. A checker makes one
// Rules object for its record and runs its tests in the order of its table, returning at the first that
// fails: `if (false == rules.identifier("id", input.has_id(), input.id())) { return false; }`.
//
// Every test answers true when its rule holds. When it does not, the test writes the failure line (at the
// location of the call, which names the checker and the rule's line) and the record dump, and answers
// false. Nothing is built while rules pass: texts are composed on the failure path only.

namespace kessal::protobuf::syntax
{
/// Identifiers are 20 to 116 bytes long, both inclusive.
inline constexpr auto identifier_min_size = std::size_t{20};
inline constexpr auto identifier_max_size = std::size_t{116};

/// A field word as the failure texts print it ("masterid"), captured with the location of the rule that
/// names it. Made implicitly from the word at the call of a test.
struct Field
{
    std::string_view word;
    std::source_location location;

    Field(const char* field, std::source_location where = std::source_location::current()) noexcept
        : word(field)
        , location(where)
    {}
};

/// A rule's own text, with the location of the rule; made implicitly from the text at the call.
struct Reason
{
    std::string_view text;
    std::source_location location;

    Reason(const char* reason, std::source_location where = std::source_location::current()) noexcept
        : text(reason)
        , location(where)
    {}
};

template <typename Msg>
class Rules
{
public:
    [[nodiscard]] auto version() const noexcept -> VersionNumber { return version_; }
    [[nodiscard]] auto log() const noexcept -> const util::Logger& { return log_; }

    // Reports. Each writes one failure line and the dump and answers false.

    /// "<reason>".
    auto fail(Reason reason) const noexcept -> bool
    {
        print_error_message(log_, name(), version_, reason.text, reason.location);

        return dump();
    }
    /// "<reason>(<number>)".
    auto fail(Reason reason, long long number) const noexcept -> bool
    {
        print_error_message(log_, name(), version_, reason.text, number, reason.location);

        return dump();
    }
    /// "<reason>(<text>)".
    auto fail(Reason reason, std::string_view text) const noexcept -> bool
    {
        print_error_message(log_, name(), version_, reason.text, text, reason.location);

        return dump();
    }
    /// "<reason>(<found>)<between>(<wanted>)", a comparison with what the caller expected, with the dump in
    /// the same log entry: "invalid mode(3) expected (2)\ninput object:\n{...}".
    auto fail_with_dump(Reason reason, long long found, std::string_view between,
                        long long wanted) const noexcept -> bool
    {
        const auto dump = dump_for_log(input_);
        log_(reason.location)("verify version ")(version_)(" ")(name())(" failed: ")(reason.text)("(")(
            found)(")")(between)("(")(wanted)(")\ninput object:\n")(dump)
            .Flush();

        return false;
    }
    /// "missing <field>".
    auto missing(Field field) const noexcept -> bool { return report("missing ", field, ""); }
    /// "invalid <field>".
    auto invalid(Field field) const noexcept -> bool { return report("invalid ", field, ""); }
    /// "invalid <field>(<value>)".
    auto invalid(Field field, long long value) const noexcept -> bool
    {
        return report("invalid ", field, "", value);
    }
    /// "invalid <field> size(<size>)".
    auto invalid_size(Field field, std::size_t size) const noexcept -> bool
    {
        return report("invalid ", field, " size", static_cast<long long>(size));
    }
    /// "unexpected <field> present".
    auto unexpected(Field field) const noexcept -> bool { return report("unexpected ", field, " present"); }
    /// "allowed <field> version not defined for version(<this record's version>)".
    auto table_missing(Field field) const noexcept -> bool
    {
        return report("allowed ", field, " version not defined for version",
                      static_cast<long long>(version_));
    }

    // Tests.

    /// required: present (a text or byte field also non-empty).
    auto required(Field field, bool present) const noexcept -> bool { return present || missing(field); }
    auto required(Field field, bool present, std::string_view value) const noexcept -> bool
    {
        return (present && (false == value.empty())) || missing(field);
    }
    /// forbidden: absent (a set field counts even when empty; a list when it has an entry).
    auto forbidden(Field field, bool present) const noexcept -> bool
    {
        return (false == present) || unexpected(field);
    }
    /// length limit: min <= size <= max.
    auto size(Field field, std::string_view value, std::size_t min, std::size_t max) const noexcept -> bool
    {
        const auto length = value.size();

        return ((length >= min) && (length <= max)) || invalid_size(field, length);
    }
    /// identifier text: required, then 20 to 116 bytes.
    auto identifier(Field field, bool present, std::string_view value) const noexcept -> bool
    {
        return required(field, present, value) &&
               size(field, value, identifier_min_size, identifier_max_size);
    }
    /// optional identifier text: absent or empty passes, otherwise 20 to 116 bytes.
    auto optional_identifier(Field field, std::string_view value) const noexcept -> bool
    {
        return value.empty() || size(field, value, identifier_min_size, identifier_max_size);
    }
    /// nested: the table's range for this record's version, then the nested record's own gate.
    template <typename Nested, typename... Args>
    auto nested(Field field, const Nested& item, const VersionTable& table, Args&&... args) const noexcept
        -> bool
    {
        const auto range = table.find(version_);

        if (table.end() == range) { return table_missing(field); }

        if (false == check_version(item, log_, range->second.first, range->second.second,
                                   std::forward<Args>(args)...)) {
            return invalid(field);
        }

        return true;
    }
    /// nested, for each element of a list in stored order; the first failure decides. The table is
    /// consulted for each element, so an empty list never consults it.
    template <typename List, typename... Args>
    auto each(Field field, const List& items, const VersionTable& table, Args&&... args) const noexcept
        -> bool
    {
        for (const auto& item : items) {
            if (false == nested(field, item, table, args...)) { return false; }
        }

        return true;
    }
    /// enumerated (table): the set for this record's version must hold the value.
    auto enumerated(Field field, int value, const EnumerationSetTable& table) const noexcept -> bool
    {
        const auto allowed = table.find(version_);

        if (table.end() == allowed) {
            return report("allowed ", field, " not defined for version", static_cast<long long>(version_));
        }

        return allowed->second.contains(value) || invalid(field, value);
    }

    Rules(const Msg& input, const util::Logger& log) noexcept
        : input_(input)
        , log_(log)
        , version_(input.version())
    {}
    Rules(const Rules&) = delete;
    auto operator=(const Rules&) -> Rules& = delete;

private:
    const Msg& input_;
    const util::Logger& log_;
    const VersionNumber version_;

    [[nodiscard]] auto name() const noexcept -> const char* { return get_protobuf_name(input_).c_str(); }
    auto dump() const noexcept -> bool
    {
        print_input_object(log_, input_);

        return false;
    }
    // "<prefix><field><suffix>", composed on the failure path only.
    auto compose(std::string_view prefix, std::string_view word, std::string_view suffix) const noexcept
        -> std::string
    {
        try {
            auto out = std::string{prefix};
            out.append(word);
            out.append(suffix);

            return out;
        } catch (...) {
            return {};
        }
    }
    auto report(std::string_view prefix, const Field& field, std::string_view suffix) const noexcept -> bool
    {
        print_error_message(log_, name(), version_, compose(prefix, field.word, suffix), field.location);

        return dump();
    }
    auto report(std::string_view prefix, const Field& field, std::string_view suffix,
                long long number) const noexcept -> bool
    {
        print_error_message(log_, name(), version_, compose(prefix, field.word, suffix), number,
                            field.location);

        return dump();
    }
};
} // namespace kessal::protobuf::syntax

/// Defines the checkers of versions first..last of one record type as undefined versions. The extra
/// parameter types follow the record type, unnamed; their values are ignored.
// clang-format off
#define KESSAL_SYNTAX_UNDEFINED_VERSION(z, n, params)                                                        \
    auto version_##n params noexcept -> bool                                                                   \
    {                                                                                                        \
        return undefined_version(input, log, n);                                                             \
    }
#define KESSAL_SYNTAX_UNDEFINED(first, last, Record, ...)                                                    \
    BOOST_PP_REPEAT_FROM_TO(                                                                                 \
        first, BOOST_PP_INC(last), KESSAL_SYNTAX_UNDEFINED_VERSION,                                          \
        (const Record& input, const ::kessal::util::Logger& log __VA_OPT__(, ) __VA_ARGS__))

/// Defines the checkers of versions first..last of one record type as applying the rules of version
/// `target` unchanged: same record, logger and extra arguments, so the record keeps its own version in
/// reports and table lookups. Extra parameter types follow the record type; a type whose name holds a comma
/// needs an alias.
#define KESSAL_SYNTAX_FORWARD_PARAMETER(r, unused, i, type) BOOST_PP_COMMA_IF(i) BOOST_PP_EXPR_IF(i, type BOOST_PP_CAT(extra, i))
#define KESSAL_SYNTAX_FORWARD_ARGUMENT(r, unused, i, type) BOOST_PP_COMMA_IF(i) BOOST_PP_EXPR_IF(i, BOOST_PP_CAT(extra, i))
#define KESSAL_SYNTAX_FORWARD_VERSION(z, n, data)                                                              \
    auto version_##n(const BOOST_PP_TUPLE_ELEM(3, 0, data)& input, const ::kessal::util::Logger& log           \
                     BOOST_PP_SEQ_FOR_EACH_I(KESSAL_SYNTAX_FORWARD_PARAMETER, ~, BOOST_PP_TUPLE_ELEM(3, 2, data))) \
        noexcept -> bool                                                                                       \
    {                                                                                                          \
        return BOOST_PP_CAT(version_, BOOST_PP_TUPLE_ELEM(3, 1, data))(                                        \
            input, log BOOST_PP_SEQ_FOR_EACH_I(KESSAL_SYNTAX_FORWARD_ARGUMENT, ~, BOOST_PP_TUPLE_ELEM(3, 2, data))); \
    }
#define KESSAL_SYNTAX_FORWARD(first, last, target, Record, ...)                                                \
    BOOST_PP_REPEAT_FROM_TO(first, BOOST_PP_INC(last), KESSAL_SYNTAX_FORWARD_VERSION,                          \
                            (Record, target, (~)__VA_OPT__(BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))))
// clang-format on
