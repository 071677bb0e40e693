#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::crypto
{
/// scrypt key derivation. The default answers false.
class Scrypt
{
public:
    /// Writes `bytes` bytes derived from `input` and `salt` with cost N, block size r and parallelism p.
    [[nodiscard]] virtual auto Generate(std::string_view input, std::string_view salt, std::uint64_t N,
                                        std::uint32_t r, std::uint32_t p, std::size_t bytes,
                                        Writer&& output) const noexcept -> bool;

    virtual ~Scrypt() = default;

protected:
    Scrypt() noexcept = default;
    Scrypt(const Scrypt&) noexcept = default;
    Scrypt(Scrypt&&) noexcept = default;
    auto operator=(const Scrypt&) noexcept -> Scrypt& = default;
    auto operator=(Scrypt&&) noexcept -> Scrypt& = default;
};
} // namespace kessal::crypto
