#include "kessal/api/crypto/Hash.hpp"

#include <source_location>
#include <utility>

#include "kessal/core/Writer.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace kessal::api::crypto::internal
{
Hash::Hash(allocator_type alloc) noexcept
    : util::pmr::Allocated(alloc)
{}

auto Hash::clone(allocator_type alloc) const noexcept -> Pointer
{
    try {
        return Pointer{util::pmr::construct<Hash>(alloc)};
    } catch (...) {
        return {};
    }
}

auto Hash::DefaultKeyedBasicProviderName(kessal::crypto::HashType) const noexcept -> std::string_view
{
    return "no provider";
}

auto Hash::DefaultKeyedStreamingProviderName(kessal::crypto::HashType) const noexcept -> std::string_view
{
    return "no provider";
}

auto Hash::DefaultNonKeyedBasicProviderName(kessal::crypto::HashType) const noexcept -> std::string_view
{
    return "no provider";
}

auto Hash::DefaultNonKeyedStreamingProviderName(kessal::crypto::HashType) const noexcept -> std::string_view
{
    return "no provider";
}

auto Hash::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Hash::HMAC(kessal::crypto::HashType, std::string_view, std::string_view, Writer&&) const noexcept -> bool
{
    return false;
}

auto Hash::Hasher(kessal::crypto::HashType, allocator_type alloc) const noexcept
    -> kessal::crypto::hasher::Streaming
{
    return kessal::crypto::hasher::Streaming{alloc};
}

auto Hash::Hasher(kessal::crypto::HashType, std::string_view, allocator_type alloc) const noexcept
    -> kessal::crypto::hasher::Streaming
{
    return kessal::crypto::hasher::Streaming{alloc};
}

auto Hash::HasherBasic(kessal::crypto::HashType, allocator_type alloc) const noexcept
    -> kessal::crypto::hasher::Basic
{
    return kessal::crypto::hasher::Basic{alloc};
}

auto Hash::HasherBasic(kessal::crypto::HashType, std::string_view, allocator_type alloc) const noexcept
    -> kessal::crypto::hasher::Basic
{
    return kessal::crypto::hasher::Basic{alloc};
}

auto Hash::KeyedBasicProviders(kessal::crypto::HashType) const noexcept -> Providers
{
    return {};
}

auto Hash::KeyedStreamingProviders(kessal::crypto::HashType) const noexcept -> Providers
{
    return {};
}

auto Hash::NonKeyedBasicProviders(kessal::crypto::HashType) const noexcept -> Providers
{
    return {};
}

auto Hash::NonKeyedStreamingProviders(kessal::crypto::HashType) const noexcept -> Providers
{
    return {};
}

auto Hash::PKCS5_PBKDF2_HMAC(std::string_view, std::string_view, std::uint64_t, kessal::crypto::HashType,
                             std::uint64_t, Writer&&) const noexcept -> bool
{
    return false;
}

auto Hash::Scrypt(std::string_view, std::string_view, std::uint64_t, std::uint32_t, std::uint32_t,
                  std::uint64_t, Writer&&) const noexcept -> bool
{
    return false;
}
} // namespace kessal::api::crypto::internal

namespace kessal::api::crypto
{
namespace
{
auto accept(internal::Hash::Pointer& imp, util::alloc::Default alloc) noexcept -> internal::Hash::Pointer
{
    if (false == bool(imp)) { util::broken_invariant("an implementation is given"); }
    if (util::pmr::same_resource(imp->get_allocator(), alloc)) { return std::move(imp); }

    return imp->clone(alloc);
}
} // namespace

Hash::Hash(internal::Hash::Pointer&& imp, allocator_type alloc) noexcept
    : util::pmr::Allocated(alloc)
    , imp_(accept(imp, alloc))
{}

auto Hash::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Hash::HMAC(kessal::crypto::HashType type, std::string_view key, std::string_view data,
                Writer&& digest) const noexcept -> bool
{
    return imp_->HMAC(type, key, data, std::move(digest));
}

auto Hash::Hasher(kessal::crypto::HashType type, allocator_type alloc) const noexcept
    -> kessal::crypto::hasher::Streaming
{
    return imp_->Hasher(type, alloc);
}

auto Hash::Hasher(kessal::crypto::HashType type, std::string_view key, allocator_type alloc) const noexcept
    -> kessal::crypto::hasher::Streaming
{
    return imp_->Hasher(type, key, alloc);
}

auto Hash::HasherBasic(kessal::crypto::HashType type, allocator_type alloc) const noexcept
    -> kessal::crypto::hasher::Basic
{
    return imp_->HasherBasic(type, alloc);
}

auto Hash::HasherBasic(kessal::crypto::HashType type, std::string_view key,
                       allocator_type alloc) const noexcept -> kessal::crypto::hasher::Basic
{
    return imp_->HasherBasic(type, key, alloc);
}

auto Hash::PKCS5_PBKDF2_HMAC(std::string_view input, std::string_view salt, std::uint64_t iterations,
                             kessal::crypto::HashType type, std::uint64_t bytes,
                             Writer&& output) const noexcept -> bool
{
    return imp_->PKCS5_PBKDF2_HMAC(input, salt, iterations, type, bytes, std::move(output));
}

auto Hash::Scrypt(std::string_view input, std::string_view salt, std::uint64_t N, std::uint32_t r,
                  std::uint32_t p, std::uint64_t bytes, Writer&& output) const noexcept -> bool
{
    return imp_->Scrypt(input, salt, N, r, p, bytes, std::move(output));
}

Hash::~Hash() = default;
} // namespace kessal::api::crypto
