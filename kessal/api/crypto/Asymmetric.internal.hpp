#pragma once

#include "kessal/api/crypto/Asymmetric.hpp"
#include "kessal/crypto/asymmetric/key/EllipticCurve.hpp"

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::protobuf
{
class AsymmetricKey;
} // namespace kessal::protobuf

namespace kessal::api::crypto::internal
{
/// The asymmetric-key service as the library sees it: keys from their stored records.
class Asymmetric : virtual public crypto::Asymmetric
{
public:
    using EllipticCurve = kessal::crypto::asymmetric::key::EllipticCurve;

    /// The session the service belongs to.
    [[nodiscard]] virtual auto API() const noexcept -> const api::Session& = 0;
    /// A secp256k1 or Ed25519 key; blank for other types ("Wrong key type (RSA)" for an RSA record).
    [[nodiscard]] virtual auto InstantiateECKey(const protobuf::AsymmetricKey& serialized,
                                                allocator_type alloc = {}) const noexcept
        -> EllipticCurve = 0;
    /// As InstantiateECKey, seen as an HD key.
    [[nodiscard]] virtual auto InstantiateHDKey(const protobuf::AsymmetricKey& serialized,
                                                allocator_type alloc = {}) const noexcept -> HD = 0;
    /// A key of any type.
    [[nodiscard]] virtual auto InstantiateKey(const protobuf::AsymmetricKey& serialized,
                                              allocator_type alloc = {}) const noexcept -> Key = 0;
    using crypto::Asymmetric::InstantiateKey;

    ~Asymmetric() override = default;

protected:
    Asymmetric() noexcept = default;
};
} // namespace kessal::api::crypto::internal
