#pragma once

#include "kessal/crypto/asymmetric/Key.internal.hpp"

namespace kessal::crypto::asymmetric::internal::key
{
/// What the library asks of an RSA key; it adds nothing to the operations of any key.
class RSA : virtual public internal::Key
{
public:
    /// One object of this interface itself, shared by the whole process.
    [[nodiscard]] static auto Blank() noexcept -> RSA&
    {
        static RSA blank{};

        return blank;
    }

    ~RSA() override = default;

protected:
    RSA() noexcept = default;
    RSA(const RSA&) noexcept = default;
    RSA(RSA&&) noexcept = default;
    auto operator=(const RSA&) noexcept -> RSA& = default;
    auto operator=(RSA&&) noexcept -> RSA& = default;
};
} // namespace kessal::crypto::asymmetric::internal::key
