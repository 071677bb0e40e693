#include "kessal/crypto/library/FallbackPrivate.hpp"

#include <array>
#include <source_location>

#include "kessal/crypto/library/fallback/Murmur3.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/alloc/System.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace kessal::crypto::library
{
namespace
{
constexpr auto supported = std::array<HashType, 1>{HashType::MurmurHash3_32};
} // namespace

FallbackPrivate::FallbackPrivate(allocator_type alloc) noexcept
    : util::pmr::Allocated(alloc)
{}

auto FallbackPrivate::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto FallbackPrivate::HasherBasic(HashType type, std::string_view key) const noexcept -> hasher::Basic
{
    if (HashType::MurmurHash3_32 != type) {
        util::LogError()(std::source_location::current())("hash type ")(print(type))(
            " not supported by this provider")
            .Flush();

        return HashingProvider::HasherBasic(type, key);
    }

    if (4u != key.size()) {
        util::LogError()(std::source_location::current())("invalid key size").Flush();

        return HashingProvider::HasherBasic(type, key);
    }

    try {
        auto* const system = util::alloc::System();

        return {hasher::internal::Basic::Pointer{util::pmr::construct<fallback::Murmur3>(system, key)},
                system};
    } catch (...) {
        return HashingProvider::HasherBasic(type, key);
    }
}

auto FallbackPrivate::SupportedBasicKeyed() const noexcept -> std::span<const HashType>
{
    return supported;
}
} // namespace kessal::crypto::library
