#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "kessal/api/Factory.internal.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/crypto/Parameters.hpp"
#include "kessal/util/Bytes.hpp"
#include "tests/kessal/crypto/library/Providers.hpp"
#include "tests/support/Command.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/TempDir.hpp"

namespace kessal::crypto
{
namespace
{
namespace crypto_secp256k1_tests
{
using ::test::bytes;
using ::test::hex;
using ::test::logged;

// The group order n of secp256k1, and n - 1.
constexpr auto order_minus_one_ =
    std::string_view{"fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364140"};
constexpr auto one_ = std::string_view{"0000000000000000000000000000000000000000000000000000000000000001"};
constexpr auto two_ = std::string_view{"0000000000000000000000000000000000000000000000000000000000000002"};

class Secp256k1Provider : public ::testing::Test
{
protected:
    ::test::Providers providers_{};
    // The provider ignores the key-generation parameters; any real value serves.
    const Parameters parameters_{*providers_.factory_};
    const Secp256k1& secp_{*providers_.secp256k1_};

    auto public_key(std::string_view priv) const -> std::string
    {
        auto out = std::string{};
        EXPECT_TRUE(secp_.ScalarMultiplyBase(priv, util::writer(out)));

        return out;
    }
};

TEST_F(Secp256k1Provider, ScalarArithmetic)
{
    // 1·G is the generator.
    EXPECT_EQ(hex(public_key(bytes(one_))),
              "0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798");

    auto sum = std::string{};
    EXPECT_TRUE(secp_.ScalarAdd(bytes(one_), bytes(one_), util::writer(sum)));
    EXPECT_EQ(hex(sum), two_);
    sum.clear();
    EXPECT_FALSE(secp_.ScalarAdd(bytes(one_), bytes(order_minus_one_), util::writer(sum))); // the sum is zero

    // (1)·G + 1·G is 2·G.
    auto point = std::string{};
    EXPECT_TRUE(secp_.PubkeyAdd(public_key(bytes(one_)), bytes(one_), util::writer(point)));
    EXPECT_EQ(point, public_key(bytes(two_)));

    auto full = std::string{};
    EXPECT_TRUE(secp_.Uncompress(public_key(bytes(one_)), util::writer(full)));
    ASSERT_EQ(full.size(), 65u);
    EXPECT_EQ(full[0], '\x04');

    struct Case
    {
        std::function<bool()> call;
        const char* text;
    };
    auto out = std::string{};
    const Case cases[] = {
        {[&] {
             return secp_.PubkeyAdd(public_key(bytes(one_)), std::string(31u, '\x01'), util::writer(out));
         },
         "Invalid scalar"},
        {[&] { return secp_.PubkeyAdd("", bytes(one_), util::writer(out)); }, "Missing pubkey"},
        {[&] { return secp_.PubkeyAdd(std::string(33u, '\x05'), bytes(one_), util::writer(out)); },
         "Invalid public key"},
        {[&] { return secp_.ScalarAdd("x", bytes(one_), util::writer(out)); }, "Invalid lhs scalar"},
        {[&] { return secp_.ScalarAdd(bytes(one_), "x", util::writer(out)); }, "Invalid rhs scalar"},
        {[&] { return secp_.ScalarMultiplyBase("x", util::writer(out)); }, "Invalid scalar"},
        {[&] { return secp_.Uncompress("", util::writer(out)); }, "empty pubkey"},
        {[&] { return secp_.Uncompress("junk", util::writer(out)); }, "invalid pubkey"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto ok = true;
        const auto log = logged([&] { ok = c.call(); });
        EXPECT_FALSE(ok);
        EXPECT_NE(log.find(c.text), std::string::npos);
    }
}

TEST_F(Secp256k1Provider, DefaultParametersWhileTheFactoryLives)
{
    auto priv = std::string{};
    auto pub = std::string{};
    auto params = std::string{};
    ASSERT_TRUE(secp_.RandomKeypair(util::writer(priv), util::writer(pub), util::writer(params)));
    EXPECT_EQ(priv.size(), 32u);
    EXPECT_EQ(pub, public_key(priv));

    auto second = std::string{};
    pub.clear();
    ASSERT_TRUE(secp_.RandomKeypair(util::writer(second), util::writer(pub), asymmetric::Role::Encrypt,
                                    util::writer(params)));
    EXPECT_EQ(pub, public_key(second));
    EXPECT_NE(second, priv);

    // Without the library factory there are no default parameters.
    providers_.factory_.reset();
    EXPECT_FALSE(secp_.RandomKeypair(util::writer(priv), util::writer(pub), util::writer(params)));
    EXPECT_FALSE(secp_.SeedToCurveKey("seed", util::writer(priv), util::writer(pub)));
}

TEST_F(Secp256k1Provider, SignAndVerify)
{
    auto priv = std::string{};
    auto pub = std::string{};
    auto params = std::string{};
    ASSERT_TRUE(secp_.RandomKeypair(util::writer(priv), util::writer(pub), asymmetric::Role::Sign,
                                    parameters_, util::writer(params)));
    ASSERT_EQ(priv.size(), 32u);
    ASSERT_EQ(pub, public_key(priv));

    auto signature = std::string{};
    ASSERT_TRUE(secp_.Sign("abc", priv, HashType::Sha256, util::writer(signature)));
    ASSERT_EQ(signature.size(), 64u);
    EXPECT_TRUE(secp_.Verify("abc", pub, signature, HashType::Sha256));
    EXPECT_FALSE(secp_.Verify("abd", pub, signature, HashType::Sha256));
    EXPECT_FALSE(secp_.Verify("abc", pub, signature, HashType::Sha512));

    for (auto i = 0u; i < signature.size(); i += 21u) {
        auto flipped = signature;
        flipped[i] ^= 0x01;
        EXPECT_FALSE(secp_.Verify("abc", pub, flipped, HashType::Sha256)) << i;
    }

    // RFC 6979 nonces: the same key and text sign alike.
    auto again = std::string{};
    ASSERT_TRUE(secp_.Sign("abc", priv, HashType::Sha256, util::writer(again)));
    EXPECT_EQ(again, signature);

    struct Case
    {
        std::string key;
        const char* text;
        const char* der;
    };
    const Case cases[] = {
        {"", "Missing private key", "missing private key"},
        {std::string(31u, '\x01'), "Invalid private key", "invalid private key"},
        {std::string(32u, '\x33'), "Blank private key", "blank private key"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto out = std::string{};
        auto ok = true;
        auto log = logged([&] { ok = secp_.Sign("abc", c.key, HashType::Sha256, util::writer(out)); });
        EXPECT_FALSE(ok);
        EXPECT_NE(log.find(c.text), std::string::npos);
        log = logged([&] { ok = secp_.SignDER("abc", c.key, HashType::Sha256, util::writer(out)); });
        EXPECT_FALSE(ok);
        EXPECT_NE(log.find(c.der), std::string::npos);
    }

    auto ok = true;
    auto log = logged([&] { ok = secp_.Verify("abc", pub, signature.substr(1), HashType::Sha256); });
    EXPECT_FALSE(ok);
    EXPECT_NE(log.find("Invalid signature"), std::string::npos);
    log = logged([&] { ok = secp_.Verify("abc", "", signature, HashType::Sha256); });
    EXPECT_NE(log.find("Missing public key"), std::string::npos);
    log = logged([&] { ok = secp_.Sign("abc", priv, HashType::Error, util::writer(again)); });
    EXPECT_FALSE(ok);
    EXPECT_NE(log.find("Failed to obtain contract hash"), std::string::npos);
}

TEST_F(Secp256k1Provider, SharedSecretBothWays)
{
    const auto a = std::string(31u, '\0') + '\x07';
    const auto b = std::string(31u, '\0') + '\x0b';

    for (const auto style : {SecretStyle::Default, SecretStyle::X_only}) {
        auto ab = factory::Secret(0);
        auto ba = factory::Secret(0);
        ASSERT_TRUE(secp_.SharedSecret(public_key(b), a, style, ab));
        ASSERT_TRUE(secp_.SharedSecret(public_key(a), b, style, ba));
        EXPECT_EQ(ab.size(), 32u);
        EXPECT_EQ(ab.Bytes(), ba.Bytes());
    }

    // The x coordinate of 77·G, the point both sides share.
    auto x = factory::Secret(0);
    ASSERT_TRUE(secp_.SharedSecret(public_key(b), a, SecretStyle::X_only, x));
    auto point = std::string(31u, '\0') + '\x4d';
    EXPECT_EQ(x.Bytes(), public_key(point).substr(1));

    // An empty view may carry no address at all; it is refused like any other bad key.
    for (const auto peer : {std::string_view{"junk"}, std::string_view{}}) {
        auto ok = true;
        const auto log = logged([&] { ok = secp_.SharedSecret(peer, a, SecretStyle::Default, x); });
        EXPECT_FALSE(ok);
        EXPECT_NE(log.find("Invalid public key"), std::string::npos);
    }
}

TEST_F(Secp256k1Provider, InitIsIdempotent)
{
    providers_.secp256k1_->Init();
    providers_.secp256k1_->Init();
    auto signature = std::string{};
    EXPECT_TRUE(secp_.Sign("abc", bytes(two_), HashType::Sha256, util::writer(signature)));
}

// Checks sign, verify, recover, ECDH and tweaks against python3-ecdsa, an independent implementation.
constexpr auto script_ = R"(
import hashlib, sys
from ecdsa import SECP256k1, SigningKey, VerifyingKey, util
args = dict(a.split('=', 1) for a in sys.argv[1:])
h = lambda k: bytes.fromhex(args[k])
n = SECP256k1.order
priv = SigningKey.from_string(h('priv'), curve=SECP256k1)
pub = VerifyingKey.from_string(h('pub'), curve=SECP256k1)
assert pub.to_string('compressed') == priv.get_verifying_key().to_string('compressed'), 'public key'
digest = hashlib.sha256(h('msg')).digest()
stored = h('sig')
compact = stored[:32][::-1] + stored[32:][::-1]
assert pub.verify_digest(compact, digest, sigdecode=util.sigdecode_string), 'verify'
assert pub.verify_digest(h('der'), digest, sigdecode=util.sigdecode_der), 'der'
try:
    assert not pub.verify_digest(stored, digest, sigdecode=util.sigdecode_string)
except Exception:
    pass
r, s = util.sigdecode_string(priv.sign_digest_deterministic(digest, hashfunc=hashlib.sha256,
                             sigencode=util.sigencode_string), n)
s = min(s, n - s)
assert util.sigencode_string(r, s, n) == compact, 'rfc 6979'
keys = VerifyingKey.from_public_key_recovery_with_digest(compact, digest, SECP256k1,
                                                         sigdecode=util.sigdecode_string)
assert any(k.to_string('compressed') == h('pub') for k in keys), 'recover'
other = VerifyingKey.from_string(h('other'), curve=SECP256k1).pubkey.point
shared = other * priv.privkey.secret_multiplier
x = shared.x().to_bytes(32, 'big')
assert x == h('xonly'), 'ecdh x'
assert hashlib.sha256(bytes([2 + (shared.y() & 1)]) + x).digest() == h('ecdh'), 'ecdh'
t = int.from_bytes(h('tweak'), 'big')
tweaked = (priv.privkey.secret_multiplier + t) % n
assert tweaked.to_bytes(32, 'big') == h('scalarsum'), 'scalar add'
assert SigningKey.from_secret_exponent(tweaked, curve=SECP256k1).get_verifying_key().to_string(
    'compressed') == h('pubsum'), 'pubkey add'
print('ok')
)";

TEST_F(Secp256k1Provider, AgreesWithPythonEcdsa)
{
    if (false == ::test::python_has("ecdsa")) {
        GTEST_SKIP() << "python3-ecdsa under /usr/bin/python3 is not installed";
    }

    auto priv = std::string{};
    auto pub = std::string{};
    auto params = std::string{};
    ASSERT_TRUE(secp_.RandomKeypair(util::writer(priv), util::writer(pub), asymmetric::Role::Sign,
                                    parameters_, util::writer(params)));
    const auto message = std::string{"a message to sign"};
    auto sig = std::string{};
    auto der = std::string{};
    ASSERT_TRUE(secp_.Sign(message, priv, HashType::Sha256, util::writer(sig)));
    ASSERT_TRUE(secp_.SignDER(message, priv, HashType::Sha256, util::writer(der)));
    EXPECT_LE(der.size(), 72u);
    const auto other = public_key(bytes(two_));
    auto xonly = factory::Secret(0);
    auto ecdh = factory::Secret(0);
    ASSERT_TRUE(secp_.SharedSecret(other, priv, SecretStyle::X_only, xonly));
    ASSERT_TRUE(secp_.SharedSecret(other, priv, SecretStyle::Default, ecdh));
    const auto tweak = bytes("3f1c0b7e5a9d2c4e6f8a1b3c5d7e9f0a2b4c6d8e0f1a3b5c7d9e1f2a4b6c8d0e");
    auto scalarsum = std::string{};
    auto pubsum = std::string{};
    ASSERT_TRUE(secp_.ScalarAdd(priv, tweak, util::writer(scalarsum)));
    ASSERT_TRUE(secp_.PubkeyAdd(pub, tweak, util::writer(pubsum)));

    const auto dir = ::test::TempDir{};
    const auto path = dir.Path() / "check.py";
    std::ofstream{path} << script_;
    // What the script finds wrong goes to the test's error output.
    const auto [status, output] =
        ::test::run({"/usr/bin/python3", path.string(), "priv=" + hex(priv), "pub=" + hex(pub),
                     "msg=" + hex(message), "sig=" + hex(sig), "der=" + hex(der), "other=" + hex(other),
                     "xonly=" + hex(xonly.Bytes()), "ecdh=" + hex(ecdh.Bytes()), "tweak=" + hex(tweak),
                     "scalarsum=" + hex(scalarsum), "pubsum=" + hex(pubsum)});
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output, "ok\n");
}
} // namespace crypto_secp256k1_tests
} // namespace
} // namespace kessal::crypto
