#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "kessal/api/Context.hpp"
#include "kessal/api/Context.internal.hpp"
#include "kessal/api/Crypto.hpp"
#include "kessal/api/Options.hpp"
#include "kessal/api/Paths.internal.hpp"
#include "kessal/api/Session.hpp"
#include "kessal/api/SessionPrivate.hpp"
#include "kessal/api/Settings.hpp"
#include "kessal/api/crypto/Seed.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/api/session/EventLoop.hpp"
#include "kessal/api/session/Factory.factory.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/api/session/Factory.internal.hpp"
#include "kessal/api/session/Storage.internal.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/DefaultPassword.hpp"
#include "kessal/core/PasswordPrompt.hpp"
#include "kessal/core/api/Instance.hpp"
#include "kessal/core/api/Instance.internal.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/util/PasswordCallback.hpp"
#include "kessal/util/PasswordCaller.hpp"
#include "kessal/util/storage/Types.hpp"
#include "tests/kessal/api/eventloop/Recorder.hpp"
#include "tests/support/TempDir.hpp"

namespace
{
namespace api_session_private_tests
{
using namespace std::chrono_literals;
using MasterLock = kessal::api::internal::Session::MasterLock;

// Answers every password request with one text and records what it was asked.
class Answers final : public kessal::util::PasswordCallback
{
public:
    struct Asked
    {
        bool twice;
        std::string display;
        std::string key;
    };

    auto runOne(kessal::base::Secret& out, std::string_view display, std::string_view key) const -> void final
    {
        answer(out, false, display, key);
    }
    auto runTwo(kessal::base::Secret& out, std::string_view display, std::string_view key) const -> void final
    {
        answer(out, true, display, key);
    }

    auto Set(std::string password) -> void
    {
        auto lock = std::lock_guard{lock_};
        password_ = std::move(password);
    }
    // Answers these first, in order, then the text given to Set.
    auto SetFirst(std::vector<std::string> answers) -> void
    {
        auto lock = std::lock_guard{lock_};
        first_ = std::move(answers);
    }
    auto Questions() const -> std::vector<Asked>
    {
        auto lock = std::lock_guard{lock_};

        return asked_;
    }

private:
    mutable std::mutex lock_{};
    std::string password_{};
    mutable std::vector<std::string> first_{};
    mutable std::vector<Asked> asked_{};

    auto answer(kessal::base::Secret& out, bool twice, std::string_view display, std::string_view key) const
        -> void
    {
        auto lock = std::lock_guard{lock_};
        asked_.push_back({twice, std::string{display}, std::string{key}});

        if (first_.empty()) {
            out.AssignText(password_);
        } else {
            out.AssignText(first_.front());
            first_.erase(first_.begin());
        }
    }
};

// Sends the process's standard error, where the log printer writes, to a file while it lives.
class StderrFile
{
public:
    // Reads until the text holds `needle` or five seconds pass.
    auto wait_for(std::string_view needle) const -> std::string
    {
        auto text = read();

        for (auto i = 0; (i < 500) && (std::string::npos == text.find(needle)); ++i) {
            std::this_thread::sleep_for(10ms);
            text = read();
        }

        return text;
    }

