#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "kessal/api/Options.hpp"
#include "kessal/api/Paths.factory.hpp"
#include "kessal/api/Settings.factory.hpp"
#include "kessal/api/Settings.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/protobuf/StorageRoot.pb.h"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/storage/Plugin.factory.hpp"
#include "kessal/util/storage/Plugin.hpp"
#include "kessal/util/storage/driver/Config.hpp"
#include "tests/support/Faults.hpp"
#include "tests/support/Process.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/session/Session.hpp"

namespace
{
namespace util_storage_crash_tests
{
namespace fs = std::filesystem;
namespace storage = kessal::util::storage;

constexpr auto folder_variable_ = "KESSAL_STORAGE_CRASH_FOLDER";

/// A session's plugin over the data folder under `home`.
struct Storage
{
    test::Session session_{};
    kessal::api::internal::Paths paths_;
    std::atomic<storage::Bucket> bucket_{storage::Bucket::left};
    std::unique_ptr<storage::driver::Config> config_;
    std::shared_ptr<storage::Plugin> plugin_;

    explicit Storage(const fs::path& home)
        : paths_(kessal::factory::Paths(home))
    {
        auto settings =
            kessal::api::Settings{kessal::factory::Settings(paths_, paths_.ClientConfigFilePath(0))};
        config_ = std::make_unique<storage::driver::Config>(paths_, settings, kessal::api::Options{},
                                                            paths_.ClientDataFolder(0));
        plugin_ = kessal::factory::StoragePlugin(session_.Crypto(), session_.Factory(), bucket_, *config_);
        (void)plugin_->FindBestRoot();
    }

    /// The sequence of the published root, 0 for none; every object it names must load.
    auto sequence() const -> std::int64_t
    {
        const auto root = plugin_->LoadRoot();

        if (false == storage::is_valid(root)) { return 0; }

        auto bytes = std::string{};

        if (false == plugin_->Load(root, storage::ErrorReporting::verbose, kessal::util::writer(bytes))) {
            return -1;
        }

        auto record = kessal::protobuf::StorageRoot{};

        if (false == record.ParseFromString(bytes)) { return -1; }

        // The root names the last object of its commit through gcroot: it must be there too.
        const auto named = storage::read(record.gcroot());

        if (storage::is_valid(named) &&
            (false == plugin_->Load(named, storage::ErrorReporting::verbose, kessal::util::writer(bytes)))) {
            return -1;
        }

        return record.sequence();
    }
};

auto root_record(std::int64_t sequence, const storage::Key& named) -> std::string
{
    auto record = kessal::protobuf::StorageRoot{};
    record.set_version(3);
    auto bytes = std::string{};
    storage::write(storage::Key{}, bytes);
    record.set_items(bytes);
    record.set_altlocation(false);
    record.set_lastgc(0);
    record.set_gc(false);
    storage::write(named, bytes);
    record.set_gcroot(bytes);
    record.set_sequence(sequence);

    return record.SerializeAsString();
}

// The writer killed by StorageCrash: random changes, each committed with a root of the next sequence, until
// the process is killed. Skipped unless started by that test.
TEST(StorageCrashChild, WriteUntilKilled)
{
    const auto* folder = std::getenv(folder_variable_);

    if (nullptr == folder) { GTEST_SKIP() << "run only as the child of StorageCrash"; }

    auto store = Storage{folder};
    auto sequence = store.sequence();
    ASSERT_GE(sequence, 0);
    auto random = std::mt19937_64{std::random_device{}()};

    for (;;) {
        auto last = storage::Key{};
        const auto count = 1u + random() % 20u;

        for (auto i = 0u; i < count; ++i) {
            auto bytes = std::string(1u + random() % 8192u, '\0');

            for (auto& c : bytes) {
                c = static_cast<char>(random());
            }

            ASSERT_TRUE(store.plugin_->Store(bytes, last));
        }

        auto root = storage::Key{};
        ASSERT_TRUE(store.plugin_->Store(root_record(++sequence, last), root));
        ASSERT_TRUE(store.plugin_->StoreRoot(root));
        // Tells the parent that a commit went through.
        (void)!::write(STDERR_FILENO, "<commit>", 8);
    }
}

TEST(StorageCrash, KillStormKeepsTheLastCommittedRoot)
{
    const auto temp = test::TempDir{};
    const auto self = fs::read_symlink("/proc/self/exe");
    auto random = std::mt19937_64{std::random_device{}()};
    auto last = std::int64_t{0};
    ::setenv(folder_variable_, temp.Path().c_str(), 1);

    for (auto kill = 0; kill < 50; ++kill) {
        {
            const auto log = temp.Path() / ("child-" + std::to_string(kill) + ".log");
            auto child =
                test::Process{{self.string(), "--gtest_filter=StorageCrashChild.WriteUntilKilled"}, log};
            const auto committed = [&] {
                auto in = std::ifstream{log};
                return std::string{std::istreambuf_iterator<char>{in}, {}}.find("<commit>") !=
                       std::string::npos;
            };
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds{20};

            while ((false == committed()) && child.Running() && (std::chrono::steady_clock::now() < limit)) {
                std::this_thread::sleep_for(std::chrono::milliseconds{5});
            }

            ASSERT_TRUE(committed()) << "the writer committed nothing; see " << log;
            ASSERT_TRUE(child.Running()) << "the writer stopped by itself; see " << log;
            // Somewhere in the middle of a later change.
            (void)test::KillAtRandom(child, std::chrono::milliseconds{200}, random);
            // A writer that died by itself before the kill is a failure of its own.
            EXPECT_EQ(std::optional<int>{128 + SIGKILL}, child.Wait(std::chrono::milliseconds{0})) << log;
        }

        const auto store = Storage{temp.Path()};
        const auto sequence = store.sequence();
        // Every run committed at least once before it was killed.
        ASSERT_GT(sequence, last) << "after kill " << kill;
        last = sequence;
    }

    ::unsetenv(folder_variable_);
}
} // namespace util_storage_crash_tests
} // namespace
