#include <boost/program_options/options_description.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "kessal/api/Options.hpp"
#include "kessal/api/OptionsPrivate.hpp"
#include "kessal/util/log/backend/Console.hpp"

namespace
{
namespace api_options_tests
{
using kessal::api::Options;
using Chain = kessal::blockchain::Type;
using kessal::blockchain::Profile;
using Mode = kessal::network::ConnectionMode;
using namespace std::literals;

auto parse(std::initializer_list<const char*> args) -> Options
{
    auto argv = std::vector<const char*>{"host"};
    argv.insert(argv.end(), args.begin(), args.end());
    auto out = Options{};
    out.ParseCommandLine(static_cast<int>(argv.size()), argv.data());

    return out;
}

auto chains(std::initializer_list<Chain> list) -> Options::Chains
{
    return Options::Chains{list};
}

auto texts(std::initializer_list<const char*> list) -> Options::Texts
{
    auto out = Options::Texts{};

    for (const auto* item : list) {
        out.emplace(item);
    }

    return out;
}

auto hardware_jobs() -> std::uint64_t
{
    return std::max(1u, std::thread::hardware_concurrency());
}

struct CommandLine
{
    const char* why_;
    std::vector<const char*> args_;
    std::function<void(const Options&)> check_;
};

TEST(Options, CommandLine)
{
    const auto cases = std::vector<CommandLine>{
        {"chain lists join tickers in any case and numbers; unknown chains are dropped",
         {"--disable_blockchain", "btc", "LTC", "nochain", "--disable_blockchain", "1", "TNbtc"},
         [](const auto& o) {
             EXPECT_EQ(o.DisabledBlockchains(),
                       chains({Chain::Bitcoin, Chain::Bitcoin_testnet3, Chain::Litecoin}));
         }},
        {"per-chain lists answer per chain",
         {"--recalculate_cfilter", "ltc", "--reset_cfilter", "2147483647", "--reset_checkpoint", "6000"},
         [](const auto& o) {
             EXPECT_TRUE(o.RecalculateCfilter(Chain::Litecoin));
             EXPECT_FALSE(o.RecalculateCfilter(Chain::Bitcoin));
             EXPECT_TRUE(o.ResetCfilter(Chain::UnitTest));
             EXPECT_FALSE(o.ResetCheckpoint(static_cast<Chain>(6000)));
         }},
        {"a profile outside 0-2 is ignored",
         {"--blockchain_profile", "3"},
         [](const auto& o) { EXPECT_EQ(o.BlockchainProfile(), Profile::desktop); }},
        {"profile 2",
         {"--blockchain_profile=2"},
         [](const auto& o) { EXPECT_EQ(o.BlockchainProfile(), Profile::server); }},
        {"a negative job cap stores 0",
         {"--thread_pool_cap", "-4"},
         [](const auto& o) { EXPECT_EQ(o.MaxJobs(), 0); }},
        {"a job cap", {"--thread_pool_cap", "6"}, [](const auto& o) { EXPECT_EQ(o.MaxJobs(), 6); }},
        {"a value that does not convert applies nothing of the line",
         {"--disable_blockchain", "btc", "--log_stdout=false", "--log_level", "abc"},
         [](const auto& o) {
             EXPECT_EQ(o.LogLevel(), 0);
             EXPECT_TRUE(o.LogStdOut());
             EXPECT_TRUE(o.DisabledBlockchains().empty());
         }},
        {"a single-value option given twice applies nothing",
         {"--log_level", "2", "--log_stdout=false", "--log_level", "3"},
         [](const auto& o) {
             EXPECT_EQ(o.LogLevel(), 0);
             EXPECT_TRUE(o.LogStdOut());
         }},
        {"a port out of range applies nothing",
         {"--notary_bind_port", "70000", "--log_level", "1"},
         [](const auto& o) {
             EXPECT_EQ(o.NotaryBindPort(), 0);
             EXPECT_EQ(o.LogLevel(), 0);
         }},
        {"an ambiguous prefix applies nothing",
         {"--notary_public", "x", "--log_level", "1"},
         [](const auto& o) { EXPECT_EQ(o.LogLevel(), 0); }},
        {"unknown options and their values are dropped",
         {"--no_such_option", "value", "bare", "--log_level", "2"},
         [](const auto& o) { EXPECT_EQ(o.LogLevel(), 2); }},
        {"an unambiguous prefix names its option",
         {"--log_lev", "4"},
         [](const auto& o) { EXPECT_EQ(o.LogLevel(), 4); }},
        {"a bare flag is true and does not take the next word",
         {"--log_stdout", "false", "--kessal_debug_actors"},
         [](const auto& o) {
             EXPECT_TRUE(o.LogStdOut());
             EXPECT_TRUE(o.DebugActors());
         }},
        {"flag words after an equals sign, any case",
         {"--log_stdout=off", "--loopback_dht=YES", "--kessal_debug_allocations=1"},
         [](const auto& o) {
             EXPECT_FALSE(o.LogStdOut());
             EXPECT_TRUE(o.LoopbackDHT());
             EXPECT_TRUE(o.DebugAllocations());
         }},
        {"a bare vq_experimental parses (it means false)",
         {"--vq_experimental", "--log_level", "5"},
         [](const auto& o) { EXPECT_EQ(o.LogLevel(), 5); }},
        {"a sync server turns the wallet off even when set false",
         {"--provide_sync_server=false"},
         [](const auto& o) {
             EXPECT_FALSE(o.ProvideBlockchainSyncServer());
             EXPECT_FALSE(o.BlockchainWalletEnabled());
         }},
        {"provide_sync_server wins over blockchain_wallet",
         {"--provide_sync_server", "--blockchain_wallet=true"},
         [](const auto& o) {
             EXPECT_TRUE(o.ProvideBlockchainSyncServer());
             EXPECT_FALSE(o.BlockchainWalletEnabled());
         }},
        {"connection modes keep the low 8 bits",
         {"--ipv4_connection_mode", "255", "--ipv6_connection_mode", "1"},
         [](const auto& o) {
             EXPECT_EQ(o.Ipv4ConnectionMode(), Mode::disabled);
             EXPECT_EQ(o.Ipv6ConnectionMode(), Mode::enabled);
         }},
        {"text lists accumulate without duplicates",
         {"--blockchain_sync_server", "tcp://b:1", "tcp://a:1", "--blockchain_sync_server", "tcp://a:1"},
         [](const auto& o) {
             EXPECT_EQ(o.RemoteBlockchainSyncServers(), texts({"tcp://a:1", "tcp://b:1"}));
         }},
        {"texts, ports and counts",
         {"--vq_home", "/srv/kessal", "--notary_name", "Notary", "--notary_command_port", "443",
          "--blockchain_wallet_utxo_target", "1000", "--mint_key_default_bytes", "2048",
          "--vq_storage_plugin", "mem"},
         [](const auto& o) {
             EXPECT_EQ(o.Home(), "/srv/kessal");
             EXPECT_EQ(o.NotaryName(), "Notary");
             EXPECT_EQ(o.NotaryPublicPort(), 443);
             EXPECT_EQ(o.BlockchainWalletUTXOTarget(), 1000u);
             EXPECT_EQ(o.BlockchainWalletBlockTarget(), hardware_jobs() << 24);
             EXPECT_EQ(o.DefaultMintKeyBytes(), 2048u);
             EXPECT_EQ(o.StoragePrimaryPlugin(), "mem");
         }},
        {"blockchain log levels are kept as given",
         {"--blockchain_log_level", "32", "1048593"},
         [](const auto& o) {
             EXPECT_EQ(o.Internal().BlockchainLogLevels(), texts({"1048593", "32"}));
         }},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.why_);
        auto args = std::vector<const char*>{"host"};
        args.insert(args.end(), c.args_.begin(), c.args_.end());
        auto options = Options{};
        options.ParseCommandLine(static_cast<int>(args.size()), args.data());
        c.check_(options);
    }
}

// Numbers on the command line are decimal digits within the option's range; a sign, a blank, a quote, a
// byte outside ASCII or a digit of another script refuses the whole line.
TEST(Options, NumbersAreDigitsWithinTheirRange)
{
    struct Case
    {
        const char* option_;
        const char* value_;
        bool taken_;
    };
    const auto cases = std::vector<Case>{
        {"--notary_bind_port", "0", true},
        {"--notary_bind_port", "65535", true},
        {"--notary_command_port", "00443", true},
        {"--notary_bind_port", "65536", false},
        {"--notary_bind_port", "-1", false},
        {"--notary_bind_port", "+1", false},
        {"--notary_bind_port", " 1", false},
        {"--notary_bind_port", "1 ", false},
        {"--notary_bind_port", "0x10", false},
        {"--notary_command_port", "\"443\"", false},
        {"--notary_command_port", "'", false},
        {"--notary_command_port", "4\xc3\xa9", false},
        {"--notary_command_port", "\xef\xbc\x91", false},
        {"--notary_command_port", "\xff", false},
        {"--mint_key_default_bytes", "-1", false},
        {"--mint_key_default_bytes", "18446744073709551616", false},
        {"--mint_key_default_bytes", "18446744073709551615", true},
        {"--log_level", "-1", true},
        {"--log_level", "2147483648", false},
        {"--log_level", "1e3", false},
        {"--log_stdout=maybe", nullptr, false},
    };

    for (const auto& c : cases) {
        const auto value = std::string{nullptr == c.value_ ? "" : c.value_};
        SCOPED_TRACE(std::string{c.option_} + " " + value);
        auto args = std::vector<const char*>{"host", "--log_level=3", "--vq_home", "/srv/kessal", c.option_};

        if (nullptr != c.value_) { args.emplace_back(c.value_); }

        if (0 == std::string_view{c.option_}.compare(0, 11, "--log_level")) { args.erase(args.begin() + 1); }

        auto options = Options{};
        options.ParseCommandLine(static_cast<int>(args.size()), args.data());

        EXPECT_EQ(options.Home() == "/srv/kessal", c.taken_);
    }

    EXPECT_EQ(parse({"--notary_bind_port", "65535"}).NotaryBindPort(), 65535);
    EXPECT_EQ(parse({"--notary_command_port", "00443"}).NotaryPublicPort(), 443);
    EXPECT_EQ(parse({"--mint_key_default_bytes", "18446744073709551615"}).DefaultMintKeyBytes(),
              18446744073709551615u);
}

// A refused value that holds the option parser's own placeholders is refused like any other, at once: the
// reader words its refusal itself.
TEST(Options, RefusalsOfPlaceholderTextsEnd)
{
    const auto lines = std::vector<std::vector<const char*>>{
        {"--log_level=%value%"},
        {"--notary_bind_port", "%value%"},
        {"--log_level", "%canonical_option%"},
        {"--log_stdout=%value%"},
        {"--log_level=1", "--log_level=%value%"},
        {"--vq_home", "%value%", "--vq_home", "%canonical_option%"},
        {"--thread_pool_cap="},
    };
    auto done = std::promise<void>{};
    auto finished = done.get_future();
    auto worker = std::thread{[&] {
        for (const auto& line : lines) {
            auto args = std::vector<const char*>{"host", "--vq_home=/srv/kessal"};
            args.insert(args.end(), line.begin(), line.end());
            auto options = Options{};
            options.ParseCommandLine(static_cast<int>(args.size()), args.data());
            EXPECT_TRUE(options.Home().empty()) << line.back();
        }

        done.set_value();
    }};

    if (std::future_status::ready != finished.wait_for(60s)) {
        ADD_FAILURE() << "the command line reader did not return";
        std::_Exit(1);
    }

    worker.join();
}

// The strict reading a program uses: what the library drops is refused too, and every refusal names the
// option and its value, quoted, without applying anything.
TEST(Options, StrictReadingRefusesWithAReason)
{
    struct Case
    {
        std::vector<const char*> args_;
        const char* reason_;
    };
    const auto cases = std::vector<Case>{
        {{"--no_such_option", "value"}, "unknown option '--no_such_option'"},
        {{"--no_such_option=%value%"}, "unknown option '--no_such_option=%value%'"},
        {{"bare"}, "unexpected argument 'bare'"},
        {{"--notary_bind_port", "%value%"},
         "the value '%value%' of option '--notary_bind_port' is refused: not a whole number of digits only"},
        {{"--notary_bind_port=70000"},
         "the value '70000' of option '--notary_bind_port' is refused: out of range (0 to 65535)"},
        {{"--notary_bind_port=\xff\n"},
         "the value '\\xff\\x0a' of option '--notary_bind_port' is refused: not a whole number of digits "
         "only"},
        {{"--log_stdout=maybe"},
         "the value 'maybe' of option '--log_stdout' is refused: not one of true, yes, on, 1, false, no, "
         "off, 0"},
        {{"--log_level=1", "--log_level=%value%"}, "option '--log_level' may be given only once"},
        {{"--notary_public", "x"}, "option '--notary_public' is ambiguous: it may be --notary_public_eep"},
        {{"--log_level"}, "option '--log_level' needs a value"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason_);
        auto args = std::vector<const char*>{"host", "--vq_home=/srv/kessal"};
        args.insert(args.end(), c.args_.begin(), c.args_.end());
        auto options = Options{};

        try {
            options.Internal().ReadCommandLine(static_cast<int>(args.size()), args.data(), true);
            ADD_FAILURE() << "taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string_view{e.what()}.find(c.reason_), std::string_view::npos) << e.what();
        }

        EXPECT_TRUE(options.Home().empty());
    }

    auto options = Options{};
    const auto args =
        std::vector<const char*>{"host", "--vq_home", "/srv/kessal", "--log_stdout", "--log_lev=2"};
    options.Internal().ReadCommandLine(static_cast<int>(args.size()), args.data(), true);
    EXPECT_EQ(options.Home(), "/srv/kessal");
    EXPECT_EQ(options.LogLevel(), 2);
}

TEST(Options, Defaults)
{
    const auto o = Options{};

    EXPECT_EQ(o.BlockchainProfile(), Profile::desktop);
    EXPECT_TRUE(o.BlockchainWalletEnabled());
    EXPECT_EQ(o.BlockchainWalletCfilterTarget(), hardware_jobs() * 16777216u);
    EXPECT_EQ(o.DefaultMintKeyBytes(), 1536u);
    EXPECT_TRUE(o.LogStdOut());
    EXPECT_EQ(o.LogLevel(), 0);
    EXPECT_EQ(o.MaxJobs(), 0);
    EXPECT_EQ(o.Ipv6ConnectionMode(), Mode::automatic);
    EXPECT_TRUE(o.Home().empty());
    EXPECT_EQ(o.QtRootObject(), nullptr);
    EXPECT_FALSE(o.TestMode());
    EXPECT_TRUE(o.Internal().VQDHTListeners().empty());
    EXPECT_TRUE(o.BlockchainNativePeers(Chain::Bitcoin).empty());
}

TEST(Options, ImportOption)
{
    struct Case
    {
        const char* name_;
        const char* value_;
        std::function<void(const Options&)> check_;
    };
    const auto cases = std::vector<Case>{
        {"LOG_LEVEL", "3", [](const auto& o) { EXPECT_EQ(o.LogLevel(), 0); }},
        {"log_level", "x", [](const auto& o) { EXPECT_EQ(o.LogLevel(), 0); }},
        {"log_level", "3", [](const auto& o) { EXPECT_EQ(o.LogLevel(), 3); }},
        {"log_stdout", "Off", [](const auto& o) { EXPECT_FALSE(o.LogStdOut()); }},
        {"loopback_dht", "7", [](const auto& o) { EXPECT_TRUE(o.LoopbackDHT()); }},
        {"loopback_dht", "0x1", [](const auto& o) { EXPECT_FALSE(o.LoopbackDHT()); }},
        {"notary_inproc", "yes", [](const auto& o) { EXPECT_TRUE(o.NotaryInproc()); }},
        {"notary_bind_port", "70000", [](const auto& o) { EXPECT_EQ(o.NotaryBindPort(), 4464); }},
        {"ipv4_connection_mode", "255",
         [](const auto& o) { EXPECT_EQ(o.Ipv4ConnectionMode(), Mode::disabled); }},
        {"disable_blockchain", "BCH",
         [](const auto& o) { EXPECT_EQ(o.DisabledBlockchains(), chains({Chain::BitcoinCash})); }},
        {"disable_blockchain", "nothing",
         [](const auto& o) { EXPECT_TRUE(o.DisabledBlockchains().empty()); }},
        {"provide_sync_server", "0",
         [](const auto& o) {
             EXPECT_FALSE(o.ProvideBlockchainSyncServer());
             EXPECT_FALSE(o.BlockchainWalletEnabled());
         }},
        {"blockchain_profile", "0", [](const auto& o) { EXPECT_EQ(o.BlockchainProfile(), Profile::mobile); }},
        {"blockchain_wallet_block_target", "12",
         [](const auto& o) { EXPECT_EQ(o.BlockchainWalletBlockTarget(), 12u); }},
        {"thread_pool_cap", "-1", [](const auto& o) { EXPECT_EQ(o.MaxJobs(), 0); }},
        {"notary_public_onion", "abc.onion",
         [](const auto& o) { EXPECT_EQ(o.NotaryPublicOnion(), texts({"abc.onion"})); }},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(std::string{c.name_} + " = " + c.value_);
        auto options = Options{};
        options.ImportOption(c.name_, c.value_);
        c.check_(options);
    }
}

TEST(Options, MergeTakesTheRightsScalarsAndJoinsSets)
{
    auto left = parse({"--log_level", "2", "--disable_blockchain", "btc", "--notary_name", "left"});
    left.AddBlockchainNativePeer(Chain::Bitcoin, "10.0.0.1");
    auto unset = Options{};
    auto right = parse({"--log_level", "4", "--disable_blockchain", "ltc"});
    right.AddBlockchainNativePeer(Chain::Litecoin, "::1").SetTestMode(true);

    EXPECT_EQ((left + unset).LogLevel(), 2);
    EXPECT_EQ((left + unset).NotaryName(), "left");

    const auto merged = left + right;

    EXPECT_EQ(merged.LogLevel(), 4);
    EXPECT_EQ(merged.NotaryName(), "left");
    EXPECT_TRUE(merged.TestMode());
    EXPECT_EQ(merged.DisabledBlockchains(), chains({Chain::Bitcoin, Chain::Litecoin}));
    EXPECT_EQ(merged.BlockchainNativePeers(Chain::Bitcoin), texts({"10.0.0.1"}));
    EXPECT_EQ(merged.BlockchainNativePeers(Chain::Litecoin), texts({"::1"}));
    // Neither operand changes.
    EXPECT_EQ(left.LogLevel(), 2);
    EXPECT_FALSE(left.TestMode());
    EXPECT_TRUE(left.BlockchainNativePeers(Chain::Litecoin).empty());
    EXPECT_EQ(right.DisabledBlockchains(), chains({Chain::Litecoin}));
}

TEST(Options, NativePeersAreAddressLiterals)
{
    auto o = Options{};
    o.AddBlockchainNativePeer(Chain::Bitcoin, "192.168.1.20")
        .AddBlockchainNativePeer(Chain::Bitcoin, "fe80::1")
        .AddBlockchainNativePeer(Chain::Bitcoin, "seed.example.org")
        .AddBlockchainNativePeer(Chain::Bitcoin, "1.2.3.4:8333")
        .AddBlockchainNativePeer(Chain::Litecoin, "not an address");

    EXPECT_EQ(o.BlockchainNativePeers(Chain::Bitcoin), texts({"192.168.1.20", "fe80::1"}));
    EXPECT_TRUE(o.BlockchainNativePeers(Chain::Litecoin).empty());
}

TEST(Options, CopiesAreDeepAndMovesLeaveNothingBehind)
{
    auto original = parse({"--log_level", "3"});
    auto copy = Options{original};
    copy.ImportOption("log_level", "5");

    EXPECT_EQ(original.LogLevel(), 3);
    EXPECT_EQ(copy.LogLevel(), 5);

    auto moved = Options{std::move(copy)};

    EXPECT_EQ(moved.LogLevel(), 5);
    EXPECT_DEATH(
        {
            kessal::util::log::backend::Console::SetFatalDelay(std::chrono::microseconds{0});
            [[maybe_unused]] auto again = Options{std::move(copy)};
        },
        "assertion failure");
}

// The help a host prints is the table the command line is read with: every option the parser takes is shown
// there and described, and a name the table lacks is dropped like any unknown option.
TEST(Options, HelpDescribesEveryOptionTheCommandLineTakes)
{
    const auto& args = kessal::api::OptionsPrivate::Parser::Args();
    auto printed = std::ostringstream{};
    printed << args;
    const auto help = printed.str();

    EXPECT_NE(help.find("libkessal options"), std::string::npos);
    ASSERT_FALSE(args.options().empty());

    for (const auto& option : args.options()) {
        const auto& name = option->long_name();
        SCOPED_TRACE(name);
        EXPECT_FALSE(option->description().empty());
        EXPECT_NE(help.find("--" + name), std::string::npos);
    }

    EXPECT_EQ(args.find("thread_pool_cap", false).description(),
              "Maximum number of threads allowed in any thread pool");
    EXPECT_EQ(args.find("blockchain_profile", false).description(),
              "Blockchain operational mode.\n    0: mobile mode\n    1: desktop mode\n    2: server mode "
              "(downloads complete "
              "blockchain)");
    EXPECT_EQ(args.find_nothrow("notary_inproc", false), nullptr);
    EXPECT_EQ(parse({"--notary_inproc", "true", "--log_level", "3"}).LogLevel(), 3);
}
} // namespace api_options_tests
} // namespace
