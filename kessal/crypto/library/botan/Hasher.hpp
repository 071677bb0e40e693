#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "kessal/crypto/Types.hpp"
#include "kessal/crypto/hasher/Streaming.internal.hpp"

namespace Botan
{
class HashFunction;
} // namespace Botan

namespace kessal::crypto::library::botan
{
/// An unkeyed streaming hash made by Botan by name. The Botan object is made on the first input or output and
/// dropped after every output, so each output ends the computation. Always valid: a type without a name fails
/// at first use with "algorithm not defined". One thread at a time.
class Hasher final : public hasher::internal::Streaming
{
public:
    [[nodiscard]] auto clone(allocator_type alloc) const noexcept -> Pointer final;
    [[nodiscard]] auto IsValid() const noexcept -> bool final { return true; }
    auto operator()(std::string_view input) noexcept -> bool final;
    auto operator()(Writer&& output) noexcept -> bool final;
    /// Ends the running computation; the key is ignored.
    auto Reset(std::optional<std::string_view> key) noexcept -> bool final;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    Hasher(HashType type, allocator_type alloc) noexcept;
    Hasher(const Hasher& rhs, allocator_type alloc) noexcept;

    ~Hasher() final;

private:
    const std::string_view name_;
    std::unique_ptr<::Botan::HashFunction> context_;

    auto context() noexcept(false) -> ::Botan::HashFunction&;
};
} // namespace kessal::crypto::library::botan
