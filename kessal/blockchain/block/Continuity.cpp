#include "kessal/blockchain/block/Continuity.hpp"

#include <source_location>

#include "kessal/util/Logger.hpp"

namespace kessal::blockchain::block
{
auto ancestor(const util::Logger& log, std::span<const Position> ancestors,
              std::span<const Header> headers) noexcept -> std::optional<Position>
{
    if (ancestors.empty()) {
        log(std::source_location::current())("no ancestor headers to check").Flush();

        return std::nullopt;
    }

    if (headers.empty()) {
        log(std::source_location::current())("no target headers to check").Flush();

        return std::nullopt;
    }

    const auto& parent = headers.front().ParentHash();
    log(std::source_location::current())("searching for parent block ")
        .asHex(parent)(" in ")(ancestors.size())(" ancestors ")
        .Flush();

    for (auto it = ancestors.rbegin(); ancestors.rend() != it; ++it) {
        if (it->hash_ == parent) {
            log(std::source_location::current())("parent block ").asHex(parent)(" found").Flush();

            return *it;
        }
    }

    log(std::source_location::current())("parent block ").asHex(parent)(" not found").Flush();

    return std::nullopt;
}

auto is_contiguous(const util::Logger& log, const Position& from, std::span<const Header> headers) noexcept
    -> std::optional<Position>
{
    if (headers.empty()) { return std::nullopt; }

    log(std::source_location::current())("checking ")(headers.size())(
        " headers for continuity starting from ancestor ")
        .asHex(from.hash_)
        .Flush();
    const auto* previous = &from.hash_;

    for (const auto& header : headers) {
        const auto& id = header.Hash();
        const auto& parent = header.ParentHash();

        if (parent != *previous) {
            log(std::source_location::current())("block ")
                .asHex(id)(" has parent block ")
                .asHex(parent)(" but previous block is ")
                .asHex(*previous)
                .Flush();

            return std::nullopt;
        }

        log(std::source_location::current())("block ")
            .asHex(id)(" has parent block ")
            .asHex(parent)(" which matches previous block ")
            .asHex(*previous)
            .Flush();
        previous = &id;
    }

    return Position{from.height_ + static_cast<Height>(headers.size()), headers.back().Hash()};
}
} // namespace kessal::blockchain::block
