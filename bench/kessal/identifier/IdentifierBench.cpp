#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "kessal/api/Crypto.factory.hpp"
#include "kessal/api/Crypto.internal.hpp"
#include "kessal/api/Paths.factory.hpp"
#include "kessal/api/Paths.internal.hpp"
#include "kessal/api/Settings.factory.hpp"
#include "kessal/api/Settings.hpp"
#include "kessal/api/Settings.internal.hpp"
#include "kessal/identifier/Readers.hpp"

namespace
{
// The real crypto facade over a settings file in a scratch folder that lives as long as the process.
auto crypto() -> const kessal::api::Crypto&
{
    static const auto home = [] {
        auto pattern = std::string{"/tmp/kessal-bench-XXXXXX"};

        return std::filesystem::path{::mkdtemp(pattern.data())};
    }();
    static const auto paths = kessal::factory::Paths(home);
    static auto settings =
        kessal::api::Settings{kessal::factory::Settings(paths, paths.KessalConfigFilePath())};
    static const auto facade = kessal::factory::CryptoAPI(settings);

    return *facade;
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

auto BM_IdentifierFromBase58(benchmark::State& state) -> void
{
    const auto& api = crypto();
    const auto text = kessal::identifier::NotaryIDFromPreimage("benchmark").asBase58(api);

    for (auto _ : state) {
        benchmark::DoNotOptimize(kessal::identifier::NotaryIDFromBase58(api, text));
    }
}
BENCHMARK(BM_IdentifierFromBase58);

auto BM_IdentifierHash(benchmark::State& state) -> void
{
    const auto id = kessal::identifier::NymIDFromPreimage("benchmark");

    for (auto _ : state) {
        benchmark::DoNotOptimize(std::hash<kessal::identifier::Nym>{}(id));
    }
}
BENCHMARK(BM_IdentifierHash);
} // namespace
