#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/api/crypto/Encode.internal.hpp"

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::api::crypto::imp
{
class Encode final : public internal::Encode
{
public:
    [[nodiscard]] auto Armor(std::string_view input, Writer&& output, std::string_view bookend) const noexcept
        -> bool final;
    [[nodiscard]] auto Base58CheckEncode(std::string_view input, Writer&& output) const noexcept
        -> bool final;
    [[nodiscard]] auto Base58CheckDecode(std::string_view input, Writer&& output) const noexcept
        -> bool final;
    [[nodiscard]] auto Base64Encode(std::string_view input, Writer&& output) const noexcept -> bool final;
    [[nodiscard]] auto Base64Decode(std::string_view input, Writer&& output) const noexcept -> bool final;
    [[nodiscard]] auto Dearmor(std::string_view input, Writer&& output) const noexcept -> bool final;
    [[nodiscard]] auto IsBase64(std::string_view text) const noexcept -> bool final;
    [[nodiscard]] auto Nonce(std::uint32_t size) const -> util::Pimpl<vqx::String> final;
    [[nodiscard]] auto Nonce(std::uint32_t size, base::Data& rawOutput) const
        -> util::Pimpl<vqx::String> final;
    [[nodiscard]] auto RandomFilename() const -> std::string final;
    [[nodiscard]] auto SanatizeBase58(std::string_view text) const -> std::string final;
    [[nodiscard]] auto SanatizeBase64(std::string_view text) const -> std::string final;
    [[nodiscard]] auto SecretBase58CheckDecode(std::string_view input, Writer&& output) const noexcept
        -> bool final;
    [[nodiscard]] auto SecretBase58CheckEncode(std::string_view input, Writer&& output) const noexcept
        -> bool final;
    [[nodiscard]] auto Z85Encode(std::string_view input, Writer&& output) const noexcept -> bool final;
    [[nodiscard]] auto Z85Decode(std::string_view input, Writer&& output) const noexcept -> bool final;

    auto Init(const std::shared_ptr<const api::internal::Factory>& factory) noexcept -> void final;

    Encode(const api::Crypto& crypto) noexcept;

    ~Encode() final = default;

private:
    const api::Crypto& crypto_;
    std::weak_ptr<const api::internal::Factory> factory_;

    static auto base64_encode(const std::uint8_t* input, std::size_t size) -> std::string;
    static auto base64_decode(std::string&& input, std::vector<unsigned char>& output) -> bool;
    static auto BreakLines(const std::string& input) -> std::string;

    static auto count_digits(std::string_view input) noexcept -> std::size_t;

    /// False, with an error line, for more than `max_base58check_digits_` digits.
    auto acceptable_digits(std::string_view input) const noexcept -> bool;
    auto checksum(std::string_view payload) const noexcept(false) -> std::string;
    /// The payload before the checksum; throws when the checksum is missing or wrong.
    auto verified_payload(std::span<const std::uint8_t> decoded) const noexcept(false) -> std::string_view;
};
} // namespace kessal::api::crypto::imp
