#include "kessal/crypto/library/openssl/Config.hpp"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace kessal::crypto::library::openssl
{
namespace
{
constexpr auto digest_table = std::array<std::pair<HashType, const char*>, 6>{{
    {HashType::Sha256, "SHA2-256"},
    {HashType::Sha512, "SHA2-512"},
    {HashType::Blake2b512, "BLAKE2B-512"},
    {HashType::Ripemd160, "RIPEMD-160"},
    {HashType::Sha1, "SHA1"},
    {HashType::Keccak256, "KECCAK-256"},
}};

auto siphash_params() noexcept -> const ossl_param_st*
{
    static unsigned int size = 8u;
    static unsigned int c_rounds = 2u;
    static unsigned int d_rounds = 4u;
    static const auto params = std::array<OSSL_PARAM, 4>{
        OSSL_PARAM_construct_uint(OSSL_MAC_PARAM_SIZE, &size),
        OSSL_PARAM_construct_uint(OSSL_MAC_PARAM_C_ROUNDS, &c_rounds),
        OSSL_PARAM_construct_uint(OSSL_MAC_PARAM_D_ROUNDS, &d_rounds),
        OSSL_PARAM_construct_end(),
    };

    return params.data();
}

auto fetch_mac() noexcept -> MACHandle
{
    return MACHandle{EVP_MAC_fetch(nullptr, "SIPHASH", nullptr)};
}
} // namespace

auto FreeMD::operator()(evp_md_st* md) const noexcept -> void
{
    EVP_MD_free(md);
}

auto FreeMAC::operator()(evp_mac_st* mac) const noexcept -> void
{
    EVP_MAC_free(mac);
}

MACParams::MACParams(MACHandle algorithm, std::size_t size, const ossl_param_st* params) noexcept
    : algorithm_(std::move(algorithm))
    , size_(size)
    , params_(params)
{}

MACParams::MACParams(const MACParams& rhs) noexcept
    : algorithm_()
    , size_(rhs.size_)
    , params_(rhs.params_)
{
    if (rhs.algorithm_ && (1 == EVP_MAC_up_ref(rhs.algorithm_.get()))) {
        algorithm_.reset(rhs.algorithm_.get());
    }
}

Config::Config() noexcept
{
    for (const auto& [type, name] : digest_table) {
        // OpenSSL 3.0 has no Keccak-256; Crypto++ serves it, so the type is offered either way.
        if (HashType::Keccak256 == type) {
            digests_.emplace_back(type);
        } else if (auto md = MDHandle{EVP_MD_fetch(nullptr, name, nullptr)}; md) {
            digests_.emplace_back(type);
        }
    }

    std::sort(digests_.begin(), digests_.end());

    if (fetch_mac()) { macs_.emplace_back(HashType::SipHash24); }
}

auto Config::Get() noexcept -> const Config&
{
    static const auto self = Config{};

    return self;
}

auto Config::TranslateHash(HashType type) const noexcept -> MDHandle
{
    for (const auto& [key, name] : digest_table) {
        if (key == type) { return MDHandle{EVP_MD_fetch(nullptr, name, nullptr)}; }
    }

    return {};
}

auto Config::TranslateMAC(HashType type) const noexcept -> MACParams
{
    if (HashType::SipHash24 != type) { return {}; }

    static const auto siphash = MACParams{fetch_mac(), 8u, siphash_params()};

    return siphash;
}
} // namespace kessal::crypto::library::openssl
