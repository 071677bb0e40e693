#pragma once

#include <boost/preprocessor/arithmetic/inc.hpp>
#include <boost/preprocessor/repetition/repeat_from_to.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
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
class Bailment;
class BailmentReply;
class BasketItem;
class BasketParams;
class Bip47Channel;
class Bip47Direction;
class BlindedSeriesList;
class BlockchainAccountBirthDate;
class BlockchainAccountData;
class BlockchainAddress;
class BlockchainBlockPosition;
class BlockchainDeterministicAccountData;
class ChildCredentialParameters;
class Ciphertext;
class Claim;
class ClientContext;
class ConnectionInfo;
class ConnectionInfoReply;
class Contact;
class ContactData;
class ContactEvent;
class ContactItem;
class ContactSection;
class Context;
class Credential;
class CurrencyParams;
class DisplayDefinition;
class DisplayScale;
class Envelope;
class EquityParams;
class Faucet;
class FaucetReply;
class HDAccount;
class HDPath;
class Identifier;
class InstrumentRevision;
class Issuer;
class KeyCredential;
class ListenAddress;
class MasterCredentialParameters;
class NoticeAcknowledgement;
class Nym;
class NymIDSource;
class OutBailment;
class OutBailmentReply;
class PaymentCode;
class PaymentEvent;
class PaymentWorkflow;
class PeerReply;
class PeerRequest;
class PendingBailment;
class PendingCommand;
class RPCSessionData;
class RPCStatus;
class RPCTask;
class RPCTaskComplete;
class RPCTransactionData;
class ScaleRatio;
class Seed;
class ServerContext;
class ServerContract;
class Signature;
class SourceProof;
class SpentTokenList;
class StorageAccountIndex;
class StorageAccounts;
class StorageBip47ChannelList;
class StorageBip47Contexts;
class StorageBip47NymAddressIndex;
class StorageBlockchainAccountList;
class StorageBlockchainTransactions;
class StorageContactAddressIndex;
class StorageContactNymIndex;
class StorageContacts;
class StorageCredentials;
class StorageIDList;
class StorageIssuers;
class StorageItemHash;
class StorageItems;
class StorageNotary;
class StorageNym;
class StorageNymList;
class StoragePaymentWorkflows;
class StoragePurse;
class StorageRoot;
class StorageSeeds;
class StorageServers;
class StorageThread;
class StorageThreadItem;
class StorageUnits;
class StorageWorkflowIndex;
class StorageWorkflowType;
class StoreSecret;
class SymmetricKey;
class TaggedKey;
class UnitAccountMap;
class UnitDefinition;
class Verification;
class VerificationGroup;
class VerificationIdentity;
class VerificationItem;
class VerificationOffer;
class VerificationReply;
class VerificationRequest;
class VerificationSet;
enum AuthorityMode : int;
enum ContactSectionName : int;
enum CredentialRole : int;
enum CredentialType : int;
enum KeyMode : int;
enum KeyRole : int;
enum PaymentEventType : int;
enum PaymentWorkflowType : int;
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
/// The member units named so far by the items of one basket under check, by unit identifier.
using UnitTally = std::map<std::string, std::uint64_t, std::less<>>;
/// The nyms named so far by the identities of one verification group under check, by identifier hash.
using IdentityCounter = std::map<std::string, unsigned long long, std::less<void>>;
/// The events of one payment workflow under check that passed, by type.
using EventTally = std::map<PaymentEventType, std::uint64_t>;

KESSAL_SYNTAX_DECLARE(AsymmetricKey, CredentialType, KeyMode, KeyRole)
KESSAL_SYNTAX_DECLARE(Authority, const Identifier&, const KeyMode&, bool&,
                      const AuthorityMode& = AuthorityMode{})
