#pragma once

#include <span>

#include "kessal/identity/wot/Verification.hpp"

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

namespace kessal::protobuf
{
class Verification;
class VerificationItem;
} // namespace kessal::protobuf

// Claim verifications. The verifier nym must be in the session's wallet. What cannot be made, or does not
// check out, is logged and answered with the blank verification.
namespace kessal::factory
{
/// A new verification, signed by the verifier.
[[nodiscard]] auto Verification(const api::Session& api, const identifier::Nym& verifier,
                                const PasswordPrompt& reason, const identifier::Generic& claim,
                                identity::wot::verification::Type value, util::Time start, util::Time stop,
                                std::span<const identifier::Generic> superscedes,
                                util::alloc::Default alloc = {}) noexcept -> identity::wot::Verification;
/// A verification from its record: identifier, syntax and signature are checked.
[[nodiscard]] auto Verification(const api::Session& api, const protobuf::Verification& serialized,
                                util::alloc::Default alloc = {}) noexcept -> identity::wot::Verification;
/// A verification from an item whose verifier is given apart.
[[nodiscard]] auto Verification(const api::Session& api, const identifier::Nym& verifier,
                                const protobuf::VerificationItem& serialized,
                                util::alloc::Default alloc = {}) noexcept -> identity::wot::Verification;
} // namespace kessal::factory
