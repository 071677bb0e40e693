#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "kessal/identifier/Generic.hpp"

namespace kessal::identifier
{
/// A notary's identifier. The same value as Generic under a class of its own, so that signatures say
/// which kind they expect; a reader that finds another type in a text may still give one (see Readers.hpp).
class Notary : virtual public Generic
{
public:
    /// A process-wide empty notary identifier.
    [[nodiscard]] static auto Null() noexcept -> const Notary&;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    /// An empty identifier of type notary with the default algorithm.
    Notary(allocator_type alloc = {}) noexcept(false);
    /// Adopts `imp`, whatever type it carries. A null pointer is a broken invariant.
    Notary(std::unique_ptr<IdentifierPrivate, util::pmr::Deleter> imp,
           allocator_type alloc = {}) noexcept(false);
    Notary(const Notary& rhs, allocator_type alloc = {}) noexcept(false);
    /// The source is left an empty generic identifier.
    Notary(Notary&& rhs) noexcept(false);
    Notary(Notary&& rhs, allocator_type alloc) noexcept(false);
    auto operator=(const Notary& rhs) noexcept(false) -> Notary&;
    auto operator=(Notary&& rhs) noexcept(false) -> Notary&;

    ~Notary() override;
};
} // namespace kessal::identifier

template <>
struct std::hash<kessal::identifier::Notary> : public std::hash<kessal::identifier::Generic>
{};
