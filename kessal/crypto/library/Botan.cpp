#include "kessal/crypto/library/Botan.hpp"

#include <botan/pwdhash.h>

#include <exception>
#include <source_location>
#include <stdexcept>
#include <string>

#include "kessal/core/Writer.hpp"
#include "kessal/crypto/library/botan/Hasher.hpp"
#include "kessal/crypto/library/botan/MAC.hpp"
#include "kessal/crypto/library/botan/Names.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/alloc/System.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::crypto::library
{
namespace
{
auto botan_system() noexcept -> util::alloc::Default
{
    return util::alloc::Default{util::alloc::System()};
}

template <typename T, typename... Args>
auto make_streaming(Args&&... args) noexcept -> hasher::Streaming
{
    auto alloc = botan_system();

    return hasher::Streaming{
        hasher::internal::Streaming::Pointer{alloc.new_object<T>(std::forward<Args>(args)...)}, alloc};
}
} // namespace

Botan::Botan(allocator_type alloc) noexcept
    : Allocated(alloc)
    , HashingProvider()
    , Pbkdf2()
{}

auto Botan::CanHMAC() const noexcept -> std::span<const HashType>
{
    return botan::supported_hmac();
}

auto Botan::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Botan::Hasher(HashType type) const noexcept -> hasher::Streaming
{
    return make_streaming<botan::Hasher>(type);
}

auto Botan::Hasher(HashType type, std::string_view key) const noexcept -> hasher::Streaming
{
    return make_streaming<botan::MAC>(botan::translate_mac(type), key);
}

auto Botan::HMAC(HashType type, std::string_view key, std::string_view data, Writer&& digest) const noexcept
    -> bool
{
    auto hmac = make_streaming<botan::MAC>(botan::translate_hmac(type), key);

    if (false == hmac(data)) { return false; }

    return hmac(std::move(digest));
}

auto Botan::PKCS5_PBKDF2_HMAC(const void* input, std::size_t inputSize, const void* salt,
                              std::size_t saltSize, std::size_t iterations, HashType type, std::size_t bytes,
                              void* output) const noexcept -> bool
{
    try {
        const auto hmac = botan::translate_hmac(type);

        if (hmac.empty()) {
            throw std::runtime_error{std::string{"unsupported hash function: "}.append(print(type))};
        }

        // Botan takes the HMAC itself as the argument of its PBKDF2 family.
        const auto family =
            ::Botan::PasswordHashFamily::create_or_throw(std::string{"PBKDF2("}.append(hmac).append(")"));
        const auto pbkdf2 = family->from_params(iterations, 0, 0);
        pbkdf2->derive_key(static_cast<std::uint8_t*>(output), bytes, static_cast<const char*>(input),
                           inputSize, static_cast<const std::uint8_t*>(salt), saltSize);

        return true;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto Botan::ProviderName() const noexcept -> std::string_view
{
    return "botan";
}

auto Botan::SupportedStreaming() const noexcept -> std::span<const HashType>
{
    return botan::supported_hash();
}

auto Botan::SupportedStreamingKeyed() const noexcept -> std::span<const HashType>
{
    return botan::supported_keyed();
}
} // namespace kessal::crypto::library
