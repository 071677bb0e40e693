#include "evmrpc/common/crypto/GenericHash.hpp"

#include <sodium.h>
#include <spdlog/spdlog.h>

#include <vector>

#include "evmrpc/common/crypto/Keccak.hpp"
#include "evmrpc/common/utils/Converters.hpp"

namespace redezevado::common::crypto
{
namespace
{
auto lower_hex(const std::vector<unsigned char>& bytes) -> std::string
{
    static constexpr auto digits = "0123456789abcdef";
    auto out = std::string{};
    out.reserve(2 * bytes.size());
    for (const auto byte : bytes) {
        out.push_back(digits[byte >> 4]);
        out.push_back(digits[byte & 0x0f]);
    }
    return out;
}

template <typename Hash>
auto digest_impl(const std::string& input, std::size_t length, Hash&& hash) -> std::pair<bool, std::string>
{
    auto buffer = std::vector<unsigned char>(length, 0);
    const auto ok =
        hash(buffer.data(), reinterpret_cast<const unsigned char*>(input.data()), input.size()) == 0;
    return {ok, lower_hex(buffer)};
}
} // namespace

auto digest(HashType type, const std::string& input, unsigned long length, std::string_view key)
    -> std::pair<bool, std::string>
{
    switch (type) {
    case HashType::SHA256:
        return digest_impl(input, crypto_hash_sha256_BYTES,
                           [](auto* out, auto* in, auto size) { return crypto_hash_sha256(out, in, size); });
    case HashType::SHA512:
        return digest_impl(input, crypto_hash_sha512_BYTES,
                           [](auto* out, auto* in, auto size) { return crypto_hash_sha512(out, in, size); });
    case HashType::BLAKE2B:
    case HashType::BLAKE2B_KEYED:
    case HashType::BLAKE2B_GENERIC:
        return digest_impl(input, length, [&](auto* out, auto* in, auto size) {
            const auto* k = key.empty() ? nullptr : reinterpret_cast<const unsigned char*>(key.data());
            return crypto_generichash(out, length, in, size, k, key.size());
        });
    case HashType::KECCAK256: {
        const auto hash =
            calculate_keccak256_hash(reinterpret_cast<const unsigned char*>(input.data()), input.size());
        return {!hash.empty(), utils::to_hex(hash).substr(2)};
    }
    }
    SPDLOG_WARN("Not supported hash type!");
    return {false, {}};
}
} // namespace redezevado::common::crypto
