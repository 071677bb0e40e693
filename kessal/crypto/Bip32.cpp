#include "kessal/crypto/Bip32.hpp"

#include <source_location>

#include "kessal/crypto/Bip32.factory.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::crypto::internal
{
auto Bip32::Init(const std::shared_ptr<const api::internal::Factory>& factory) noexcept -> void
{
    if (false == bool(factory)) { util::LogAbort()(std::source_location::current())("assertion failure").Abort(); }

    factory_ = factory;
}
}  // namespace kessal::crypto::internal

namespace kessal::crypto
{
Bip32::Bip32(std::unique_ptr<internal::Bip32> imp) noexcept
    : imp_(std::move(imp))
{
    if (false == bool(imp_)) { util::LogAbort()(std::source_location::current())("assertion failure").Abort(); }
}

Bip32::~Bip32() = default;
}  // namespace kessal::crypto

namespace kessal::factory
{
// BIP-32 derivation arrives with the HD key package; until then the facade holds the blank object.
auto Bip32(const api::Crypto&) noexcept -> crypto::Bip32 { return crypto::Bip32{std::make_unique<crypto::internal::Bip32>()}; }
}  // namespace kessal::factory
