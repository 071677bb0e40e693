#include "kessal/protobuf/syntax/NestedVersionTables.hpp"

#include <cstdint>

#include "kessal/util/ConstantMap.hpp"

// Nested-version tables of blockchain, cash, storage tree and RPC records.

namespace kessal::protobuf::syntax
{
// Blockchain accounts, addresses and payment-code channels

auto Bip47ChannelAllowedBip47Direction() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto Bip47ChannelAllowedBlockchainDeterministicAccountData() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto Bip47ChannelAllowedPaymentCode() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 3}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto Bip47DirectionAllowedBlockchainAddress() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BlockchainAccountDataAllowedBlockchainAccountBirthDate() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BlockchainAccountDataAllowedBlockchainActivity() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BlockchainAddressAllowedAsymmetricKey() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {2, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BlockchainDeterministicAccountDataAllowedBlockchainAccountData() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BlockchainDeterministicAccountDataAllowedHDPath() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BlockchainEthereumAccountDataAllowedHDPath() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BlockchainEthereumAccountDataAllowedBlockchainImportedAccountData() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BlockchainImportedAccountDataAllowedBlockchainAccountData() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BlockchainImportedAccountDataAllowedBlockchainAddress() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto HDAccountAllowedBlockchainAddress() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto HDAccountAllowedBlockchainDeterministicAccountData() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto HDAccountAllowedBlockchainHDAccountData() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

// Blocks, transactions, outputs and sync

auto BlockchainAuxpowAllowedBlockchainBlockHeader() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BlockchainAuxpowAllowedBlockchainMerkleBranch() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BlockchainAuxpowAllowedBlockchainTransaction() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BlockchainBlockHeaderAllowedBlockchainBlockLocalData() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BlockchainBlockHeaderAllowedBlockchainEvmBlockHeaderFields() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BlockchainBlockHeaderAllowedBlockchainTxoBlockHeaderFields() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BlockchainTxoBlockHeaderFieldsAllowedBlockchainAuxpow() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BlockchainTransactionAllowedInput() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BlockchainTransactionAllowedOutput() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BlockchainTransactionInputAllowedBlockchainInputWitness() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BlockchainTransactionInputAllowedBlockchainPreviousOutput() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BlockchainTransactionInputAllowedBlockchainTransactionOutput() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BlockchainTransactionInputAllowedBlockchainWalletKey() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BlockchainTransactionOutputAllowedBlockchainWalletKey() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BlockchainTransactionOutputAllowedCashtoken() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BlockchainTXOAllowedBlockchainBlockPosition() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BlockchainTXOAllowedBlockchainTransactionOutput() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto P2PBlockchainHelloAllowedP2PBlockchainChainState() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

// Cash

auto LucreTokenDataAllowedCiphertext() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PurseAllowedEnvelope() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {2, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PurseAllowedSymmetricKey() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PurseAllowedToken() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto TokenAllowedLucreTokenData() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BlindedSeriesListAllowedStorageItemHash() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

// Storage tree

auto StorageAccountsAllowedStorageAccountIndex() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StorageAccountsAllowedStorageItemHash() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StorageAccountsAllowedStorageIDList() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StorageBip47ContextsAllowedStorageItemHash() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StorageBip47ContextsAllowedStorageBip47ChannelList() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StorageContactsAllowedAddress() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StorageContactsAllowedList() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StorageContactsAllowedStorageContactNymIndex() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{2, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StorageContactsAllowedStorageItemHash() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 2}}, {2, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StorageCredentialAllowedStorageItemHash() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StorageIssuerAllowedStorageItemHash() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StorageItemHashAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}},
                                                                                       {2, {1, 1}},
                                                                                       {3, {1, 1}},
                                                                                       {4, {1, 1}},
                                                                                       {5, {1, 1}},
                                                                                       {6, {1, 1}},
                                                                                       {7, {1, 1}},
                                                                                       {8, {1, 1}},
                                                                                       {9, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StorageItemsAllowedSymmetricKey() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{6, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StorageNotaryAllowedBlindedSeriesList() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StorageNymAllowedBlockchainAccountList() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{4, {1, 1}}, {5, {1, 1}}, {6, {1, 1}}, {7, {1, 1}}, {8, {1, 1}}, {9, {1, 1}}, {10, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StorageNymAllowedHDAccount() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{4, {1, 1}}, {5, {1, 1}}, {6, {1, 1}}, {7, {1, 1}}, {8, {1, 1}}, {9, {1, 1}}, {10, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StorageNymAllowedBlockchainEthereumAccountData() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{10, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StorageNymAllowedStorageItemHash() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}},
                                                                                       {2, {1, 2}},
                                                                                       {3, {2, 3}},
                                                                                       {4, {2, 4}},
                                                                                       {5, {2, 5}},
                                                                                       {6, {2, 6}},
                                                                                       {7, {2, 7}},
                                                                                       {8, {2, 8}},
                                                                                       {9, {2, 9}},
                                                                                       {10, {2, 9}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StorageNymAllowedStoragePurse() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{8, {1, 1}}, {9, {1, 1}}, {10, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StorageNymListAllowedStorageBip47NymAddressIndex() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{4, {1, 1}}, {5, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StorageNymListAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{5, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StorageNymListAllowedStorageItemHash() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 2}}, {3, {1, 3}}, {4, {1, 4}}, {5, {1, 5}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StoragePaymentWorkflowsAllowedStorageItemHash() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 2}}, {2, {1, 2}}, {3, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StoragePaymentWorkflowsAllowedStoragePaymentWorkflowType() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 2}}, {3, {3, 3}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StoragePaymentWorkflowsAllowedStorageWorkflowIndex() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StoragePurseAllowedStorageItemHash() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StorageSeedsAllowedStorageItemHash() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StorageServersAllowedStorageItemHash() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StorageThreadAllowedItem() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto StorageUnitsAllowedStorageItemHash() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

// RPC

auto RPCHDSeedAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCAddClaimAllowedContactItem() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 5}}, {2, {1, 6}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCCreateNymAllowedRPCAddClaim() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCGetDisplayScalesAllowedDisplayDefinition() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCCommandAllowedRPCAPIArgument() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCCommandAllowedRPCAcceptPendingPayment() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCCommandAllowedRPCAddClaim() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 2}}, {3, {1, 2}}, {4, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCCommandAllowedRPCAddContact() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCCommandAllowedRPCCreateInstrumentDefinition() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCCommandAllowedRPCCreateNym() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 2}}, {3, {1, 2}}, {4, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCCommandAllowedRPCGetWorkflow() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCCommandAllowedRPCHDSeed() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCCommandAllowedRPCModifyAccount() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCCommandAllowedRPCSendMessage() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCCommandAllowedRPCSendPayment() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCCommandAllowedServerContract() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 2}}, {2, {1, 2}}, {3, {1, 2}}, {4, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCCommandAllowedVerificationItem() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCCommandAllowedRPCVerifyClaim() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCPushAllowedAccountEvent() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 2}}, {3, {1, 2}}, {4, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCPushAllowedBlockchainEvent() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{4, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCPushAllowedContactEvent() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 2}}, {3, {1, 2}}, {4, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCPushAllowedRPCTaskComplete() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 2}}, {4, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCResponseAllowedAccountData() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 2}}, {3, {1, 2}}, {4, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCResponseAllowedAccountEvent() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 2}}, {3, {1, 2}}, {4, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCResponseAllowedContact() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 2}}, {2, {1, 3}}, {3, {1, 3}}, {4, {1, 3}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCResponseAllowedContactEvent() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 2}}, {2, {1, 2}}, {3, {1, 2}}, {4, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCResponseAllowedRPCGetDisplayScales() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCResponseAllowedRPCHDSeed() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCResponseAllowedNym() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 5}}, {2, {1, 6}}, {3, {1, 6}}, {4, {1, 6}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCResponseAllowedRPCStatus() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 2}}, {3, {1, 2}}, {4, {1, 3}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCResponseAllowedRPCTask() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCResponseAllowedServerContract() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 2}}, {2, {1, 2}}, {3, {1, 2}}, {4, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCResponseAllowedRPCSessionData() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCResponseAllowedRPCTransactionData() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCResponseAllowedUnitDefinition() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{2, {1, 1}}, {3, {1, 2}}, {4, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto RPCResponseAllowedWorkflow() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 2}}, {2, {1, 2}}, {3, {1, 2}}, {4, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}
} // namespace kessal::protobuf::syntax
