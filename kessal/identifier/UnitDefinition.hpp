#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "kessal/identifier/Generic.hpp"

namespace kessal::identifier
{
/// A unit definition's identifier. The same value as Generic under a class of its own, so that signatures say
/// which kind they expect; a reader that finds another type in a text may still give one (see Readers.hpp).
class UnitDefinition : virtual public Generic
{
public:
    /// A process-wide empty unit definition identifier.
    [[nodiscard]] static auto Null() noexcept -> const UnitDefinition&;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    /// An empty identifier of type unitdefinition with the default algorithm.
    UnitDefinition(allocator_type alloc = {}) noexcept(false);
    /// Adopts `imp`, whatever type it carries. A null pointer is a broken invariant.
    UnitDefinition(std::unique_ptr<IdentifierPrivate, util::pmr::Deleter> imp,
                   allocator_type alloc = {}) noexcept(false);
    UnitDefinition(const UnitDefinition& rhs, allocator_type alloc = {}) noexcept(false);
    /// The source is left an empty generic identifier.
    UnitDefinition(UnitDefinition&& rhs) noexcept(false);
    UnitDefinition(UnitDefinition&& rhs, allocator_type alloc) noexcept(false);
    auto operator=(const UnitDefinition& rhs) noexcept(false) -> UnitDefinition&;
    auto operator=(UnitDefinition&& rhs) noexcept(false) -> UnitDefinition&;

    ~UnitDefinition() override;
};
} // namespace kessal::identifier

template <>
struct std::hash<kessal::identifier::UnitDefinition> : public std::hash<kessal::identifier::Generic>
{};
