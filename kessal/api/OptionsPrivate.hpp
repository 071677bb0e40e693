#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/api/Options.hpp"
#include "kessal/api/Options.internal.hpp"
#include "kessal/blockchain/Types.hpp"
#include "kessal/network/ConnectionMode.hpp"
#include "kessal/network/vqdht/ListenParam.hpp"

namespace boost::program_options
{
class options_description;
} // namespace boost::program_options

namespace kessal::api
{
/// The values behind an `Options` handle, in the order the handle's accessors document them.
class OptionsPrivate final : public internal::Options
{
public:
    using Chains = api::Options::Chains;
    using Texts = api::Options::Texts;
    using TextList = api::Options::TextList;
    using Listeners = std::pmr::vector<network::vqdht::ListenParam>;
    using NativePeers = std::pmr::map<blockchain::Type, Texts>;

    /// The option table of one parse.
    class Parser
    {
    public:
        /// The process-wide table "libkessal options", built once on first use.
        [[nodiscard]] static auto Args() -> const boost::program_options::options_description&;
    };

    Chains blockchain_disabled_chains_;
    Chains blockchain_recalculate_cfilter_;
    Chains blockchain_reset_cfilter_;
    Chains blockchain_reset_checkpoint_;
    Texts blockchain_ipv4_bind_;
    Texts blockchain_ipv6_bind_;
    std::optional<blockchain::Profile> blockchain_profile_;
    std::optional<bool> blockchain_sync_server_enabled_;
    Texts blockchain_sync_servers_;
    std::optional<std::uint64_t> blockchain_wallet_block_target_;
    std::optional<std::uint64_t> blockchain_wallet_cfilter_target_;
    std::optional<bool> blockchain_wallet_enabled_;
    std::optional<std::uint64_t> blockchain_wallet_hash_target_;
    std::optional<std::uint64_t> blockchain_wallet_utxo_target_;
    std::optional<bool> debug_actors_;
    std::optional<bool> debug_allocations_;
    std::optional<std::uint64_t> default_mint_key_bytes_;
    std::optional<bool> experimental_;
    std::optional<std::filesystem::path> home_;
    std::optional<network::ConnectionMode> ipv4_connection_mode_;
    std::optional<network::ConnectionMode> ipv6_connection_mode_;
    std::optional<std::pmr::string> log_endpoint_;
    std::optional<std::int32_t> log_level_;
    std::optional<bool> log_stdout_;
    std::optional<bool> loopback_dht_;
    std::optional<std::int32_t> max_jobs_;
    std::optional<bool> notary_inproc_;
    std::optional<std::pmr::string> notary_bind_ip_;
    std::optional<std::uint16_t> notary_bind_port_;
    std::optional<std::pmr::string> notary_name_;
    Texts notary_public_eep_;
    Texts notary_public_ipv4_;
    Texts notary_public_ipv6_;
    Texts notary_public_onion_;
    std::optional<std::uint16_t> notary_public_port_;
    std::optional<std::pmr::string> notary_terms_;
    std::optional<bool> public_ip_discovery_;
    TextList public_ip_sites_;
    Listeners vqdht_listeners_;
    std::optional<QObject*> qt_root_object_;
    std::optional<std::pmr::string> storage_primary_plugin_;
    std::optional<bool> test_mode_;
    LogTexts blockchain_log_levels_;
    NativePeers blockchain_native_peers_;

    [[nodiscard]] auto BlockchainLogLevels() const noexcept -> const LogTexts& final
    {
        return blockchain_log_levels_;
    }
    [[nodiscard]] auto VQDHTListeners() const noexcept -> std::span<const network::vqdht::ListenParam> final
    {
        return vqdht_listeners_;
    }

    /// Applies a command line; see Options::ParseCommandLine.
    auto ParseCommandLine(int argc, const char* const* argv) noexcept(false) -> void;
    auto ReadCommandLine(int argc, const char* const* argv, bool strict) noexcept(false) -> void final;
    /// Applies one option from texts; see Options::ImportOption.
    auto ImportOption(std::string_view name, std::string_view value) noexcept -> void;
    /// Merges `rhs` into this object: its set scalars win, sets are joined, lists grow.
    auto Merge(const OptionsPrivate& rhs) -> void;

    OptionsPrivate();
    OptionsPrivate(const OptionsPrivate& rhs);
    OptionsPrivate(OptionsPrivate&&) = delete;
    auto operator=(const OptionsPrivate&) -> OptionsPrivate& = delete;
    auto operator=(OptionsPrivate&&) -> OptionsPrivate& = delete;

    ~OptionsPrivate() final;
};

/// Reads a chain from its ticker symbol in any case ("btc", "BTC") or its decimal number. Throws
/// std::out_of_range "not a blockchain" for a text that names no defined chain.
[[nodiscard]] auto options_chain(std::string_view text) -> blockchain::Type;
} // namespace kessal::api
