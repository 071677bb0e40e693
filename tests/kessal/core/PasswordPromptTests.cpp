#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <memory_resource>
#include <string>

#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/DefaultPassword.hpp"
#include "kessal/core/NullCallback.hpp"
#include "kessal/core/PasswordPrompt.hpp"
#include "kessal/core/PasswordPrompt.internal.hpp"
#include "kessal/core/PasswordPromptPrivate.hpp"
#include "kessal/util/PasswordCallback.hpp"
#include "kessal/util/PasswordCaller.hpp"
#include "kessal/util/log/backend/Console.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace
{
namespace core_password_prompt_tests
{
// Records how it was asked and answers with a fixed text.
class Recorder final : public kessal::util::PasswordCallback
{
public:
    mutable std::string asked_{};

    auto runOne(kessal::base::Secret& out, std::string_view display, std::string_view key) const -> void final
    {
        asked_.append("once:").append(display).append(":").append(key).append(";");
        out.AssignText("typed");
    }
    auto runTwo(kessal::base::Secret& out, std::string_view display, std::string_view key) const -> void final
    {
        asked_.append("twice:").append(display).append(":").append(key).append(";");
        out.AssignText("chosen");
    }
};

// The prompt only carries its session; nothing here reaches it, so any address stands in for one.
class PasswordPromptFixture : public ::testing::Test
{
protected:
    alignas(std::max_align_t) const std::byte session_storage_[16]{};
    const kessal::api::Session& session_{*reinterpret_cast<const kessal::api::Session*>(session_storage_)};

    auto prompt(std::string_view display, std::pmr::memory_resource* mr = std::pmr::get_default_resource())
        -> kessal::PasswordPrompt
    {
        return kessal::PasswordPrompt{
            kessal::util::pmr::construct<kessal::PasswordPromptPrivate>(mr, session_, display)};
    }
};

auto text(const kessal::base::Secret& secret) -> std::string
{
    return std::string{secret.Bytes()};
}

TEST_F(PasswordPromptFixture, ACopyCarriesThePasswordButNotItsClearing)
{
    auto first = prompt("Unlock the master key");
    EXPECT_EQ("Unlock the master key", first.GetDisplayString());
    EXPECT_EQ(&session_, &first.Internal().API());
    EXPECT_EQ(0u, first.Internal().Password().size());

    ASSERT_TRUE(first.Internal().SetPassword(kessal::factory::Secret("hunter2", false)));

    auto other = std::pmr::monotonic_buffer_resource{};
    auto copy = kessal::PasswordPrompt{first, &other};
    EXPECT_EQ(&other, copy.get_allocator().resource());
    EXPECT_EQ("hunter2", text(copy.Internal().Password()));
    EXPECT_TRUE(copy.Internal().ClearPassword());
    EXPECT_EQ(0u, copy.Internal().Password().size());
    EXPECT_EQ("hunter2", text(first.Internal().Password()));

    const auto moved = kessal::PasswordPrompt{std::move(first)};
    EXPECT_EQ("Unlock the master key", moved.GetDisplayString());
}

TEST_F(PasswordPromptFixture, TheCallerAsksOnceOrTwice)
{
    auto caller = kessal::util::PasswordCaller{};
    EXPECT_FALSE(caller.HaveCallback());

    auto recorder = Recorder{};
    caller.SetCallback(&recorder);
    ASSERT_TRUE(caller.HaveCallback());

    const auto reason = prompt("Choose a master password");
    auto out = kessal::factory::Secret(0u);
    caller.AskTwice(reason, out, "profile");
    EXPECT_EQ("chosen", text(out));
    caller.AskOnce(reason, out, "");
    EXPECT_EQ("typed", text(out));
    EXPECT_EQ("twice:Choose a master password:profile;once:Choose a master password:;", recorder.asked_);

    caller.SetCallback(nullptr);
    EXPECT_FALSE(caller.HaveCallback());
}

TEST_F(PasswordPromptFixture, AskingWithoutACallbackIsABrokenInvariant)
{
    const auto caller = kessal::util::PasswordCaller{};
    const auto reason = prompt("x");
    auto out = kessal::factory::Secret(0u);
    EXPECT_DEATH(
        {
            kessal::util::log::backend::Console::SetFatalDelay(std::chrono::microseconds{0});
            caller.AskOnce(reason, out, "");
        },
        "assertion failure");
}

TEST_F(PasswordPromptFixture, TheNullCallbackAnswersWithTheDefaultPassword)
{
    const auto callback = std::unique_ptr<kessal::util::PasswordCallback>{kessal::Factory::NullCallback()};
    auto caller = kessal::util::PasswordCaller{};
    caller.SetCallback(callback.get());
    auto once = kessal::factory::Secret(0u);
    auto twice = kessal::factory::Secret(0u);

    caller.AskOnce(prompt("anything"), once, "key");
    caller.AskTwice(prompt("something else"), twice, "");

    const auto expected = std::string{kessal::DefaultPassword()};
    EXPECT_EQ(7u, expected.size());
    EXPECT_EQ(expected, text(once));
    EXPECT_EQ(expected, text(twice));
    // Text mode: a zero byte follows the text, outside size().
    EXPECT_EQ(expected.size() + 1u, once.get().size());
}

TEST(DefaultPassword, IsASettingOfSevenLowerCaseLetters)
{
    const auto original = std::string{kessal::DefaultPassword()};

    for (const auto* bad : {"", "abcdef", "abcdefgh", "Abcdefg", "abc1efg", "abc efg"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(kessal::SetDefaultPassword(bad));
        EXPECT_EQ(original, kessal::DefaultPassword());
    }

    const auto* before = kessal::DefaultPassword();
    ASSERT_TRUE(kessal::SetDefaultPassword("abcdefg"));
    EXPECT_STREQ("abcdefg", kessal::DefaultPassword());
    EXPECT_EQ(original, before); // what a reader held stays valid
    ASSERT_TRUE(kessal::SetDefaultPassword(original));
}
} // namespace core_password_prompt_tests
} // namespace
