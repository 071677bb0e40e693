#include "kessal/blockchain/log/Settings.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "kessal/blockchain/Types.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::blockchain::log
{
namespace
{
constexpr auto all = [] {
    auto out = std::array<Component, 17>{};

    for (auto i = 0u; i < out.size(); ++i) {
        out[i] = static_cast<Component>(6u + i);
    }

    return out;
}();

auto console() noexcept -> const util::Logger&
{
    static const auto& logger = util::LogConsole();

    return logger;
}
} // namespace

Settings::Settings(allocator_type alloc) noexcept(false)
    : Allocated(alloc)
    , map_(alloc)
{}

Settings::Settings(const Settings& rhs, allocator_type alloc) noexcept(false)
    : Settings(alloc)
{
    Merge(rhs);
}

Settings::~Settings() = default;

auto Settings::components() noexcept -> std::span<const Component>
{
    return all;
}

auto Settings::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Settings::Get(type::Type chain, Component component, const util::Logger& fallback) const noexcept
    -> Level
{
    auto out = Level{fallback, fallback, fallback, fallback};
    const auto chain_it = map_.find(chain);

    if (map_.end() == chain_it) { return out; }

    const auto it = chain_it->second.find(component);

    if (chain_it->second.end() == it) { return out; }

    const auto verbosity = it->second;
    const auto pick = [&](Verbosity flag) -> const util::Logger& {
        return (0u != (verbosity & flag)) ? console() : fallback;
    };

    return Level{pick(0x10), pick(0x01), pick(0x02), pick(0x04)};
}

auto Settings::Merge(const Settings& rhs) noexcept(false) -> void
{
    for (const auto& [chain, components] : rhs.map_) {
        auto& mine = map_.try_emplace(chain, ChainMap{get_allocator()}).first->second;

        for (const auto& [component, verbosity] : components) {
            auto& value = mine.try_emplace(component, verbosity).first->second;
            value = std::max(value, verbosity);
        }
    }
}

auto Settings::Parse(type::Type chain, std::string_view text) noexcept(false) -> void
{
    auto flags = std::uint64_t{0};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), flags, 10);

    if ((std::errc{} != result.ec) || (text.data() == result.ptr)) { return; }

    Parse(chain, flags);
}

auto Settings::Parse(type::Type chain, std::uint64_t flags) noexcept(false) -> void
{
    const auto verbosity = static_cast<Verbosity>(flags & 0x1Fu);
    auto selected = std::vector<Component>{};

    if (0u != (flags & 0x20u)) {
        selected.assign(all.begin(), all.end());
    } else {
        for (const auto component : all) {
            if (0u != (flags & (std::uint64_t{1} << static_cast<unsigned>(component)))) {
                selected.emplace_back(component);
            }
        }
    }

    update(chain, selected, verbosity);
}

auto Settings::Set(type::Type chain, Component component, Verbosity verbosity) noexcept(false) -> void
{
    if (Component::All == component) {
        update(chain, all, verbosity);
    } else {
        update(chain, std::span<const Component>{&component, 1u}, verbosity);
    }
}

auto Settings::update(type::Type chain, std::span<const Component> components,
                      Verbosity verbosity) noexcept(false) -> void
{
    const auto one = [&](type::Type id) {
        auto& map = map_.try_emplace(id, ChainMap{get_allocator()}).first->second;

        for (const auto component : components) {
            auto& value = map.try_emplace(component, verbosity).first->second;
            value = std::max(value, verbosity);
        }
    };

    if (type::Type::UnknownBlockchain == chain) {
        for (const auto id : defined_chains()) {
            one(id);
        }
    } else {
        one(chain);
    }
}
} // namespace kessal::blockchain::log
