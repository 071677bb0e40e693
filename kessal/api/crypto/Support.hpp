#pragma once

#include "kessal/crypto/Types.hpp"

namespace kessal::api::crypto
{
/// Whether the library can make keys of a kind: true for RSA, secp256k1 and ed25519 parameters.
[[nodiscard]] auto HaveSupport(kessal::crypto::ParameterType type) noexcept -> bool;
/// Whether the library knows an asymmetric algorithm: true for Null, Legacy, Secp256k1 and ED25519.
[[nodiscard]] auto HaveSupport(kessal::crypto::asymmetric::Algorithm type) noexcept -> bool;
} // namespace kessal::api::crypto
