#include "kessal/crypto/library/OpenSSLPrivate.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <limits>
#include <source_location>
#include <stdexcept>
#include <string>

#include "kessal/core/Writer.hpp"
#include "kessal/crypto/library/openssl/Config.hpp"
#include "kessal/crypto/library/openssl/HasherPrivate.hpp"
#include "kessal/crypto/library/openssl/Keccak.hpp"
#include "kessal/crypto/library/openssl/MAC.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/alloc/System.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace kessal::crypto::library
{
namespace
{
constexpr auto max_int = std::size_t{std::numeric_limits<int>::max()};

auto contains(std::span<const HashType> list, HashType type) noexcept -> bool
{
    return std::binary_search(list.begin(), list.end(), type);
}

auto hmac_list(std::span<const HashType> digests) -> std::vector<HashType>
{
    auto out = std::vector<HashType>{};

    for (const auto type : {HashType::Sha256, HashType::Sha512}) {
        if (contains(digests, type)) { out.emplace_back(type); }
    }

    return out;
}
} // namespace

OpenSSLPrivate::OpenSSLPrivate(allocator_type alloc) noexcept
    : util::pmr::Allocated(alloc)
    , streaming_(openssl::Config::Get().CanAcceptHash().begin(), openssl::Config::Get().CanAcceptHash().end())
    , keyed_(openssl::Config::Get().CanAcceptMAC().begin(), openssl::Config::Get().CanAcceptMAC().end())
    , hmac_(hmac_list(openssl::Config::Get().CanAcceptHash()))
{}

auto OpenSSLPrivate::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto OpenSSLPrivate::Hasher(HashType type) const noexcept -> hasher::Streaming
{
    auto* const system = util::alloc::System();

    if (false == contains(streaming_, type)) {
        util::LogError()(std::source_location::current())("hash algorithm ")(print(type))(
            " is not supported by this library wrapper")
            .Flush();

        return hasher::Streaming{};
    }

    try {
        const auto& config = openssl::Config::Get();

        if ((HashType::Keccak256 == type) && (false == bool(config.TranslateHash(type)))) {
            return {hasher::internal::Streaming::Pointer{util::pmr::construct<openssl::Keccak>(system)},
                    system};
        }

        return {
            hasher::internal::Streaming::Pointer{util::pmr::construct<openssl::HasherPrivate>(system, type)},
            system};
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return hasher::Streaming{};
    }
}

auto OpenSSLPrivate::Hasher(HashType type, std::string_view key) const noexcept -> hasher::Streaming
{
    auto* const system = util::alloc::System();

    if (false == contains(keyed_, type)) {
        util::LogError()(std::source_location::current())("keyed hash algorithm ")(print(type))(
            " is not supported by this library wrapper")
            .Flush();

        return hasher::Streaming{};
    }

    try {
        return {hasher::internal::Streaming::Pointer{util::pmr::construct<openssl::MAC>(system, type, key)},
                system};
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return hasher::Streaming{};
    }
}

auto OpenSSLPrivate::HMAC(HashType type, std::string_view key, std::string_view data,
                          Writer&& digest) const noexcept -> bool
{
    try {
        if ((nullptr == data.data()) || data.empty()) { throw std::runtime_error{"invalid input"}; }
        if ((nullptr == key.data()) || key.empty()) { throw std::runtime_error{"invalid key"}; }
        if (data.size() > max_int) { throw std::runtime_error{"input too large"}; }
        if (key.size() > max_int) { throw std::runtime_error{"key too large"}; }

        const auto size = HashSize(type);
        auto md = openssl::Config::Get().TranslateHash(type);

        if ((HashType::Keccak256 == type) && (false == bool(md))) {
            if (false == openssl::Keccak::HMAC(key, data, std::move(digest))) {
                throw std::runtime_error{"failed to calculate HMAC"};
            }

            return true;
        }

        auto buf = digest.Reserve(size);

        if (false == buf.IsValid(size)) { throw std::runtime_error{"failed to allocate space for output"}; }
        if (false == bool(md)) { throw std::runtime_error{"invalid hash type"}; }

        auto written = 0u;
        const auto* rc = ::HMAC(md.get(), key.data(), static_cast<int>(key.size()),
                                reinterpret_cast<const unsigned char*>(data.data()), data.size(),
                                reinterpret_cast<unsigned char*>(buf.data()), &written);

        if (nullptr == rc) { throw std::runtime_error{"failed to calculate HMAC"}; }

        return true;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto OpenSSLPrivate::PKCS5_PBKDF2_HMAC(const void* input, std::size_t inputSize, const void* salt,
                                       std::size_t saltSize, std::size_t iterations, HashType type,
                                       std::size_t bytes, void* output) const noexcept -> bool
{
    const auto fail = [](std::string_view text, std::string_view detail = {}) {
        util::LogError()(std::source_location::current())(text)(detail).Flush();

        return false;
    };

    if (inputSize > max_int) { return fail("Invalid input size"); }
    if (saltSize > max_int) { return fail("Invalid salt size"); }
    if (iterations > max_int) { return fail("Invalid iteration count"); }
    if (bytes > max_int) { return fail("Invalid output size"); }

    const auto md = openssl::Config::Get().TranslateHash(type);

    if (false == bool(md)) { return fail("Error: invalid hash type: ", HashTypeToString(type)); }

    return 1 == ::PKCS5_PBKDF2_HMAC(static_cast<const char*>(input), static_cast<int>(inputSize),
                                    static_cast<const unsigned char*>(salt), static_cast<int>(saltSize),
                                    static_cast<int>(iterations), md.get(), static_cast<int>(bytes),
                                    static_cast<unsigned char*>(output));
}
} // namespace kessal::crypto::library
