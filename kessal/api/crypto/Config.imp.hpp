#pragma once

#include <cstdint>
#include <string_view>

#include "kessal/api/crypto/Config.internal.hpp"

namespace kessal::api
{
class Settings;
} // namespace kessal::api

namespace kessal::api::crypto::imp
{
class Config final : public internal::Config
{
public:
    [[nodiscard]] auto IterationCount() const noexcept -> std::int32_t final { return iteration_count_; }
    [[nodiscard]] auto SymmetricSaltSize() const noexcept -> std::int32_t final
    {
        return symmetric_salt_size_;
    }
    [[nodiscard]] auto SymmetricKeySize() const noexcept -> std::int32_t final { return symmetric_key_size_; }
    [[nodiscard]] auto SymmetricKeySizeMax() const noexcept -> std::int32_t final
    {
        return symmetric_key_size_max_;
    }
    [[nodiscard]] auto SymmetricIvSize() const noexcept -> std::int32_t final { return symmetric_iv_size_; }
    [[nodiscard]] auto SymmetricBufferSize() const noexcept -> std::int32_t final
    {
        return symmetric_buffer_size_;
    }
    [[nodiscard]] auto PublicKeysize() const noexcept -> std::int32_t final { return public_keysize_; }
    [[nodiscard]] auto PublicKeysizeMax() const noexcept -> std::int32_t final { return public_keysize_max_; }

    /// Reads all eight settings (writing missing ones with their defaults), then saves the file.
    auto GetSetAll() noexcept(false) -> bool;
    auto GetSetValue(std::string_view key, std::int32_t def, std::int32_t& out) noexcept(false) -> bool;

    Config(Settings& settings) noexcept;

    ~Config() final = default;

private:
    Settings& settings_;
    std::int32_t iteration_count_{};
    std::int32_t symmetric_salt_size_{};
    std::int32_t symmetric_key_size_{};
    std::int32_t symmetric_key_size_max_{};
    std::int32_t symmetric_iv_size_{};
    std::int32_t symmetric_buffer_size_{};
    std::int32_t public_keysize_{};
    std::int32_t public_keysize_max_{};
};
} // namespace kessal::api::crypto::imp
