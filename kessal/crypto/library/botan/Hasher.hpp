#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "kessal/crypto/Types.hpp"
#include "kessal/crypto/library/botan/Computation.hpp"

namespace Botan
{
class HashFunction;
} // namespace Botan

namespace kessal::crypto::library::botan
{
class Hasher;

extern template class Computation<::Botan::HashFunction, Hasher>;

/// An unkeyed streaming hash made by Botan by name. The Botan object is kept and cleared after every output,
/// since making a new one costs more than the digest of a block header. A type without a name fails at first
/// use with "algorithm not defined". A copy continues from the same state.
class Hasher final : public Computation<::Botan::HashFunction, Hasher>
{
public:
    /// Ends the running computation; the key is ignored.
    auto Reset(std::optional<std::string_view> key) noexcept -> bool final;

    Hasher(HashType type, allocator_type alloc) noexcept;
    Hasher(const Hasher& rhs, allocator_type alloc) noexcept;

    ~Hasher() final;

private:
    friend Computation;

    auto end() noexcept -> void;
    auto make() const noexcept(false) -> std::unique_ptr<::Botan::HashFunction>;
};
} // namespace kessal::crypto::library::botan
