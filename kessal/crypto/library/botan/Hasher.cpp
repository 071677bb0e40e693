#include "kessal/crypto/library/botan/Hasher.hpp"

#include <botan/hash.h>

#include <string>

#include "kessal/crypto/library/botan/Computation.imp.hpp"
#include "kessal/crypto/library/botan/Names.hpp"

namespace kessal::crypto::library::botan
{
template class Computation<::Botan::HashFunction, Hasher>;

Hasher::Hasher(HashType type, allocator_type alloc) noexcept
    : Computation(translate_hash(type), alloc)
{}

Hasher::Hasher(const Hasher& rhs, allocator_type alloc) noexcept
    : Computation(rhs, rhs.context_ ? rhs.context_->copy_state() : nullptr, alloc)
{}

auto Hasher::end() noexcept -> void
{
    if (context_) { context_->clear(); }
}

auto Hasher::make() const noexcept(false) -> std::unique_ptr<::Botan::HashFunction>
{
    return ::Botan::HashFunction::create_or_throw(std::string{name_});
}

auto Hasher::Reset(std::optional<std::string_view>) noexcept -> bool
{
    end();

    return true;
}

Hasher::~Hasher() = default;
} // namespace kessal::crypto::library::botan
