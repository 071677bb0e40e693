#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

struct secp256k1_context_struct;

namespace spdlog
{
class logger;
} // namespace spdlog

namespace redezevado::eth::transaction
{
/// A legacy transaction, signed once for its chain under EIP-155.
class Transaction
{
public:
    std::string from_address; // carried, not encoded
    std::string to_address;   // 20 bytes as hex, "0x" optional
    boost::multiprecision::int128_t gas_price;
    boost::multiprecision::int128_t gas;
    boost::multiprecision::int128_t amount; // wei
    std::uint32_t nonce;
    std::string data; // call data as hex, "0x00" for none
    std::uint32_t chain_id;

    Transaction(std::string from_address, std::string to_address, boost::multiprecision::int128_t gas_price,
                boost::multiprecision::int128_t gas, boost::multiprecision::int128_t amount,
                std::uint32_t chain_id, std::uint32_t nonce, std::string data);
    Transaction(const Transaction&) = delete;
    auto operator=(const Transaction&) -> Transaction& = delete;
    ~Transaction();

    /// The RLP list of nonce, gas price, gas, recipient, value, data, v, r and s.
    [[nodiscard]] auto build_transaction(const std::shared_ptr<spdlog::logger>& logger, std::uint32_t v,
                                         const std::vector<unsigned char>& r,
                                         const std::vector<unsigned char>& s) -> std::vector<unsigned char>;
    /// A recoverable signature of a 32-byte hash: (v, r, s) with v = recovery id + 2·chain id + 35. Throws
    /// std::runtime_error when the key is not 32 bytes or libsecp256k1 refuses it.
    [[nodiscard]] auto secp256k1_sign(const std::shared_ptr<spdlog::logger>& logger,
                                      const std::vector<unsigned char>& private_key,
                                      const std::vector<unsigned char>& hash)
        -> std::tuple<std::uint32_t, std::vector<unsigned char>, std::vector<unsigned char>>;
    /// "0x" and the upper-case hex of the signed transaction. The key (64 hex digits, "0x" optional) is used
    /// for this call only and wiped. Throws a std::exception for malformed hex or a refused key.
    [[nodiscard]] auto sign_transaction(const std::shared_ptr<spdlog::logger>& logger,
                                        const std::string& private_key) -> std::string;

private:
    secp256k1_context_struct* context_;
};
} // namespace redezevado::eth::transaction
