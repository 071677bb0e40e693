#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "kessal/api/crypto/Symmetric.hpp"
#include "kessal/api/crypto/Symmetric.internal.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/symmetric/Key.hpp"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/SymmetricKey.pb.h"
#include "tests/support/LogCapture.hpp"
#include "tests/support/session/Session.hpp"

namespace
{
namespace crypto_symmetric_symmetric_tests
{
using kessal::crypto::symmetric::Algorithm;
using kessal::crypto::symmetric::Key;
using kessal::crypto::symmetric::Source;

constexpr auto small_memory = std::uint64_t{8192};

class SymmetricService : public ::testing::Test
{
protected:
    test::Session session_{};

    [[nodiscard]] auto service() const -> const kessal::api::crypto::Symmetric&
    {
        return session_.Crypto().Symmetric();
    }
    [[nodiscard]] auto raw(const Key& key) const -> std::string
    {
        auto out = kessal::factory::Secret(0);

        if (false == key.RawKey(out, session_.Prompt("raw"))) { return "<locked>"; }

        return std::string{out.Bytes()};
    }
};

TEST_F(SymmetricService, DerivedKeysDefaultToChaChaAndArgon2i)
{
    const auto seed = kessal::factory::Secret("correct horse", true);
    const auto defaults = service().Key(seed, 3u, small_memory);
    const auto spelled = service().Key(seed, Algorithm::ChaCha20Poly1305, Source::Argon2i, 3u, small_memory);

    ASSERT_TRUE(defaults.IsValid());
    EXPECT_EQ(32u, raw(defaults).size());
    EXPECT_EQ(raw(spelled), raw(defaults));
    EXPECT_EQ(raw(spelled), raw(service().Key(seed, Algorithm::ChaCha20Poly1305, 3u, small_memory)));
    EXPECT_EQ(raw(spelled), raw(service().Key(seed, Source::Argon2i, 3u, small_memory)));
    EXPECT_NE(raw(spelled), raw(service().Key(seed, Source::Argon2id, 3u, small_memory)));
    EXPECT_EQ(12u, service().IvSize(Algorithm::ChaCha20Poly1305));
    EXPECT_EQ(0u, service().IvSize(Algorithm::Error));
}

TEST_F(SymmetricService, TheSaltFormDerivesWithTheCallersSourceAndSize)
{
    const auto seed = kessal::factory::Secret("correct horse", true);
    const auto salt = std::string{"0123456789abcdef"};

    // Reference value from libargon2: Argon2id, 1 pass, 8 KiB, one lane, 24 bytes.
    const auto argon2id = service().Key(seed, salt, 1u, small_memory, 1u, 24u, Source::Argon2id);
    ASSERT_TRUE(argon2id.IsValid());
    EXPECT_EQ(
        std::string("\x48\xb6\x91\x05\x5b\xa4\x4e\xf5\xbc\x43\x9d\x5c\xf0\x25\x5f\x00\x72\xa0\xff\xc4\xd0\xef"
                    "\xeb\x5f",
                    24u),
        raw(argon2id));

    // A source nothing derives with gives an invalid key, not an exception.
    const auto log = test::capture(
        [&] { return service().Key(seed, salt, 1u, small_memory, 1u, 24u, Source::Raw).IsValid(); });
    EXPECT_FALSE(log.result);
}

TEST_F(SymmetricService, KeysTravelInsideTheirCiphertexts)
{
    const auto reason = session_.Prompt("new key", "correct horse");
    const auto key = service().Key(reason);
    ASSERT_TRUE(key.IsValid());
    auto stored = kessal::protobuf::SymmetricKey{};
    ASSERT_TRUE(key.Serialize(stored));
    EXPECT_EQ(kessal::protobuf::SMODE_CHACHA20POLY1305, stored.key().mode());
    EXPECT_EQ(32u, stored.size());

    auto bytes = kessal::base::ByteArray{};
    ASSERT_TRUE(key.Encrypt("payload", bytes.WriteInto(), true, {}, reason));

    const auto loaded = service().Key(bytes.Bytes(), Algorithm::ChaCha20Poly1305);
    ASSERT_TRUE(loaded.IsValid());
    auto plaintext = kessal::base::ByteArray{};
    EXPECT_TRUE(loaded.Decrypt(bytes.Bytes(), plaintext.WriteInto(), reason));
    EXPECT_EQ("payload", plaintext.Bytes());

    const auto restored = service().InternalSymmetric().Key(stored, Algorithm::ChaCha20Poly1305);
    EXPECT_TRUE(restored.Unlock(reason));
    EXPECT_EQ(raw(loaded), raw(restored));

    const auto garbage =
        test::capture([&] { return service().Key("\xff\xff\xff", Algorithm::ChaCha20Poly1305).IsValid(); });
    EXPECT_FALSE(garbage.result);
    EXPECT_NE(std::string::npos, garbage.all().find("invalid serialized key"));
}
} // namespace crypto_symmetric_symmetric_tests
} // namespace
