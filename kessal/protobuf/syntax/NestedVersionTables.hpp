#pragma once

#include "kessal/protobuf/syntax/VersionTable.hpp"

// Nested-version tables: for each version of an outer record, the range of versions that a nested record
// of one type may have. Each accessor returns the same constant table on every call, from any thread, and
// never throws. Accessors are named <Outer>Allowed<Nested>; as <Nested> is sometimes a field or older name,
// the comment after each accessor names the type it bounds.

namespace kessal::protobuf::syntax
{

// Keys, credentials, nyms and signatures
[[nodiscard]] auto AsymmetricKeyAllowedCiphertext() noexcept -> const VersionTable&;             // Ciphertext
[[nodiscard]] auto AsymmetricKeyAllowedHDPath() noexcept -> const VersionTable&;                 // HDPath
[[nodiscard]] auto AuthorityAllowedCredential() noexcept -> const VersionTable&;                 // Credential
[[nodiscard]] auto AuthorityAllowedIdentifier() noexcept -> const VersionTable&;                 // Identifier
[[nodiscard]] auto ChildCredentialParametersAllowedIdentifier() noexcept -> const VersionTable&; // Identifier
[[nodiscard]] auto CiphertextAllowedSymmetricKey() noexcept -> const VersionTable&; // SymmetricKey
[[nodiscard]] auto CredentialAllowedChildParams() noexcept
    -> const VersionTable&; // ChildCredentialParameters
[[nodiscard]] auto CredentialAllowedContactData() noexcept -> const VersionTable&;   // ContactData
[[nodiscard]] auto CredentialAllowedIdentifier() noexcept -> const VersionTable&;    // Identifier
[[nodiscard]] auto CredentialAllowedKeyCredential() noexcept -> const VersionTable&; // KeyCredential
[[nodiscard]] auto CredentialAllowedMasterParams() noexcept
    -> const VersionTable&; // MasterCredentialParameters
[[nodiscard]] auto CredentialAllowedSignatures() noexcept -> const VersionTable&;       // Signature
[[nodiscard]] auto CredentialAllowedVerificationItem() noexcept -> const VersionTable&; // VerificationSet
[[nodiscard]] auto EnvelopeAllowedAsymmetricKey() noexcept -> const VersionTable&;      // AsymmetricKey
[[nodiscard]] auto EnvelopeAllowedCiphertext() noexcept -> const VersionTable&;         // Ciphertext
[[nodiscard]] auto EnvelopeAllowedTaggedKey() noexcept -> const VersionTable&;          // TaggedKey
[[nodiscard]] auto KeyCredentialAllowedAsymmetricKey() noexcept -> const VersionTable&; // AsymmetricKey
[[nodiscard]] auto MasterParamsAllowedNymIDSource() noexcept -> const VersionTable&;    // NymIDSource
[[nodiscard]] auto MasterParamsAllowedSourceProof() noexcept -> const VersionTable&;    // SourceProof
[[nodiscard]] auto NymAllowedAuthority() noexcept -> const VersionTable&;               // Authority
[[nodiscard]] auto NymAllowedIdentifier() noexcept -> const VersionTable&;              // Identifier
[[nodiscard]] auto NymAllowedNymIDSource() noexcept -> const VersionTable&;             // NymIDSource
[[nodiscard]] auto NymIDSourceAllowedAsymmetricKey() noexcept -> const VersionTable&;   // AsymmetricKey
[[nodiscard]] auto NymIDSourceAllowedPaymentCode() noexcept -> const VersionTable&;     // PaymentCode
[[nodiscard]] auto SeedAllowedCiphertext() noexcept -> const VersionTable&;             // Ciphertext
[[nodiscard]] auto SeedAllowedIdentifier() noexcept -> const VersionTable&;             // Identifier
[[nodiscard]] auto SymmetricKeyAllowedCiphertext() noexcept -> const VersionTable&;     // Ciphertext
[[nodiscard]] auto TaggedKeyAllowedSymmetricKey() noexcept -> const VersionTable&;      // SymmetricKey
[[nodiscard]] auto HDPathAllowedIdentifier() noexcept -> const VersionTable&;           // Identifier
[[nodiscard]] auto SignatureAllowedIdentifier() noexcept -> const VersionTable&;        // Identifier

// Contacts, claims and verifications
[[nodiscard]] auto ClaimAllowedContactItem() noexcept -> const VersionTable&;               // ContactItem
[[nodiscard]] auto ClaimAllowedIdentifier() noexcept -> const VersionTable&;                // Identifier
[[nodiscard]] auto ContactAllowedContactData() noexcept -> const VersionTable&;             // ContactData
[[nodiscard]] auto ContactDataAllowedContactSection() noexcept -> const VersionTable&;      // ContactSection
[[nodiscard]] auto ContactItemAllowedIdentifier() noexcept -> const VersionTable&;          // Identifier
[[nodiscard]] auto ContactSectionAllowedItem() noexcept -> const VersionTable&;             // ContactItem
[[nodiscard]] auto ContactEventAllowedAccountEvent() noexcept -> const VersionTable&;       // AccountEvent
[[nodiscard]] auto VerificationAllowedIdentifier() noexcept -> const VersionTable&;         // Identifier
[[nodiscard]] auto VerificationIdentityAllowedIdentifier() noexcept -> const VersionTable&; // Identifier
[[nodiscard]] auto VerificationIdentityAllowedVerificationItem() noexcept
    -> const VersionTable&;                                                             // VerificationItem
[[nodiscard]] auto VerificationItemAllowedIdentifier() noexcept -> const VersionTable&; // Identifier
[[nodiscard]] auto VerificationItemAllowedSignature() noexcept -> const VersionTable&;  // Signature
[[nodiscard]] auto VerificationGroupAllowedIdentity() noexcept -> const VersionTable&; // VerificationIdentity
[[nodiscard]] auto VerificationOfferAllowedClaim() noexcept -> const VersionTable&;    // Claim
[[nodiscard]] auto VerificationOfferAllowedIdentifier() noexcept -> const VersionTable&; // Identifier
[[nodiscard]] auto VerificationOfferAllowedVerificationItem() noexcept
    -> const VersionTable&;                                                       // VerificationItem
[[nodiscard]] auto VerificationSetAllowedGroup() noexcept -> const VersionTable&; // VerificationGroup
[[nodiscard]] auto VerificationReplyAllowedVerification() noexcept -> const VersionTable&; // Verification
[[nodiscard]] auto VerificationRequestAllowedClaim() noexcept -> const VersionTable&;      // Claim

// Contracts and units
[[nodiscard]] auto ServerContractAllowedIdentifier() noexcept -> const VersionTable&;      // Identifier
[[nodiscard]] auto ServerContractAllowedListenAddress() noexcept -> const VersionTable&;   // ListenAddress
[[nodiscard]] auto ServerContractAllowedNym() noexcept -> const VersionTable&;             // Nym
[[nodiscard]] auto ServerContractAllowedSignature() noexcept -> const VersionTable&;       // Signature
[[nodiscard]] auto UnitDefinitionAllowedBasketParams() noexcept -> const VersionTable&;    // BasketParams
[[nodiscard]] auto UnitDefinitionAllowedCurrencyParams() noexcept -> const VersionTable&;  // CurrencyParams
[[nodiscard]] auto UnitDefinitionAllowedIdentifier() noexcept -> const VersionTable&;      // Identifier
[[nodiscard]] auto UnitDefinitionAllowedNym() noexcept -> const VersionTable&;             // Nym
[[nodiscard]] auto UnitDefinitionAllowedSecurityParams() noexcept -> const VersionTable&;  // EquityParams
[[nodiscard]] auto UnitDefinitionAllowedSignature() noexcept -> const VersionTable&;       // Signature
[[nodiscard]] auto BasketParamsAllowedBasketItem() noexcept -> const VersionTable&;        // BasketItem
[[nodiscard]] auto CurrencyParamsAllowedDisplayScales() noexcept -> const VersionTable&;   // DisplayScale
[[nodiscard]] auto DisplayDefinitionAllowedDisplayScale() noexcept -> const VersionTable&; // DisplayScale
[[nodiscard]] auto DisplayScaleAllowedScaleRatios() noexcept -> const VersionTable&;       // ScaleRatio

// Notary contexts, requests, replies and issuers
[[nodiscard]] auto ContextAllowedServer() noexcept -> const VersionTable&;               // ServerContext
[[nodiscard]] auto ContextAllowedIdentifier() noexcept -> const VersionTable&;           // Identifier
[[nodiscard]] auto ContextAllowedSignature() noexcept -> const VersionTable&;            // Signature
[[nodiscard]] auto ServerContextAllowedIdentifier() noexcept -> const VersionTable&;     // Identifier
[[nodiscard]] auto ServerContextAllowedPendingCommand() noexcept -> const VersionTable&; // PendingCommand
[[nodiscard]] auto ServerReplyAllowedIdentifier() noexcept -> const VersionTable&;       // Identifier
[[nodiscard]] auto ServerReplyAllowedVQXPush() noexcept -> const VersionTable&;          // VQXPush
[[nodiscard]] auto ServerReplyAllowedSignature() noexcept -> const VersionTable&;        // Signature
[[nodiscard]] auto ServerRequestAllowedIdentifier() noexcept -> const VersionTable&;     // Identifier
[[nodiscard]] auto ServerRequestAllowedNym() noexcept -> const VersionTable&;            // Nym
[[nodiscard]] auto ServerRequestAllowedSignature() noexcept -> const VersionTable&;      // Signature
[[nodiscard]] auto IssuerAllowedPeerRequestHistory() noexcept -> const VersionTable&;    // PeerRequestHistory
[[nodiscard]] auto IssuerAllowedUnitAccountMap() noexcept -> const VersionTable&;        // UnitAccountMap
[[nodiscard]] auto PeerRequestHistoryAllowedPeerRequestWorkflow() noexcept
    -> const VersionTable&; // PeerRequestWorkflow

// Peer objects, requests and replies
[[nodiscard]] auto BailmentAllowedIdentifier() noexcept -> const VersionTable&;       // Identifier
[[nodiscard]] auto ConnectionInfoAllowedIdentifier() noexcept -> const VersionTable&; // Identifier
[[nodiscard]] auto FaucetReplyAllowedBlockchainTransaction() noexcept
    -> const VersionTable&;                                                        // BlockchainTransaction
[[nodiscard]] auto OutbailmentAllowedIdentifier() noexcept -> const VersionTable&; // Identifier
[[nodiscard]] auto PendingBailmentAllowedIdentifier() noexcept -> const VersionTable&; // Identifier
[[nodiscard]] auto PeerObjectAllowedNym() noexcept -> const VersionTable&;             // Nym
[[nodiscard]] auto PeerObjectAllowedPeerReply() noexcept -> const VersionTable&;       // PeerReply
[[nodiscard]] auto PeerObjectAllowedPeerRequest() noexcept -> const VersionTable&;     // PeerRequest
[[nodiscard]] auto PeerObjectAllowedPurse() noexcept -> const VersionTable&;           // Purse
[[nodiscard]] auto PeerReplyAllowedBailment() noexcept -> const VersionTable&;         // BailmentReply
[[nodiscard]] auto PeerReplyAllowedConnectionInfo() noexcept -> const VersionTable&;   // ConnectionInfoReply
[[nodiscard]] auto PeerReplyAllowedFaucetReply() noexcept -> const VersionTable&;      // FaucetReply
[[nodiscard]] auto PeerReplyAllowedIdentifier() noexcept -> const VersionTable&;       // Identifier
[[nodiscard]] auto PeerReplyAllowedNotice() noexcept -> const VersionTable&;      // NoticeAcknowledgement
[[nodiscard]] auto PeerReplyAllowedOutBailment() noexcept -> const VersionTable&; // OutBailmentReply
[[nodiscard]] auto PeerReplyAllowedSignature() noexcept -> const VersionTable&;   // Signature
[[nodiscard]] auto PeerReplyAllowedVerificationReply() noexcept -> const VersionTable&;   // VerificationReply
[[nodiscard]] auto PeerRequestAllowedBailment() noexcept -> const VersionTable&;          // Bailment
[[nodiscard]] auto PeerRequestAllowedConnectionInfo() noexcept -> const VersionTable&;    // ConnectionInfo
[[nodiscard]] auto PeerRequestAllowedFaucet() noexcept -> const VersionTable&;            // Faucet
[[nodiscard]] auto PeerRequestAllowedIdentifier() noexcept -> const VersionTable&;        // Identifier
[[nodiscard]] auto PeerRequestAllowedOutBailment() noexcept -> const VersionTable&;       // OutBailment
[[nodiscard]] auto PeerRequestAllowedPendingBailment() noexcept -> const VersionTable&;   // PendingBailment
[[nodiscard]] auto PeerRequestAllowedSignature() noexcept -> const VersionTable&;         // Signature
[[nodiscard]] auto PeerRequestAllowedStoreSecret() noexcept -> const VersionTable&;       // StoreSecret
[[nodiscard]] auto PeerRequestAllowedVerificationOffer() noexcept -> const VersionTable&; // VerificationOffer
[[nodiscard]] auto PeerRequestAllowedVerificationRequest() noexcept
    -> const VersionTable&; // VerificationRequest

// Payment workflows
[[nodiscard]] auto PaymentWorkflowAllowedInstrumentRevision() noexcept
    -> const VersionTable&;                                                              // InstrumentRevision
[[nodiscard]] auto PaymentWorkflowAllowedPaymentEvent() noexcept -> const VersionTable&; // PaymentEvent

// Blockchain accounts, addresses and payment-code channels
[[nodiscard]] auto Bip47ChannelAllowedBip47Direction() noexcept -> const VersionTable&; // Bip47Direction
[[nodiscard]] auto Bip47ChannelAllowedBlockchainDeterministicAccountData() noexcept
    -> const VersionTable&; // BlockchainDeterministicAccountData
[[nodiscard]] auto Bip47ChannelAllowedPaymentCode() noexcept -> const VersionTable&; // PaymentCode
[[nodiscard]] auto Bip47DirectionAllowedBlockchainAddress() noexcept
    -> const VersionTable&; // BlockchainAddress
[[nodiscard]] auto BlockchainAccountDataAllowedBlockchainAccountBirthDate() noexcept
    -> const VersionTable&; // BlockchainAccountBirthDate
[[nodiscard]] auto BlockchainAccountDataAllowedBlockchainActivity() noexcept
    -> const VersionTable&; // BlockchainActivity
[[nodiscard]] auto BlockchainAddressAllowedAsymmetricKey() noexcept -> const VersionTable&; // AsymmetricKey
[[nodiscard]] auto BlockchainDeterministicAccountDataAllowedBlockchainAccountData() noexcept
    -> const VersionTable&; // BlockchainAccountData
[[nodiscard]] auto BlockchainDeterministicAccountDataAllowedHDPath() noexcept
    -> const VersionTable&;                                                                      // HDPath
[[nodiscard]] auto BlockchainEthereumAccountDataAllowedHDPath() noexcept -> const VersionTable&; // HDPath
[[nodiscard]] auto BlockchainEthereumAccountDataAllowedBlockchainImportedAccountData() noexcept
    -> const VersionTable&; // BlockchainImportedAccountData
[[nodiscard]] auto BlockchainImportedAccountDataAllowedBlockchainAccountData() noexcept
    -> const VersionTable&; // BlockchainAccountData
[[nodiscard]] auto BlockchainImportedAccountDataAllowedBlockchainAddress() noexcept
    -> const VersionTable&;                                                             // BlockchainAddress
[[nodiscard]] auto HDAccountAllowedBlockchainAddress() noexcept -> const VersionTable&; // BlockchainAddress
[[nodiscard]] auto HDAccountAllowedBlockchainDeterministicAccountData() noexcept
    -> const VersionTable&; // BlockchainDeterministicAccountData
[[nodiscard]] auto HDAccountAllowedBlockchainHDAccountData() noexcept
    -> const VersionTable&; // BlockchainHDAccountData

// Blocks, transactions, outputs and sync
[[nodiscard]] auto BlockchainAuxpowAllowedBlockchainBlockHeader() noexcept
    -> const VersionTable&; // BlockchainBlockHeader
[[nodiscard]] auto BlockchainAuxpowAllowedBlockchainMerkleBranch() noexcept
    -> const VersionTable&; // BlockchainMerkleBranch
[[nodiscard]] auto BlockchainAuxpowAllowedBlockchainTransaction() noexcept
    -> const VersionTable&; // BlockchainTransaction
[[nodiscard]] auto BlockchainBlockHeaderAllowedBlockchainBlockLocalData() noexcept
    -> const VersionTable&; // BlockchainBlockLocalData
[[nodiscard]] auto BlockchainBlockHeaderAllowedBlockchainEvmBlockHeaderFields() noexcept
    -> const VersionTable&; // BlockchainEvmBlockHeaderFields
[[nodiscard]] auto BlockchainBlockHeaderAllowedBlockchainTxoBlockHeaderFields() noexcept
    -> const VersionTable&; // BlockchainTxoBlockHeaderFields
[[nodiscard]] auto BlockchainTxoBlockHeaderFieldsAllowedBlockchainAuxpow() noexcept
    -> const VersionTable&; // BlockchainAuxpow
[[nodiscard]] auto BlockchainTransactionAllowedInput() noexcept
    -> const VersionTable&; // BlockchainTransactionInput
[[nodiscard]] auto BlockchainTransactionAllowedOutput() noexcept
    -> const VersionTable&; // BlockchainTransactionOutput
[[nodiscard]] auto BlockchainTransactionInputAllowedBlockchainInputWitness() noexcept
    -> const VersionTable&; // BlockchainInputWitness
[[nodiscard]] auto BlockchainTransactionInputAllowedBlockchainPreviousOutput() noexcept
    -> const VersionTable&; // BlockchainPreviousOutput
[[nodiscard]] auto BlockchainTransactionInputAllowedBlockchainTransactionOutput() noexcept
    -> const VersionTable&; // BlockchainTransactionOutput
[[nodiscard]] auto BlockchainTransactionInputAllowedBlockchainWalletKey() noexcept
    -> const VersionTable&; // BlockchainWalletKey
[[nodiscard]] auto BlockchainTransactionOutputAllowedBlockchainWalletKey() noexcept
    -> const VersionTable&; // BlockchainWalletKey
[[nodiscard]] auto BlockchainTransactionOutputAllowedCashtoken() noexcept -> const VersionTable&; // Cashtoken
[[nodiscard]] auto BlockchainTXOAllowedBlockchainBlockPosition() noexcept
    -> const VersionTable&; // BlockchainBlockPosition
[[nodiscard]] auto BlockchainTXOAllowedBlockchainTransactionOutput() noexcept
    -> const VersionTable&; // BlockchainTransactionOutput
[[nodiscard]] auto P2PBlockchainHelloAllowedP2PBlockchainChainState() noexcept
    -> const VersionTable&; // P2PBlockchainChainState

// Cash
[[nodiscard]] auto LucreTokenDataAllowedCiphertext() noexcept -> const VersionTable&; // Ciphertext
[[nodiscard]] auto PurseAllowedEnvelope() noexcept -> const VersionTable&;            // Envelope
[[nodiscard]] auto PurseAllowedSymmetricKey() noexcept -> const VersionTable&;        // SymmetricKey
[[nodiscard]] auto PurseAllowedToken() noexcept -> const VersionTable&;               // Token
[[nodiscard]] auto TokenAllowedLucreTokenData() noexcept -> const VersionTable&;      // LucreTokenData
[[nodiscard]] auto BlindedSeriesListAllowedStorageItemHash() noexcept
    -> const VersionTable&; // StorageItemHash

// Storage tree
[[nodiscard]] auto StorageAccountsAllowedStorageAccountIndex() noexcept
    -> const VersionTable&; // StorageAccountIndex
[[nodiscard]] auto StorageAccountsAllowedStorageItemHash() noexcept -> const VersionTable&; // StorageItemHash
[[nodiscard]] auto StorageAccountsAllowedStorageIDList() noexcept -> const VersionTable&;   // StorageIDList
[[nodiscard]] auto StorageBip47ContextsAllowedStorageItemHash() noexcept
    -> const VersionTable&; // StorageItemHash
[[nodiscard]] auto StorageBip47ContextsAllowedStorageBip47ChannelList() noexcept
    -> const VersionTable&; // StorageBip47ChannelList
[[nodiscard]] auto StorageContactsAllowedAddress() noexcept
    -> const VersionTable&;                                                      // StorageContactAddressIndex
[[nodiscard]] auto StorageContactsAllowedList() noexcept -> const VersionTable&; // StorageIDList
[[nodiscard]] auto StorageContactsAllowedStorageContactNymIndex() noexcept
    -> const VersionTable&; // StorageContactNymIndex
[[nodiscard]] auto StorageContactsAllowedStorageItemHash() noexcept -> const VersionTable&; // StorageItemHash
[[nodiscard]] auto StorageCredentialAllowedStorageItemHash() noexcept
    -> const VersionTable&;                                                               // StorageItemHash
[[nodiscard]] auto StorageIssuerAllowedStorageItemHash() noexcept -> const VersionTable&; // StorageItemHash
[[nodiscard]] auto StorageItemHashAllowedIdentifier() noexcept -> const VersionTable&;    // Identifier
[[nodiscard]] auto StorageItemsAllowedSymmetricKey() noexcept -> const VersionTable&;     // Ciphertext
[[nodiscard]] auto StorageNotaryAllowedBlindedSeriesList() noexcept
    -> const VersionTable&; // BlindedSeriesList
[[nodiscard]] auto StorageNymAllowedBlockchainAccountList() noexcept
    -> const VersionTable&; // StorageBlockchainAccountList
[[nodiscard]] auto StorageNymAllowedHDAccount() noexcept -> const VersionTable&; // HDAccount
[[nodiscard]] auto StorageNymAllowedBlockchainEthereumAccountData() noexcept
    -> const VersionTable&; // BlockchainEthereumAccountData
[[nodiscard]] auto StorageNymAllowedStorageItemHash() noexcept -> const VersionTable&; // StorageItemHash
[[nodiscard]] auto StorageNymAllowedStoragePurse() noexcept -> const VersionTable&;    // StoragePurse
[[nodiscard]] auto StorageNymListAllowedStorageBip47NymAddressIndex() noexcept
    -> const VersionTable&; // StorageBip47NymAddressIndex
[[nodiscard]] auto StorageNymListAllowedIdentifier() noexcept -> const VersionTable&;      // Identifier
[[nodiscard]] auto StorageNymListAllowedStorageItemHash() noexcept -> const VersionTable&; // StorageItemHash
[[nodiscard]] auto StoragePaymentWorkflowsAllowedStorageItemHash() noexcept
    -> const VersionTable&; // StorageItemHash
[[nodiscard]] auto StoragePaymentWorkflowsAllowedStoragePaymentWorkflowType() noexcept
    -> const VersionTable&; // StorageWorkflowType
[[nodiscard]] auto StoragePaymentWorkflowsAllowedStorageWorkflowIndex() noexcept
    -> const VersionTable&; // StorageWorkflowIndex
[[nodiscard]] auto StoragePurseAllowedStorageItemHash() noexcept -> const VersionTable&;   // StorageItemHash
[[nodiscard]] auto StorageSeedsAllowedStorageItemHash() noexcept -> const VersionTable&;   // StorageItemHash
[[nodiscard]] auto StorageServersAllowedStorageItemHash() noexcept -> const VersionTable&; // StorageItemHash
[[nodiscard]] auto StorageThreadAllowedItem() noexcept -> const VersionTable&;           // StorageThreadItem
[[nodiscard]] auto StorageUnitsAllowedStorageItemHash() noexcept -> const VersionTable&; // StorageItemHash

// RPC
[[nodiscard]] auto RPCHDSeedAllowedIdentifier() noexcept -> const VersionTable&;     // Identifier
[[nodiscard]] auto RPCAddClaimAllowedContactItem() noexcept -> const VersionTable&;  // ContactItem
[[nodiscard]] auto RPCCreateNymAllowedRPCAddClaim() noexcept -> const VersionTable&; // RPCAddClaim
[[nodiscard]] auto RPCGetDisplayScalesAllowedDisplayDefinition() noexcept
    -> const VersionTable&;                                                           // DisplayDefinition
[[nodiscard]] auto RPCCommandAllowedRPCAPIArgument() noexcept -> const VersionTable&; // RPCAPIArgument
[[nodiscard]] auto RPCCommandAllowedRPCAcceptPendingPayment() noexcept
    -> const VersionTable&;                                                        // RPCAcceptPendingPayment
[[nodiscard]] auto RPCCommandAllowedRPCAddClaim() noexcept -> const VersionTable&; // RPCAddClaim
[[nodiscard]] auto RPCCommandAllowedRPCAddContact() noexcept -> const VersionTable&; // RPCAddContact
[[nodiscard]] auto RPCCommandAllowedRPCCreateInstrumentDefinition() noexcept
    -> const VersionTable&; // RPCCreateInstrumentDefinition
[[nodiscard]] auto RPCCommandAllowedRPCCreateNym() noexcept -> const VersionTable&;     // RPCCreateNym
[[nodiscard]] auto RPCCommandAllowedRPCGetWorkflow() noexcept -> const VersionTable&;   // RPCGetWorkflow
[[nodiscard]] auto RPCCommandAllowedRPCHDSeed() noexcept -> const VersionTable&;        // RPCHDSeed
[[nodiscard]] auto RPCCommandAllowedRPCModifyAccount() noexcept -> const VersionTable&; // RPCModifyAccount
[[nodiscard]] auto RPCCommandAllowedRPCSendMessage() noexcept -> const VersionTable&;   // RPCSendMessage
[[nodiscard]] auto RPCCommandAllowedRPCSendPayment() noexcept -> const VersionTable&;   // RPCSendPayment
[[nodiscard]] auto RPCCommandAllowedServerContract() noexcept -> const VersionTable&;   // ServerContract
[[nodiscard]] auto RPCCommandAllowedVerificationItem() noexcept -> const VersionTable&; // VerificationItem
[[nodiscard]] auto RPCCommandAllowedRPCVerifyClaim() noexcept -> const VersionTable&;   // RPCVerifyClaim
[[nodiscard]] auto RPCPushAllowedAccountEvent() noexcept -> const VersionTable&;        // AccountEvent
[[nodiscard]] auto RPCPushAllowedBlockchainEvent() noexcept -> const VersionTable&;     // BlockchainEvent
[[nodiscard]] auto RPCPushAllowedContactEvent() noexcept -> const VersionTable&;        // ContactEvent
[[nodiscard]] auto RPCPushAllowedRPCTaskComplete() noexcept -> const VersionTable&;     // RPCTaskComplete
[[nodiscard]] auto RPCResponseAllowedAccountData() noexcept -> const VersionTable&;     // AccountData
[[nodiscard]] auto RPCResponseAllowedAccountEvent() noexcept -> const VersionTable&;    // AccountEvent
[[nodiscard]] auto RPCResponseAllowedContact() noexcept -> const VersionTable&;         // Contact
[[nodiscard]] auto RPCResponseAllowedContactEvent() noexcept -> const VersionTable&;    // ContactEvent
[[nodiscard]] auto RPCResponseAllowedRPCGetDisplayScales() noexcept
    -> const VersionTable&;                                                            // RPCGetDisplayScales
[[nodiscard]] auto RPCResponseAllowedRPCHDSeed() noexcept -> const VersionTable&;      // RPCHDSeed
[[nodiscard]] auto RPCResponseAllowedNym() noexcept -> const VersionTable&;            // Nym
[[nodiscard]] auto RPCResponseAllowedRPCStatus() noexcept -> const VersionTable&;      // RPCStatus
[[nodiscard]] auto RPCResponseAllowedRPCTask() noexcept -> const VersionTable&;        // RPCTask
[[nodiscard]] auto RPCResponseAllowedServerContract() noexcept -> const VersionTable&; // ServerContract
[[nodiscard]] auto RPCResponseAllowedRPCSessionData() noexcept -> const VersionTable&; // RPCSessionData
[[nodiscard]] auto RPCResponseAllowedRPCTransactionData() noexcept
    -> const VersionTable&;                                                            // RPCTransactionData
[[nodiscard]] auto RPCResponseAllowedUnitDefinition() noexcept -> const VersionTable&; // UnitDefinition
[[nodiscard]] auto RPCResponseAllowedWorkflow() noexcept -> const VersionTable&;       // PaymentWorkflow
} // namespace kessal::protobuf::syntax
