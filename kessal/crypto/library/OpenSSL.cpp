#include "kessal/crypto/library/OpenSSL.hpp"

#include <openssl/crypto.h>
#include <openssl/provider.h>

#include <mutex>
#include <source_location>
#include <utility>

#include "kessal/core/Writer.hpp"
#include "kessal/crypto/library/OpenSSLPrivate.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace kessal::crypto::library
{
OpenSSL::OpenSSL(allocator_type alloc) noexcept
    : util::pmr::Allocated(alloc)
    , imp_(util::pmr::construct<OpenSSLPrivate>(alloc))
{}

auto OpenSSL::InitOpenSSL() noexcept -> void
{
    static auto once = std::once_flag{};

    std::call_once(once, [] {
        const auto error = [](const char* text) {
            util::LogError()(std::source_location::current())(text).Flush();
        };

        if (0 == OPENSSL_init_crypto(0, nullptr)) { error("OPENSSL_init_crypto failed"); }
        // The TLS half of OpenSSL initialises itself when the network layer first uses it; this area links
        // libcrypto only.
        // Loading any provider by hand switches the implicit default off, so both are loaded; they stay
        // loaded for the life of the process.
        if (nullptr == OSSL_PROVIDER_load(nullptr, "default")) {
            error("default OSSL_PROVIDER failed to load");
        }
        if (nullptr == OSSL_PROVIDER_load(nullptr, "legacy")) {
            error("legacy OSSL_PROVIDER failed to load");
        }
    });
}

auto OpenSSL::CanHMAC() const noexcept -> std::span<const HashType>
{
    return imp_->CanHMAC();
}

auto OpenSSL::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto OpenSSL::HMAC(HashType type, std::string_view key, std::string_view data, Writer&& digest) const noexcept
    -> bool
{
    return imp_->HMAC(type, key, data, std::move(digest));
}

auto OpenSSL::Hasher(HashType type) const noexcept -> hasher::Streaming
{
    return imp_->Hasher(type);
}

auto OpenSSL::Hasher(HashType type, std::string_view key) const noexcept -> hasher::Streaming
{
    return imp_->Hasher(type, key);
}

auto OpenSSL::PKCS5_PBKDF2_HMAC(const void* input, std::size_t inputSize, const void* salt,
                                std::size_t saltSize, std::size_t iterations, HashType type,
                                std::size_t bytes, void* output) const noexcept -> bool
{
    return imp_->PKCS5_PBKDF2_HMAC(input, inputSize, salt, saltSize, iterations, type, bytes, output);
}

auto OpenSSL::SupportedStreaming() const noexcept -> std::span<const HashType>
{
    return imp_->SupportedStreaming();
}

auto OpenSSL::SupportedStreamingKeyed() const noexcept -> std::span<const HashType>
{
    return imp_->SupportedStreamingKeyed();
}

OpenSSL::~OpenSSL()
{
    util::pmr::Deleter{}(imp_);
}
} // namespace kessal::crypto::library
