// The identifier's text form against a plain Base58Check of the same bytes (OpenSSL's low-level SHA-256).
#define OPENSSL_SUPPRESS_DEPRECATED

#include <benchmark/benchmark.h>
#include <openssl/sha.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kessal/api/Crypto.factory.hpp"
#include "kessal/api/Crypto.internal.hpp"
#include "kessal/api/Paths.factory.hpp"
#include "kessal/api/Paths.internal.hpp"
#include "kessal/api/Settings.factory.hpp"
#include "kessal/api/Settings.hpp"
#include "kessal/api/Settings.internal.hpp"
#include "kessal/api/crypto/Encode.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/util/Bytes.hpp"

namespace
{
namespace identifier_identifier_bench
{
// The real crypto facade over a settings file in a scratch folder, removed when the process ends.
class Facade
{
public:
    [[nodiscard]] auto Crypto() const -> const kessal::api::Crypto& { return *crypto_; }

    Facade()
        : home_(make_home())
        , paths_(kessal::factory::Paths(home_))
        , settings_(std::make_unique<kessal::api::Settings>(
              kessal::factory::Settings(paths_, paths_.KessalConfigFilePath())))
        , crypto_(kessal::factory::CryptoAPI(*settings_))
    {}
    Facade(const Facade&) = delete;
    auto operator=(const Facade&) -> Facade& = delete;
    ~Facade()
    {
        crypto_.reset();
        settings_.reset();
        std::filesystem::remove_all(home_);
    }

private:
    std::filesystem::path home_;
    kessal::api::internal::Paths paths_;
    std::unique_ptr<kessal::api::Settings> settings_;
    std::unique_ptr<kessal::api::internal::Crypto> crypto_;

    static auto make_home() -> std::filesystem::path
    {
        auto pattern = (std::filesystem::temp_directory_path() / "kessal-bench-XXXXXX").string();

        return std::filesystem::path{::mkdtemp(pattern.data())};
    }
};

auto crypto() -> const kessal::api::Crypto&
{
    static const auto facade = Facade{};

    return facade.Crypto();
}

constexpr auto alphabet = std::string_view{"123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"};

auto sha256d(std::string_view bytes) -> std::array<unsigned char, SHA256_DIGEST_LENGTH>
{
    auto once = std::array<unsigned char, SHA256_DIGEST_LENGTH>{};
    auto twice = std::array<unsigned char, SHA256_DIGEST_LENGTH>{};
    auto context = SHA256_CTX{};
    SHA256_Init(&context);
    SHA256_Update(&context, bytes.data(), bytes.size());
    SHA256_Final(once.data(), &context);
    SHA256_Init(&context);
    SHA256_Update(&context, once.data(), once.size());
    SHA256_Final(twice.data(), &context);

    return twice;
}

// The raw counterpart: OpenSSL's SHA-256 twice for the checksum and base-58 division one digit at a time.
auto plain_encode(std::string_view payload) -> std::string
{
    auto bytes = std::vector<unsigned char>(payload.begin(), payload.end());
    const auto sum = sha256d(payload);
    bytes.insert(bytes.end(), sum.begin(), sum.begin() + 4);
    const auto zeros = static_cast<std::size_t>(
        std::find_if(bytes.begin(), bytes.end(), [](auto c) { return 0u != c; }) - bytes.begin());
    auto digits = std::vector<unsigned char>(bytes.size() * 138u / 100u + 1u);
    auto used = std::size_t{0};

    for (auto i = zeros; i < bytes.size(); ++i) {
        auto carry = unsigned{bytes[i]};

        for (auto j = std::size_t{0}; j < used; ++j) {
            carry += unsigned{digits[j]} << 8u;
            digits[j] = static_cast<unsigned char>(carry % 58u);
            carry /= 58u;
        }

        while (0u != carry) {
            digits[used++] = static_cast<unsigned char>(carry % 58u);
            carry /= 58u;
        }
    }

    auto out = std::string(zeros, '1');

    for (auto j = used; j > 0u; --j) {
        out += alphabet[digits[j - 1u]];
    }

    return out;
}

// Its reverse: base-58 multiplication one digit at a time, then the checksum compared.
auto plain_decode(std::string_view text) -> std::optional<std::string>
{
    const auto ones = static_cast<std::size_t>(
        std::find_if(text.begin(), text.end(), [](char c) { return '1' != c; }) - text.begin());
    auto bytes = std::vector<unsigned char>(text.size() * 733u / 1000u + 1u);
    auto used = std::size_t{0};

    for (auto i = ones; i < text.size(); ++i) {
        const auto at = alphabet.find(text[i]);

        if (std::string_view::npos == at) { return std::nullopt; }

        auto carry = static_cast<unsigned>(at);

        for (auto j = std::size_t{0}; j < used; ++j) {
            carry += unsigned{bytes[j]} * 58u;
            bytes[j] = static_cast<unsigned char>(carry & 0xffu);
            carry >>= 8u;
        }

        while (0u != carry) {
            bytes[used++] = static_cast<unsigned char>(carry & 0xffu);
            carry >>= 8u;
        }
    }

    auto out = std::string(ones, '\0');

    for (auto j = used; j > 0u; --j) {
        out += static_cast<char>(bytes[j - 1u]);
    }

    if (out.size() < 4u) { return std::nullopt; }

    const auto payload = std::string_view{out}.substr(0u, out.size() - 4u);
    const auto sum = sha256d(payload);

    if (false == std::equal(sum.begin(), sum.begin() + 4,
                            out.begin() + static_cast<std::ptrdiff_t>(payload.size()),
                            [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); })) {
        return std::nullopt;
    }

