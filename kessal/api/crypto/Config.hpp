#pragma once

#include <cstdint>

namespace kessal::api::crypto::internal
{
class Config;
} // namespace kessal::api::crypto::internal

namespace kessal::api::crypto
{
/// The numeric settings of section "crypto" of the library's settings file, read once when the crypto
/// facade is built. Immutable afterwards; any thread.
class Config
{
public:
    [[nodiscard]] virtual auto InternalConfig() const noexcept -> const internal::Config& = 0;
    [[nodiscard]] virtual auto IterationCount() const noexcept -> std::int32_t = 0;
    [[nodiscard]] virtual auto SymmetricSaltSize() const noexcept -> std::int32_t = 0;
    [[nodiscard]] virtual auto SymmetricKeySize() const noexcept -> std::int32_t = 0;
    [[nodiscard]] virtual auto SymmetricKeySizeMax() const noexcept -> std::int32_t = 0;
    [[nodiscard]] virtual auto SymmetricIvSize() const noexcept -> std::int32_t = 0;
    [[nodiscard]] virtual auto SymmetricBufferSize() const noexcept -> std::int32_t = 0;
    [[nodiscard]] virtual auto PublicKeysize() const noexcept -> std::int32_t = 0;
    [[nodiscard]] virtual auto PublicKeysizeMax() const noexcept -> std::int32_t = 0;

    [[nodiscard]] virtual auto InternalConfig() noexcept -> internal::Config& = 0;

    virtual ~Config() = default;

protected:
    Config() noexcept = default;
    Config(const Config&) = delete;
    Config(Config&&) = delete;
    auto operator=(const Config&) -> Config& = delete;
    auto operator=(Config&&) -> Config& = delete;
};
} // namespace kessal::api::crypto
