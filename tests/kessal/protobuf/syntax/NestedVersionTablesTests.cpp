#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>

#include "kessal/protobuf/syntax/NestedVersionTables.hpp"

namespace
{
namespace kp = kessal::protobuf;
using kp::syntax::VersionRange;
using kp::syntax::VersionTable;

struct Accessor
{
    std::string_view name;
    const VersionTable& (*get)() noexcept;
};

const Accessor all_[] = {
    {"AsymmetricKeyAllowedCiphertext", &kp::syntax::AsymmetricKeyAllowedCiphertext},
    {"AsymmetricKeyAllowedHDPath", &kp::syntax::AsymmetricKeyAllowedHDPath},
    {"AuthorityAllowedCredential", &kp::syntax::AuthorityAllowedCredential},
    {"AuthorityAllowedIdentifier", &kp::syntax::AuthorityAllowedIdentifier},
    {"ChildCredentialParametersAllowedIdentifier", &kp::syntax::ChildCredentialParametersAllowedIdentifier},
    {"CiphertextAllowedSymmetricKey", &kp::syntax::CiphertextAllowedSymmetricKey},
    {"CredentialAllowedChildParams", &kp::syntax::CredentialAllowedChildParams},
    {"CredentialAllowedContactData", &kp::syntax::CredentialAllowedContactData},
    {"CredentialAllowedIdentifier", &kp::syntax::CredentialAllowedIdentifier},
    {"CredentialAllowedKeyCredential", &kp::syntax::CredentialAllowedKeyCredential},
    {"CredentialAllowedMasterParams", &kp::syntax::CredentialAllowedMasterParams},
    {"CredentialAllowedSignatures", &kp::syntax::CredentialAllowedSignatures},
    {"CredentialAllowedVerificationItem", &kp::syntax::CredentialAllowedVerificationItem},
    {"EnvelopeAllowedAsymmetricKey", &kp::syntax::EnvelopeAllowedAsymmetricKey},
    {"EnvelopeAllowedCiphertext", &kp::syntax::EnvelopeAllowedCiphertext},
    {"EnvelopeAllowedTaggedKey", &kp::syntax::EnvelopeAllowedTaggedKey},
    {"KeyCredentialAllowedAsymmetricKey", &kp::syntax::KeyCredentialAllowedAsymmetricKey},
    {"MasterParamsAllowedNymIDSource", &kp::syntax::MasterParamsAllowedNymIDSource},
    {"MasterParamsAllowedSourceProof", &kp::syntax::MasterParamsAllowedSourceProof},
    {"NymAllowedAuthority", &kp::syntax::NymAllowedAuthority},
    {"NymAllowedIdentifier", &kp::syntax::NymAllowedIdentifier},
    {"NymAllowedNymIDSource", &kp::syntax::NymAllowedNymIDSource},
    {"NymIDSourceAllowedAsymmetricKey", &kp::syntax::NymIDSourceAllowedAsymmetricKey},
    {"NymIDSourceAllowedPaymentCode", &kp::syntax::NymIDSourceAllowedPaymentCode},
    {"SeedAllowedCiphertext", &kp::syntax::SeedAllowedCiphertext},
    {"SeedAllowedIdentifier", &kp::syntax::SeedAllowedIdentifier},
    {"SymmetricKeyAllowedCiphertext", &kp::syntax::SymmetricKeyAllowedCiphertext},
    {"TaggedKeyAllowedSymmetricKey", &kp::syntax::TaggedKeyAllowedSymmetricKey},
    {"HDPathAllowedIdentifier", &kp::syntax::HDPathAllowedIdentifier},
    {"SignatureAllowedIdentifier", &kp::syntax::SignatureAllowedIdentifier},
    {"ClaimAllowedContactItem", &kp::syntax::ClaimAllowedContactItem},
    {"ClaimAllowedIdentifier", &kp::syntax::ClaimAllowedIdentifier},
    {"ContactAllowedContactData", &kp::syntax::ContactAllowedContactData},
    {"ContactDataAllowedContactSection", &kp::syntax::ContactDataAllowedContactSection},
    {"ContactItemAllowedIdentifier", &kp::syntax::ContactItemAllowedIdentifier},
    {"ContactSectionAllowedItem", &kp::syntax::ContactSectionAllowedItem},
    {"ContactEventAllowedAccountEvent", &kp::syntax::ContactEventAllowedAccountEvent},
    {"VerificationAllowedIdentifier", &kp::syntax::VerificationAllowedIdentifier},
    {"VerificationIdentityAllowedIdentifier", &kp::syntax::VerificationIdentityAllowedIdentifier},
    {"VerificationIdentityAllowedVerificationItem", &kp::syntax::VerificationIdentityAllowedVerificationItem},
    {"VerificationItemAllowedIdentifier", &kp::syntax::VerificationItemAllowedIdentifier},
    {"VerificationItemAllowedSignature", &kp::syntax::VerificationItemAllowedSignature},
    {"VerificationGroupAllowedIdentity", &kp::syntax::VerificationGroupAllowedIdentity},
    {"VerificationOfferAllowedClaim", &kp::syntax::VerificationOfferAllowedClaim},
    {"VerificationOfferAllowedIdentifier", &kp::syntax::VerificationOfferAllowedIdentifier},
    {"VerificationOfferAllowedVerificationItem", &kp::syntax::VerificationOfferAllowedVerificationItem},
    {"VerificationSetAllowedGroup", &kp::syntax::VerificationSetAllowedGroup},
    {"VerificationReplyAllowedVerification", &kp::syntax::VerificationReplyAllowedVerification},
    {"VerificationRequestAllowedClaim", &kp::syntax::VerificationRequestAllowedClaim},
    {"ServerContractAllowedIdentifier", &kp::syntax::ServerContractAllowedIdentifier},
    {"ServerContractAllowedListenAddress", &kp::syntax::ServerContractAllowedListenAddress},
    {"ServerContractAllowedNym", &kp::syntax::ServerContractAllowedNym},
    {"ServerContractAllowedSignature", &kp::syntax::ServerContractAllowedSignature},
    {"UnitDefinitionAllowedBasketParams", &kp::syntax::UnitDefinitionAllowedBasketParams},
    {"UnitDefinitionAllowedCurrencyParams", &kp::syntax::UnitDefinitionAllowedCurrencyParams},
    {"UnitDefinitionAllowedIdentifier", &kp::syntax::UnitDefinitionAllowedIdentifier},
    {"UnitDefinitionAllowedNym", &kp::syntax::UnitDefinitionAllowedNym},
    {"UnitDefinitionAllowedSecurityParams", &kp::syntax::UnitDefinitionAllowedSecurityParams},
    {"UnitDefinitionAllowedSignature", &kp::syntax::UnitDefinitionAllowedSignature},
    {"BasketParamsAllowedBasketItem", &kp::syntax::BasketParamsAllowedBasketItem},
    {"CurrencyParamsAllowedDisplayScales", &kp::syntax::CurrencyParamsAllowedDisplayScales},
    {"DisplayDefinitionAllowedDisplayScale", &kp::syntax::DisplayDefinitionAllowedDisplayScale},
    {"DisplayScaleAllowedScaleRatios", &kp::syntax::DisplayScaleAllowedScaleRatios},
    {"ContextAllowedServer", &kp::syntax::ContextAllowedServer},
    {"ContextAllowedIdentifier", &kp::syntax::ContextAllowedIdentifier},
    {"ContextAllowedSignature", &kp::syntax::ContextAllowedSignature},
    {"ServerContextAllowedIdentifier", &kp::syntax::ServerContextAllowedIdentifier},
    {"ServerContextAllowedPendingCommand", &kp::syntax::ServerContextAllowedPendingCommand},
    {"ServerReplyAllowedIdentifier", &kp::syntax::ServerReplyAllowedIdentifier},
    {"ServerReplyAllowedVQXPush", &kp::syntax::ServerReplyAllowedVQXPush},
    {"ServerReplyAllowedSignature", &kp::syntax::ServerReplyAllowedSignature},
    {"ServerRequestAllowedIdentifier", &kp::syntax::ServerRequestAllowedIdentifier},
    {"ServerRequestAllowedNym", &kp::syntax::ServerRequestAllowedNym},
    {"ServerRequestAllowedSignature", &kp::syntax::ServerRequestAllowedSignature},
    {"IssuerAllowedPeerRequestHistory", &kp::syntax::IssuerAllowedPeerRequestHistory},
    {"IssuerAllowedUnitAccountMap", &kp::syntax::IssuerAllowedUnitAccountMap},
    {"PeerRequestHistoryAllowedPeerRequestWorkflow",
     &kp::syntax::PeerRequestHistoryAllowedPeerRequestWorkflow},
    {"BailmentAllowedIdentifier", &kp::syntax::BailmentAllowedIdentifier},
    {"ConnectionInfoAllowedIdentifier", &kp::syntax::ConnectionInfoAllowedIdentifier},
    {"FaucetReplyAllowedBlockchainTransaction", &kp::syntax::FaucetReplyAllowedBlockchainTransaction},
    {"OutbailmentAllowedIdentifier", &kp::syntax::OutbailmentAllowedIdentifier},
    {"PendingBailmentAllowedIdentifier", &kp::syntax::PendingBailmentAllowedIdentifier},
    {"PeerObjectAllowedNym", &kp::syntax::PeerObjectAllowedNym},
    {"PeerObjectAllowedPeerReply", &kp::syntax::PeerObjectAllowedPeerReply},
    {"PeerObjectAllowedPeerRequest", &kp::syntax::PeerObjectAllowedPeerRequest},
    {"PeerObjectAllowedPurse", &kp::syntax::PeerObjectAllowedPurse},
    {"PeerReplyAllowedBailment", &kp::syntax::PeerReplyAllowedBailment},
    {"PeerReplyAllowedConnectionInfo", &kp::syntax::PeerReplyAllowedConnectionInfo},
    {"PeerReplyAllowedFaucetReply", &kp::syntax::PeerReplyAllowedFaucetReply},
    {"PeerReplyAllowedIdentifier", &kp::syntax::PeerReplyAllowedIdentifier},
    {"PeerReplyAllowedNotice", &kp::syntax::PeerReplyAllowedNotice},
    {"PeerReplyAllowedOutBailment", &kp::syntax::PeerReplyAllowedOutBailment},
    {"PeerReplyAllowedSignature", &kp::syntax::PeerReplyAllowedSignature},
    {"PeerReplyAllowedVerificationReply", &kp::syntax::PeerReplyAllowedVerificationReply},
    {"PeerRequestAllowedBailment", &kp::syntax::PeerRequestAllowedBailment},
    {"PeerRequestAllowedConnectionInfo", &kp::syntax::PeerRequestAllowedConnectionInfo},
    {"PeerRequestAllowedFaucet", &kp::syntax::PeerRequestAllowedFaucet},
    {"PeerRequestAllowedIdentifier", &kp::syntax::PeerRequestAllowedIdentifier},
    {"PeerRequestAllowedOutBailment", &kp::syntax::PeerRequestAllowedOutBailment},
    {"PeerRequestAllowedPendingBailment", &kp::syntax::PeerRequestAllowedPendingBailment},
    {"PeerRequestAllowedSignature", &kp::syntax::PeerRequestAllowedSignature},
    {"PeerRequestAllowedStoreSecret", &kp::syntax::PeerRequestAllowedStoreSecret},
    {"PeerRequestAllowedVerificationOffer", &kp::syntax::PeerRequestAllowedVerificationOffer},
    {"PeerRequestAllowedVerificationRequest", &kp::syntax::PeerRequestAllowedVerificationRequest},
    {"PaymentWorkflowAllowedInstrumentRevision", &kp::syntax::PaymentWorkflowAllowedInstrumentRevision},
    {"PaymentWorkflowAllowedPaymentEvent", &kp::syntax::PaymentWorkflowAllowedPaymentEvent},
    {"Bip47ChannelAllowedBip47Direction", &kp::syntax::Bip47ChannelAllowedBip47Direction},
    {"Bip47ChannelAllowedBlockchainDeterministicAccountData",
     &kp::syntax::Bip47ChannelAllowedBlockchainDeterministicAccountData},
    {"Bip47ChannelAllowedPaymentCode", &kp::syntax::Bip47ChannelAllowedPaymentCode},
    {"Bip47DirectionAllowedBlockchainAddress", &kp::syntax::Bip47DirectionAllowedBlockchainAddress},
    {"BlockchainAccountDataAllowedBlockchainAccountBirthDate",
     &kp::syntax::BlockchainAccountDataAllowedBlockchainAccountBirthDate},
    {"BlockchainAccountDataAllowedBlockchainActivity",
     &kp::syntax::BlockchainAccountDataAllowedBlockchainActivity},
    {"BlockchainAddressAllowedAsymmetricKey", &kp::syntax::BlockchainAddressAllowedAsymmetricKey},
    {"BlockchainDeterministicAccountDataAllowedBlockchainAccountData",
     &kp::syntax::BlockchainDeterministicAccountDataAllowedBlockchainAccountData},
    {"BlockchainDeterministicAccountDataAllowedHDPath",
     &kp::syntax::BlockchainDeterministicAccountDataAllowedHDPath},
    {"BlockchainEthereumAccountDataAllowedHDPath", &kp::syntax::BlockchainEthereumAccountDataAllowedHDPath},
    {"BlockchainEthereumAccountDataAllowedBlockchainImportedAccountData",
     &kp::syntax::BlockchainEthereumAccountDataAllowedBlockchainImportedAccountData},
    {"BlockchainImportedAccountDataAllowedBlockchainAccountData",
     &kp::syntax::BlockchainImportedAccountDataAllowedBlockchainAccountData},
    {"BlockchainImportedAccountDataAllowedBlockchainAddress",
     &kp::syntax::BlockchainImportedAccountDataAllowedBlockchainAddress},
    {"HDAccountAllowedBlockchainAddress", &kp::syntax::HDAccountAllowedBlockchainAddress},
    {"HDAccountAllowedBlockchainDeterministicAccountData",
     &kp::syntax::HDAccountAllowedBlockchainDeterministicAccountData},
    {"HDAccountAllowedBlockchainHDAccountData", &kp::syntax::HDAccountAllowedBlockchainHDAccountData},
    {"BlockchainAuxpowAllowedBlockchainBlockHeader",
     &kp::syntax::BlockchainAuxpowAllowedBlockchainBlockHeader},
    {"BlockchainAuxpowAllowedBlockchainMerkleBranch",
     &kp::syntax::BlockchainAuxpowAllowedBlockchainMerkleBranch},
    {"BlockchainAuxpowAllowedBlockchainTransaction",
     &kp::syntax::BlockchainAuxpowAllowedBlockchainTransaction},
    {"BlockchainBlockHeaderAllowedBlockchainBlockLocalData",
     &kp::syntax::BlockchainBlockHeaderAllowedBlockchainBlockLocalData},
    {"BlockchainBlockHeaderAllowedBlockchainEvmBlockHeaderFields",
     &kp::syntax::BlockchainBlockHeaderAllowedBlockchainEvmBlockHeaderFields},
    {"BlockchainBlockHeaderAllowedBlockchainTxoBlockHeaderFields",
     &kp::syntax::BlockchainBlockHeaderAllowedBlockchainTxoBlockHeaderFields},
    {"BlockchainTxoBlockHeaderFieldsAllowedBlockchainAuxpow",
     &kp::syntax::BlockchainTxoBlockHeaderFieldsAllowedBlockchainAuxpow},
    {"BlockchainTransactionAllowedInput", &kp::syntax::BlockchainTransactionAllowedInput},
    {"BlockchainTransactionAllowedOutput", &kp::syntax::BlockchainTransactionAllowedOutput},
    {"BlockchainTransactionInputAllowedBlockchainInputWitness",
     &kp::syntax::BlockchainTransactionInputAllowedBlockchainInputWitness},
    {"BlockchainTransactionInputAllowedBlockchainPreviousOutput",
     &kp::syntax::BlockchainTransactionInputAllowedBlockchainPreviousOutput},
    {"BlockchainTransactionInputAllowedBlockchainTransactionOutput",
     &kp::syntax::BlockchainTransactionInputAllowedBlockchainTransactionOutput},
    {"BlockchainTransactionInputAllowedBlockchainWalletKey",
     &kp::syntax::BlockchainTransactionInputAllowedBlockchainWalletKey},
    {"BlockchainTransactionOutputAllowedBlockchainWalletKey",
     &kp::syntax::BlockchainTransactionOutputAllowedBlockchainWalletKey},
    {"BlockchainTransactionOutputAllowedCashtoken", &kp::syntax::BlockchainTransactionOutputAllowedCashtoken},
    {"BlockchainTXOAllowedBlockchainBlockPosition", &kp::syntax::BlockchainTXOAllowedBlockchainBlockPosition},
    {"BlockchainTXOAllowedBlockchainTransactionOutput",
     &kp::syntax::BlockchainTXOAllowedBlockchainTransactionOutput},
    {"P2PBlockchainHelloAllowedP2PBlockchainChainState",
     &kp::syntax::P2PBlockchainHelloAllowedP2PBlockchainChainState},
    {"LucreTokenDataAllowedCiphertext", &kp::syntax::LucreTokenDataAllowedCiphertext},
    {"PurseAllowedEnvelope", &kp::syntax::PurseAllowedEnvelope},
    {"PurseAllowedSymmetricKey", &kp::syntax::PurseAllowedSymmetricKey},
    {"PurseAllowedToken", &kp::syntax::PurseAllowedToken},
    {"TokenAllowedLucreTokenData", &kp::syntax::TokenAllowedLucreTokenData},
    {"BlindedSeriesListAllowedStorageItemHash", &kp::syntax::BlindedSeriesListAllowedStorageItemHash},
    {"StorageAccountsAllowedStorageAccountIndex", &kp::syntax::StorageAccountsAllowedStorageAccountIndex},
    {"StorageAccountsAllowedStorageItemHash", &kp::syntax::StorageAccountsAllowedStorageItemHash},
    {"StorageAccountsAllowedStorageIDList", &kp::syntax::StorageAccountsAllowedStorageIDList},
    {"StorageBip47ContextsAllowedStorageItemHash", &kp::syntax::StorageBip47ContextsAllowedStorageItemHash},
    {"StorageBip47ContextsAllowedStorageBip47ChannelList",
     &kp::syntax::StorageBip47ContextsAllowedStorageBip47ChannelList},
    {"StorageContactsAllowedAddress", &kp::syntax::StorageContactsAllowedAddress},
    {"StorageContactsAllowedList", &kp::syntax::StorageContactsAllowedList},
    {"StorageContactsAllowedStorageContactNymIndex",
     &kp::syntax::StorageContactsAllowedStorageContactNymIndex},
    {"StorageContactsAllowedStorageItemHash", &kp::syntax::StorageContactsAllowedStorageItemHash},
    {"StorageCredentialAllowedStorageItemHash", &kp::syntax::StorageCredentialAllowedStorageItemHash},
    {"StorageIssuerAllowedStorageItemHash", &kp::syntax::StorageIssuerAllowedStorageItemHash},
    {"StorageItemHashAllowedIdentifier", &kp::syntax::StorageItemHashAllowedIdentifier},
    {"StorageItemsAllowedSymmetricKey", &kp::syntax::StorageItemsAllowedSymmetricKey},
    {"StorageNotaryAllowedBlindedSeriesList", &kp::syntax::StorageNotaryAllowedBlindedSeriesList},
    {"StorageNymAllowedBlockchainAccountList", &kp::syntax::StorageNymAllowedBlockchainAccountList},
    {"StorageNymAllowedHDAccount", &kp::syntax::StorageNymAllowedHDAccount},
    {"StorageNymAllowedBlockchainEthereumAccountData",
     &kp::syntax::StorageNymAllowedBlockchainEthereumAccountData},
    {"StorageNymAllowedStorageItemHash", &kp::syntax::StorageNymAllowedStorageItemHash},
    {"StorageNymAllowedStoragePurse", &kp::syntax::StorageNymAllowedStoragePurse},
    {"StorageNymListAllowedStorageBip47NymAddressIndex",
     &kp::syntax::StorageNymListAllowedStorageBip47NymAddressIndex},
    {"StorageNymListAllowedIdentifier", &kp::syntax::StorageNymListAllowedIdentifier},
    {"StorageNymListAllowedStorageItemHash", &kp::syntax::StorageNymListAllowedStorageItemHash},
    {"StoragePaymentWorkflowsAllowedStorageItemHash",
     &kp::syntax::StoragePaymentWorkflowsAllowedStorageItemHash},
    {"StoragePaymentWorkflowsAllowedStoragePaymentWorkflowType",
     &kp::syntax::StoragePaymentWorkflowsAllowedStoragePaymentWorkflowType},
    {"StoragePaymentWorkflowsAllowedStorageWorkflowIndex",
     &kp::syntax::StoragePaymentWorkflowsAllowedStorageWorkflowIndex},
    {"StoragePurseAllowedStorageItemHash", &kp::syntax::StoragePurseAllowedStorageItemHash},
    {"StorageSeedsAllowedStorageItemHash", &kp::syntax::StorageSeedsAllowedStorageItemHash},
    {"StorageServersAllowedStorageItemHash", &kp::syntax::StorageServersAllowedStorageItemHash},
    {"StorageThreadAllowedItem", &kp::syntax::StorageThreadAllowedItem},
    {"StorageUnitsAllowedStorageItemHash", &kp::syntax::StorageUnitsAllowedStorageItemHash},
    {"RPCHDSeedAllowedIdentifier", &kp::syntax::RPCHDSeedAllowedIdentifier},
    {"RPCAddClaimAllowedContactItem", &kp::syntax::RPCAddClaimAllowedContactItem},
    {"RPCCreateNymAllowedRPCAddClaim", &kp::syntax::RPCCreateNymAllowedRPCAddClaim},
    {"RPCGetDisplayScalesAllowedDisplayDefinition", &kp::syntax::RPCGetDisplayScalesAllowedDisplayDefinition},
    {"RPCCommandAllowedRPCAPIArgument", &kp::syntax::RPCCommandAllowedRPCAPIArgument},
    {"RPCCommandAllowedRPCAcceptPendingPayment", &kp::syntax::RPCCommandAllowedRPCAcceptPendingPayment},
    {"RPCCommandAllowedRPCAddClaim", &kp::syntax::RPCCommandAllowedRPCAddClaim},
    {"RPCCommandAllowedRPCAddContact", &kp::syntax::RPCCommandAllowedRPCAddContact},
    {"RPCCommandAllowedRPCCreateInstrumentDefinition",
     &kp::syntax::RPCCommandAllowedRPCCreateInstrumentDefinition},
    {"RPCCommandAllowedRPCCreateNym", &kp::syntax::RPCCommandAllowedRPCCreateNym},
    {"RPCCommandAllowedRPCGetWorkflow", &kp::syntax::RPCCommandAllowedRPCGetWorkflow},
    {"RPCCommandAllowedRPCHDSeed", &kp::syntax::RPCCommandAllowedRPCHDSeed},
    {"RPCCommandAllowedRPCModifyAccount", &kp::syntax::RPCCommandAllowedRPCModifyAccount},
    {"RPCCommandAllowedRPCSendMessage", &kp::syntax::RPCCommandAllowedRPCSendMessage},
    {"RPCCommandAllowedRPCSendPayment", &kp::syntax::RPCCommandAllowedRPCSendPayment},
    {"RPCCommandAllowedServerContract", &kp::syntax::RPCCommandAllowedServerContract},
    {"RPCCommandAllowedVerificationItem", &kp::syntax::RPCCommandAllowedVerificationItem},
    {"RPCCommandAllowedRPCVerifyClaim", &kp::syntax::RPCCommandAllowedRPCVerifyClaim},
    {"RPCPushAllowedAccountEvent", &kp::syntax::RPCPushAllowedAccountEvent},
    {"RPCPushAllowedBlockchainEvent", &kp::syntax::RPCPushAllowedBlockchainEvent},
    {"RPCPushAllowedContactEvent", &kp::syntax::RPCPushAllowedContactEvent},
    {"RPCPushAllowedRPCTaskComplete", &kp::syntax::RPCPushAllowedRPCTaskComplete},
    {"RPCResponseAllowedAccountData", &kp::syntax::RPCResponseAllowedAccountData},
    {"RPCResponseAllowedAccountEvent", &kp::syntax::RPCResponseAllowedAccountEvent},
    {"RPCResponseAllowedContact", &kp::syntax::RPCResponseAllowedContact},
    {"RPCResponseAllowedContactEvent", &kp::syntax::RPCResponseAllowedContactEvent},
    {"RPCResponseAllowedRPCGetDisplayScales", &kp::syntax::RPCResponseAllowedRPCGetDisplayScales},
    {"RPCResponseAllowedRPCHDSeed", &kp::syntax::RPCResponseAllowedRPCHDSeed},
    {"RPCResponseAllowedNym", &kp::syntax::RPCResponseAllowedNym},
    {"RPCResponseAllowedRPCStatus", &kp::syntax::RPCResponseAllowedRPCStatus},
    {"RPCResponseAllowedRPCTask", &kp::syntax::RPCResponseAllowedRPCTask},
    {"RPCResponseAllowedServerContract", &kp::syntax::RPCResponseAllowedServerContract},
    {"RPCResponseAllowedRPCSessionData", &kp::syntax::RPCResponseAllowedRPCSessionData},
    {"RPCResponseAllowedRPCTransactionData", &kp::syntax::RPCResponseAllowedRPCTransactionData},
    {"RPCResponseAllowedUnitDefinition", &kp::syntax::RPCResponseAllowedUnitDefinition},
    {"RPCResponseAllowedWorkflow", &kp::syntax::RPCResponseAllowedWorkflow},
};

auto lookup(const VersionTable& table, std::uint32_t version) -> std::optional<VersionRange>
{
    const auto i = table.find(version);

    if (table.end() == i) { return std::nullopt; }

    return i->second;
}

TEST(NestedVersionTables, EveryTableIsDistinctAndWellFormed)
{
    auto names = std::set<std::string_view>{};
    auto tables = std::set<const VersionTable*>{};

    for (const auto& [name, get] : all_) {
        SCOPED_TRACE(name);
        const auto& table = get();
        names.insert(name);
        tables.insert(&table);
        EXPECT_EQ(&table, &get());
        EXPECT_TRUE(well_formed(table));
        ASSERT_FALSE(table.empty());
        EXPECT_LE(table.size(), 10u);
        // no entry below the first key or above the largest one
        EXPECT_FALSE(table.contains(table.begin()->first - 1u));
        EXPECT_FALSE(table.contains(table.back().first + 1u));
        EXPECT_THROW(static_cast<void>(table.at(table.back().first + 1u)), std::out_of_range);
        EXPECT_EQ(table.at(table.back().first), table.back().second);
    }

    EXPECT_EQ(212u, names.size());
    EXPECT_EQ(212u, tables.size());
}

TEST(NestedVersionTables, Entries)
{
    struct Case
    {
        const VersionTable& table;
        std::uint32_t version;
        std::optional<VersionRange> expected;
    };
    const Case cases[] = {
        // first and last rows
        {kp::syntax::AuthorityAllowedCredential(), 1, VersionRange{1, 1}},
        {kp::syntax::AuthorityAllowedCredential(), 6, VersionRange{1, 6}},
        {kp::syntax::ContactAllowedContactData(), 1, VersionRange{1, 4}},
        {kp::syntax::ContactAllowedContactData(), 2, VersionRange{5, 5}},
        {kp::syntax::ContactAllowedContactData(), 3, VersionRange{6, 6}},
        {kp::syntax::ContactSectionAllowedItem(), 3, VersionRange{1, 3}},
        {kp::syntax::ContactSectionAllowedItem(), 4, VersionRange{4, 4}},
        {kp::syntax::PeerObjectAllowedPeerRequest(), 1, VersionRange{1, 2}},
        {kp::syntax::PeerObjectAllowedPeerRequest(), 2, VersionRange{2, 2}},
        {kp::syntax::PeerObjectAllowedPeerRequest(), 7, VersionRange{4, 6}},
        {kp::syntax::PeerObjectAllowedPeerReply(), 7, VersionRange{4, 5}},
        {kp::syntax::ClaimAllowedContactItem(), 6, VersionRange{1, 6}},
        {kp::syntax::StorageNymAllowedStorageItemHash(), 1, VersionRange{1, 1}},
        {kp::syntax::StorageNymAllowedStorageItemHash(), 3, VersionRange{2, 3}},
        {kp::syntax::StorageNymAllowedStorageItemHash(), 9, VersionRange{2, 9}},
        {kp::syntax::StorageNymAllowedStorageItemHash(), 10, VersionRange{2, 9}},
        {kp::syntax::StoragePaymentWorkflowsAllowedStoragePaymentWorkflowType(), 2, VersionRange{1, 2}},
        {kp::syntax::StoragePaymentWorkflowsAllowedStoragePaymentWorkflowType(), 3, VersionRange{3, 3}},
        {kp::syntax::RPCResponseAllowedRPCStatus(), 1, VersionRange{1, 1}},
        {kp::syntax::RPCResponseAllowedRPCStatus(), 2, VersionRange{1, 2}},
        {kp::syntax::RPCResponseAllowedRPCStatus(), 3, VersionRange{1, 2}},
        {kp::syntax::RPCResponseAllowedRPCStatus(), 4, VersionRange{1, 3}},
        {kp::syntax::RPCAddClaimAllowedContactItem(), 2, VersionRange{1, 6}},
        // single nested versions above 1
        {kp::syntax::ContextAllowedSignature(), 3, VersionRange{2, 2}},
        {kp::syntax::ServerRequestAllowedSignature(), 1, VersionRange{3, 3}},
        {kp::syntax::ServerReplyAllowedSignature(), 2, VersionRange{3, 3}},
        {kp::syntax::BlockchainAddressAllowedAsymmetricKey(), 1, VersionRange{2, 2}},
        {kp::syntax::PurseAllowedEnvelope(), 1, VersionRange{2, 2}},
        {kp::syntax::StorageItemsAllowedSymmetricKey(), 6, VersionRange{1, 2}},
        // fields an outer version does not carry
        {kp::syntax::PeerReplyAllowedVerificationReply(), 3, VersionRange{0, 0}},
        {kp::syntax::PeerReplyAllowedVerificationReply(), 4, VersionRange{4, 4}},
        {kp::syntax::PeerRequestAllowedVerificationOffer(), 2, VersionRange{0, 0}},
        {kp::syntax::PeerRequestAllowedVerificationOffer(), 3, VersionRange{3, 3}},
        {kp::syntax::VerificationRequestAllowedClaim(), 1, VersionRange{0, 0}},
        // versions without a row
        {kp::syntax::NymAllowedAuthority(), 0, std::nullopt},
        {kp::syntax::NymAllowedAuthority(), 7, std::nullopt},
        {kp::syntax::PeerObjectAllowedPurse(), 6, std::nullopt},
        {kp::syntax::PeerObjectAllowedPurse(), 7, VersionRange{1, 1}},
        {kp::syntax::ServerContextAllowedPendingCommand(), 2, std::nullopt},
        {kp::syntax::StorageNymAllowedHDAccount(), 11, std::nullopt},
        {kp::syntax::StorageNymAllowedStorageItemHash(), 11, std::nullopt},
        {kp::syntax::RPCResponseAllowedRPCStatus(), 5, std::nullopt},
        {kp::syntax::SeedAllowedIdentifier(), 0xffffffffu, std::nullopt},
        // rows that the record checkers need beyond the first listing
        {kp::syntax::ServerContextAllowedIdentifier(), 1, VersionRange{1, 1}},
        {kp::syntax::ServerContextAllowedIdentifier(), 2, VersionRange{1, 1}},
        {kp::syntax::ServerContextAllowedIdentifier(), 3, VersionRange{1, 1}},
        {kp::syntax::ServerContextAllowedIdentifier(), 4, std::nullopt},
        {kp::syntax::VerificationOfferAllowedClaim(), 3, VersionRange{1, 6}},
        {kp::syntax::VerificationOfferAllowedIdentifier(), 4, VersionRange{1, 1}},
        {kp::syntax::VerificationOfferAllowedVerificationItem(), 4, VersionRange{1, 1}},
    };

    for (const auto& [table, version, expected] : cases) {
        SCOPED_TRACE(version);
        EXPECT_EQ(expected, lookup(table, version));
    }
}

TEST(NestedVersionTables, FirstKeys)
{
    struct Case
    {
        const VersionTable& table;
        std::uint32_t first;
        std::uint32_t last;
    };
    const Case cases[] = {
        {kp::syntax::RPCCommandAllowedRPCModifyAccount(), 2, 4},
        {kp::syntax::RPCResponseAllowedRPCGetDisplayScales(), 2, 4},
        {kp::syntax::RPCResponseAllowedRPCTransactionData(), 2, 4},
        {kp::syntax::RPCResponseAllowedUnitDefinition(), 2, 4},
        {kp::syntax::StorageContactsAllowedStorageContactNymIndex(), 2, 2},
        {kp::syntax::RPCPushAllowedBlockchainEvent(), 4, 4},
        {kp::syntax::StorageNymAllowedBlockchainAccountList(), 4, 10},
        {kp::syntax::StorageNymAllowedHDAccount(), 4, 10},
        {kp::syntax::StorageNymListAllowedStorageBip47NymAddressIndex(), 4, 5},
        {kp::syntax::StorageNymListAllowedIdentifier(), 5, 5},
        {kp::syntax::StorageItemsAllowedSymmetricKey(), 6, 6},
        {kp::syntax::StorageNymAllowedStoragePurse(), 8, 10},
        {kp::syntax::StorageNymAllowedBlockchainEthereumAccountData(), 10, 10},
        {kp::syntax::ServerContextAllowedPendingCommand(), 3, 3},
        {kp::syntax::PeerObjectAllowedPurse(), 7, 7},
        {kp::syntax::VerificationOfferAllowedClaim(), 3, 4},
        {kp::syntax::NymAllowedAuthority(), 1, 6},
        {kp::syntax::StorageItemHashAllowedIdentifier(), 1, 9},
    };
    auto above_one = 0;

    for (const auto& [table, first, last] : cases) {
        SCOPED_TRACE(first);
        EXPECT_EQ(first, table.begin()->first);
        EXPECT_EQ(last, table.back().first);
    }

    for (const auto& [name, get] : all_) {
        if (1u < get().begin()->first) { ++above_one; }
    }

    // the thirteen of the blockchain, storage and RPC records, ServerContextAllowedPendingCommand,
    // PeerObjectAllowedPurse and the three verification-offer tables
    EXPECT_EQ(13 + 1 + 1 + 3, above_one);
}
} // namespace
