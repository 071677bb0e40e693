#include <gtest/gtest.h>

#include <string>

#include "kessal/base/ByteArray.hpp"
#include "kessal/core/crypto/Signature.factory.hpp"
#include "kessal/core/crypto/Signature.hpp"
#include "kessal/core/crypto/VQSignatureMetadata.hpp"
#include "tests/support/session/Session.hpp"

namespace kessal
{
namespace
{
namespace core_crypto_signature_tests
{
TEST(Signature, CarriesArmouredBytesAndItsOwnMetadata)
{
    const auto session = ::test::Session{};
    auto signature = Signature::Factory(session.Self());
    EXPECT_TRUE(signature->empty());
    EXPECT_TRUE(signature->getMetaData() == VQSignatureMetadata{session.Self()});

    const auto raw = std::string{"\x30\x45\x00\x21\xff", 5u};
    ASSERT_TRUE(signature->SetData(base::ByteArray{raw}));
    ASSERT_TRUE(signature->getMetaData().SetMetadata('S', 'a', 'B', '9'));

    // A copy holds the same bytes and metadata and changes on its own.
    auto copy = signature;
    auto bytes = base::ByteArray{};
    ASSERT_TRUE(copy->GetData(bytes));
    EXPECT_EQ(raw, bytes.Bytes());
    EXPECT_TRUE(copy->getMetaData() == signature->getMetaData());

    ASSERT_TRUE(copy->getMetaData().SetMetadata('E', 'x', 'y', 'z'));
    copy->Release();
    EXPECT_EQ('S', signature->getMetaData().GetKeyType());
    ASSERT_TRUE(signature->GetData(bytes));
    EXPECT_EQ(raw, bytes.Bytes());

    // It is armoured text like any other: it reads back from its block.
    auto block = vqx::String::Factory();
    ASSERT_TRUE(signature->WriteArmoredString(block, "SIGNATURE"));
    auto restored = factory::Signature(session.Self());
    ASSERT_TRUE(restored->LoadFromString(block));
    ASSERT_TRUE(restored->GetData(bytes));
    EXPECT_EQ(raw, bytes.Bytes());
    EXPECT_FALSE(restored->getMetaData().HasMetadata());
}
} // namespace core_crypto_signature_tests
} // namespace
} // namespace kessal