    StderrFile()
        : path_(std::string{::testing::TempDir()} + "/session-errors-" + std::to_string(::getpid()))
        , saved_(::dup(STDERR_FILENO))
    {
        std::cerr.flush();
        const auto fd = ::open(path_.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    }
    StderrFile(const StderrFile&) = delete;
    auto operator=(const StderrFile&) -> StderrFile& = delete;
    ~StderrFile()
    {
        std::cerr.flush();
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        std::remove(path_.c_str());
    }

private:
    const std::string path_;
    const int saved_;

    auto read() const -> std::string
    {
        std::fflush(stderr);
        auto in = std::ifstream{path_};
        auto out = std::ostringstream{};
        out << in.rdbuf();

        return out.str();
    }
};

// Runs `job` on a thread of its own and returns its result. A session that waits for ever on its own lock
// would hang the whole run, so past a minute the process ends with a failure instead.
template <typename Job>
auto bounded(Job job) -> decltype(job())
{
    auto done = std::promise<decltype(job())>{};
    auto result = done.get_future();
    auto thread = std::thread{[&] { done.set_value(job()); }};

    if (std::future_status::ready != result.wait_for(60s)) {
        // Standard output: a test may have sent standard error to a file.
        std::cout << "the session gave no answer within a minute" << std::endl;
        std::_Exit(EXIT_FAILURE);
    }

    thread.join();

    return result.get();
}

// The smallest session: what every session shares, with the facade and its own pointer.
class BaseSession final : public kessal::api::SessionPrivate
{
public:
    auto Self() const noexcept -> const kessal::api::Session& final { return self_; }
    auto GetShared() const noexcept -> std::shared_ptr<const kessal::api::internal::Session> final
    {
        return me_.lock();
    }

    auto BackupKeyValid() const -> bool { return storage_encryption_key_.IsValid(); }
    auto Complete() -> void { shutdown_complete(); }
    auto InitStorage() -> void { init(Factory(), Crypto().Seed()); }

    BaseSession(const kessal::api::Context& parent, const std::atomic<bool>& running,
                kessal::api::Options options, kessal::api::Crypto& crypto, kessal::api::Settings& settings,
                const std::filesystem::path& folder, bool newFolder)
        : SessionPrivate(parent, running, std::move(options), crypto, settings, folder, 0, false, newFolder,
                         [&parent](const kessal::api::internal::Session& session) {
                             return kessal::factory::SessionFactoryAPI(session, parent.Internal().Factory());
                         },
                         {})
        , self_(this)
    {}

    ~BaseSession() final { cleanup(); }

    std::weak_ptr<const BaseSession> me_{};

private:
    const kessal::api::Session self_;
};

// A started library on a temporary folder, whose password requests the test answers, and a session on it.
class SessionBase : public ::testing::Test
{
protected:
    test::TempDir dir_{};
    Answers answers_{};
    kessal::util::PasswordCaller caller_{};
    std::atomic<bool> running_{true};
    std::shared_ptr<BaseSession> session_{};

    // The data folder of session 0.
    auto folder() const -> std::filesystem::path
    {
        return kessal::Instance::get().Context()->Paths().ClientDataFolder(0);
    }
    auto settings() const -> kessal::api::Settings&
    {
        const auto& context = *kessal::Instance::get().Context();

        return context.Config(context.Paths().ClientConfigFilePath(0));
    }
    // With `init`, the storage starts as the session's own start-up starts it: reads wait for that.
    auto open(bool init = true) -> BaseSession&
    {
        auto options = kessal::api::Options{};
        options.SetHome(dir_.Path() / "home");
        options.SetTestMode(true);
        const auto& context = kessal::start(options, &caller_);
        const auto folder = this->folder();
        const auto fresh = false == std::filesystem::exists(folder);
        // The session extends the crypto services it is handed; the library keeps them for the context's
        // life.
        auto& crypto = const_cast<kessal::api::Crypto&>(context.Crypto());
        session_ = std::make_shared<BaseSession>(context, running_, context.Options(), crypto, settings(),
                                                 folder, fresh);
        session_->me_ = session_;

        if (init) { session_->InitStorage(); }

        return *session_;
    }
    // Ends the session and the library; the data folder stays.
    auto close() -> void
    {
        session_.reset();
        kessal::shutdown();
    }
    auto restart() -> BaseSession&
    {
        close();

        return open();
    }
    auto secret(const BaseSession& session, std::string_view reason, bool twice = false) const
        -> std::pair<bool, std::string>
    {
        auto out = session.Factory().Secret(0);
        auto lock = MasterLock{session.Lock()};
        const auto prompt = session.Factory().PasswordPrompt(reason);
        const auto ok = session.GetSecret(lock, out, prompt, twice, {});

        return {ok, std::string{out.Bytes()}};
    }

