#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Logger.hpp"
#include "tests/support/LogCapture.hpp"

// Tables of validator cases: a record (usually one field changed) and the exact log lines its check writes.
namespace test::syntax
{
using Lines = std::vector<std::string>;

inline const auto dump = std::string{"input object:"};
// How an expected report shows a dump written into its failure line's own log entry: "<line> | input
// object:".
inline const auto same_entry_dump = std::string{" | input object:"};

// The lines a check wrote, one per log entry (test::Captured::lines); an entry that holds a failure line and
// its dump is shown as the line followed by `same_entry_dump`, without the record.
inline auto reported(const test::Captured& out) -> Lines
{
    auto result = Lines{};

    for (const auto& line : out.lines()) {
        if (const auto at = line.find("\ninput object:\n"); std::string::npos != at) {
            result.emplace_back(line.substr(0, at) + same_entry_dump);
        } else {
            result.emplace_back(line);
        }
    }

    return result;
}

struct Case
{
    std::string name;
    std::function<bool()> run;
    // Empty when the record passes.
    Lines lines;
};

inline auto run_cases(const std::vector<Case>& cases) -> void
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = test::capture(c.run);

        EXPECT_EQ(out.result, c.lines.empty());
        EXPECT_EQ(reported(out), c.lines);
    }
}

// The check of `record` with the extra arguments its checker takes. The arguments are copies: what a checker
// writes back through one is not seen by the caller.
template <typename Msg, typename... Args>
auto checked(Msg record, Args... args) -> std::function<bool()>
{
    return
        [=]() mutable { return kessal::protobuf::syntax::check(kessal::util::LogError(), record, args...); };
}

// A change to a record. The tables hold hundreds of small lambdas that capture by reference; such a lambda
// is kept in place and called through one plain function, which compiles to far less than a std::function
// per lambda. A callable that is larger or owns resources is kept in a std::function.
template <typename Msg>
class Change
{
public:
    template <typename F>
    requires(std::is_invocable_v<const std::decay_t<F>&, Msg&> && !std::is_same_v<std::decay_t<F>, Change>)
        Change(F&& f) // implicit: the tables list lambdas directly
    {
        using Fn = std::decay_t<F>;

        if constexpr (std::is_trivially_copyable_v<Fn> && (sizeof(Fn) <= sizeof(storage_)) &&
                      (alignof(Fn) <= alignof(std::max_align_t))) {
            ::new (static_cast<void*>(storage_)) Fn(std::forward<F>(f));
            call_ = [](const Change& self, Msg& record) {
                (*std::launder(reinterpret_cast<const Fn*>(self.storage_)))(record);
            };
        } else {
            other_ = std::forward<F>(f);
            call_ = [](const Change& self, Msg& record) { self.other_(record); };
        }
    }

    auto operator()(Msg& record) const -> void { call_(*this, record); }

private:
    alignas(std::max_align_t) unsigned char storage_[4 * sizeof(void*)]{};
    std::function<void(Msg&)> other_{};
    void (*call_)(const Change&, Msg&){};
};

// One change to a valid record and the lines its check writes; none: the changed record passes.
template <typename Msg>
struct Mutation
{
    std::string name;
    Change<Msg> change;
    Lines lines;
};

// Runs each mutation of a copy of `valid` through the case table, checked with the checker's extra `args`.
template <typename Msg, typename... Args>
auto run_mutations(const Msg& valid, const std::vector<Mutation<Msg>>& mutations, Args... args) -> void
{
    auto cases = std::vector<Case>{};

    for (const auto& m : mutations) {
        auto record = valid;
        m.change(record);
        cases.push_back({m.name, checked(record, args...), m.lines});
    }

    run_cases(cases);
}

// A whole record and the lines its check writes; none: the record passes.
template <typename Msg>
struct Record
{
    std::string name;
    Msg record;
    Lines lines;
};

template <typename Msg, typename... Args>
auto run_records(const std::vector<Record<Msg>>& records, Args... args) -> void
{
    auto cases = std::vector<Case>{};

    for (const auto& r : records) {
        cases.push_back({r.name, checked(r.record, args...), r.lines});
    }

    run_cases(cases);
}

// The check of `record` passes and writes nothing.
template <typename Msg, typename... Args>
auto expect_valid(const Msg& record, Args... args) -> void
{
    const auto out = test::capture(checked(record, args...));

    EXPECT_TRUE(out.result) << out.all();
    EXPECT_TRUE(out.entries.empty()) << out.all();
}

template <typename Msg, typename Change>
auto with(Msg record, Change&& change) -> Msg
{
    change(record);

    return record;
}

inline auto fails(std::string_view record, unsigned int version, std::string_view reason) -> std::string
{
    return "verify version " + std::to_string(version) + " kessal::protobuf::" + std::string{record} +
           " failed: " + std::string{reason};
}

inline auto refused(std::string_view record, unsigned int version) -> std::string
{
    return "verify version " + std::to_string(version) + " kessal.protobuf." + std::string{record} +
           " failed: incorrect version(" + std::to_string(version) + ")";
}

// A checker's failure line and the dump after it.
inline auto report(std::string_view record, unsigned int version, std::string_view reason) -> Lines
{
    return {fails(record, version, reason), dump};
}

// A failure line that carries its dump in the same log entry.
inline auto report_inline(std::string_view record, unsigned int version, std::string_view reason) -> Lines
{
    return {fails(record, version, reason) + same_entry_dump};
}

// The version gate refusing a nested record outside the range its parent allows, and the dump.
inline auto gate(std::string_view record, unsigned int version) -> Lines
{
    return {refused(record, version), dump};
}

// A version the checker tables do not define: one line, no dump.
inline auto undefined(std::string_view record, unsigned int version) -> Lines
{
    const auto v = std::to_string(version);

    return {"verify version " + v + " kessal::protobuf::" + std::string{record} +
            " failed: undefined version(" + v + ")"};
}

// Nested reports, innermost first.
inline auto chain(std::initializer_list<Lines> parts) -> Lines
{
    auto out = Lines{};

    for (const auto& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }

    return out;
}

// Versions `first` to `last`.
inline auto versions(unsigned int first, unsigned int last) -> std::vector<unsigned int>
{
    auto out = std::vector<unsigned int>{};

    for (auto v = first; v <= last; ++v) {
        out.push_back(v);
    }

    return out;
}

// Each of `versions` of `record` (qualified name `kessal::protobuf::<name>`) fails as undefined, without a
// dump, whatever the record holds.
template <typename Msg, typename... Args>
auto expect_undefined(Msg record, const std::vector<unsigned int>& versions, std::string_view name,
                      Args... args) -> void
{
    for (const auto version : versions) {
        SCOPED_TRACE(version);
        record.set_version(version);
        const auto out = test::capture(checked(record, args...));

        EXPECT_FALSE(out.result);
        EXPECT_EQ(out.lines(), undefined(name, version));
    }
}
} // namespace test::syntax
