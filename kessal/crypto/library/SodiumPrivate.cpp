#include "kessal/crypto/library/SodiumPrivate.hpp"

extern "C" {
#include <sodium.h>
}

#include <array>
#include <exception>
#include <source_location>
#include <stdexcept>
#include <string>

#include "kessal/core/Writer.hpp"
#include "kessal/crypto/library/sodium/HasherPrivate.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/alloc/System.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::crypto::library
{
namespace
{
constexpr auto hmac_ = std::array{HashType::Sha256, HashType::Sha512};
constexpr auto basic_ = std::array{HashType::Sha256, HashType::Sha512, HashType::Blake2b160,
                                   HashType::Blake2b256, HashType::Blake2b512};
constexpr auto basic_keyed_ =
    std::array{HashType::Blake2b160, HashType::Blake2b256, HashType::Blake2b512, HashType::SipHash24};

auto sodium_system() noexcept -> util::alloc::Default
{
    return util::alloc::Default{util::alloc::System()};
}

template <typename T, typename... Args>
auto make_basic(Args&&... args) noexcept -> hasher::Basic
{
    auto alloc = sodium_system();
    auto* object = alloc.new_object<T>(std::forward<Args>(args)...);

    return hasher::Basic{hasher::internal::Basic::Pointer{object}, alloc};
}

[[noreturn]] auto unsupported(HashType type) noexcept(false) -> void
{
    throw std::runtime_error{std::string{"unsupported hash type: "}.append(print(type))};
}
} // namespace

SodiumPrivate::SodiumPrivate(const api::Crypto& crypto, allocator_type alloc) noexcept
    : Allocated(alloc)
    , implementation::AsymmetricProvider()
    , implementation::EcdsaProvider(crypto)
    , api::crypto::internal::Util()
    , HashingProvider()
    , SymmetricProvider()
    , Scrypt()
{}

auto SodiumPrivate::CanHMAC() const noexcept -> std::span<const HashType>
{
    return hmac_;
}

auto SodiumPrivate::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto SodiumPrivate::HasherBasic(HashType type) const noexcept -> hasher::Basic
{
    try {
        switch (type) {
        case HashType::Blake2b160:
        case HashType::Blake2b256:
        case HashType::Blake2b512: {
            return make_basic<sodium::Blake>(HashSize(type), std::string_view{});
        }
        case HashType::Sha256: {
            return make_basic<sodium::SHA256>();
        }
        case HashType::Sha512: {
            return make_basic<sodium::SHA512>();
        }
        default: {
            unsupported(type);
        }
        }
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return HashingProvider::HasherBasic(type);
    }
}

auto SodiumPrivate::HasherBasic(HashType type, std::string_view key) const noexcept -> hasher::Basic
{
    try {
        switch (type) {
        case HashType::Blake2b160:
        case HashType::Blake2b256:
        case HashType::Blake2b512: {
            return make_basic<sodium::Blake>(HashSize(type), key);
        }
        case HashType::SipHash24: {
            return make_basic<sodium::Siphash>(key);
        }
        default: {
            unsupported(type);
        }
        }
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return HashingProvider::HasherBasic(type, key);
    }
}

auto SodiumPrivate::HMAC(HashType type, std::string_view key, std::string_view data,
                         Writer&& digest) const noexcept -> bool
{
    try {
        if (nullptr == data.data() || data.empty()) { throw std::runtime_error{"invalid input"}; }
        if (nullptr == key.data() || key.empty()) { throw std::runtime_error{"invalid key"}; }

        switch (type) {
        case HashType::Sha256: {
            return make_basic<sodium::HMAC_SHA256>(key)(data, std::move(digest));
        }
        case HashType::Sha512: {
            return make_basic<sodium::HMAC_SHA512>(key)(data, std::move(digest));
        }
        default: {
            throw std::runtime_error{std::string{"unsupported hmac type: "}.append(print(type))};
        }
        }
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto SodiumPrivate::RandomizeMemory(void* destination, std::size_t size) const noexcept -> bool
{
    ::randombytes_buf(destination, size);

    return true;
}

auto SodiumPrivate::SupportedBasic() const noexcept -> std::span<const HashType>
{
    return basic_;
}

auto SodiumPrivate::SupportedBasicKeyed() const noexcept -> std::span<const HashType>
{
    return basic_keyed_;
}
} // namespace kessal::crypto::library
