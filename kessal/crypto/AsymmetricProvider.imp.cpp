#include "kessal/crypto/AsymmetricProvider.imp.hpp"

extern "C" {
#include <sodium.h>
}

#include <array>
#include <exception>
#include <source_location>

#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/core/crypto/Signature.hpp"
#include "kessal/crypto/Parameters.hpp"
#include "kessal/crypto/sodium/Sodium.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/vqx/String.hpp"

namespace kessal::crypto::implementation
{
AsymmetricProvider::AsymmetricProvider() noexcept
    : factory_()
{
    if (0 > ::sodium_init()) { util::broken_invariant("libsodium initialises"); }
}

auto AsymmetricProvider::Init(const std::shared_ptr<const api::internal::Factory>& factory) noexcept -> void
{
    factory_ = factory;
}

auto AsymmetricProvider::RandomKeypair(Writer&& privateKey, Writer&& publicKey,
                                       Writer&& params) const noexcept -> bool
{
    return RandomKeypair(std::move(privateKey), std::move(publicKey), asymmetric::Role::Sign,
                         std::move(params));
}

auto AsymmetricProvider::RandomKeypair(Writer&& privateKey, Writer&& publicKey, asymmetric::Role role,
                                       Writer&& params) const noexcept -> bool
{
    const auto factory = factory_.lock();

    if (false == static_cast<bool>(factory)) { return false; }

    // Default parameters: secp256k1 keys of HD credentials with a BIP-47 source.
    const auto options = Parameters{*factory};

    return RandomKeypair(std::move(privateKey), std::move(publicKey), role, options, std::move(params));
}

auto AsymmetricProvider::RandomKeypair(Writer&& privateKey, Writer&& publicKey, const Parameters& options,
                                       Writer&& params) const noexcept -> bool
{
    return RandomKeypair(std::move(privateKey), std::move(publicKey), asymmetric::Role::Sign, options,
                         std::move(params));
}

namespace
{
/// What a contract signature covers: the text and the zero byte that ends it.
auto contract_bytes(const vqx::String& contract) noexcept -> std::string_view
{
    // Get() is never null and always ends in a zero byte, also for an empty string.
    return {contract.Get(), std::size_t{contract.GetLength()} + 1u};
}
} // namespace

auto AsymmetricProvider::SignContract(const api::Session&, const vqx::String& contract, std::string_view key,
                                      HashType hash, Signature& output) const noexcept -> bool
{
    try {
        auto signature = base::ByteArray{};
        const auto success = Sign(contract_bytes(contract), key, hash, signature.WriteInto());

        if (success) {
            if (false == output.SetData(signature, true)) { return false; }
        } else {
            util::LogError()(std::source_location::current())("Failed to sign contract").Flush();
        }

        return success;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto AsymmetricProvider::VerifyContractSignature(const api::Session&, const vqx::String& contract,
                                                 std::string_view key, const Signature& signature,
                                                 HashType hash) const noexcept -> bool
{
    try {
        auto bytes = base::ByteArray{};

        if (false == signature.GetData(bytes, true)) { return false; }

        return Verify(contract_bytes(contract), key, bytes.Bytes(), hash);
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto AsymmetricProvider::SeedToCurveKey(std::string_view seed, Writer&& privateKey,
                                        Writer&& publicKey) const noexcept -> bool
{
    if (factory_.expired()) { return false; }

    auto edPrivate = factory::Secret(0);
    auto edPublic = std::array<std::byte, crypto_sign_PUBLICKEYBYTES>{};

    if (false == sodium::ExpandSeed(seed, edPrivate.WriteInto(base::Secret::Mode::Binary),
                                    util::preallocated(edPublic.size(), edPublic.data()))) {
        util::LogError()(std::source_location::current())("Failed to expand seed.").Flush();

        return false;
    }

    return sodium::ToCurveKeypair(edPrivate.Bytes(),
                                  {reinterpret_cast<const char*>(edPublic.data()), edPublic.size()},
                                  std::move(privateKey), std::move(publicKey));
}
} // namespace kessal::crypto::implementation
