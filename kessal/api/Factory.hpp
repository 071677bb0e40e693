#pragma once

#include <cstddef>
#include <string_view>

#include "kessal/util/alloc/Aware.hpp"

namespace google::protobuf
{
class MessageLite;
} // namespace google::protobuf

namespace kessal::base
{
class ByteArray;
class Secret;
} // namespace kessal::base

namespace kessal::identifier
{
class Generic;
} // namespace kessal::identifier

namespace kessal::api::internal
{
class Factory;
} // namespace kessal::api::internal

namespace kessal::api
{
/// The library-wide maker of value objects. A handle over the factory's implementation, which owns it; the
/// implementation outlives every handle it gives out.
class Factory
{
public:
    using allocator_type = util::alloc::Default;

    [[nodiscard]] auto Data() const noexcept -> base::ByteArray;
    [[nodiscard]] auto DataFromBytes(std::string_view bytes) const noexcept -> base::ByteArray;
    [[nodiscard]] auto IdentifierFromPreimage(std::string_view preimage,
                                              allocator_type alloc = {}) const noexcept
        -> identifier::Generic;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Factory&;
    [[nodiscard]] auto Secret(std::size_t size) const noexcept -> base::Secret;
    [[nodiscard]] auto SecretFromBytes(std::string_view bytes) const noexcept -> base::Secret;

    /// A null implementation is a broken invariant.
    explicit Factory(internal::Factory* imp) noexcept;
    Factory(const Factory&) = delete;
    Factory(Factory&&) = delete;
    auto operator=(const Factory&) -> Factory& = delete;
    auto operator=(Factory&&) -> Factory& = delete;

    virtual ~Factory();

protected:
    friend internal::Factory;

    internal::Factory* imp_;
};
} // namespace kessal::api
