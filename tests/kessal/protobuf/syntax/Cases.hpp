#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Logger.hpp"
#include "tests/support/LogCapture.hpp"

// Tables of validator cases: a record (usually one field changed) and the exact log lines its check writes.
namespace test::syntax
{
using Lines = std::vector<std::string>;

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
        EXPECT_EQ(out.lines(), c.lines);
    }
}

// The check of `record` with the extra arguments its checker takes.
template <typename Msg, typename... Args>
auto checked(Msg record, Args... args) -> std::function<bool()>
{
    return [=] { return kessal::protobuf::syntax::check(kessal::util::LogError(), record, args...); };
}

template <typename Msg, typename Change>
auto with(Msg record, Change&& change) -> Msg
{
    change(record);

    return record;
}

inline auto fails(const std::string& record, unsigned int version, const std::string& reason) -> std::string
{
    return "verify version " + std::to_string(version) + " kessal::protobuf::" + record +
           " failed: " + reason;
}

inline auto refused(const std::string& record, unsigned int version) -> std::string
{
    return "verify version " + std::to_string(version) + " kessal.protobuf." + record +
           " failed: incorrect version(" + std::to_string(version) + ")";
}

inline const auto dump = std::string{"input object:"};
} // namespace test::syntax
