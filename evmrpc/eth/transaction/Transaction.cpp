#include "evmrpc/eth/transaction/Transaction.hpp"

#include <secp256k1.h>
#include <secp256k1_recovery.h>
#include <sodium/utils.h>
#include <spdlog/spdlog.h>

#include <stdexcept>

#include "evmrpc/common/crypto/Keccak.hpp"
#include "evmrpc/common/utils/Converters.hpp"
#include "evmrpc/eth/transaction/Hex.hpp"
#include "evmrpc/eth/transaction/RLPEncoder.hpp"

namespace redezevado::eth::transaction
{
namespace
{
constexpr auto key_size = std::size_t{32};

auto hex64(const std::vector<unsigned char>& bytes) -> std::string
{
    return common::utils::to_hex(bytes).substr(2);
}

// Wipes a copy of a secret on every way out.
struct Wiped
{
    std::vector<unsigned char>& bytes;
    ~Wiped() { sodium_memzero(bytes.data(), bytes.size()); }
};
} // namespace

Transaction::Transaction(std::string from, std::string to, boost::multiprecision::int128_t price,
                         boost::multiprecision::int128_t limit, boost::multiprecision::int128_t value,
                         std::uint32_t chain, std::uint32_t count, std::string call_data)
    : from_address(std::move(from))
    , to_address(std::move(to))
    , gas_price(std::move(price))
    , gas(std::move(limit))
    , amount(std::move(value))
    , nonce(count)
    , data(std::move(call_data))
    , chain_id(chain)
    , context_(secp256k1_context_create(SECP256K1_CONTEXT_SIGN | SECP256K1_CONTEXT_VERIFY))
{}

Transaction::~Transaction()
{
    secp256k1_context_destroy(context_);
}

auto Transaction::build_transaction(const std::shared_ptr<spdlog::logger>& logger, std::uint32_t v,
                                    const std::vector<unsigned char>& r, const std::vector<unsigned char>& s)
    -> std::vector<unsigned char>
{
    using enum AdjustmentOperation;
    auto encoder = RLPEncoder{};
    encoder.add_item(nonce, TrimLeadingZeros);
    encoder.add_item(gas_price, TrimLeadingZeros);
    encoder.add_item(gas, TrimLeadingZeros);
    encoder.add_item(to_address, KeepLeadingZeros);
    encoder.add_item(amount, TrimLeadingZeros);
    // Call data is bytes, not a number: a selector may start with a zero byte.
    encoder.add_item(data, KeepLeadingZeros);
    encoder.add_item(v, TrimLeadingZeros);
    encoder.add_item(r, TrimLeadingZeros);
    encoder.add_item(s, TrimLeadingZeros);
    SPDLOG_LOGGER_INFO(logger, "raw transaction: {}", encoder.get_result_as_hex());
    return encoder.get_result();
}

auto Transaction::secp256k1_sign(const std::shared_ptr<spdlog::logger>& logger,
                                 const std::vector<unsigned char>& private_key,
                                 const std::vector<unsigned char>& hash)
    -> std::tuple<std::uint32_t, std::vector<unsigned char>, std::vector<unsigned char>>
{
    auto signature = secp256k1_ecdsa_recoverable_signature{};
    const auto signed_ok =
        private_key.size() == key_size && hash.size() == 32 &&
        secp256k1_ecdsa_sign_recoverable(context_, &signature, hash.data(), private_key.data(),
                                         secp256k1_nonce_function_default, nullptr) == 1;
    if (!signed_ok) {
        SPDLOG_LOGGER_ERROR(logger, "Secp256k1 transaction signature failed");
        throw std::runtime_error("Secp256k1 transaction signature failed");
    }
    auto compact = std::vector<unsigned char>(64);
    auto recovery_id = 0;
    secp256k1_ecdsa_recoverable_signature_serialize_compact(context_, compact.data(), &recovery_id,
                                                            &signature);
    auto r = std::vector<unsigned char>(compact.begin(), compact.begin() + 32);
    auto s = std::vector<unsigned char>(compact.begin() + 32, compact.end());
    const auto v = static_cast<std::uint32_t>(recovery_id) + 2 * chain_id + 35;
    SPDLOG_LOGGER_INFO(logger, "Secp256k1 signature r: {}, s: {}, v: {}", hex64(r), hex64(s), v);
    return {v, std::move(r), std::move(s)};
}

auto Transaction::sign_transaction(const std::shared_ptr<spdlog::logger>& logger,
                                   const std::string& private_key) -> std::string
{
    SPDLOG_LOGGER_INFO(
        logger,
        "Build ETH transaction nonce: {}, gas_price: {}, gas: {}, to_address: {}, amount: {}, data: {}",
        nonce, gas_price.str(), gas.str(), to_address, amount.str(), data);
    const auto payload = build_transaction(logger, chain_id, {0x00}, {0x00});
    const auto hash = common::crypto::calculate_keccak256_hash(payload);
    auto key = hex_to_bytes(private_key);
    const auto wipe = Wiped{key};
    const auto [v, r, s] = secp256k1_sign(logger, key, hash);
    return common::utils::to_hex(build_transaction(logger, v, r, s));
}
} // namespace redezevado::eth::transaction
