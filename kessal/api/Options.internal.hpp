#pragma once

#include <memory_resource>
#include <set>
#include <span>
#include <string>

#include "kessal/blockchain/log/Settings.hpp"
#include "kessal/network/vqdht/ListenParam.hpp"

namespace kessal::api::internal
{
/// What the library reads from its options beyond the public accessors.
class Options
{
public:
    using LogTexts = std::pmr::set<std::pmr::string>;

    /// The texts given to "blockchain_log_level", each meant for every defined chain. They are kept as
    /// given; the blockchain log settings read them when blockchain components ask for their loggers.
    [[nodiscard]] virtual auto BlockchainLogLevels() const noexcept -> const LogTexts& = 0;
    /// The loggers a blockchain component of `chain` uses: every "blockchain_log_level" text applied to every
    /// defined chain, `fallback` where none asks for the console.
    [[nodiscard]] auto BlockchainLogger(blockchain::type::Type chain, blockchain::log::Component component,
                                        const util::Logger& fallback) const noexcept(false)
        -> blockchain::log::Level
    {
        auto settings = blockchain::log::Settings{};

        for (const auto& text : BlockchainLogLevels()) {
            settings.Parse(blockchain::type::Type::UnknownBlockchain, text);
        }

        return settings.Get(chain, component, fallback);
    }
    /// The sync-network listeners, in the order they were added.
    [[nodiscard]] virtual auto VQDHTListeners() const noexcept
        -> std::span<const network::vqdht::ListenParam> = 0;

    /// Applies a command line like api::Options::ParseCommandLine, but a refusal is thrown as
    /// std::invalid_argument with a one-line reason instead of being logged, and nothing of the line is
    /// applied. `strict` also refuses what the library otherwise drops: options the table lacks and bare
    /// words.
    virtual auto ReadCommandLine(int argc, const char* const* argv, bool strict) noexcept(false) -> void = 0;

    auto operator=(const Options&) -> Options& = delete;
    auto operator=(Options&&) -> Options& = delete;

    virtual ~Options() = default;

protected:
    Options() = default;
    Options(const Options&) = default;
    Options(Options&&) = delete;
};

/// The table "libkessal options" as a program's help prints it.
[[nodiscard]] auto CommandLineHelp() -> std::string;
} // namespace kessal::api::internal
