#include "kessal/protobuf/KeyTranslations.hpp"

#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/TranslationTable.imp.hpp"

namespace kessal::protobuf
{
namespace
{
using implementation::to_library;
using implementation::to_record;
using implementation::TranslationTable;
using implementation::zero;

// Library value on the left, record value on the right.

constexpr auto asymmetric_algorithms = TranslationTable<5>{{
    {0, AKEYTYPE_ERROR},
    {1, AKEYTYPE_NULL},
    {2, AKEYTYPE_LEGACY},
    {3, AKEYTYPE_SECP256K1},
    {4, AKEYTYPE_ED25519},
}};

constexpr auto credential_roles = TranslationTable<5>{{
    {0, CREDROLE_ERROR},
    {1, CREDROLE_MASTERKEY},
    {2, CREDROLE_CHILDKEY},
    {3, CREDROLE_CONTACT},
    {4, CREDROLE_VERIFY},
}};

constexpr auto credential_types = TranslationTable<3>{{
    {0, CREDTYPE_ERROR},
    {1, CREDTYPE_LEGACY},
    {2, CREDTYPE_HD},
}};

// MurmurHash3_32 (16) has no record value.
constexpr auto hash_types = TranslationTable<16>{{
    {0, HASHTYPE_ERROR},
    {1, HASHTYPE_NONE},
    {2, HASHTYPE_SHA256},
    {3, HASHTYPE_SHA512},
    {4, HASHTYPE_BLAKE2B160},
    {5, HASHTYPE_BLAKE2B256},
    {6, HASHTYPE_BLAKE2B512},
    {7, HASHTYPE_RIPEMD160},
    {8, HASHTYPE_SHA1},
    {9, HASHTYPE_SHA256D},
    {10, HASHTYPE_SHA256DC},
    {11, HASHTYPE_BITCOIN},
    {12, HASHTYPE_SIPHASH24},
    {13, HASHTYPE_X11},
    {14, HASHTYPE_KECCAK256},
    {15, HASHTYPE_ETHEREUM},
}};

constexpr auto key_modes = TranslationTable<4>{{
    {0, KEYMODE_ERROR},
    {1, KEYMODE_NULL},
    {2, KEYMODE_PUBLIC},
    {3, KEYMODE_PRIVATE},
}};

constexpr auto key_roles = TranslationTable<4>{{
    {0, KEYROLE_ERROR},
    {1, KEYROLE_AUTH},
    {2, KEYROLE_ENCRYPT},
    {3, KEYROLE_SIGN},
}};

// Shifted by one: the record reserves 0 for its error value, the library's 0 is "none".
constexpr auto languages = TranslationTable<11>{{
    {0, SEEDLANG_NONE},
    {1, SEEDLANG_EN},
    {2, SEEDLANG_JA},
    {3, SEEDLANG_KO},
    {4, SEEDLANG_ES},
    {5, SEEDLANG_ZH_HANS},
    {6, SEEDLANG_ZH_HANT},
    {7, SEEDLANG_FR},
    {8, SEEDLANG_IT},
    {9, SEEDLANG_CS},
    {10, SEEDLANG_PT},
}};

// Shifted by one, and without error values: the library's invalid style is 255, not 0.
constexpr auto seed_styles = TranslationTable<3>{{
    {0, SEEDTYPE_RAW},
    {1, SEEDTYPE_BIP39},
    {2, SEEDTYPE_KEEPSTONE},
}};
constexpr auto invalid_seed_style = std::uint8_t{255};

// Shifted by one; SIGROLE_NYM has no library role.
constexpr auto signature_roles = TranslationTable<12>{{
    {0, SIGROLE_PUBCREDENTIAL},
    {1, SIGROLE_PRIVCREDENTIAL},
    {2, SIGROLE_NYMIDSOURCE},
    {3, SIGROLE_CLAIM},
    {4, SIGROLE_SERVERCONTRACT},
    {5, SIGROLE_UNITDEFINITION},
    {6, SIGROLE_PEERREQUEST},
    {7, SIGROLE_PEERREPLY},
    {8, SIGROLE_CONTEXT},
    {9, SIGROLE_ACCOUNT},
    {10, SIGROLE_SERVERREQUEST},
    {11, SIGROLE_SERVERREPLY},
}};

constexpr auto source_proof_types = TranslationTable<3>{{
    {0, SOURCEPROOFTYPE_ERROR},
    {1, SOURCEPROOFTYPE_SELF_SIGNATURE},
    {2, SOURCEPROOFTYPE_SIGNATURE},
}};

constexpr auto source_types = TranslationTable<3>{{
    {0, SOURCETYPE_ERROR},
    {1, SOURCETYPE_PUBKEY},
    {2, SOURCETYPE_BIP47},
}};

constexpr auto symmetric_algorithms = TranslationTable<2>{{
    {0, SMODE_ERROR},
    {1, SMODE_CHACHA20POLY1305},
}};

constexpr auto symmetric_sources = TranslationTable<5>{{
    {0, SKEYTYPE_ERROR},
    {1, SKEYTYPE_RAW},
    {2, SKEYTYPE_ECDH},
    {3, SKEYTYPE_ARGON2},
    {4, SKEYTYPE_ARGON2ID},
}};
} // namespace

auto translate(AsymmetricKeyType in) noexcept -> crypto::asymmetric::Algorithm
{
    return to_library(asymmetric_algorithms, in, zero<crypto::asymmetric::Algorithm>);
}

auto translate(CredentialRole in) noexcept -> identity::CredentialRole
{
    return to_library(credential_roles, in, zero<identity::CredentialRole>);
}

auto translate(CredentialType in) noexcept -> identity::CredentialType
{
    return to_library(credential_types, in, zero<identity::CredentialType>);
}

auto translate(HashType in) noexcept -> crypto::HashType
{
    return to_library(hash_types, in, zero<crypto::HashType>);
}

auto translate(KeyMode in) noexcept -> crypto::asymmetric::Mode
{
    return to_library(key_modes, in, zero<crypto::asymmetric::Mode>);
}

auto translate(KeyRole in) noexcept -> crypto::asymmetric::Role
{
    return to_library(key_roles, in, zero<crypto::asymmetric::Role>);
}

auto translate(SeedLang in) noexcept -> crypto::Language
{
    return to_library(languages, in, zero<crypto::Language>);
}

auto translate(SeedType in) noexcept -> crypto::SeedStyle
{
    return to_library(seed_styles, in, static_cast<crypto::SeedStyle>(invalid_seed_style));
}

auto translate(SourceType in) noexcept -> identity::SourceType
{
    return to_library(source_types, in, zero<identity::SourceType>);
}

auto translate(SymmetricKeyType in) noexcept -> crypto::symmetric::Source
{
    return to_library(symmetric_sources, in, zero<crypto::symmetric::Source>);
}

auto translate(SymmetricMode in) noexcept -> crypto::symmetric::Algorithm
{
    return to_library(symmetric_algorithms, in, zero<crypto::symmetric::Algorithm>);
}
} // namespace kessal::protobuf