    auto SetUp() -> void override { caller_.SetCallback(&answers_); }
    auto TearDown() -> void override { close(); }
};

TEST_F(SessionBase, TheFirstSecretIsChosenStoredAndThenCached)
{
    answers_.Set("a first password");
    const auto& session = open();
    const auto profile = session.Parent().ProfileId();
    const auto [ok, bytes] = secret(session, "open the wallet");

    ASSERT_TRUE(ok);
    EXPECT_EQ(bytes.size(), 32u);
    auto questions = answers_.Questions();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(questions[0].twice);
    EXPECT_EQ(questions[0].display, "Choose a master password");
    EXPECT_EQ(questions[0].key, profile);

    // What is stored is the secret encrypted, with the key record attached.
    auto stored = kessal::protobuf::Ciphertext{};
    ASSERT_TRUE(session.Storage().Internal().Load(stored, kessal::util::storage::ErrorReporting::verbose));
    EXPECT_TRUE(stored.has_key());
    EXPECT_EQ(stored.data().size(), 32u);
    EXPECT_NE(stored.data(), bytes);

    // The cached copy: nobody is asked again.
    EXPECT_EQ(secret(session, "again"), std::make_pair(true, bytes));
    EXPECT_EQ(answers_.Questions().size(), 1u);

    // After a restart the password is asked for once, with the caller's reason, and opens the same secret.
    const auto& reopened = restart();
    EXPECT_FALSE(reopened.FirstTimeInit());
    EXPECT_EQ(secret(reopened, "unlock after restart"), std::make_pair(true, bytes));
    questions = answers_.Questions();
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_FALSE(questions[1].twice);
    EXPECT_EQ(questions[1].display, "unlock after restart");
    EXPECT_EQ(questions[1].key, profile);
}

TEST_F(SessionBase, AMasterKeyUnderTheDefaultPasswordOpensWithoutAsking)
{
    answers_.Set(kessal::DefaultPassword());
    const auto first = secret(open(), "create");
    ASSERT_TRUE(first.first);
    ASSERT_EQ(answers_.Questions().size(), 1u);

    const auto& reopened = restart();
    EXPECT_EQ(secret(reopened, "unlock", true), first);
    EXPECT_EQ(answers_.Questions().size(), 1u);
}

TEST_F(SessionBase, AWrongPasswordFailsAndTheNextCallAsksAgain)
{
    answers_.Set("the right one");
    const auto first = secret(open(), "create");
    ASSERT_TRUE(first.first);

    const auto& reopened = restart();
    answers_.Set("the wrong one");
    {
        const auto errors = StderrFile{};
        EXPECT_FALSE(secret(reopened, "unlock").first);
        EXPECT_NE(errors.wait_for("Failed to unlock master key").find("Failed to unlock master key"),
                  std::string::npos);
    }
    EXPECT_EQ(answers_.Questions().size(), 2u);

    // Nothing was cached: the next call asks again, and the right password opens the same secret.
    answers_.Set("the right one");
    EXPECT_EQ(secret(reopened, "unlock", true), first);
    const auto questions = answers_.Questions();
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_TRUE(questions[2].twice);
}

TEST_F(SessionBase, AnEmptyChosenPasswordIsRefusedAndAskedForAgain)
{
    answers_.SetFirst({"", ""});
    answers_.Set("chosen at last");
    const auto& session = open();
    const auto first = bounded([&] { return secret(session, "create"); });

    ASSERT_TRUE(first.first);
    const auto questions = answers_.Questions();
    ASSERT_EQ(questions.size(), 3u);

    for (const auto& question : questions) {
        EXPECT_TRUE(question.twice);
        EXPECT_EQ(question.display, "Choose a master password");
    }

    // The key is locked by the third answer, not by an empty one.
    const auto& reopened = restart();
    answers_.Set("");
    EXPECT_FALSE(bounded([&] { return secret(reopened, "unlock").first; }));
    answers_.Set("chosen at last");
    EXPECT_EQ(bounded([&] { return secret(reopened, "unlock"); }), first);
}

TEST_F(SessionBase, OnlyEmptyChosenPasswordsMakeNoMasterKeyAndEndNothing)
{
    answers_.Set("");
    const auto& session = open();
    {
        const auto errors = StderrFile{};
        EXPECT_FALSE(bounded([&] { return secret(session, "create").first; }));
        EXPECT_NE(errors.wait_for("empty master password").find("empty master password"), std::string::npos);
    }
    EXPECT_EQ(answers_.Questions().size(), 3u);
    auto stored = kessal::protobuf::Ciphertext{};
    EXPECT_FALSE(session.Storage().Internal().Load(stored, kessal::util::storage::ErrorReporting::silent));

    // Nothing was kept: the next call chooses again, and a real password makes the key.
    answers_.Set("a real one");
    const auto made = bounded([&] { return secret(session, "create"); });
    ASSERT_TRUE(made.first);
    EXPECT_EQ(made.second.size(), 32u);
    const auto questions = answers_.Questions();
    ASSERT_EQ(questions.size(), 4u);
    EXPECT_EQ(questions[3].display, "Choose a master password");
    EXPECT_TRUE(session.Storage().Internal().Load(stored, kessal::util::storage::ErrorReporting::silent));
}

TEST_F(SessionBase, AnEmptyPasswordAtUnlockIsRefusedLikeAWrongOne)
{
    answers_.Set("the right one");
    const auto first = secret(open(), "create");
    ASSERT_TRUE(first.first);

    const auto& reopened = restart();
    answers_.Set("");
    {
        const auto errors = StderrFile{};
        EXPECT_FALSE(bounded([&] { return secret(reopened, "unlock").first; }));
        EXPECT_NE(errors.wait_for("Failed to unlock master key").find("Failed to unlock master key"),
                  std::string::npos);
    }
    EXPECT_EQ(answers_.Questions().size(), 2u);

    // A key used with a prompt that carries no password reaches the session through its callback, under the
    // session's lock: an empty answer there fails the call as well.
    auto buffer = std::string(64, '\xAA');
    auto prompt = reopened.Factory().PasswordPrompt("callback");
    EXPECT_EQ(bounded([&] { return reopened.GetInternalPasswordCallback()(buffer.data(), 64, 0, &prompt); }),
              0);

    answers_.Set("the right one");
    EXPECT_EQ(bounded([&] { return secret(reopened, "unlock"); }), first);
}

TEST_F(SessionBase, ThePasswordCallbackCopiesNoMoreThanTheBuffer)
{
    answers_.Set("a password");
    const auto& session = open();
    const auto [ok, bytes] = secret(session, "create");
    ASSERT_TRUE(ok);
    const auto callback = session.GetInternalPasswordCallback();
    ASSERT_EQ(callback, &kessal::api::SessionPrivate::internal_password_cb);
    auto prompt = session.Factory().PasswordPrompt("callback");

    struct Case
    {
        int size;
        int copied;
    };

    for (const auto& [size, copied] : {Case{8, 8}, Case{32, 32}, Case{64, 32}, Case{0, 0}}) {
        auto buffer = std::string(64, '\xAA');
        EXPECT_EQ(callback(buffer.data(), size, 0, &prompt), copied) << size;
        EXPECT_EQ(buffer.substr(0, static_cast<std::size_t>(copied)), bytes.substr(0, copied)) << size;
        EXPECT_EQ(buffer.substr(static_cast<std::size_t>(copied)),
                  std::string(64u - static_cast<std::size_t>(copied), '\xAA'))
            << size;
    }
}

TEST_F(SessionBase, TheBackupKeyIsDerivedOnlyForAnEncryptedBackup)
{
    answers_.Set("a password");
    // Without an encrypted backup folder in the settings no key is derived, so nobody is asked.
    auto& plain = open(false);
    plain.InitStorage();
    EXPECT_FALSE(plain.BackupKeyValid());
    EXPECT_TRUE(answers_.Questions().empty());

    const auto seed = plain.Crypto().Seed().NewSeed(
        kessal::crypto::SeedStyle::BIP39, kessal::crypto::Language::en, kessal::crypto::SeedStrength::Twelve,
        plain.Factory().PasswordPrompt("a seed"), {});
    ASSERT_FALSE(seed.empty());
    ASSERT_TRUE(settings().WriteString("storage", "fs_encrypted_backup", (dir_.Path() / "backup").string()));
    ASSERT_TRUE(settings().Save());

    // With one, the key comes from the default seed.
    auto& encrypted = restart();
    EXPECT_TRUE(encrypted.BackupKeyValid());
}

TEST_F(SessionBase, StopPublishesTheNoticeAndWaitsForTheSessionToComplete)
{
    answers_.Set("a password");
    auto& session = open();
    EXPECT_FALSE(session.ShuttingDown());

    auto first = session.Stop({});
    EXPECT_TRUE(session.ShuttingDown());
    EXPECT_EQ(first.wait_for(50ms), std::future_status::timeout);
    auto second = session.Stop({});

    session.Complete();
    EXPECT_EQ(first.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(second.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(session.Stop({}).wait_for(0s), std::future_status::ready);
}

TEST_F(SessionBase, StopEndsTheSessionsEventLoopsThroughItsShutdownNotice)
{
    using Loop = test::Recorder<kessal::api::session::EventLoop, kessal::api::Session>;
    answers_.Set("a password");
    auto& session = open();
    const auto loop = std::make_shared<Loop>();
    const auto builder = [&](const kessal::api::Session&, kessal::util::alloc::Strategy) { return loop; };

    ASSERT_TRUE(session.Self().StartSessionEventLoop(builder, {}));
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(loop->Ended());

    auto stopped = session.Stop({});
    auto ended = false;

    for (auto i = 0; (i < 1000) && (false == ended); ++i) {
        std::this_thread::sleep_for(10ms);
        ended = loop->Ended();
    }

    EXPECT_TRUE(ended);
    session.Complete();
    EXPECT_EQ(stopped.wait_for(5s), std::future_status::ready);
}

TEST_F(SessionBase, TheFacadeAnswersForTheSessionWhosePeriodicJobsAreTheContexts)
{
    answers_.Set("a password");
    const auto& session = open();
    const auto& facade = session.Self();

    EXPECT_TRUE(session.FirstTimeInit());
    EXPECT_EQ(facade.DataFolder(), folder());
    EXPECT_EQ(facade.Instance(), 0);
    EXPECT_EQ(&facade.Storage(), &session.Storage());
    EXPECT_EQ(&facade.Network(), &session.Network());
    EXPECT_EQ(&session.Paths(), &kessal::Instance::get().Context()->Paths());

    // The context numbers the jobs and runs them.
    auto ran = std::promise<void>{};
    auto once = std::once_flag{};
    const auto job = facade.Schedule(
        1s, [&] { std::call_once(once, [&] { ran.set_value(); }); }, 1s);
    ASSERT_GE(job, 0);
    EXPECT_EQ(ran.get_future().wait_for(10s), std::future_status::ready);
    EXPECT_TRUE(facade.Cancel(job));
    EXPECT_FALSE(session.Cancel(job));
}

TEST_F(SessionBase, TheSessionIsNeitherAClientNorANotary)
{
    answers_.Set("a password");
    const auto& session = open();

    EXPECT_DEATH(static_cast<void>(session.asClient()), "not a client session");
    EXPECT_DEATH(static_cast<void>(session.asNotaryPublic()), "not a notary session");
}
} // namespace api_session_private_tests
} // namespace
