#pragma once

#include <cstddef>

#include "kessal/crypto/Types.hpp"

namespace kessal::crypto
{
/// PBKDF2 with HMAC of a named digest. The default answers false.
class Pbkdf2
{
public:
    /// Writes `bytes` bytes of PBKDF2-HMAC to `output`, which must have room for them.
    [[nodiscard]] virtual auto PKCS5_PBKDF2_HMAC(const void* input, std::size_t inputSize, const void* salt,
                                                 std::size_t saltSize, std::size_t iterations, HashType type,
                                                 std::size_t bytes, void* output) const noexcept -> bool
    {
        (void)input, (void)inputSize, (void)salt, (void)saltSize, (void)iterations, (void)type, (void)bytes,
            (void)output;

        return false;
    }

    virtual ~Pbkdf2() = default;

protected:
    Pbkdf2() noexcept = default;
    Pbkdf2(const Pbkdf2&) noexcept = default;
    Pbkdf2(Pbkdf2&&) noexcept = default;
    auto operator=(const Pbkdf2&) noexcept -> Pbkdf2& = default;
    auto operator=(Pbkdf2&&) noexcept -> Pbkdf2& = default;
};
} // namespace kessal::crypto
