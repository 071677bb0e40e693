#pragma once

#include <cstddef>
#include <functional>
#include <memory_resource>

namespace kessal::util::alloc
{
/// The polymorphic allocator every allocator-aware object of the library is built with.
using Default = std::pmr::polymorphic_allocator<std::byte>;

/// An object that knows the allocator it was built with and how to free itself into it.
class Aware
{
public:
    using allocator_type = Default;
    using delete_function = std::function<void()>;

    [[nodiscard]] virtual auto get_allocator() const noexcept -> allocator_type = 0;
    /// A function that runs this object's destructor and returns its memory to the resource it came from.
    [[nodiscard]] virtual auto get_deleter() noexcept -> delete_function = 0;

    virtual ~Aware() = default;

protected:
    Aware() noexcept = default;
    Aware(const Aware&) noexcept = default;
    Aware(Aware&&) noexcept = default;
    auto operator=(const Aware&) noexcept -> Aware& = default;
    auto operator=(Aware&&) noexcept -> Aware& = default;
};
} // namespace kessal::util::alloc
