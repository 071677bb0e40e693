#pragma once

#include <cstdint>
#include <string_view>

namespace kessal::identity
{
/// The kind of entity a nym stands for. Stored and sent as its number; 0 names no kind.
enum class Type : std::uint32_t
{
    invalid = 0,
    individual = 1,
    organization = 2,
    business = 3,
    government = 4,
    server = 5,
    bot = 6,
};

/// What a credential is to its authority. Numbered like the records' credential roles.
enum class CredentialRole : std::uint8_t
{
    Error = 0,
    MasterKey = 1,
    ChildKey = 2,
    Contact = 3,
    Verify = 4,
};

/// How a credential's keys are made: fresh random keys (legacy) or derived from an HD seed.
enum class CredentialType : std::uint8_t
{
    Error = 0,
    Legacy = 1,
    HD = 2,
};

/// What a nym's identifier is derived from. Numbered like the records' source types.
enum class SourceType : std::uint8_t
{
    Error = 0,
    PubKey = 1,
    Bip47 = 2,
};

/// How a master credential proves that it belongs to its nym's source.
enum class SourceProofType : std::uint8_t
{
    Error = 0,
    SelfSignature = 1,
    Signature = 2,
};

/// What a nym, an authority or a credential can do with the keys it holds.
enum class NymCapability : std::uint8_t
{
    SIGN_MESSAGE = 0,
    ENCRYPT_MESSAGE = 1,
    AUTHENTICATE_CONNECTION = 2,
    SIGN_CHILDCRED = 3,
};

/// "individual", "organization", "business", "government", "server" or "bot"; "unknown identity::Type" for
/// any other value.
[[nodiscard]] auto print(Type value) noexcept -> std::string_view;
} // namespace kessal::identity
