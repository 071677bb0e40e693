#include <gtest/gtest.h>

#include "kessal/api/Factory.hpp"
#include "kessal/api/Factory.internal.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/identifier/Generic.hpp"

namespace
{
namespace api_session_tests
{
class Blank final : public kessal::api::internal::Factory
{};

TEST(Session, ABlankFactoryAnswersEmptyValues)
{
    auto blank = Blank{};
    const auto handle = kessal::api::Factory{&blank};

    EXPECT_TRUE(handle.DataFromBytes("abc").empty());
    EXPECT_TRUE(handle.SecretFromBytes("abc").empty());
    EXPECT_TRUE(handle.Secret(32).empty());
    EXPECT_TRUE(handle.IdentifierFromPreimage("abc").empty());
}
} // namespace api_session_tests
} // namespace
