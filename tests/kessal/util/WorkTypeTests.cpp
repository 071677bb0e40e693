#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "kessal/util/WorkType.hpp"

namespace
{
namespace util_work_type_tests
{
using kessal::util::print;
using kessal::util::WorkType;

TEST(WorkTypeNames, NamedAndUnnamedValues)
{
    const struct
    {
        unsigned short type;
        std::string_view expected;
    } cases[] = {
        {0, "WorkType::Shutdown"},
        {9, "WorkType::UIModelUpdated"},
        {144, "WorkType::reserved_144"},
        {16382, "WorkType::StateMachine"},
        {16383, "WorkType::Unknown"},
        {65466, "VQ_ZMQ_BLOCKCHAIN_DISABLE_RESPONSE"},
        {65504, "VQ_ZMQ_PEER_MANAGER_READY"},
        {65505, "VQ_ZMQ_FILTER_ORACLE_CFHEADER_JOB_AVAILABLE"},
        {65534, "VQ_ZMQ_PREPARE_SHUTDOWN"},
        {65535, "VQ_ZMQ_LOG_MESSAGE"},
        {13, "unknown public value: 13"},
        {300, "unknown public value: 300"},
        {16381, "unknown public value: 16381"},
        {16384, "unknown reserved value: 16384"},
        {32767, "unknown reserved value: 32767"},
        {32768, "unknown internal value: 32768"},
        {40000, "unknown internal value: 40000"},
        {65465, "unknown internal value: 65465"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(print(c.type), c.expected);
    }

    EXPECT_EQ(print(WorkType::BlockchainNewCfheader), "WorkType::BlockchainNewCfheader");
    EXPECT_EQ(print(kessal::util::VQ_ZMQ_INIT_SIGNAL), "VQ_ZMQ_INIT_SIGNAL");
    EXPECT_EQ(kessal::util::value(kessal::util::VQ_ZMQ_BLOCKCHAIN_WALLET_SHUTDOWN_READY), 65500);
}

TEST(WorkTypeNames, ExactlyTheSharedTableIsNamed)
{
    auto named = 0;

    for (auto type = 0u; type <= 65535u; ++type) {
        const auto name = print(static_cast<unsigned short>(type));

        if (name.starts_with("unknown ")) { continue; }

        ++named;
        SCOPED_TRACE(type);
        EXPECT_EQ(name.starts_with("WorkType::"), type < 16384u) << name;
        EXPECT_EQ(name.starts_with("VQ_ZMQ_"), type >= 32768u) << name;
    }

    EXPECT_EQ(named, 139);
}

TEST(WorkTypeNames, UnnamedTextsAreMadeOnceAndStayValid)
{
    const auto first = print(41234);
    const auto again = print(41234);

    EXPECT_EQ(first.data(), again.data());
    EXPECT_EQ(first, "unknown internal value: 41234");
}

enum class Job : unsigned short
{
    shutdown = 0,
    init = 65527,
    own = 20000
};

TEST(WorkTypeNames, ActorJobsFallBackToTheSharedNames)
{
    EXPECT_EQ(kessal::util::print_work_type(Job::init), "VQ_ZMQ_INIT_SIGNAL");
    EXPECT_EQ(kessal::util::print_work_type(Job::own), "unknown reserved value: 20000");
}
} // namespace util_work_type_tests
} // namespace