namespace kessal::crypto
{
auto translate(HashType in) noexcept -> protobuf::HashType
{
    return protobuf::implementation::to_record(protobuf::hash_types, in, protobuf::HASHTYPE_ERROR);
}

auto translate(Language in) noexcept -> protobuf::SeedLang
{
    return protobuf::implementation::to_record(protobuf::languages, in, protobuf::SEEDLANG_NONE);
}

auto translate(SeedStyle in) noexcept -> protobuf::SeedType
{
    return protobuf::implementation::to_record(protobuf::seed_styles, in, protobuf::SEEDTYPE_ERROR);
}

auto translate(SignatureRole in) noexcept -> protobuf::SignatureRole
{
    return protobuf::implementation::to_record(protobuf::signature_roles, in, protobuf::SIGROLE_ERROR);
}
} // namespace kessal::crypto

namespace kessal::crypto::asymmetric
{
auto translate(Algorithm in) noexcept -> protobuf::AsymmetricKeyType
{
    return protobuf::implementation::to_record(protobuf::asymmetric_algorithms, in, protobuf::AKEYTYPE_ERROR);
}

auto translate(Mode in) noexcept -> protobuf::KeyMode
{
    return protobuf::implementation::to_record(protobuf::key_modes, in, protobuf::KEYMODE_ERROR);
}

auto translate(Role in) noexcept -> protobuf::KeyRole
{
    return protobuf::implementation::to_record(protobuf::key_roles, in, protobuf::KEYROLE_ERROR);
}
} // namespace kessal::crypto::asymmetric

namespace kessal::crypto::symmetric
{
auto translate(Algorithm in) noexcept -> protobuf::SymmetricMode
{
    return protobuf::implementation::to_record(protobuf::symmetric_algorithms, in, protobuf::SMODE_ERROR);
}

auto translate(Source in) noexcept -> protobuf::SymmetricKeyType
{
    return protobuf::implementation::to_record(protobuf::symmetric_sources, in, protobuf::SKEYTYPE_ERROR);
}
} // namespace kessal::crypto::symmetric

namespace kessal::identity
{
auto translate(CredentialRole in) noexcept -> protobuf::CredentialRole
{
    return protobuf::implementation::to_record(protobuf::credential_roles, in, protobuf::CREDROLE_ERROR);
}

auto translate(CredentialType in) noexcept -> protobuf::CredentialType
{
    return protobuf::implementation::to_record(protobuf::credential_types, in, protobuf::CREDTYPE_ERROR);
}

auto translate(SourceProofType in) noexcept -> protobuf::SourceProofType
{
    return protobuf::implementation::to_record(protobuf::source_proof_types, in,
                                               protobuf::SOURCEPROOFTYPE_ERROR);
}

auto translate(SourceType in) noexcept -> protobuf::SourceType
{
    return protobuf::implementation::to_record(protobuf::source_types, in, protobuf::SOURCETYPE_ERROR);
}
} // namespace kessal::identity
