#pragma once

#include <cstdint>
#include <span>

#include "kessal/identifier/Generic.hpp"
#include "kessal/identity/wot/verification/Types.hpp"
#include "kessal/util/Types.hpp"
#include "kessal/util/alloc/Aware.hpp"

namespace kessal
{
class PasswordPrompt;
} // namespace kessal

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::identifier
{
class Nym;
} // namespace kessal::identifier

namespace kessal::identity
{
class Nym;
} // namespace kessal::identity

namespace kessal::protobuf
{
class Signature;
class Verification;
class VerificationItem;
} // namespace kessal::protobuf

namespace kessal::identity::wot::internal
{
/// The record forms of claim verifications, their identifier and their signature.
class Verification
{
public:
    using Time = util::Time;
    using Superscedes = std::span<const identifier::Generic>;

    /// The hash of the Verification record of these values without item identifier and signature.
    [[nodiscard]] static auto CalculateID(const identifier::Nym& verifier, const identifier::Generic& claim,
                                          std::uint32_t version, verification::Type value, Time start,
                                          Time stop, Superscedes superscedes,
                                          util::alloc::Default alloc = {}) noexcept(false)
        -> identifier::Generic;
    /// The same, of an item (its identifier and signature are not covered).
    [[nodiscard]] static auto CalculateID(const identifier::Nym& verifier,
                                          const protobuf::VerificationItem& item,
                                          util::alloc::Default alloc = {}) noexcept(false)
        -> identifier::Generic;
    /// The item without identifier and signature.
    [[nodiscard]] static auto Serialize(const identifier::Generic& claim, std::uint32_t version,
                                        verification::Type value, Time start, Time stop,
                                        Superscedes superscedes) noexcept(false)
        -> protobuf::VerificationItem;
    /// The Verification record around such an item.
    [[nodiscard]] static auto Serialize(const identifier::Nym& verifier, const identifier::Generic& claim,
                                        std::uint32_t version, verification::Type value, Time start,
                                        Time stop, Superscedes superscedes) noexcept(false)
        -> protobuf::Verification;
    /// The verifier's signature (claim role) over the record with identifier `id`; throws std::runtime_error
    /// "Unable to obtain signature" when the nym cannot sign.
    [[nodiscard]] static auto Sign(const identity::Nym& signer, const PasswordPrompt& reason,
                                   const identifier::Generic& id, const identifier::Generic& claim,
                                   std::uint32_t version, verification::Type value, Time start, Time stop,
                                   Superscedes superscedes) noexcept(false) -> protobuf::Signature;

    /// The signed record; the blank verification writes nothing.
    virtual auto Serialize(protobuf::Verification&) const noexcept -> bool { return false; }

    virtual ~Verification() = default;
};
} // namespace kessal::identity::wot::internal
