#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "kessal/identifier/Generic.hpp"

namespace kessal::identifier
{
/// An HD seed's identifier. The same value as Generic under a class of its own, so that signatures say
/// which kind they expect; a reader that finds another type in a text may still give one (see Readers.hpp).
class HDSeed : virtual public Generic
{
public:
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    /// An empty identifier of type hdseed with the default algorithm.
    HDSeed(allocator_type alloc = {}) noexcept(false);
    /// Adopts `imp`, whatever type it carries. A null pointer is a broken invariant.
    HDSeed(std::unique_ptr<IdentifierPrivate, util::pmr::Deleter> imp,
           allocator_type alloc = {}) noexcept(false);
    HDSeed(const HDSeed& rhs, allocator_type alloc = {}) noexcept(false);
    /// The source is left an empty generic identifier.
    HDSeed(HDSeed&& rhs) noexcept(false);
    HDSeed(HDSeed&& rhs, allocator_type alloc) noexcept(false);
    auto operator=(const HDSeed& rhs) noexcept(false) -> HDSeed&;
    auto operator=(HDSeed&& rhs) noexcept(false) -> HDSeed&;

    ~HDSeed() override;
};
} // namespace kessal::identifier

template <>
struct std::hash<kessal::identifier::HDSeed> : public std::hash<kessal::identifier::Generic>
{};
