// A short secret's whole life (create, assign 35 bytes, release) against the same bytes in a plain vector
// that is wiped before it is freed: what locked, wiped memory costs over ordinary memory.
#include <benchmark/benchmark.h>
#include <sodium/utils.h>

#include <array>
#include <cstddef>
#include <vector>

#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"

namespace
{
namespace base_secret_bench
{
constexpr auto input_ = std::array<char, 35>{"a 35-byte secret, like a WIF key.."};

auto BM_SecretAssign35(benchmark::State& state) -> void
{
    for (auto _ : state) {
        auto secret = kessal::factory::Secret(0u);
        secret.Assign(input_.data(), input_.size());
        benchmark::DoNotOptimize(secret.data());
    }
}
BENCHMARK(BM_SecretAssign35);

auto BM_SecretAssign35_RawVector(benchmark::State& state) -> void
{
    for (auto _ : state) {
        auto bytes = std::vector<std::byte>(input_.size());
        std::copy_n(reinterpret_cast<const std::byte*>(input_.data()), input_.size(), bytes.begin());
        benchmark::DoNotOptimize(bytes.data());
        ::sodium_memzero(bytes.data(), bytes.size());
    }
}
BENCHMARK(BM_SecretAssign35_RawVector);
} // namespace base_secret_bench
} // namespace
