#include "evmrpc/eth/crypto/Address.hpp"

#include <boost/algorithm/hex.hpp>
#include <boost/multiprecision/cpp_int.hpp>

#include "evmrpc/common/algorithm/Join.hpp"
#include "evmrpc/common/crypto/GenericHash.hpp"
#include "evmrpc/common/crypto/Keccak.hpp"
#include "evmrpc/common/utils/Converters.hpp"

namespace redezevado::eth::crypto
{
using boost::multiprecision::uint1024_t;
using common::algorithm::join;
using Check = common::utils::Result<bool, std::string>;

namespace
{
// secp256k1: y² = x³ + a·x + b over the field of p (SEC 2).
const uint1024_t p{"0xfffffffffffffffffffffffffffffffffffffffffffffffffffffffefffffc2f"};
const uint1024_t a{"0x0000000000000000000000000000000000000000000000000000000000000000"};
const uint1024_t b{"0x0000000000000000000000000000000000000000000000000000000000000007"};

constexpr auto address_digits = std::size_t{40};
constexpr auto key_digits = std::size_t{64};

// Whether the text, with an optional "0x", is exactly 40 characters that pass `allowed`.
template <typename Allowed>
auto matches(const std::string& text, Allowed&& allowed) -> bool
{
    auto digits = std::string_view{text};
    if (digits.size() == address_digits + 2 && digits.substr(0, 2) == "0x") digits.remove_prefix(2);
    if (digits.size() != address_digits) return false;
    for (const auto c : digits) {
        if (!allowed(c)) return false;
    }
    return true;
}

auto is_digit(char c) -> bool
{
    return c >= '0' && c <= '9';
}
auto is_lower(char c) -> bool
{
    return c >= 'a' && c <= 'f';
}
auto is_upper(char c) -> bool
{
    return c >= 'A' && c <= 'F';
}
} // namespace

auto check_basic_requirements(const std::string& address) -> bool
{
    return matches(address, [](char c) { return is_digit(c) || is_lower(c) || is_upper(c); });
}

auto is_all_capital_letters(const std::string& address) -> bool
{
    return matches(address, [](char c) { return is_digit(c) || is_upper(c); });
}

auto is_all_small_letters(const std::string& address) -> bool
{
    return matches(address, [](char c) { return is_digit(c) || is_lower(c); });
}

auto is_address_valid(std::string_view address) -> Check
{
    auto result = Check{};
    if (address.size() < 3) return result.set_error(join("Address ", address, " is too short"));
    const auto prefix = common::crypto::eliptic_curve::get_prefix(address, 2);
    if (prefix != "0x")
        return result.set_error(join("Not known eth prefix ", prefix, " for address ", address));
    return is_address(std::string{address});
}

auto is_address(const std::string& address) -> Check
{
    auto result = Check{};
    if (!check_basic_requirements(address)) {
        return result.set_error(
            join("Given ", address, " address does not meet basic requirements of an address."));
    }
    if (is_all_capital_letters(address) || is_all_small_letters(address)) return result.set_value(true);
    return is_checksum_address(address);
}

auto is_checksum_address(const std::string& address) -> Check
{
    auto result = Check{};
    const auto s = address.substr(2);
    const auto hash =
        common::crypto::digest(common::crypto::HashType::KECCAK256, common::utils::lowercase(s), 32, "");
    try {
        for (auto j = std::size_t{}; j < s.size(); ++j) {
            const auto n = std::stoi(hash.second.substr(j, 1), nullptr, 16);
            const auto c = s[j];
            if ((n >= 8 && c >= 'a' && c <= 'z') || (n < 8 && c >= 'A' && c <= 'Z')) {
                return result.set_error(
                    join("Character at position: ", std::to_string(j), " does not match a checksum."));
            }
        }
    } catch (const std::exception& e) {
        return result.set_error(join("Exception: ", e.what()));
    } catch (...) {
        return result.set_error("Unknown exception");
    }
    return result.set_value(true);
}

auto calculate_address(const std::vector<unsigned char>& public_key)
    -> common::utils::Result<std::vector<unsigned char>, std::string>
{
    auto result = common::utils::Result<std::vector<unsigned char>, std::string>{};
    try {
        const auto hash = common::crypto::calculate_keccak256_hash(public_key);
        result.set_value(hash.end() - 20, hash.end());
    } catch (const std::exception& e) {
        result.set_error(join("Cannot calculate ETH address, err: ", e.what()));
    }
    return result;
}

auto calculate_address(const std::string& k) -> common::utils::Result<std::string, std::string>
{
    auto result = common::utils::Result<std::string, std::string>{};
    try {
        const auto s = k.substr(2);
        const auto prefix = k.substr(0, 2);
        if (k.size() == 2 || (prefix != "02" && prefix != "03")) {
            return result.set_error(join("Compressed pubkey ", k, " is not valid - incorrect prefix"));
        }
        if (s.size() != key_digits) {
            return result.set_error(join("Compressed pubkey ", k, " has not correct size ",
                                         std::to_string(s.size()), " instead of ",
                                         std::to_string(key_digits)));
        }
        const auto x = uint1024_t{"0x" + s};
        const auto y2 = (boost::multiprecision::powm(x, 3, p) + a * x + b) % p;
        const auto e = (p + 1) / 4;
        const auto y = boost::multiprecision::powm(y2, e, p);
        const auto y_other = uint1024_t{p - y};
        if (boost::multiprecision::powm(y_other, 2, p) != y2) {
            return result.set_error("The equation using compressed y is not correct");
        }
        const auto odd = [](const uint1024_t& v) { return boost::multiprecision::bit_test(v, 0); };
        const auto& chosen = (prefix == "02") == !odd(y_other) ? y_other : y;
        auto y_hex = common::utils::lowercase(chosen.str(0, std::ios_base::hex));
        common::utils::fill_leading_zero(y_hex, key_digits);
        const auto uncompressed = join("04", s, y_hex);
        auto bytes = std::vector<unsigned char>{};
        boost::algorithm::unhex(uncompressed.begin() + 2, uncompressed.end(), std::back_inserter(bytes));
        const auto address = calculate_address(bytes);
        if (!address.has_value()) return result.set_error(address.get_error());
        result.set_value(common::utils::lowercase(common::utils::to_hex(address.get_value()).substr(2)));
    } catch (const std::exception& e) {
        result.set_error(join("Calculation ETH address error: ", e.what()));
    }
    return result;
}
} // namespace redezevado::eth::crypto
