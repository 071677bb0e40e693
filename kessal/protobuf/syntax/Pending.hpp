#pragma once

#include <boost/preprocessor/repetition/repeat_from_to.hpp>

#include <array>
#include <cstdint>
#include <source_location>
#include <string_view>

#include "kessal/protobuf/syntax/Report.hpp"

// Record types whose rules are still to be written. Until then their checkers accept exactly the versions
// that the version tables know for them (the versions the tables allow where the type is nested, and the
// keys of its own tables) and nothing else: any other version fails as undefined. A type leaves this list
// when its rules land in Declarations.hpp and syntax/<Record>.cpp. Records that have no rules at all (the
// filter and peer-address records, transaction proposals, the legacy market records) are in neither.

// X(Record, first version, last version)
#define KESSAL_SYNTAX_PENDING_RECORDS(X)                                                                     \
    X(AccountData, 1, 2)                                                                                     \
    X(AccountEvent, 1, 2)                                                                                    \
    X(BlockchainActivity, 1, 1)                                                                              \
    X(BlockchainAuxpow, 1, 1)                                                                                \
    X(BlockchainBlockHeader, 1, 1)                                                                           \
    X(BlockchainBlockLocalData, 1, 1)                                                                        \
    X(BlockchainEthereumAccountData, 1, 1)                                                                   \
    X(BlockchainEvent, 1, 1)                                                                                 \
    X(BlockchainEvmBlockHeaderFields, 1, 1)                                                                  \
    X(BlockchainHDAccountData, 1, 1)                                                                         \
    X(BlockchainImportedAccountData, 1, 1)                                                                   \
    X(BlockchainInputWitness, 1, 1)                                                                          \
    X(BlockchainMerkleBranch, 1, 1)                                                                          \
    X(BlockchainPreviousOutput, 1, 1)                                                                        \
    X(BlockchainTXO, 1, 1)                                                                                   \
    X(BlockchainTransaction, 1, 1)                                                                           \
    X(BlockchainTransactionInput, 1, 1)                                                                      \
    X(BlockchainTransactionOutput, 1, 1)                                                                     \
    X(BlockchainTxoBlockHeaderFields, 1, 1)                                                                  \
    X(BlockchainWalletKey, 1, 1)                                                                             \
    X(Cashtoken, 1, 1)                                                                                       \
    X(LucreTokenData, 1, 1)                                                                                  \
    X(P2PBlockchainChainState, 1, 1)                                                                         \
    X(P2PBlockchainHello, 1, 1)                                                                              \
    X(P2PBlockchainSync, 1, 1)                                                                               \
    X(PeerObject, 1, 7)                                                                                      \
    X(PeerRequestHistory, 1, 1)                                                                              \
    X(PeerRequestWorkflow, 1, 1)                                                                             \
    X(Purse, 1, 1)                                                                                           \
    X(RPCAPIArgument, 1, 1)                                                                                  \
    X(RPCAcceptPendingPayment, 1, 1)                                                                         \
    X(RPCAddClaim, 1, 2)                                                                                     \
    X(RPCAddContact, 1, 1)                                                                                   \
    X(RPCCommand, 1, 4)                                                                                      \
    X(RPCCreateInstrumentDefinition, 1, 1)                                                                   \
    X(RPCCreateNym, 1, 2)                                                                                    \
    X(RPCGetDisplayScales, 1, 1)                                                                             \
    X(RPCGetWorkflow, 1, 1)                                                                                  \
    X(RPCHDSeed, 1, 1)                                                                                       \
    X(RPCModifyAccount, 1, 1)                                                                                \
    X(RPCMoveFunds, 1, 1)                                                                                    \
    X(RPCPush, 1, 4)                                                                                         \
    X(RPCResponse, 1, 4)                                                                                     \
    X(RPCSendMessage, 1, 1)                                                                                  \
    X(RPCSendPayment, 1, 1)                                                                                  \
    X(RPCVerifyClaim, 1, 1)                                                                                  \
    X(ServerReply, 1, 2)                                                                                     \
    X(ServerRequest, 1, 2)                                                                                   \
    X(Token, 1, 1)                                                                                           \
    X(VQXPush, 1, 1)

namespace kessal::protobuf
{
#define KESSAL_SYNTAX_PENDING_DECLARE(Record, first, last) class Record;
KESSAL_SYNTAX_PENDING_RECORDS(KESSAL_SYNTAX_PENDING_DECLARE)
#undef KESSAL_SYNTAX_PENDING_DECLARE
} // namespace kessal::protobuf

namespace kessal::protobuf::syntax
{
/// The versions (bit N for version N) that a pending record type accepts; 0 for every other type.
template <typename Msg>
inline constexpr std::uint32_t pending_versions = 0;

#define KESSAL_SYNTAX_PENDING_VERSIONS(Record, first, last)                                                  \
    template <>                                                                                              \
    inline constexpr std::uint32_t pending_versions<Record> =                                                \
        ((std::uint32_t{1} << (last + 1)) - 1u) & ~((std::uint32_t{1} << first) - 1u);
KESSAL_SYNTAX_PENDING_RECORDS(KESSAL_SYNTAX_PENDING_VERSIONS)
#undef KESSAL_SYNTAX_PENDING_VERSIONS

#define KESSAL_SYNTAX_PENDING_NAME(Record, first, last) std::string_view{#Record},
/// The names of the record types still pending, for reports of what remains to be written.
inline constexpr auto pending_records = std::array{KESSAL_SYNTAX_PENDING_RECORDS(KESSAL_SYNTAX_PENDING_NAME)};
#undef KESSAL_SYNTAX_PENDING_NAME

template <typename Msg>
concept PendingRecord = (0u != pending_versions<Msg>);

/// The placeholder checker of version `n` of a pending record type.
template <PendingRecord Msg>
auto pending_version(const Msg& input, const util::Logger& log, unsigned int n,
                     const std::source_location& location = std::source_location::current()) noexcept -> bool
{
    if (0u != (pending_versions<Msg> & (std::uint32_t{1} << n))) { return true; }

    return undefined_version(input, log, n, location);
}

// clang-format off
#define KESSAL_SYNTAX_PENDING_VERSION(z, n, unused)                                                          \
    template <PendingRecord Msg, typename... Args>                                                           \
    [[nodiscard]] auto version_##n(const Msg& input, const util::Logger& log, const Args&...) noexcept -> bool \
    {                                                                                                        \
        return pending_version(input, log, n);                                                               \
    }
BOOST_PP_REPEAT_FROM_TO(1, 21, KESSAL_SYNTAX_PENDING_VERSION, ~)
#undef KESSAL_SYNTAX_PENDING_VERSION
// clang-format on
} // namespace kessal::protobuf::syntax
