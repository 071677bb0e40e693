// The command-line reader: the input, split at NUL bytes, is the arguments after the program name (at most
// 64). Read leniently it never throws; read strictly it applies the whole line or refuses it with a one-line
// reason and applies nothing. The public-address site texts a line gives are read as the network start reads
// them.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/Common.hpp"
#include "kessal/api/Options.hpp"
#include "kessal/api/Options.internal.hpp"
#include "kessal/api/network/asio/Discovery.hpp"

namespace
{
auto untouched(const kessal::api::Options& options) -> bool
{
    const auto blank = kessal::api::Options{};

    return options.Home().empty() && (options.LogLevel() == blank.LogLevel()) &&
           (options.LogStdOut() == blank.LogStdOut()) && (options.NotaryBindPort() == 0u) &&
           options.DisabledBlockchains().empty() && options.RemoteBlockchainSyncServers().empty() &&
           options.Internal().BlockchainLogLevels().empty() &&
           (options.PublicIPSites() == blank.PublicIPSites()) &&
           (options.PublicIPDiscovery() == blank.PublicIPDiscovery());
}
} // namespace

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    constexpr auto most = std::size_t{64};
    auto words = std::vector<std::string>{};

    for (auto rest = fuzz::text(data, size); words.size() < most;) {
        const auto end = rest.find('\0');
        words.emplace_back(rest.substr(0, end));

        if (std::string_view::npos == end) { break; }

        rest.remove_prefix(end + 1u);
    }

    auto argv = std::vector<const char*>{"fuzz"};

    for (const auto& word : words) {
        argv.emplace_back(word.c_str());
    }

    const auto argc = static_cast<int>(argv.size());
    auto lenient = kessal::api::Options{};
    lenient.ParseCommandLine(argc, argv.data());

    for (const auto strict : {false, true}) {
        auto options = kessal::api::Options{};

        try {
            options.Internal().ReadCommandLine(argc, argv.data(), strict);
        } catch (const std::invalid_argument& e) {
            const auto reason = std::string_view{e.what()};
            fuzz::require(false == reason.empty());
            fuzz::require(std::string_view::npos == reason.find('\n'));
            fuzz::require(untouched(options));
            // The lenient reading refuses the same line the same way.
            fuzz::require(strict || untouched(lenient));

            continue;
        }

        for (const auto& text : options.PublicIPSites()) {
            try {
                const auto site = kessal::api::network::asio::parse_site(text);
                fuzz::require(false == site.host_.empty());
                fuzz::require(site.target_.starts_with('/'));
            } catch (const std::invalid_argument&) {}
        }
    }

    return 0;
}
