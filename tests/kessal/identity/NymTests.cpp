#include <gtest/gtest.h>

#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/Authority.internal.hpp"
#include "kessal/identity/Nym.internal.hpp"
#include "kessal/identity/credential/Primary.internal.hpp"
#include "kessal/identity/credential/Secondary.internal.hpp"
#include "kessal/protobuf/Authority.pb.h"
#include "kessal/protobuf/Credential.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/Nym.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Logger.hpp"
#include "tests/kessal/identity/Fixture.hpp"

namespace
{
namespace pb = kessal::protobuf;

class Nyms : public test::Identity
{};

TEST_F(Nyms, NewNymFromSeed)
{
    const auto nym = make_nym(parameters());
    ASSERT_TRUE(nym.IsValid());
    EXPECT_EQ(nym.Revision(), 1u);
    EXPECT_EQ(nym.Alias(), "Alice");
    EXPECT_EQ(nym.Name(), "Alice");
    EXPECT_TRUE(nym.VerifyPseudonym());

    auto full = pb::Nym{};
    ASSERT_TRUE(nym.Internal().Serialize(full));
    EXPECT_EQ(full.version(), 6u);
    EXPECT_EQ(full.mode(), pb::NYM_PUBLIC);
    EXPECT_FALSE(full.has_index());
    EXPECT_TRUE(pb::syntax::check(kessal::util::LogError(), full));
}
} // namespace
