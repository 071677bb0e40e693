#include "kessal/crypto/AsymmetricProvider.imp.hpp"

extern "C" {
#include <sodium.h>
}

#include <array>
#include <source_location>

#include "kessal/base/Secret.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/sodium/Sodium.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::crypto::implementation
{
AsymmetricProvider::AsymmetricProvider() noexcept
    : factory_()
{
    if (0 > ::sodium_init()) { util::LogAbort()(std::source_location::current())("assertion failure").Abort(); }
}

auto AsymmetricProvider::Init(const std::shared_ptr<const api::internal::Factory>& factory) noexcept -> void
{
    factory_ = factory;
}

auto AsymmetricProvider::RandomKeypair(Writer&& privateKey, Writer&& publicKey, Writer&& params) const noexcept
    -> bool
{
    return RandomKeypair(std::move(privateKey), std::move(publicKey), asymmetric::Role::Sign, std::move(params));
}

auto AsymmetricProvider::RandomKeypair(Writer&&, Writer&&, asymmetric::Role, Writer&&) const noexcept -> bool
{
    // Default key-generation parameters come from the object factory, which this build does not have yet.
    if (factory_.expired()) { return false; }

    util::LogError()(std::source_location::current())("default key-generation parameters are not available")
        .Flush();

    return false;
}

auto AsymmetricProvider::RandomKeypair(
    Writer&& privateKey,
    Writer&& publicKey,
    const Parameters& options,
    Writer&& params) const noexcept -> bool
{
    return RandomKeypair(
        std::move(privateKey), std::move(publicKey), asymmetric::Role::Sign, options, std::move(params));
}

auto AsymmetricProvider::SeedToCurveKey(std::string_view seed, Writer&& privateKey, Writer&& publicKey)
    const noexcept -> bool
{
    auto edPrivate = factory::Secret(0);
    auto edPublic = std::array<std::byte, crypto_sign_PUBLICKEYBYTES>{};

    if (false == sodium::ExpandSeed(
            seed,
            edPrivate.WriteInto(base::Secret::Mode::Binary),
            util::preallocated(edPublic.size(), edPublic.data()))) {
        util::LogError()(std::source_location::current())("Failed to expand seed.").Flush();

        return false;
    }

    return sodium::ToCurveKeypair(
        edPrivate.Bytes(),
        {reinterpret_cast<const char*>(edPublic.data()), edPublic.size()},
        std::move(privateKey),
        std::move(publicKey));
}
}  // namespace kessal::crypto::implementation
