#include <gtest/gtest.h>

#include "kessal/api/Options.hpp"
#include "kessal/api/Options.internal.hpp"
#include "kessal/blockchain/Types.hpp"
#include "kessal/blockchain/log/Settings.hpp"
#include "kessal/util/Logger.hpp"

namespace
{
namespace blockchain_log_settings_tests
{
using kessal::blockchain::log::Component;
using kessal::blockchain::log::Level;
using kessal::blockchain::log::Settings;
using Chain = kessal::blockchain::type::Type;
const auto& fallback = kessal::util::LogTrace();
const auto& console = kessal::util::LogConsole();

auto consoles(const Level& level) -> std::string
{
    auto out = std::string{};

    for (const auto& logger : {level.log_, level.first_, level.second_, level.third_}) {
        out.push_back((&logger.get() == &console) ? 'c' : (&logger.get() == &fallback) ? 'd' : '?');
    }

    return out;
}

TEST(BlockchainLogSettings, FlagWords)
{
    struct Case
    {
        const char* text;
        Chain chain;
        Component component;
        const char* loggers;
    };
    const Case cases[] = {
        {"1048593", Chain::Litecoin, Component::Mempool, "ccdd"},
        {"1048593", Chain::UnitTest, Component::Mempool, "ccdd"},
        {"1048593", Chain::Litecoin, Component::Peer, "dddd"},
        {"32", Chain::Bitcoin, Component::Node, "dddd"},
        {"55", Chain::Bitcoin, Component::Reserved22, "cccc"},
        {"33x", Chain::Bitcoin, Component::FilterIndexer, "dcdd"},
        {"abc", Chain::Bitcoin, Component::Node, "dddd"},
        {"99999999999999999999", Chain::Bitcoin, Component::Node, "dddd"},
        {"136", Chain::Bitcoin, Component::HeaderOracle, "dddd"},
    };

    for (const auto& c : cases) {
        auto settings = Settings{};
        settings.Parse(Chain::UnknownBlockchain, c.text);
        EXPECT_EQ(c.loggers, consoles(settings.Get(c.chain, c.component, fallback))) << c.text;
    }
}

TEST(BlockchainLogSettings, TheLargerVerbosityStays)
{
    auto settings = Settings{};
    settings.Set(Chain::Bitcoin, Component::Mempool, 0x10);
    settings.Set(Chain::Bitcoin, Component::Mempool, 0x04);
    EXPECT_EQ("cddd", consoles(settings.Get(Chain::Bitcoin, Component::Mempool, fallback)));
    EXPECT_EQ("dddd", consoles(settings.Get(Chain::Litecoin, Component::Mempool, fallback)));

    settings.Set(Chain::Bitcoin, Component::All, 0x02);
    EXPECT_EQ("ddcd", consoles(settings.Get(Chain::Bitcoin, Component::Peer, fallback)));

    auto other = Settings{};
    other.Set(Chain::Litecoin, Component::Node, 0x01);
    other.Set(Chain::Bitcoin, Component::Mempool, 0x1F);
    settings.Merge(other);
    EXPECT_EQ("dcdd", consoles(settings.Get(Chain::Litecoin, Component::Node, fallback)));
    EXPECT_EQ("cccc", consoles(settings.Get(Chain::Bitcoin, Component::Mempool, fallback)));
}

TEST(BlockchainLogSettings, OptionsAnswerTheLoggersOfAComponent)
{
    auto options = kessal::api::Options{};
    options.ImportOption("blockchain_log_level", "1048593");
    const auto& internal = options.Internal();
    EXPECT_EQ("ccdd", consoles(internal.BlockchainLogger(Chain::Bitcoin, Component::Mempool, fallback)));
    EXPECT_EQ("dddd", consoles(internal.BlockchainLogger(Chain::Bitcoin, Component::Node, fallback)));
}
} // namespace blockchain_log_settings_tests
} // namespace
