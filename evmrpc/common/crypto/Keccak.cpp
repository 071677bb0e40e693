#include "evmrpc/common/crypto/Keccak.hpp"

#include <cryptopp/keccak.h>
#include <spdlog/spdlog.h>

#include "evmrpc/common/utils/Converters.hpp"

namespace redezevado::common::crypto
{
auto calculate_keccak256_hash(const unsigned char* data, std::size_t size) -> std::vector<unsigned char>
{
    auto hash = CryptoPP::Keccak_256{};
    auto digest = std::vector<unsigned char>(CryptoPP::Keccak_256::DIGESTSIZE);
    hash.CalculateDigest(digest.data(), data, size);
    // The hex text costs more than a short hash: only make it when the record is written.
    if (auto* logger = spdlog::default_logger_raw(); logger->should_log(spdlog::level::debug)) {
        SPDLOG_LOGGER_DEBUG(logger, "Message hash {}: {}", "Keccak-256", utils::to_hex(digest).substr(2));
    }
    return digest;
}

auto calculate_keccak256_hash(const std::vector<unsigned char>& data) -> std::vector<unsigned char>
{
    return calculate_keccak256_hash(data.data(), data.size());
}

namespace eliptic_curve
{
auto get_prefix(std::string_view text, std::size_t count) -> std::string_view
{
    if (text.size() > count) return text.substr(0, count);
    return "O_o";
}
} // namespace eliptic_curve
} // namespace redezevado::common::crypto
