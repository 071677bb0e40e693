#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "kessal/api/Context.hpp"
#include "kessal/api/Options.hpp"
#include "kessal/api/crypto/Seed.hpp"
#include "kessal/api/session/Client.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/core/api/Instance.hpp"
#include "kessal/identifier/HDSeed.hpp"

namespace
{
namespace api_session_client_bench
{
// A data folder of its own under the system's temporary folder, removed with everything in it.
class Folder
{
public:
    const std::filesystem::path path_;

    explicit Folder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("kessal-bench-" + name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(path_);
    }
    ~Folder() { std::filesystem::remove_all(path_); }
};

auto options_in(const Folder& folder) -> kessal::api::Options
{
    auto out = kessal::api::Options{};
    out.SetHome(folder.path_);
    out.SetTestMode(true);

    return out;
}

// The words of the first BIP-39 test vector.
constexpr auto words_ =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";

// From nothing to a client session that has started, on an empty data folder each time.
void BM_ClientSessionColdStartEmptyFolder(benchmark::State& state)
{
    auto run = 0;

    for (auto _ : state) {
        state.PauseTiming();
        const auto folder = Folder{"empty-" + std::to_string(run++)};
        const auto options = options_in(folder);
        state.ResumeTiming();
        const auto& context = kessal::start(options);
        benchmark::DoNotOptimize(&context.StartClientSession(0));
        state.PauseTiming();
        kessal::shutdown();
        state.ResumeTiming();
    }
}

// The same on a data folder whose client session holds a seed, imported once before the runs.
void BM_ClientSessionColdStartStoredSeed(benchmark::State& state)
{
    const auto folder = Folder{"seed"};
    const auto options = options_in(folder);
    {
        const auto& context = kessal::start(options);
        const auto& client = context.StartClientSession(options, 0, words_, "");
        const auto stored = (false == client.Crypto().Seed().DefaultSeed().first.empty());
        kessal::shutdown();

        if (false == stored) {
            state.SkipWithError("the seed was not stored");

            return;
        }
    }

    for (auto _ : state) {
        const auto& context = kessal::start(options);
        benchmark::DoNotOptimize(&context.StartClientSession(0));
        state.PauseTiming();
        kessal::shutdown();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_ClientSessionColdStartEmptyFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClientSessionColdStartStoredSeed)->Unit(benchmark::kMillisecond);
} // namespace api_session_client_bench
} // namespace
