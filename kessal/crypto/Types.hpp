#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kessal::crypto
{
/// Hash functions the library knows. Stored and sent as these numbers; MurmurHash3_32 is never stored.
enum class HashType : std::uint8_t
{
    Error = 0,
    None = 1,
    Sha256 = 2,
    Sha512 = 3,
    Blake2b160 = 4,
    Blake2b256 = 5,
    Blake2b512 = 6,
    Ripemd160 = 7,
    Sha1 = 8,
    Sha256D = 9,
    Sha256DC = 10,
    Bitcoin = 11,
    SipHash24 = 12,
    X11 = 13,
    Keccak256 = 14,
    Ethereum = 15,
    MurmurHash3_32 = 16,
};

/// What a signature vouches for. A signature record stores the role one higher (0 there is the error value).
enum class SignatureRole : std::uint16_t
{
    PublicCredential = 0,
    PrivateCredential = 1,
    NymIDSource = 2,
    Claim = 3,
    ServerContract = 4,
    UnitDefinition = 5,
    PeerRequest = 6,
    PeerReply = 7,
    Context = 8,
    Account = 9,
    ServerRequest = 10,
    ServerReply = 11,
};

/// The kind of key a set of key-generation parameters asks for.
enum class ParameterType : std::uint8_t
{
    invalid = 0,
    rsa = 1,
    secp256k1 = 2,
    ed25519 = 3,
};

enum class EcdsaCurve : std::uint8_t
{
    invalid = 0,
    secp256k1 = 1,
    ed25519 = 2,
};

/// How a key agreement shapes its secret: 0 the provider's default form; 1 (secp256k1 only) the X
/// coordinate of the shared point alone.
enum class SecretStyle : std::uint32_t
{
    Default = 0,
    X_only = 1,
};

/// BIP-39 word-list languages.
enum class Language : std::uint8_t
{
    none = 0,
    en = 1,
    ja = 2,
    ko = 3,
    es = 4,
    zh_hans = 5,
    zh_hant = 6,
    fr = 7,
    it = 8,
    cz = 9,
    pt = 10,
};

/// A zeroed style is BIP-32: "invalid" is 255.
enum class SeedStyle : std::uint8_t
{
    BIP32 = 0,
    BIP39 = 1,
    PKT = 2,
    Error = 255,
};

/// Bits of entropy of a new seed.
enum class SeedStrength : std::size_t
{
    Twelve = 128,
    Fifteen = 160,
    Eighteen = 192,
    TwentyOne = 224,
    TwentyFour = 256,
};

/// Fixed texts in static storage; a value without a name gives "unknown crypto::<Type>".
[[nodiscard]] auto print(HashType value) noexcept -> std::string_view;
[[nodiscard]] auto print(Language value) noexcept -> std::string_view;
[[nodiscard]] auto print(SeedStyle value) noexcept -> std::string_view;
[[nodiscard]] auto print(SeedStrength value) noexcept -> std::string_view;
} // namespace kessal::crypto

namespace kessal::crypto::asymmetric
{
enum class Algorithm : std::uint8_t
{
    Error = 0,
    Null = 1,
    Legacy = 2,
    Secp256k1 = 3,
    ED25519 = 4,
};

enum class Role : std::uint8_t
{
    Error = 0,
    Auth = 1,
    Encrypt = 2,
    Sign = 3,
};

enum class Mode : std::uint8_t
{
    Error = 0,
    Null = 1,
    Public = 2,
    Private = 3,
};

[[nodiscard]] auto print(Algorithm value) noexcept -> std::string_view;
} // namespace kessal::crypto::asymmetric

namespace kessal::crypto::symmetric
{
/// Symmetric cipher modes.
enum class Algorithm : std::uint8_t
{
    Error = 0,
    ChaCha20Poly1305 = 1,
};

/// Where a symmetric key comes from.
enum class Source : std::uint8_t
{
    Error = 0,
    Raw = 1,
    ECDH = 2,
    Argon2i = 3,
    Argon2id = 4,
};

[[nodiscard]] auto print(Source value) noexcept -> std::string_view;
} // namespace kessal::crypto::symmetric
