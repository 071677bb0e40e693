#include "kessal/crypto/library/sodium/HasherPrivate.hpp"

extern "C" {
#include <sodium.h>
}

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <source_location>
#include <stdexcept>

#include "kessal/core/Writer.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::crypto::library::sodium
{
namespace
{
auto bytes(std::string_view view) noexcept -> const unsigned char*
{
    return reinterpret_cast<const unsigned char*>(view.data());
}

auto bytes(WriteBuffer& buffer) noexcept -> unsigned char*
{
    return reinterpret_cast<unsigned char*>(buffer.data());
}
} // namespace

template <typename CRTP>
HasherPrivate<CRTP>::HasherPrivate(std::string_view key, std::size_t limit, std::size_t size,
                                   allocator_type alloc) noexcept
    : Basic(alloc)
    , key_(key, alloc)
    , key_limit_(limit)
    , output_size_(size)
{}

template <typename CRTP>
HasherPrivate<CRTP>::HasherPrivate(const HasherPrivate& rhs, allocator_type alloc) noexcept
    : Basic(rhs, alloc)
    , key_(rhs.key_, alloc)
    , key_limit_(rhs.key_limit_)
    , output_size_(rhs.output_size_)
{}

template <typename CRTP>
auto HasherPrivate<CRTP>::operator()(std::string_view input, Writer&& output) noexcept -> bool
{
    try {
        auto buffer = output.Reserve(output_size_);

        if (false == buffer.IsValid(output_size_)) {
            throw std::runtime_error{"failed to reserve output buffer"};
        }

        CRTP::Run(input, key_.Bytes(), buffer);

        return true;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

template <typename CRTP>
auto HasherPrivate<CRTP>::Reset(std::optional<std::string_view> key) noexcept -> bool
{
    if (false == key.has_value()) { return true; }

    if (key->size() > key_limit_) {
        key_.clear();
        util::LogError()(std::source_location::current())("invalid key size").Flush();

        return false;
    }

    return key_.Assign(*key);
}

Blake::Blake(std::size_t size, std::string_view key, allocator_type alloc) noexcept
    : HasherPrivate(key, no_limit_, size, alloc)
{}

Blake::Blake(const Blake& rhs, allocator_type alloc) noexcept
    : HasherPrivate(rhs, alloc)
{}

auto Blake::Run(std::string_view input, std::string_view key, WriteBuffer& out) noexcept(false) -> void
{
    const auto rc = ::crypto_generichash(bytes(out), out.size(), bytes(input), input.size(),
                                         key.empty() ? nullptr : bytes(key), key.size());

    if (0 != rc) { throw std::runtime_error{"crypto_generichash failed"}; }
}

HMAC_SHA256::HMAC_SHA256(std::string_view key, allocator_type alloc) noexcept
    : HasherPrivate(key, no_limit_, crypto_auth_hmacsha256_BYTES, alloc)
{}

HMAC_SHA256::HMAC_SHA256(const HMAC_SHA256& rhs, allocator_type alloc) noexcept
    : HasherPrivate(rhs, alloc)
{}

auto HMAC_SHA256::Run(std::string_view input, std::string_view key, WriteBuffer& out) noexcept(false) -> void
{
    auto state = ::crypto_auth_hmacsha256_state{};

    if (0 != ::crypto_auth_hmacsha256_init(&state, bytes(key), key.size())) {
        throw std::runtime_error{"crypto_auth_hmacsha256_init failed"};
    }

    const auto updated = ::crypto_auth_hmacsha256_update(&state, bytes(input), input.size());
    const auto finished = ::crypto_auth_hmacsha256_final(&state, bytes(out));
    ::sodium_memzero(&state, sizeof(state));

    if (0 != updated) { throw std::runtime_error{"crypto_auth_hmacsha256_update failed"}; }
    if (0 != finished) { throw std::runtime_error{"crypto_auth_hmacsha256_final failed"}; }
}

HMAC_SHA512::HMAC_SHA512(std::string_view key, allocator_type alloc) noexcept
    : HasherPrivate(key, no_limit_, crypto_auth_hmacsha512_BYTES, alloc)
{}

HMAC_SHA512::HMAC_SHA512(const HMAC_SHA512& rhs, allocator_type alloc) noexcept
    : HasherPrivate(rhs, alloc)
{}

auto HMAC_SHA512::Run(std::string_view input, std::string_view key, WriteBuffer& out) noexcept(false) -> void
{
    auto state = ::crypto_auth_hmacsha512_state{};

    if (0 != ::crypto_auth_hmacsha512_init(&state, bytes(key), key.size())) {
        throw std::runtime_error{"crypto_auth_hmacsha512_init failed"};
    }

    const auto updated = ::crypto_auth_hmacsha512_update(&state, bytes(input), input.size());
    const auto finished = ::crypto_auth_hmacsha512_final(&state, bytes(out));
    ::sodium_memzero(&state, sizeof(state));

    if (0 != updated) { throw std::runtime_error{"crypto_auth_hmacsha512_update failed"}; }
    if (0 != finished) { throw std::runtime_error{"crypto_auth_hmacsha512_final failed"}; }
}

SHA256::SHA256(allocator_type alloc) noexcept
    : HasherPrivate({}, no_limit_, crypto_hash_sha256_BYTES, alloc)
{}

SHA256::SHA256(const SHA256& rhs, allocator_type alloc) noexcept
    : HasherPrivate(rhs, alloc)
{}

auto SHA256::Run(std::string_view input, std::string_view, WriteBuffer& out) noexcept(false) -> void
{
    if (0 != ::crypto_hash_sha256(bytes(out), bytes(input), input.size())) {
        throw std::runtime_error{"crypto_hash_sha256 failed"};
    }
}

SHA512::SHA512(allocator_type alloc) noexcept
    : HasherPrivate({}, no_limit_, crypto_hash_sha512_BYTES, alloc)
{}

SHA512::SHA512(const SHA512& rhs, allocator_type alloc) noexcept
    : HasherPrivate(rhs, alloc)
{}

auto SHA512::Run(std::string_view input, std::string_view, WriteBuffer& out) noexcept(false) -> void
{
    if (0 != ::crypto_hash_sha512(bytes(out), bytes(input), input.size())) {
        throw std::runtime_error{"crypto_hash_sha512 failed"};
    }
}

Siphash::Siphash(std::string_view key, allocator_type alloc) noexcept
    : HasherPrivate(key, crypto_shorthash_KEYBYTES, crypto_shorthash_BYTES, alloc)
{}

Siphash::Siphash(const Siphash& rhs, allocator_type alloc) noexcept
    : HasherPrivate(rhs, alloc)
{}

auto Siphash::Run(std::string_view input, std::string_view key, WriteBuffer& out) noexcept(false) -> void
{
    auto full = std::array<unsigned char, crypto_shorthash_KEYBYTES>{};
    std::memcpy(full.data(), key.data(), std::min(key.size(), full.size()));
    const auto rc = ::crypto_shorthash(bytes(out), bytes(input), input.size(), full.data());
    ::sodium_memzero(full.data(), full.size());

    if (0 != rc) { throw std::runtime_error{"crypto_shorthash failed"}; }
}

// Each class allocates its copies from the allocator it is given and frees itself into the one it came from.
#define KESSAL_SODIUM_HASHER_COMMON(Class)                                                                   \
    auto Class::clone(allocator_type alloc) const noexcept->Pointer                                          \
    {                                                                                                        \
        return Pointer{alloc.new_object<Class>(*this)};                                                      \
    }                                                                                                        \
    auto Class::get_deleter() noexcept->delete_function                                                      \
    {                                                                                                        \
        return util::pmr::Deleter::Factory(this);                                                            \
    }

KESSAL_SODIUM_HASHER_COMMON(Blake)
KESSAL_SODIUM_HASHER_COMMON(HMAC_SHA256)
KESSAL_SODIUM_HASHER_COMMON(HMAC_SHA512)
KESSAL_SODIUM_HASHER_COMMON(SHA256)
KESSAL_SODIUM_HASHER_COMMON(SHA512)
KESSAL_SODIUM_HASHER_COMMON(Siphash)
#undef KESSAL_SODIUM_HASHER_COMMON

template class HasherPrivate<Blake>;
template class HasherPrivate<HMAC_SHA256>;
template class HasherPrivate<HMAC_SHA512>;
template class HasherPrivate<SHA256>;
template class HasherPrivate<SHA512>;
template class HasherPrivate<Siphash>;
} // namespace kessal::crypto::library::sodium
