#include "kessal/crypto/EcdsaProvider.imp.hpp"

namespace kessal::crypto::implementation
{
EcdsaProvider::EcdsaProvider(const api::Crypto& crypto) noexcept
    : crypto_(crypto)
{}
} // namespace kessal::crypto::implementation
