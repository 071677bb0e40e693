#pragma once

#include "kessal/api/crypto/Symmetric.hpp"

namespace kessal::protobuf
{
class SymmetricKey;
} // namespace kessal::protobuf

namespace kessal::api::crypto::internal
{
/// The symmetric-key service as the library sees it.
class Symmetric : virtual public crypto::Symmetric
{
public:
    using crypto::Symmetric::Key;

    /// The key a stored record describes.
    [[nodiscard]] virtual auto Key(const protobuf::SymmetricKey& serialized,
                                   kessal::crypto::symmetric::Algorithm mode,
                                   allocator_type alloc = {}) const noexcept
        -> kessal::crypto::symmetric::Key = 0;

    ~Symmetric() override = default;

protected:
    Symmetric() noexcept = default;
};
} // namespace kessal::api::crypto::internal