KESSAL_SYNTAX_DECLARE(Bailment)
KESSAL_SYNTAX_DECLARE(BailmentReply)
KESSAL_SYNTAX_DECLARE(BasketItem, UnitTally&)
KESSAL_SYNTAX_DECLARE(BasketParams)
KESSAL_SYNTAX_DECLARE(Bip47Channel)
KESSAL_SYNTAX_DECLARE(Bip47Direction)
KESSAL_SYNTAX_DECLARE(BlindedSeriesList, const std::string&)
KESSAL_SYNTAX_DECLARE(BlockchainAccountBirthDate)
KESSAL_SYNTAX_DECLARE(BlockchainAccountData)
KESSAL_SYNTAX_DECLARE(BlockchainAddress)
KESSAL_SYNTAX_DECLARE(BlockchainAddress, bool, bool)
KESSAL_SYNTAX_DECLARE(BlockchainBlockPosition)
KESSAL_SYNTAX_DECLARE(BlockchainDeterministicAccountData)
KESSAL_SYNTAX_DECLARE(ChildCredentialParameters)
KESSAL_SYNTAX_DECLARE(Ciphertext, bool)
KESSAL_SYNTAX_DECLARE(Claim)
KESSAL_SYNTAX_DECLARE(ClientContext)
KESSAL_SYNTAX_DECLARE(ConnectionInfo)
KESSAL_SYNTAX_DECLARE(ConnectionInfoReply)
KESSAL_SYNTAX_DECLARE(Contact)
KESSAL_SYNTAX_DECLARE(ContactData, ClaimCheckType)
KESSAL_SYNTAX_DECLARE(ContactEvent)
KESSAL_SYNTAX_DECLARE(ContactItem)
KESSAL_SYNTAX_DECLARE(ContactItem, ClaimCheckType, std::pair<unsigned int, ContactSectionName>)
KESSAL_SYNTAX_DECLARE(ContactSection, ClaimCheckType, unsigned int)
KESSAL_SYNTAX_DECLARE(Context)
KESSAL_SYNTAX_DECLARE(Credential, const KeyMode& = KeyMode{}, CredentialRole = CredentialRole{}, bool = true)
KESSAL_SYNTAX_DECLARE(CurrencyParams)
KESSAL_SYNTAX_DECLARE(DisplayDefinition)
KESSAL_SYNTAX_DECLARE(DisplayScale)
KESSAL_SYNTAX_DECLARE(Envelope)
KESSAL_SYNTAX_DECLARE(EquityParams)
KESSAL_SYNTAX_DECLARE(Faucet)
KESSAL_SYNTAX_DECLARE(FaucetReply)
KESSAL_SYNTAX_DECLARE(HDAccount)
KESSAL_SYNTAX_DECLARE(HDPath)
KESSAL_SYNTAX_DECLARE(Identifier)
KESSAL_SYNTAX_DECLARE(InstrumentRevision)
KESSAL_SYNTAX_DECLARE(Issuer)
KESSAL_SYNTAX_DECLARE(KeyCredential, CredentialType, KeyMode)
KESSAL_SYNTAX_DECLARE(ListenAddress)
KESSAL_SYNTAX_DECLARE(MasterCredentialParameters, bool&)
KESSAL_SYNTAX_DECLARE(NoticeAcknowledgement)
KESSAL_SYNTAX_DECLARE(Nym)
KESSAL_SYNTAX_DECLARE(NymIDSource)
KESSAL_SYNTAX_DECLARE(OutBailment)
KESSAL_SYNTAX_DECLARE(OutBailmentReply)
KESSAL_SYNTAX_DECLARE(PaymentCode)
KESSAL_SYNTAX_DECLARE(PaymentEvent, std::uint32_t, PaymentWorkflowType, EventTally&)
KESSAL_SYNTAX_DECLARE(PaymentWorkflow)
KESSAL_SYNTAX_DECLARE(PeerReply)
KESSAL_SYNTAX_DECLARE(PeerRequest)
KESSAL_SYNTAX_DECLARE(PendingBailment)
KESSAL_SYNTAX_DECLARE(PendingCommand)
KESSAL_SYNTAX_DECLARE(RPCSessionData)
KESSAL_SYNTAX_DECLARE(RPCStatus)
KESSAL_SYNTAX_DECLARE(RPCTask)
KESSAL_SYNTAX_DECLARE(RPCTaskComplete)
KESSAL_SYNTAX_DECLARE(RPCTransactionData)
KESSAL_SYNTAX_DECLARE(ScaleRatio)
KESSAL_SYNTAX_DECLARE(Seed)
KESSAL_SYNTAX_DECLARE(ServerContext)
KESSAL_SYNTAX_DECLARE(ServerContract)
KESSAL_SYNTAX_DECLARE(Signature, const Identifier&, const Identifier&, unsigned int&, unsigned int&,
                      unsigned int&, unsigned int&, SignatureRole = SignatureRole{})
