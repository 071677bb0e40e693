#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "kessal/crypto/key/Keypair.factory.hpp"
#include "kessal/crypto/key/Keypair.hpp"
#include "kessal/protobuf/AsymmetricKey.pb.h"

namespace kessal::crypto::key
{
namespace
{
auto filled_record() -> protobuf::AsymmetricKey
{
    auto out = protobuf::AsymmetricKey{};
    out.set_version(2);
    out.set_key("key bytes");

    return out;
}

// Both key accessors throw std::runtime_error with an empty text.
auto expect_no_keys(const Keypair& pair) -> void
{
    for (const auto& get : {std::function<void()>{[&] { (void)pair.GetPrivateKey(); }},
                            std::function<void()>{[&] { (void)pair.GetPublicKey(); }}}) {
        try {
            get();
            ADD_FAILURE() << "a key was returned";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string{e.what()}, "");
        }
    }
}

auto expect_no_capability(const Keypair& pair) -> void
{
    EXPECT_FALSE(pair);

    for (auto capability = 0; capability < 5; ++capability) {
        EXPECT_FALSE(pair.CheckCapability(static_cast<identity::NymCapability>(capability))) << capability;
    }
}

// Serialising the blank pair empties the record.
auto expect_blank_serialize(const Keypair& pair) -> void
{
    for (const auto asPrivate : {false, true}) {
        auto record = filled_record();
        EXPECT_FALSE(pair.Serialize(record, asPrivate));
        EXPECT_EQ(record.ByteSizeLong(), 0u);
    }
}

TEST(CryptoKeypair, BlankPair)
{
    const auto pair = factory::Keypair();
    ASSERT_TRUE(pair);
    EXPECT_NE(pair.get(), &Keypair::Blank());
    expect_no_capability(*pair);
    expect_no_keys(*pair);
    expect_blank_serialize(*pair);

    // Every call makes a new pair, and so does clone.
    const auto other = factory::Keypair();
    EXPECT_NE(pair.get(), other.get());
    const auto copy = pair->clone();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), pair.get());
    expect_no_capability(*copy);
    expect_blank_serialize(*copy);
}

TEST(CryptoKeypair, NullPair)
{
    const auto& null = Keypair::Blank();
    EXPECT_EQ(&null, &Keypair::Blank());
    expect_no_capability(null);
    expect_no_keys(null);

    // The null pair leaves the record as it was.
    for (const auto asPrivate : {false, true}) {
        auto record = filled_record();
        EXPECT_FALSE(null.Serialize(record, asPrivate));
        EXPECT_EQ(record.SerializeAsString(), filled_record().SerializeAsString());
    }

    // Its copy is a blank pair of its own.
    const auto copy = null.clone();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), &null);
    expect_no_capability(*copy);
    expect_blank_serialize(*copy);
}
} // namespace
} // namespace kessal::crypto::key