    out.resize(payload.size());

    return out;
}

// The payload of a notary identifier's text (after its two-letter prefix): the bytes both sides encode.
auto notary_payload() -> std::string
{
    const auto text = kessal::identifier::NotaryIDFromPreimage("benchmark").asBase58(crypto());
    auto out = std::string{};

    if (false == crypto().Encode().Base58CheckDecode(text.substr(2u), kessal::util::writer(out)) ||
        (plain_encode(out) != text.substr(2u))) {
        std::abort();
    }

    return out;
}

auto BM_IdentifierToBase58(benchmark::State& state) -> void
{
    const auto& api = crypto();
    const auto id = kessal::identifier::NotaryIDFromPreimage("benchmark");

    for (auto _ : state) {
        benchmark::DoNotOptimize(id.asBase58(api));
    }
}
BENCHMARK(BM_IdentifierToBase58);

auto BM_PlainBase58CheckEncode(benchmark::State& state) -> void
{
    const auto payload = notary_payload();

    for (auto _ : state) {
        benchmark::DoNotOptimize(plain_encode(payload));
    }
}
BENCHMARK(BM_PlainBase58CheckEncode);

auto BM_IdentifierFromBase58(benchmark::State& state) -> void
{
    const auto& api = crypto();
    const auto text = kessal::identifier::NotaryIDFromPreimage("benchmark").asBase58(api);

    for (auto _ : state) {
        benchmark::DoNotOptimize(kessal::identifier::NotaryIDFromBase58(api, text));
    }
}
BENCHMARK(BM_IdentifierFromBase58);

auto BM_PlainBase58CheckDecode(benchmark::State& state) -> void
{
    const auto text = plain_encode(notary_payload());

    for (auto _ : state) {
        benchmark::DoNotOptimize(plain_decode(text));
    }
}
BENCHMARK(BM_PlainBase58CheckDecode);

// A megabyte of digits, refused on its length before any decoding.
auto BM_Base58CheckRefusesAMegabyte(benchmark::State& state) -> void
{
    const auto& api = crypto();
    const auto text = std::string(1u << 20, '2');

    for (auto _ : state) {
        auto out = std::string{};
        benchmark::DoNotOptimize(api.Encode().Base58CheckDecode(text, kessal::util::writer(out)));
    }
}
BENCHMARK(BM_Base58CheckRefusesAMegabyte)->Unit(benchmark::kMillisecond);

auto BM_IdentifierHash(benchmark::State& state) -> void
{
    const auto id = kessal::identifier::NymIDFromPreimage("benchmark");

    for (auto _ : state) {
        benchmark::DoNotOptimize(std::hash<kessal::identifier::Nym>{}(id));
    }
}
BENCHMARK(BM_IdentifierHash);
} // namespace identifier_identifier_bench
} // namespace
