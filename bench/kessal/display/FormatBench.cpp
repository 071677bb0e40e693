#include <benchmark/benchmark.h>

#include <string>

#include "kessal/base/Amount.hpp"
#include "kessal/contract/unittype/UnitType.hpp"
#include "kessal/display/Definition.hpp"
#include "kessal/display/Registry.hpp"
#include "kessal/display/Scale.hpp"

namespace
{
namespace display_format_bench
{
using kessal::contract::unittype::UnitType;

// A balance as lists and replies show it, through the registry's definition (its scales' derived values
// are kept from the first call on). Also from 8 threads at once, as UI lists and RPC replies do.
void BM_DefinitionFormatBtc(benchmark::State& state)
{
    const auto& definition = kessal::display::GetDefinition(UnitType::Btc);
    const auto amount = kessal::base::Amount{123456789};

    for (auto _ : state) {
        benchmark::DoNotOptimize(definition.Format(amount));
    }
}
BENCHMARK(BM_DefinitionFormatBtc)->Threads(1)->Threads(8);

// An 18-decimal token amount, the widest numbers the usual tables meet.
void BM_DefinitionFormatToken(benchmark::State& state)
{
    const auto& definition = kessal::display::GetDefinition(UnitType::erc20_eth_aave);
    const auto amount = kessal::base::Amount{1234567890123456789ull};

    for (auto _ : state) {
        benchmark::DoNotOptimize(definition.Format(amount));
    }
}
BENCHMARK(BM_DefinitionFormatToken);

// The same text through a fresh copy of the scale, which computes its derived values again and adds and
// removes its entry in the process-wide cache: the cost every call paid before the cache per definition.
void BM_ScaleCopyFormatBtc(benchmark::State& state)
{
    const auto& definition = kessal::display::GetDefinition(UnitType::Btc);
    const auto amount = kessal::base::Amount{123456789};

    for (auto _ : state) {
        benchmark::DoNotOptimize(definition.Scale(0).Format(amount));
    }
}
BENCHMARK(BM_ScaleCopyFormatBtc)->Threads(1)->Threads(8);

void BM_DefinitionImportBtc(benchmark::State& state)
{
    const auto& definition = kessal::display::GetDefinition(UnitType::Btc);

    for (auto _ : state) {
        benchmark::DoNotOptimize(definition.Import("1,234.567\xE2\x80\xAF"
                                                   "89 ₿"));
    }
}
BENCHMARK(BM_DefinitionImportBtc);
// A megabyte of typed digits, refused as too large before it is converted to a number.
void BM_ImportRefusesAMegabyteOfDigits(benchmark::State& state)
{
    const auto& definition = kessal::display::GetDefinition(UnitType::Btc);
    const auto text = std::string(1u << 20, '7');

    for (auto _ : state) {
        benchmark::DoNotOptimize(definition.Import(text));
    }
}
BENCHMARK(BM_ImportRefusesAMegabyteOfDigits)->Unit(benchmark::kMillisecond);
} // namespace display_format_bench
} // namespace
