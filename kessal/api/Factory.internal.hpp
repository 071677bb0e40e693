#pragma once

#include <cstddef>
#include <string_view>

#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/util/alloc/Aware.hpp"

namespace google::protobuf
{
class MessageLite;
} // namespace google::protobuf

namespace kessal::api
{
class Factory;
} // namespace kessal::api

namespace kessal::api::internal
{
/// The library's object factory: the interface of every factory operation the library offers to its own
/// code. Objects of a lower area reach objects of a higher one only through it; the library context owns the
/// one real instance. Operations are added here as the objects they build are written; each answers blank
/// (an empty value) until an implementation overrides it.
class Factory
{
public:
    using allocator_type = util::alloc::Default;

    /// An empty byte array.
    [[nodiscard]] virtual auto Data() const noexcept -> base::ByteArray { return {}; }
    /// The binary encoding of `record`; empty when it cannot be encoded.
    [[nodiscard]] virtual auto Data(const google::protobuf::MessageLite&) const noexcept -> base::ByteArray
    {
        return {};
    }
    /// A byte array holding a copy of `bytes`.
    [[nodiscard]] virtual auto DataFromBytes(std::string_view) const noexcept -> base::ByteArray
    {
        return {};
    }
    /// The generic identifier of `preimage` under the default identifier algorithm.
    [[nodiscard]] virtual auto IdentifierFromPreimage(std::string_view, allocator_type alloc) const noexcept
        -> identifier::Generic
    {
        return identifier::Generic{alloc};
    }
    /// A binary secret of `size` zero bytes; 0 gives an empty secret.
    [[nodiscard]] virtual auto Secret(std::size_t) const noexcept -> base::Secret
    {
        return base::Secret::Blank(base::Secret::Mode::Binary);
    }
    /// A binary secret holding a copy of `bytes`.
    [[nodiscard]] virtual auto SecretFromBytes(std::string_view) const noexcept -> base::Secret
    {
        return base::Secret::Blank(base::Secret::Mode::Binary);
    }

    /// Sets the handle's implementation pointer to null, for handles embedded in the object they point at.
    static auto Detach(api::Factory& self) noexcept -> void;

    virtual ~Factory() = default;

protected:
    Factory() = default;
    Factory(const Factory&) = default;
    Factory(Factory&&) = default;
    auto operator=(const Factory&) -> Factory& = default;
    auto operator=(Factory&&) -> Factory& = default;
};
} // namespace kessal::api::internal
