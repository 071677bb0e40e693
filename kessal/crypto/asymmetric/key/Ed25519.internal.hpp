#pragma once

#include "kessal/crypto/asymmetric/key/HD.internal.hpp"

namespace kessal::crypto::asymmetric::internal::key
{
/// What the library asks of an Ed25519 key; it adds nothing to the operations of its base.
class Ed25519 : virtual public HD
{
public:
    /// One object of this interface itself, shared by the whole process.
    [[nodiscard]] static auto Blank() noexcept -> Ed25519&
    {
        static Ed25519 blank{};

        return blank;
    }

    ~Ed25519() override = default;

protected:
    Ed25519() noexcept = default;
    Ed25519(const Ed25519&) noexcept = default;
    Ed25519(Ed25519&&) noexcept = default;
    auto operator=(const Ed25519&) noexcept -> Ed25519& = default;
    auto operator=(Ed25519&&) noexcept -> Ed25519& = default;
};
} // namespace kessal::crypto::asymmetric::internal::key
