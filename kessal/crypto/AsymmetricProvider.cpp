#include "kessal/crypto/AsymmetricProvider.hpp"

namespace kessal::crypto
{
auto AsymmetricProvider::KeyTypeToCurve(asymmetric::Algorithm type) noexcept -> EcdsaCurve
{
    switch (type) {
    case asymmetric::Algorithm::Secp256k1:
        return EcdsaCurve::secp256k1;
    case asymmetric::Algorithm::ED25519:
        return EcdsaCurve::ed25519;
    default:
        return EcdsaCurve::invalid;
    }
}

auto AsymmetricProvider::SeedToCurveKey(std::string_view, Writer&&, Writer&&) const noexcept -> bool
{
    return false;
}

auto AsymmetricProvider::SharedSecret(std::string_view, std::string_view, SecretStyle,
                                      base::Secret&) const noexcept -> bool
{
    return false;
}

auto AsymmetricProvider::RandomKeypair(Writer&&, Writer&&, Writer&&) const noexcept -> bool
{
    return false;
}

auto AsymmetricProvider::RandomKeypair(Writer&&, Writer&&, asymmetric::Role, Writer&&) const noexcept -> bool
{
    return false;
}

auto AsymmetricProvider::RandomKeypair(Writer&&, Writer&&, const Parameters&, Writer&&) const noexcept -> bool
{
    return false;
}

auto AsymmetricProvider::RandomKeypair(Writer&&, Writer&&, asymmetric::Role, const Parameters&,
                                       Writer&&) const noexcept -> bool
{
    return false;
}

auto AsymmetricProvider::Sign(std::string_view, std::string_view, HashType, Writer&&) const noexcept -> bool
{
    return false;
}

auto AsymmetricProvider::SignContract(const api::Session&, const vqx::String&, std::string_view, HashType,
                                      Signature&) const noexcept -> bool
{
    return false;
}

auto AsymmetricProvider::Verify(std::string_view, std::string_view, std::string_view, HashType) const noexcept
    -> bool
{
    return false;
}

auto AsymmetricProvider::VerifyContractSignature(const api::Session&, const vqx::String&, std::string_view,
                                                 const Signature&, HashType) const noexcept -> bool
{
    return false;
}

auto AsymmetricProvider::Init(const std::shared_ptr<const api::internal::Factory>&) noexcept -> void {}
} // namespace kessal::crypto