KESSAL_SYNTAX_DECLARE(Signature, SignatureRole = SignatureRole{})
KESSAL_SYNTAX_DECLARE(SourceProof, bool&)
KESSAL_SYNTAX_DECLARE(SpentTokenList)
KESSAL_SYNTAX_DECLARE(StorageAccountIndex)
KESSAL_SYNTAX_DECLARE(StorageAccounts)
KESSAL_SYNTAX_DECLARE(StorageBip47ChannelList)
KESSAL_SYNTAX_DECLARE(StorageBip47Contexts)
KESSAL_SYNTAX_DECLARE(StorageBip47NymAddressIndex)
KESSAL_SYNTAX_DECLARE(StorageBlockchainAccountList)
KESSAL_SYNTAX_DECLARE(StorageBlockchainTransactions)
KESSAL_SYNTAX_DECLARE(StorageContactAddressIndex)
KESSAL_SYNTAX_DECLARE(StorageContactNymIndex)
KESSAL_SYNTAX_DECLARE(StorageContacts)
KESSAL_SYNTAX_DECLARE(StorageCredentials)
KESSAL_SYNTAX_DECLARE(StorageIDList)
KESSAL_SYNTAX_DECLARE(StorageIssuers)
KESSAL_SYNTAX_DECLARE(StorageItemHash)
KESSAL_SYNTAX_DECLARE(StorageItems)
KESSAL_SYNTAX_DECLARE(StorageNotary)
KESSAL_SYNTAX_DECLARE(StorageNym)
KESSAL_SYNTAX_DECLARE(StorageNymList)
KESSAL_SYNTAX_DECLARE(StoragePaymentWorkflows)
KESSAL_SYNTAX_DECLARE(StoragePurse)
KESSAL_SYNTAX_DECLARE(StorageRoot)
KESSAL_SYNTAX_DECLARE(StorageSeeds)
KESSAL_SYNTAX_DECLARE(StorageServers)
KESSAL_SYNTAX_DECLARE(StorageThread)
KESSAL_SYNTAX_DECLARE(StorageThreadItem)
KESSAL_SYNTAX_DECLARE(StorageUnits)
KESSAL_SYNTAX_DECLARE(StorageWorkflowIndex)
KESSAL_SYNTAX_DECLARE(StorageWorkflowType)
KESSAL_SYNTAX_DECLARE(StoreSecret)
KESSAL_SYNTAX_DECLARE(SymmetricKey)
KESSAL_SYNTAX_DECLARE(TaggedKey)
KESSAL_SYNTAX_DECLARE(UnitAccountMap)
KESSAL_SYNTAX_DECLARE(UnitDefinition, bool = true)
KESSAL_SYNTAX_DECLARE(Verification)
KESSAL_SYNTAX_DECLARE(VerificationGroup, VerificationCheckType)
KESSAL_SYNTAX_DECLARE(VerificationIdentity, IdentityCounter&, VerificationCheckType)
KESSAL_SYNTAX_DECLARE(VerificationItem, VerificationCheckType)
KESSAL_SYNTAX_DECLARE(VerificationOffer)
KESSAL_SYNTAX_DECLARE(VerificationReply)
KESSAL_SYNTAX_DECLARE(VerificationRequest)
KESSAL_SYNTAX_DECLARE(VerificationSet, VerificationCheckType)
} // namespace kessal::protobuf::syntax
