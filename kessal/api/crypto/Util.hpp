#pragma once

#include <cstddef>

namespace kessal::api::crypto::internal
{
class Util;
} // namespace kessal::api::crypto::internal

namespace kessal::api::crypto
{
/// Random memory from the library's random source. Any thread.
class Util
{
public:
    [[nodiscard]] virtual auto InternalUtil() const noexcept -> const internal::Util& = 0;
    /// Fills `size` bytes at `destination` with random bytes.
    [[nodiscard]] virtual auto RandomizeMemory(void* destination, std::size_t size) const noexcept
        -> bool = 0;

    [[nodiscard]] virtual auto InternalUtil() noexcept -> internal::Util& = 0;

    virtual ~Util() = default;

protected:
    Util() noexcept = default;
    Util(const Util&) noexcept = default;
    Util(Util&&) noexcept = default;
    auto operator=(const Util&) noexcept -> Util& = default;
    auto operator=(Util&&) noexcept -> Util& = default;
};
} // namespace kessal::api::crypto
