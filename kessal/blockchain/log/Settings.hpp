#pragma once

#include <boost/unordered/unordered_flat_map.hpp>

#include <cstdint>
#include <functional>
#include <memory_resource>
#include <span>
#include <string_view>

#include "kessal/blockchain/type/Type.hpp"
#include "kessal/util/pmr/Allocated.hpp"

namespace kessal::util
{
class Logger;
} // namespace kessal::util

namespace kessal::blockchain::log
{
/// A blockchain component that asks for its loggers; 5 stands for all of 6 to 22.
enum class Component : std::uint8_t
{
    All = 5,
    Node = 6,
    HeaderOracle = 7,
    BlockOracle = 8,
    BlockDownloader = 9,
    FilterOracle = 10,
    CfheaderDownloader = 11,
    CfilterDownloader = 12,
    FilterIndexer = 13,
    Subchain = 14,
    Reserved15 = 15,
    Reserved16 = 16,
    Reserved17 = 17,
    PeerManager = 18,
    Peer = 19,
    Mempool = 20,
    Reserved21 = 21,
    Reserved22 = 22,
};

/// Flags of extra output: 0x10 switches a component's own log to the console, 0x01, 0x02 and 0x04 its three
/// further loggers; 0x08 and higher bits are kept but switch nothing.
using Verbosity = std::uint8_t;

/// The four loggers of one component: its own log, then three for its detail output.
struct Level
{
    std::reference_wrapper<const util::Logger> log_;
    std::reference_wrapper<const util::Logger> first_;
    std::reference_wrapper<const util::Logger> second_;
    std::reference_wrapper<const util::Logger> third_;
};

/// Per chain and component, the extra log output wanted ("blockchain_log_level"). It only grows: a value is
/// never lowered and nothing is removed. Not synchronised: written while options are built, read after.
class Settings final : public util::pmr::Allocated
{
public:
    /// The components 6 to 22, ascending.
    [[nodiscard]] static auto components() noexcept -> std::span<const Component>;

    /// The loggers of a component: the console where the stored verbosity asks for it, `fallback` elsewhere.
    [[nodiscard]] auto Get(type::Type chain, Component component, const util::Logger& fallback) const noexcept
        -> Level;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;
    /// Adds the other's entries; for a component both have, the larger verbosity stays.
    auto Merge(const Settings& rhs) noexcept(false) -> void;
    /// Reads the longest prefix of decimal digits as a flag word; no digits or an overflow change nothing.
    auto Parse(type::Type chain, std::string_view text) noexcept(false) -> void;
    /// A flag word: bits 0-4 the verbosity, bit 5 every component, bits 6 to 22 one component each. Chain 0
    /// means every defined chain.
    auto Parse(type::Type chain, std::uint64_t flags) noexcept(false) -> void;
    /// Chain 0 means every defined chain; component 5 every component.
    auto Set(type::Type chain, Component component, Verbosity verbosity) noexcept(false) -> void;

    explicit Settings(allocator_type alloc = {}) noexcept(false);
    Settings(const Settings& rhs, allocator_type alloc = {}) noexcept(false);
    Settings(Settings&&) = delete;
    auto operator=(const Settings&) -> Settings& = delete;
    auto operator=(Settings&&) -> Settings& = delete;
    ~Settings() final;

private:
    using ChainMap =
        boost::unordered_flat_map<Component, Verbosity, std::hash<Component>, std::equal_to<>,
                                  std::pmr::polymorphic_allocator<std::pair<const Component, Verbosity>>>;
    using Map =
        boost::unordered_flat_map<type::Type, ChainMap, std::hash<type::Type>, std::equal_to<>,
                                  std::pmr::polymorphic_allocator<std::pair<const type::Type, ChainMap>>>;

    Map map_;

    auto update(type::Type chain, std::span<const Component> components, Verbosity verbosity) noexcept(false)
        -> void;
};
} // namespace kessal::blockchain::log
