#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "kessal/identifier/Generic.hpp"

namespace kessal::identifier
{
/// A nym's identifier. The same value as Generic under a class of its own, so that signatures say
/// which kind they expect; a reader that finds another type in a text may still give one (see Readers.hpp).
class Nym : virtual public Generic
{
public:
    /// A process-wide empty nym identifier.
    [[nodiscard]] static auto Null() noexcept -> const Nym&;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    /// An empty identifier of type nym with the default algorithm.
    Nym(allocator_type alloc = {}) noexcept(false);
    /// Adopts `imp`, whatever type it carries. A null pointer is a broken invariant.
    Nym(std::unique_ptr<IdentifierPrivate, util::pmr::Deleter> imp,
        allocator_type alloc = {}) noexcept(false);
    Nym(const Nym& rhs, allocator_type alloc = {}) noexcept(false);
    /// The source is left an empty generic identifier.
    Nym(Nym&& rhs) noexcept(false);
    Nym(Nym&& rhs, allocator_type alloc) noexcept(false);
    auto operator=(const Nym& rhs) noexcept(false) -> Nym&;
    auto operator=(Nym&& rhs) noexcept(false) -> Nym&;

    ~Nym() override;
};
} // namespace kessal::identifier

template <>
struct std::hash<kessal::identifier::Nym> : public std::hash<kessal::identifier::Generic>
{};
