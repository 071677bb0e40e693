#include <benchmark/benchmark.h>
#include <cryptopp/keccak.h>
#include <secp256k1.h>
#include <secp256k1_recovery.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/null_sink.h>

#include <vector>

#include "evmrpc/eth/transaction/Transaction.hpp"

namespace
{
namespace evmrpc_eth_transaction_transaction_bench
{
using boost::multiprecision::int128_t;
using redezevado::eth::transaction::Transaction;

// The client's records are formatted as in use (level info), then dropped by the sink.
auto quiet_logger() -> std::shared_ptr<spdlog::logger>
{
    static const auto logger = [] {
        auto made =
            std::make_shared<spdlog::logger>("evm_bench", std::make_shared<spdlog::sinks::null_sink_mt>());
        made->set_level(spdlog::level::info);
        return made;
    }();
    return logger;
}

auto transfer() -> Transaction
{
    return Transaction{"",
                       "0x3535353535353535353535353535353535353535",
                       int128_t{20'000'000'000},
                       int128_t{21000},
                       int128_t{"1000000000000000000"},
                       1,
                       9,
                       "0x00"};
}

// The RLP of the nine fields of an ether transfer.
void BM_RlpTransfer(benchmark::State& state)
{
    auto transaction = transfer();
    const auto r = std::vector<unsigned char>(32, 0x28);
    const auto s = std::vector<unsigned char>(32, 0x67);
    for (auto _ : state) {
        benchmark::DoNotOptimize(transaction.build_transaction(quiet_logger(), 37, r, s));
    }
}
BENCHMARK(BM_RlpTransfer);

// A whole EIP-155 signature: a transaction object, the payload, its hash, the signature and the signed list.
void BM_Eip155Sign(benchmark::State& state)
{
    const auto key = std::string(64, '4');
    for (auto _ : state) {
        auto transaction = transfer();
        benchmark::DoNotOptimize(transaction.sign_transaction(quiet_logger(), key));
    }
}
BENCHMARK(BM_Eip155Sign);

// The raw library calls underneath: Keccak-256 of the payload and a recoverable signature.
void BM_Eip155SignRaw(benchmark::State& state)
{
    auto* context = secp256k1_context_create(SECP256K1_CONTEXT_SIGN);
    const auto payload = std::vector<unsigned char>(45, 0xec);
    const auto key = std::vector<unsigned char>(32, 0x44);
    unsigned char hash[32];
    for (auto _ : state) {
        auto keccak = CryptoPP::Keccak_256{};
        keccak.CalculateDigest(hash, payload.data(), payload.size());
        auto signature = secp256k1_ecdsa_recoverable_signature{};
        benchmark::DoNotOptimize(secp256k1_ecdsa_sign_recoverable(context, &signature, hash, key.data(),
                                                                  secp256k1_nonce_function_default, nullptr));
    }
    secp256k1_context_destroy(context);
}
BENCHMARK(BM_Eip155SignRaw);
} // namespace evmrpc_eth_transaction_transaction_bench
} // namespace
