#pragma once

#include <memory_resource>
#include <set>
#include <span>
#include <string>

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
    /// The sync-network listeners, in the order they were added.
    [[nodiscard]] virtual auto VQDHTListeners() const noexcept
        -> std::span<const network::vqdht::ListenParam> = 0;

    auto operator=(const Options&) -> Options& = delete;
    auto operator=(Options&&) -> Options& = delete;

    virtual ~Options() = default;

protected:
    Options() = default;
    Options(const Options&) = default;
    Options(Options&&) = delete;
};
} // namespace kessal::api::internal
