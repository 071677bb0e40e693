#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/api/Crypto.internal.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/crypto/SymmetricProvider.hpp"
#include "kessal/crypto/symmetric/Key.factory.hpp"
#include "kessal/crypto/symmetric/Key.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/Ciphertext.pb.h"
#include "kessal/protobuf/SymmetricKey.pb.h"
#include "tests/kessal/crypto/Helpers.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/session/Session.hpp"

namespace
{
namespace crypto_symmetric_key_tests
{
namespace factory = kessal::factory;
using kessal::crypto::symmetric::Algorithm;
using kessal::crypto::symmetric::Key;
using kessal::crypto::symmetric::Source;

// The cheapest Argon2 libsodium accepts, for keys derived in bulk.
constexpr auto small_memory = std::uint64_t{8192};

class SymmetricKey : public ::testing::Test
{
protected:
    test::Session session_{};

    [[nodiscard]] auto engine() const -> const kessal::crypto::SymmetricProvider&
    {
        return session_.Crypto().Internal().SymmetricProvider(Algorithm::ChaCha20Poly1305);
    }
    [[nodiscard]] auto api() const -> const kessal::api::Session& { return session_.Self(); }
    /// A new random key locked by `password` (one Argon2 run of 8 MiB).
    [[nodiscard]] auto random(std::string_view password) const -> Key
    {
        return Key{factory::SymmetricKey(api(), engine(), Algorithm::Error,
                                         session_.Prompt("new key", password), {})};
    }
    [[nodiscard]] auto load(const kessal::protobuf::SymmetricKey& record) const -> Key
    {
        return Key{factory::SymmetricKey(api(), engine(), record, {})};
    }
    /// A cheap key derived from `seed`: unlocked from the start.
    [[nodiscard]] auto derived(std::string_view seed, std::string_view salt = std::string(16u, 's')) const
        -> Key
    {
        return Key{factory::SymmetricKey(api(), engine(), factory::Secret(seed, true), salt, 3u, small_memory,
                                         1u, 32u, Source::Argon2i, {})};
    }
    [[nodiscard]] auto raw(const Key& key, std::string_view password = {}) const -> std::string
    {
        auto out = factory::Secret(0);

        if (false == key.RawKey(out, session_.Prompt("raw", password))) { return "<locked>"; }

        return std::string{out.Bytes()};
    }
    [[nodiscard]] static auto record(const Key& key) -> kessal::protobuf::SymmetricKey
    {
        auto out = kessal::protobuf::SymmetricKey{};
        EXPECT_TRUE(key.Serialize(out));

        return out;
    }
};

TEST_F(SymmetricKey, ANewKeyHasItsRecordShapeAndOnlyItsPasswordUnlocksTheStoredForm)
{
    const auto key = random("correct horse");
    ASSERT_TRUE(key.IsValid());
    const auto stored = record(key);

    EXPECT_EQ(1u, stored.version());
    EXPECT_EQ(kessal::protobuf::SKEYTYPE_RAW, stored.type());
    EXPECT_EQ(32u, stored.size());
    EXPECT_EQ(16u, stored.salt().size());
    EXPECT_EQ(0u, stored.operations());
    EXPECT_EQ(0u, stored.difficulty());
    EXPECT_EQ(0u, stored.parallel());
    EXPECT_EQ(kessal::protobuf::SMODE_CHACHA20POLY1305, stored.key().mode());
    EXPECT_FALSE(stored.key().is_payload());
    EXPECT_FALSE(stored.key().has_key());
    EXPECT_EQ(12u, stored.key().iv().size());
    EXPECT_EQ(16u, stored.key().tag().size());
    EXPECT_EQ(32u, stored.key().data().size());

    auto sealed = kessal::protobuf::Ciphertext{};
    ASSERT_TRUE(key.Encrypt("attack at dawn", sealed, session_.Prompt("encrypt")));
    EXPECT_EQ(1u, sealed.version());
    EXPECT_TRUE(sealed.is_payload());
    EXPECT_EQ(12u, sealed.iv().size());
    EXPECT_EQ(stored.SerializeAsString(), sealed.key().SerializeAsString());

    const auto reloaded = load(sealed.key());
    ASSERT_TRUE(reloaded.IsValid());
    auto plaintext = kessal::base::ByteArray{};
    ASSERT_TRUE(reloaded.Decrypt(sealed, plaintext.WriteInto(), session_.Prompt("decrypt", "correct horse")));
    EXPECT_EQ("attack at dawn", plaintext.Bytes());
    EXPECT_EQ(raw(key), raw(reloaded));

    const auto stranger = load(sealed.key());
    auto nothing = kessal::base::ByteArray{};
    const auto log = test::capture([&] {
        return stranger.Decrypt(sealed, nothing.WriteInto(), session_.Prompt("decrypt", "battery staple"));
    });
    EXPECT_FALSE(log.result);
    EXPECT_NE(std::string::npos, log.all().find("unable to decrypt key"));
}

TEST_F(SymmetricKey, EncryptionRefusesEmptyInputAndUsesAGivenIV)
{
    const auto key = derived("seed");
    const auto reason = session_.Prompt("encrypt");
    auto sealed = kessal::protobuf::Ciphertext{};

    const auto empty = test::capture([&] { return key.Encrypt("", sealed, reason, false); });
    EXPECT_FALSE(empty.result);
    EXPECT_NE(std::string::npos, empty.all().find("invalid input"));

    const auto iv = std::string{"twelve bytes"};
    ASSERT_TRUE(key.Encrypt("payload", sealed, reason, false, iv));
    EXPECT_EQ(iv, sealed.iv());
    EXPECT_FALSE(sealed.has_key());

    auto first = kessal::protobuf::Ciphertext{};
    auto second = kessal::protobuf::Ciphertext{};
    ASSERT_TRUE(key.Encrypt("payload", first, reason, false));
    ASSERT_TRUE(key.Encrypt("payload", second, reason, false));
    EXPECT_NE(first.iv(), second.iv());
    EXPECT_NE(first.data(), second.data());

    // The serialised forms travel through writers and come back through the byte form of Decrypt.
    auto bytes = kessal::base::ByteArray{};
    ASSERT_TRUE(key.Encrypt("payload", bytes.WriteInto(), false, {}, reason));
    auto plaintext = kessal::base::ByteArray{};
    ASSERT_TRUE(key.Decrypt(bytes.Bytes(), plaintext.WriteInto(), reason));
    EXPECT_EQ("payload", plaintext.Bytes());

    auto tampered = std::string{bytes.Bytes()};
    tampered.back() ^= 0x01;
    auto rejected = kessal::base::ByteArray{};
    EXPECT_FALSE(key.Decrypt(tampered, rejected.WriteInto(), reason));

    // A derived key has no stored form, so it cannot travel with its ciphertext.
    const auto attach = test::capture([&] { return key.Encrypt("payload", sealed, reason, true); });
    EXPECT_FALSE(attach.result);
    EXPECT_NE(std::string::npos, attach.all().find("encrypted key missing"));
}

TEST_F(SymmetricKey, ThePasswordComesFromThePromptOrElseTheSessionCallback)
{
    const auto none = test::capture([&] { return random("").IsValid(); });
    EXPECT_FALSE(none.result);
    EXPECT_NE(std::string::npos, none.all().find("invalid password callback"));

    session_.RefuseCallback();
    const auto refused = test::capture([&] { return random("").IsValid(); });
    EXPECT_FALSE(refused.result);
    EXPECT_NE(std::string::npos, refused.all().find("Failed to obtain master password"));

    session_.SetCallbackPassword("from the callback");
    const auto key = random("");
    ASSERT_TRUE(key.IsValid());
    EXPECT_EQ(2, session_.CallbackCount());

    // The callback's password is the one that locks the stored form.
    const auto reloaded = load(record(key));
    session_.RefuseCallback();
    EXPECT_TRUE(reloaded.Unlock(session_.Prompt("unlock", "from the callback")));
    EXPECT_EQ(raw(key), raw(reloaded));
    EXPECT_EQ(2, session_.CallbackCount());
}

TEST_F(SymmetricKey, ChangingThePasswordKeepsTheSaltAndTheKey)
{
    auto key = random("old");
    const auto before = record(key);

    ASSERT_TRUE(key.ChangePassword(factory::Secret("new", false), session_.Prompt("change", "old")));
    const auto after = record(key);
    EXPECT_EQ(before.salt(), after.salt());
    EXPECT_NE(before.key().iv(), after.key().iv());
    EXPECT_NE(before.key().data(), after.key().data());

    const auto with_old = load(after);
    const auto old = test::capture([&] { return with_old.Unlock(session_.Prompt("unlock", "old")); });
    EXPECT_FALSE(old.result);
    EXPECT_NE(std::string::npos, old.all().find("unable to decrypt key"));
    EXPECT_EQ(raw(key), raw(load(after), "new"));

    // A change that cannot obtain the new password leaves the stored form untouched.
    const auto failed = test::capture(
        [&] { return key.ChangePassword(factory::Secret(0), session_.Prompt("change", "new")); });
    EXPECT_FALSE(failed.result);
    EXPECT_EQ(after.SerializeAsString(), record(key).SerializeAsString());
}

TEST_F(SymmetricKey, SeedDerivedKeysAreDeterministic)
{
    const auto seed = factory::Secret("correct horse", true);
    const auto zero_salt =
        Key{factory::SymmetricKey(api(), engine(), seed, 3u, small_memory, 32u, Source::Argon2i, {})};
    const auto argon2id = Key{factory::SymmetricKey(api(), engine(), seed, "0123456789abcdef", 1u,
                                                    small_memory, 1u, 24u, Source::Argon2id, {})};

    // Reference values from libargon2, an implementation independent of the provider's.
    EXPECT_EQ("b311e3783b873a6d7218194685203aea4bcc6261666b81ae0fd7fe1b13a16c79", test::hex(raw(zero_salt)));
    EXPECT_EQ(raw(zero_salt), raw(derived("correct horse", std::string(16u, '\0'))));
    EXPECT_EQ("48b691055ba44ef5bc439d5cf0255f0072a0ffc4d0efeb5f", test::hex(raw(argon2id)));
    EXPECT_EQ(raw(derived("correct horse")), raw(derived("correct horse")));
    EXPECT_NE(raw(derived("correct horse")), raw(derived("correct horse", std::string(16u, 't'))));

    const auto reason = session_.Prompt("id");
    EXPECT_EQ(kessal::identifier::IdentifierFromPreimage(raw(zero_salt)), zero_salt.ID(reason));

    auto stored = kessal::protobuf::SymmetricKey{};
    const auto serialized = test::capture([&] { return zero_salt.Serialize(stored); });
    EXPECT_FALSE(serialized.result);
    EXPECT_NE(std::string::npos, serialized.all().find("encrypted key missing"));
}

TEST_F(SymmetricKey, DerivationParametersAreCheckedBeforeAnyWork)
{
    const auto seed = factory::Secret("seed", true);
    const auto salt = std::string(16u, 's');
    struct Case
    {
        std::string_view error;
        std::function<kessal::crypto::symmetric::KeyPrivate*()> make;
    };
    const auto cases = std::vector<Case>{
        {"invalid key size",
         [&] {
             return factory::SymmetricKey(api(), engine(), seed, 3u, small_memory, 0u, Source::Argon2i, {});
         }},
        {"invalid operations",
         [&] {
             return factory::SymmetricKey(api(), engine(), seed, 0u, small_memory, 32u, Source::Argon2i, {});
         }},
        {"invalid difficulty",
         [&] { return factory::SymmetricKey(api(), engine(), seed, 3u, 0u, 32u, Source::Argon2i, {}); }},
        {"failed to create salt",
         [&] {
             return factory::SymmetricKey(api(), engine(), seed, 3u, small_memory, 32u, Source::Raw, {});
         }},
        {"invalid salt",
         [&] {
             return factory::SymmetricKey(api(), engine(), seed, "", 3u, small_memory, 1u, 32u,
                                          Source::Argon2i, {});
         }},
        {"failed to derive key",
         [&] {
             return factory::SymmetricKey(api(), engine(), seed, salt, 2u, small_memory, 1u, 32u,
                                          Source::Argon2i, {});
         }},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const auto log = test::capture([&] { return Key{c.make()}.IsValid(); });
        EXPECT_FALSE(log.result);
        EXPECT_NE(std::string::npos, log.all().find(c.error));
    }

    // In the form with a salt, zero costs mean the password defaults: 3 passes over 8 MiB.
    const auto defaults =
        Key{factory::SymmetricKey(api(), engine(), seed, salt, 0u, 0u, 0u, 32u, Source::Argon2i, {})};
    const auto spelled =
        Key{factory::SymmetricKey(api(), engine(), seed, salt, 3u, 8388608u, 1u, 32u, Source::Argon2i, {})};
    EXPECT_EQ(raw(spelled), raw(defaults));
}

TEST_F(SymmetricKey, RecordsAreValidatedBeforeLoading)
{
    auto stored = kessal::protobuf::SymmetricKey{};
    stored.set_version(1u);
    stored.set_type(kessal::protobuf::SKEYTYPE_RAW);
    stored.set_size(32u);
    stored.set_salt(std::string(16u, 's'));
    auto& sealed = *stored.mutable_key();
    sealed.set_version(1u);
    sealed.set_mode(kessal::protobuf::SMODE_CHACHA20POLY1305);
    sealed.set_iv(std::string(12u, 'i'));
    sealed.set_tag(std::string(16u, 't'));
    sealed.set_data(std::string(32u, 'd'));
    EXPECT_TRUE(load(stored).IsValid());

    stored.clear_version();
    const auto log = test::capture([&] { return load(stored).IsValid(); });
    EXPECT_FALSE(log.result);
    EXPECT_NE(std::string::npos, log.all().find("missing version"));
    EXPECT_NE(std::string::npos, log.all().find("invalid serialized key"));
}

TEST_F(SymmetricKey, HandlesCopyIntoTheirOwnAllocatorAndDefaultToTheBlankKey)
{
    auto blank = Key{};
    const auto reason = session_.Prompt("use");
    auto sealed = kessal::protobuf::Ciphertext{};
    auto stored = kessal::protobuf::SymmetricKey{};
    EXPECT_FALSE(blank.IsValid());
    EXPECT_FALSE(blank.Encrypt("payload", sealed, reason, false));
    EXPECT_FALSE(blank.Serialize(stored));
    EXPECT_FALSE(blank.Unlock(reason));
    EXPECT_TRUE(blank.ID(reason).empty());

    auto arena = std::pmr::monotonic_buffer_resource{};
    const auto original = derived("seed");
    auto copy = Key{original, &arena};
    EXPECT_EQ(&arena, copy.get_allocator().resource());
    EXPECT_EQ(raw(original), raw(copy));

    blank = copy;
    EXPECT_EQ(std::pmr::get_default_resource(), blank.get_allocator().resource());
    EXPECT_EQ(raw(original), raw(blank));

    auto other = derived("other seed");
    const auto other_raw = raw(other);
    other = std::move(copy);
    EXPECT_EQ(raw(original), raw(other));
    EXPECT_EQ(other_raw, raw(copy));
}
} // namespace crypto_symmetric_key_tests
} // namespace
