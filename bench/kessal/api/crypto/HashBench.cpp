// Double SHA-256 of 80-byte block headers through the hash service (both modes) against two raw libsodium
// SHA-256 calls; the service should cost little over the raw calls.
#include <benchmark/benchmark.h>
#include <sodium.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "kessal/api/Crypto.factory.hpp"
#include "kessal/api/Crypto.internal.hpp"
#include "kessal/api/Paths.factory.hpp"
#include "kessal/api/Settings.factory.hpp"
#include "kessal/api/Settings.hpp"
#include "kessal/api/crypto/Hash.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/util/Bytes.hpp"

namespace
{
using kessal::crypto::HashType;

// One facade for the whole run, over a settings file in a fresh temporary folder.
class Facade
{
public:
    static auto Get() -> const kessal::api::internal::Crypto&
    {
        static auto self = Facade{};

        return *self.crypto_;
    }

    ~Facade()
    {
        crypto_.reset();
        settings_.reset();
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path folder_;
    kessal::api::internal::Paths paths_;
    std::unique_ptr<kessal::api::Settings> settings_;
    std::unique_ptr<kessal::api::internal::Crypto> crypto_;

    Facade()
        : folder_(
              std::filesystem::temp_directory_path() /
              ("kessal-bench-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count())))
        , paths_((std::filesystem::create_directories(folder_), kessal::factory::Paths(folder_)))
        , settings_(std::make_unique<kessal::api::Settings>(
              kessal::factory::Settings(paths_, folder_ / "kessal.cfg-0")))
        , crypto_(kessal::factory::CryptoAPI(*settings_))
    {}
};

const auto header = std::string(80, '\x5a');

auto BM_Sha256D_Header_Service(benchmark::State& state) -> void
{
    const auto& hash = Facade::Get().Hash();
    auto hasher = hash.Hasher(HashType::Sha256D);
    auto digest = std::array<std::byte, 32>{};

    for (auto _ : state) {
        hasher(header);
        hasher(kessal::util::preallocated(digest.size(), digest.data()));
        benchmark::DoNotOptimize(digest);
    }
}
BENCHMARK(BM_Sha256D_Header_Service);

auto BM_Sha256D_Header_ServiceBasic(benchmark::State& state) -> void
{
    const auto& hash = Facade::Get().Hash();
    auto hasher = hash.HasherBasic(HashType::Sha256D);
    auto digest = std::array<std::byte, 32>{};

    for (auto _ : state) {
        hasher(header, kessal::util::preallocated(digest.size(), digest.data()));
        benchmark::DoNotOptimize(digest);
    }
}
BENCHMARK(BM_Sha256D_Header_ServiceBasic);

auto BM_Sha256D_Header_Raw(benchmark::State& state) -> void
{
    auto first = std::array<unsigned char, 32>{};
    auto digest = std::array<unsigned char, 32>{};

    for (auto _ : state) {
        crypto_hash_sha256(first.data(), reinterpret_cast<const unsigned char*>(header.data()),
                           header.size());
        crypto_hash_sha256(digest.data(), first.data(), first.size());
        benchmark::DoNotOptimize(digest);
    }
}
BENCHMARK(BM_Sha256D_Header_Raw);

} // namespace
