#pragma once

// Conversions between the key, cipher, signature, credential, nym-source and seed enumerations that records
// store and the library's own enumerations: the one home of these tables. Every conversion is a fixed table;
// a value that the table does not list becomes the target's error value (0), except where a function says
// otherwise. Nothing here throws, logs or allocates; any thread.
//
// The library's enumerations are defined by the crypto and identity code (kessal/crypto/Types.hpp and the
// identity headers); they are only declared here, with the underlying types those definitions must keep.
// The record enumerations are the generated ones (their underlying type is int), also only declared, so
// this header pulls in no generated code.
//
// Naming: a conversion lives in the namespace of its argument's type (library to record in the library
// enumeration's namespace, record to library in kessal::protobuf), so that an unqualified `translate(x)`
// finds exactly one function by argument-dependent lookup wherever it is called from.

#include <cstdint>

namespace kessal::crypto
{
enum class HashType : std::uint8_t;
enum class Language : std::uint8_t;
enum class SeedStyle : std::uint8_t;
enum class SignatureRole : std::uint16_t; // the one library enumeration here wider than a byte
} // namespace kessal::crypto

namespace kessal::crypto::asymmetric
{
enum class Algorithm : std::uint8_t;
enum class Mode : std::uint8_t;
enum class Role : std::uint8_t;
} // namespace kessal::crypto::asymmetric

namespace kessal::crypto::symmetric
{
enum class Algorithm : std::uint8_t;
enum class Source : std::uint8_t;
} // namespace kessal::crypto::symmetric

namespace kessal::identity
{
enum class CredentialRole : std::uint8_t;
enum class CredentialType : std::uint8_t;
enum class SourceProofType : std::uint8_t;
enum class SourceType : std::uint8_t;
} // namespace kessal::identity

namespace kessal::protobuf
{
enum AsymmetricKeyType : int;
enum CredentialRole : int;
enum CredentialType : int;
enum HashType : int;
enum KeyMode : int;
enum KeyRole : int;
enum SeedLang : int;
enum SeedType : int;
enum SignatureRole : int;
enum SourceProofType : int;
enum SourceType : int;
enum SymmetricKeyType : int;
enum SymmetricMode : int;
} // namespace kessal::protobuf

// Library value to record value.
namespace kessal::crypto
{
/// Same numbers for 0 to 15; MurmurHash3_32 (16) has no record value and gives HASHTYPE_ERROR.
[[nodiscard]] auto translate(HashType in) noexcept -> protobuf::HashType;
/// English and the other word lists move up by one (0 "none" is SEEDLANG_NONE); a language without a record
/// value is written as SEEDLANG_NONE, never as SEEDLANG_ERROR.
[[nodiscard]] auto translate(Language in) noexcept -> protobuf::SeedLang;
/// BIP-32 (0) is SEEDTYPE_RAW, BIP-39 (1) SEEDTYPE_BIP39, keepstone (2) SEEDTYPE_KEEPSTONE; anything else,
/// the invalid style 255 included, is SEEDTYPE_ERROR.
[[nodiscard]] auto translate(SeedStyle in) noexcept -> protobuf::SeedType;
/// The twelve roles 0 to 11 are written as 1 to 12; SIGROLE_NYM (13) is never produced.
[[nodiscard]] auto translate(SignatureRole in) noexcept -> protobuf::SignatureRole;
} // namespace kessal::crypto

namespace kessal::crypto::asymmetric
{
[[nodiscard]] auto translate(Algorithm in) noexcept -> protobuf::AsymmetricKeyType;
[[nodiscard]] auto translate(Mode in) noexcept -> protobuf::KeyMode;
[[nodiscard]] auto translate(Role in) noexcept -> protobuf::KeyRole;
} // namespace kessal::crypto::asymmetric

namespace kessal::crypto::symmetric
{
[[nodiscard]] auto translate(Algorithm in) noexcept -> protobuf::SymmetricMode;
[[nodiscard]] auto translate(Source in) noexcept -> protobuf::SymmetricKeyType;
} // namespace kessal::crypto::symmetric

namespace kessal::identity
{
[[nodiscard]] auto translate(CredentialRole in) noexcept -> protobuf::CredentialRole;
[[nodiscard]] auto translate(CredentialType in) noexcept -> protobuf::CredentialType;
[[nodiscard]] auto translate(SourceProofType in) noexcept -> protobuf::SourceProofType;
[[nodiscard]] auto translate(SourceType in) noexcept -> protobuf::SourceType;
} // namespace kessal::identity

// Record value to library value. Signature roles and source proof types are only ever written, never read
// back into the library's enumerations, so they have no function in this direction.
namespace kessal::protobuf
{
[[nodiscard]] auto translate(AsymmetricKeyType in) noexcept -> crypto::asymmetric::Algorithm;
[[nodiscard]] auto translate(CredentialRole in) noexcept -> identity::CredentialRole;
[[nodiscard]] auto translate(CredentialType in) noexcept -> identity::CredentialType;
/// HASHTYPE_ERROR and any undeclared number give the invalid hash type (0).
[[nodiscard]] auto translate(HashType in) noexcept -> crypto::HashType;
[[nodiscard]] auto translate(KeyMode in) noexcept -> crypto::asymmetric::Mode;
[[nodiscard]] auto translate(KeyRole in) noexcept -> crypto::asymmetric::Role;
/// SEEDLANG_NONE and every value without an entry (SEEDLANG_ERROR included) give "none" (0).
[[nodiscard]] auto translate(SeedLang in) noexcept -> crypto::Language;
/// Reads a stored seed type back: SEEDTYPE_RAW is BIP-32 (0), and a type without an entry, SEEDTYPE_ERROR
/// included, is the invalid style 255 rather than 0 (0 is a real style).
[[nodiscard]] auto translate(SeedType in) noexcept -> crypto::SeedStyle;
[[nodiscard]] auto translate(SourceType in) noexcept -> identity::SourceType;
[[nodiscard]] auto translate(SymmetricKeyType in) noexcept -> crypto::symmetric::Source;
[[nodiscard]] auto translate(SymmetricMode in) noexcept -> crypto::symmetric::Algorithm;
} // namespace kessal::protobuf
