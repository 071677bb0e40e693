#include <gtest/gtest.h>

#include <string>

#include "kessal/api/Factory.internal.hpp"
#include "kessal/api/Session.hpp"
#include "kessal/api/session/Factory.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/PasswordPrompt.internal.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/Identifier.pb.h"
#include "tests/support/session/Session.hpp"

namespace
{
class Blank final : public kessal::api::internal::Factory
{};

TEST(Session, TheFactoryHandleAnswersThroughItsImplementation)
{
    const auto session = test::Session{};
    const auto& factory = session.Self().Factory();

    EXPECT_TRUE(factory.Data().empty());
    EXPECT_EQ("abc", factory.DataFromBytes("abc").Bytes());
    EXPECT_EQ(kessal::identifier::IdentifierFromPreimage("abc"), factory.IdentifierFromPreimage("abc"));
    EXPECT_TRUE(factory.Secret(0).empty());
    EXPECT_EQ(32u, factory.Secret(32).size());
    const auto secret = factory.SecretFromBytes(std::string{"a\0b", 3});
    EXPECT_EQ(kessal::base::Secret::Mode::Binary, secret.GetMode());
    EXPECT_EQ(std::string("a\0b", 3), secret.Bytes());

    auto record = kessal::protobuf::Identifier{};
    record.set_version(1);
    EXPECT_EQ(record.SerializeAsString(), factory.Internal().Data(record).Bytes());
    EXPECT_EQ(&session.Crypto(), &session.Self().Crypto());
}

TEST(Session, ABlankFactoryAnswersEmptyValues)
{
    auto blank = Blank{};
    const auto handle = kessal::api::Factory{&blank};

    EXPECT_TRUE(handle.DataFromBytes("abc").empty());
    EXPECT_TRUE(handle.SecretFromBytes("abc").empty());
    EXPECT_TRUE(handle.Secret(32).empty());
    EXPECT_TRUE(handle.IdentifierFromPreimage("abc").empty());
}

TEST(Session, ThePasswordCallbackIsScripted)
{
    auto session = test::Session{};
    EXPECT_EQ(nullptr, session.GetInternalPasswordCallback());

    session.SetCallbackPassword("opensesame");
    const auto callback = session.GetInternalPasswordCallback();
    ASSERT_NE(nullptr, callback);

    auto prompt = session.Prompt("Unlock");
    char buffer[1024]{};
    ASSERT_EQ(10, callback(buffer, sizeof(buffer), 0, &prompt));
    EXPECT_EQ("opensesame", std::string(buffer, 10));
    EXPECT_EQ(4, callback(buffer, 4, 0, &prompt));

    session.RefuseCallback();
    EXPECT_EQ(0, session.GetInternalPasswordCallback()(buffer, sizeof(buffer), 0, &prompt));
    EXPECT_EQ(3, session.CallbackCount());
    EXPECT_EQ("pw", std::string{session.Prompt("Unlock", "pw").Internal().Password().Bytes()});
}
} // namespace
