#pragma once

#include <boost/preprocessor/arithmetic/inc.hpp>
#include <boost/preprocessor/repetition/repeat_from_to.hpp>

#include <cstdint>
#include <utility>

// The checkers of every record type that has rules: for each, version_1 to version_20 with the extra
// arguments its rules take (defaults where a caller may leave them out). Each record type's checkers are
// defined in syntax/<Record>.cpp. Record types whose rules are not written yet are listed in Pending.hpp
// instead, never here.

namespace kessal::util
{
class Logger;
} // namespace kessal::util

namespace kessal::protobuf
{
class AsymmetricKey;
class Authority;
class ChildCredentialParameters;
class Ciphertext;
class Claim;
class ClientContext;
class Contact;
class ContactData;
class ContactEvent;
class ContactItem;
class ContactSection;
class Credential;
class CurrencyParams;
class DisplayDefinition;
class DisplayScale;
class Envelope;
class EquityParams;
class Identifier;
class KeyCredential;
class ListenAddress;
class MasterCredentialParameters;
class Nym;
class NymIDSource;
class PaymentCode;
class Seed;
class ServerContract;
class Signature;
class SourceProof;
class SpentTokenList;
class StoreSecret;
class SymmetricKey;
class TaggedKey;
class UnitAccountMap;
class UnitDefinition;

enum AuthorityMode : int;
enum ContactSectionName : int;
enum CredentialRole : int;
enum CredentialType : int;
enum KeyMode : int;
enum KeyRole : int;
enum SignatureRole : int;
} // namespace kessal::protobuf

/// Declares version_1 .. version_20 of one record type: the record, the logger, then the extra parameters.
// clang-format off
#define KESSAL_SYNTAX_DECLARE_VERSION(z, n, params) [[nodiscard]] auto version_##n params noexcept -> bool;
// clang-format on
#define KESSAL_SYNTAX_DECLARE(Record, ...)                                                                   \
    BOOST_PP_REPEAT_FROM_TO(1, 21, KESSAL_SYNTAX_DECLARE_VERSION,                                            \
                            (const Record&, const ::kessal::util::Logger& __VA_OPT__(, ) __VA_ARGS__))

namespace kessal::protobuf::syntax
{
/// Whether the items of contact data under check carry their own identifier: 0, none may (contacts,
/// credentials, a nym's own data); any other value (callers write 1), every item must.
using ClaimCheckType = std::uint8_t;
/// The same choice for the items of claim verifications.
using VerificationCheckType = std::uint8_t;

KESSAL_SYNTAX_DECLARE(AsymmetricKey, CredentialType, KeyMode, KeyRole)
KESSAL_SYNTAX_DECLARE(Authority, const Identifier&, const KeyMode&, bool&,
                      const AuthorityMode& = AuthorityMode{})
KESSAL_SYNTAX_DECLARE(ChildCredentialParameters)
KESSAL_SYNTAX_DECLARE(Ciphertext, bool)
KESSAL_SYNTAX_DECLARE(Claim)
KESSAL_SYNTAX_DECLARE(ClientContext)
KESSAL_SYNTAX_DECLARE(Contact)
KESSAL_SYNTAX_DECLARE(ContactData, ClaimCheckType)
KESSAL_SYNTAX_DECLARE(ContactEvent)
KESSAL_SYNTAX_DECLARE(ContactItem)
KESSAL_SYNTAX_DECLARE(ContactItem, ClaimCheckType, std::pair<unsigned int, ContactSectionName>)
KESSAL_SYNTAX_DECLARE(ContactSection, ClaimCheckType, unsigned int)
KESSAL_SYNTAX_DECLARE(Credential, const KeyMode& = KeyMode{}, CredentialRole = CredentialRole{}, bool = true)
KESSAL_SYNTAX_DECLARE(CurrencyParams)
KESSAL_SYNTAX_DECLARE(DisplayDefinition)
KESSAL_SYNTAX_DECLARE(DisplayScale)
KESSAL_SYNTAX_DECLARE(Envelope)
KESSAL_SYNTAX_DECLARE(EquityParams)
KESSAL_SYNTAX_DECLARE(Identifier)
KESSAL_SYNTAX_DECLARE(KeyCredential, CredentialType, KeyMode)
KESSAL_SYNTAX_DECLARE(ListenAddress)
KESSAL_SYNTAX_DECLARE(MasterCredentialParameters, bool&)
KESSAL_SYNTAX_DECLARE(Nym)
KESSAL_SYNTAX_DECLARE(NymIDSource)
KESSAL_SYNTAX_DECLARE(PaymentCode)
KESSAL_SYNTAX_DECLARE(Seed)
KESSAL_SYNTAX_DECLARE(ServerContract)
KESSAL_SYNTAX_DECLARE(Signature, const Identifier&, const Identifier&, unsigned int&, unsigned int&,
                      unsigned int&, unsigned int&, SignatureRole = SignatureRole{})
KESSAL_SYNTAX_DECLARE(Signature, SignatureRole = SignatureRole{})
KESSAL_SYNTAX_DECLARE(SourceProof, bool&)
KESSAL_SYNTAX_DECLARE(SpentTokenList)
KESSAL_SYNTAX_DECLARE(StoreSecret)
KESSAL_SYNTAX_DECLARE(SymmetricKey)
KESSAL_SYNTAX_DECLARE(TaggedKey)
KESSAL_SYNTAX_DECLARE(UnitAccountMap)
KESSAL_SYNTAX_DECLARE(UnitDefinition, bool = true)
} // namespace kessal::protobuf::syntax
