#include "kessal/crypto/library/Fallback.hpp"

#include "kessal/crypto/library/FallbackPrivate.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace kessal::crypto::library
{
Fallback::Fallback(allocator_type alloc) noexcept
    : util::pmr::Allocated(alloc)
    , imp_(util::pmr::construct<FallbackPrivate>(alloc))
{}

auto Fallback::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Fallback::Hasher(HashType type) const noexcept -> hasher::Streaming
{
    return imp_->Hasher(type);
}

auto Fallback::HasherBasic(HashType type, std::string_view key) const noexcept -> hasher::Basic
{
    return imp_->HasherBasic(type, key);
}

auto Fallback::SupportedBasic() const noexcept -> std::span<const HashType>
{
    return imp_->SupportedBasic();
}

auto Fallback::SupportedBasicKeyed() const noexcept -> std::span<const HashType>
{
    return imp_->SupportedBasicKeyed();
}

auto Fallback::SupportedStreaming() const noexcept -> std::span<const HashType>
{
    return imp_->SupportedStreaming();
}

auto Fallback::SupportedStreamingKeyed() const noexcept -> std::span<const HashType>
{
    return imp_->SupportedStreamingKeyed();
}

Fallback::~Fallback()
{
    util::pmr::Deleter{}(imp_);
}
} // namespace kessal::crypto::library
