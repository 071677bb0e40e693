#pragma once

#include "kessal/api/crypto/Hash.internal.hpp"
#include "kessal/util/alloc/Strategy.hpp"

namespace kessal::crypto
{
class Pbkdf2;
class Scrypt;
} // namespace kessal::crypto

namespace kessal::factory
{
/// The hash service over `providers`, in priority order (none may be null; at most five may serve one type
/// in one mode). The providers must outlive it.
[[nodiscard]] auto HashAPI(api::crypto::internal::Hash::Providers providers, const crypto::Pbkdf2& pbkdf2,
                           const crypto::Scrypt& scrypt, util::alloc::Strategy alloc) noexcept
    -> api::crypto::internal::Hash::Pointer;
} // namespace kessal::factory
