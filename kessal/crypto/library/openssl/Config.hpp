#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "kessal/crypto/Types.hpp"

struct evp_mac_st;
struct evp_md_st;
struct ossl_param_st;

namespace kessal::crypto::library::openssl
{
struct FreeMD
{
    auto operator()(evp_md_st* md) const noexcept -> void;
};
struct FreeMAC
{
    auto operator()(evp_mac_st* mac) const noexcept -> void;
};
using MDHandle = std::unique_ptr<evp_md_st, FreeMD>;
using MACHandle = std::unique_ptr<evp_mac_st, FreeMAC>;

/// The recipe of one keyed hash.
struct MACParams
{
    MACHandle algorithm_{};
    std::size_t size_{};
    const ossl_param_st* params_{};

    MACParams() noexcept = default;
    MACParams(MACHandle algorithm, std::size_t size, const ossl_param_st* params) noexcept;
    /// A second reference on the same MAC.
    MACParams(const MACParams& rhs) noexcept;
    MACParams(MACParams&&) noexcept = default;
    auto operator=(const MACParams&) -> MACParams& = delete;
    auto operator=(MACParams&&) noexcept -> MACParams& = default;
};

/// Which digests and MACs this process's OpenSSL offers, probed once. Keccak-256, which OpenSSL 3.0 lacks,
/// is served by Crypto++ (see Keccak.hpp) and counts as accepted either way.
class Config
{
public:
    [[nodiscard]] static auto Get() noexcept -> const Config&;

    /// Ascending.
    [[nodiscard]] auto CanAcceptHash() const noexcept -> std::span<const HashType> { return digests_; }
    [[nodiscard]] auto CanAcceptMAC() const noexcept -> std::span<const HashType> { return macs_; }
    /// A fresh, independently owned digest handle; empty for a type OpenSSL does not serve.
    [[nodiscard]] auto TranslateHash(HashType type) const noexcept -> MDHandle;
    [[nodiscard]] auto TranslateMAC(HashType type) const noexcept -> MACParams;

private:
    std::vector<HashType> digests_;
    std::vector<HashType> macs_;

    Config() noexcept;
};
} // namespace kessal::crypto::library::openssl
