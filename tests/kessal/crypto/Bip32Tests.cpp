#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "embed/kessal_bip32_test_data.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/Bip32.hpp"
#include "kessal/crypto/Bip32.internal.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/util/Bytes.hpp"
#include "tests/kessal/crypto/Bip32Vectors.hpp"
#include "tests/kessal/crypto/Helpers.hpp"
#include "tests/support/Command.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/TempDir.hpp"
#include "tests/support/session/Session.hpp"

namespace kessal::crypto
{
namespace
{
namespace crypto_bip32_tests
{
using ::test::bytes;
using ::test::hex;
using ::test::logged;

constexpr auto H = bip32_hardened_;
constexpr auto xprv_version_ = Bip32Network{0x0488ADE4};
constexpr auto xpub_version_ = Bip32Network{0x0488B21E};

using bip32::seed1_;
using bip32::seed2_;
using bip32::seed3_;
using bip32::vectors_;

class Bip32Derivation : public ::testing::Test
{
protected:
    const ::test::Session session_{};
    const Bip32& bip32_{session_.Crypto().BIP32()};

    auto derive(std::string_view seed, const Bip32Path& path, EcdsaCurve curve = EcdsaCurve::secp256k1) const
        -> Bip32Key
    {
        return bip32_.DeriveKey(curve, factory::Secret(bytes(seed), true), path);
    }

    // The extended private and public keys of a derived node; logs when it has no private key.
    auto extended(const Bip32Key& key) const -> std::pair<std::string, std::string>
    {
        const auto& [privateKey, chainCode, publicKey, path, parent] = key;
        const auto depth = static_cast<Bip32Depth>(path.size());
        const auto index = path.empty() ? Bip32Index{0} : path.back();
        auto xprv = std::string{};
        auto xpub = std::string{};
        // A node without its private key has no extended private key.
        EXPECT_EQ(false == privateKey.empty(),
                  bip32_.SerializePrivate(xprv_version_, depth, parent, index, chainCode.Bytes(),
                                          privateKey.Bytes(), util::writer(xprv)));
        EXPECT_TRUE(bip32_.SerializePublic(xpub_version_, depth, parent, index, chainCode.Bytes(),
                                           publicKey.Bytes(), util::writer(xpub)));

        return {xprv, xpub};
    }

    static auto path_record(const Bip32Path& path) -> protobuf::HDPath
    {
        auto out = protobuf::HDPath{};
        out.set_version(1);

        for (const auto index : path) {
            out.add_child(index);
        }

        return out;
    }
};

TEST_F(Bip32Derivation, PublishedVectors)
{
    for (const auto& v : vectors_) {
        SCOPED_TRACE(v.xprv);
        const auto key = derive(v.seed, v.path);
        EXPECT_EQ(std::get<3>(key), v.path);
        const auto [xprv, xpub] = extended(key);
        EXPECT_EQ(xprv, v.xprv);
        EXPECT_EQ(xpub, v.xpub);
    }
}

// Children of an existing node, by private and by public derivation, reach the same published keys.
TEST_F(Bip32Derivation, FromExistingNode)
{
    struct Case
    {
        std::size_t from;
        Bip32Path path;
        bool isPrivate;
        std::size_t expected;
    };
    const Case cases[] = {
        {1, {1, 2 | H, 2}, true, 4},
        {3, {2, 1000000000}, false, 5},
        {6, {0}, false, 7},
        {9, {2147483646 | H, 2}, true, 11},
    };

    for (const auto& c : cases) {
        const auto& from = vectors_[c.from];
        const auto& expected = vectors_[c.expected];
        SCOPED_TRACE(expected.xpub);
        const auto parent = derive(from.seed, from.path);
        const auto& [privateKey, chainCode, publicKey, path, fingerprint] = parent;
        const auto record = path_record(from.path);
        const auto child =
            c.isPrivate ? bip32_.Internal().DerivePrivateKey(asymmetric::Algorithm::Secp256k1, record,
                                                             privateKey.Bytes(), chainCode.Bytes(),
                                                             publicKey.Bytes(), c.path)
                        : bip32_.Internal().DerivePublicKey(asymmetric::Algorithm::Secp256k1, record,
                                                            chainCode.Bytes(), publicKey.Bytes(), c.path);
        EXPECT_EQ(std::get<3>(child), expected.path);

        if (c.isPrivate) {
            EXPECT_EQ(extended(child).first, expected.xprv);
        } else {
            EXPECT_TRUE(std::get<0>(child).empty());
            EXPECT_EQ(extended(child).second, expected.xpub);
        }
    }
}

TEST_F(Bip32Derivation, EntropySize)
{
    const struct
    {
        std::size_t size;
        bool works;
    } cases[] = {{15, false}, {16, true}, {64, true}, {65, false}};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        auto key = std::optional<Bip32Key>{};
        const auto log = logged([&] { key = derive(hex(std::string(c.size, '\x5a')), {1 | H, 2}); });
        const auto& [privateKey, chainCode, publicKey, path, parent] = key.value();
        EXPECT_EQ(privateKey.size(), c.works ? 32u : 0u);
        EXPECT_EQ(chainCode.size(), c.works ? 32u : 0u);
        EXPECT_EQ(publicKey.size(), c.works ? 33u : 0u);
        EXPECT_EQ(path, (Bip32Path{1 | H, 2}));

        if (false == c.works) {
            EXPECT_NE(log.find("Invalid entropy size (" + std::to_string(c.size) + ")"), std::string::npos)
                << log;
            EXPECT_NE(log.find("Failed to derive root node"), std::string::npos) << log;
        }
    }
}

// Nodes that cannot be derived from give empty key material and say why.
TEST_F(Bip32Derivation, RefusedNodes)
{
    const auto root = derive(seed1_, {});
    const auto& [privateKey, chainCode, publicKey, path, parent] = root;
    const auto record = path_record({});
    const auto& bip32 = bip32_.Internal();
    using asymmetric::Algorithm;
    const struct
    {
        const char* text;
        std::function<Bip32Key()> call;
    } cases[] = {
        {"Hardened public derivation is not possible",
         [&] {
             return bip32.DerivePublicKey(Algorithm::Secp256k1, record, chainCode.Bytes(), publicKey.Bytes(),
                                          Bip32Path{H});
         }},
        {"Failed to initialize private key",
         [&] {
             return bip32.DerivePrivateKey(Algorithm::Secp256k1, record, {}, chainCode.Bytes(),
                                           publicKey.Bytes(), Bip32Path{1});
         }},
        {"Failed to initialize chain code",
         [&] {
             return bip32.DerivePrivateKey(Algorithm::Secp256k1, record, privateKey.Bytes(),
                                           chainCode.Bytes().substr(1), publicKey.Bytes(), Bip32Path{1});
         }},
        {"Failed to initialize public key",
         [&] {
             return bip32.DerivePublicKey(Algorithm::Secp256k1, record, chainCode.Bytes(),
                                          publicKey.Bytes().substr(1), Bip32Path{1});
         }},
        // A public node has no seed to expand into an Ed25519 pair.
        {"Failed to expand seed",
         [&] {
             return bip32.DerivePublicKey(Algorithm::ED25519, record, chainCode.Bytes(), publicKey.Bytes(),
                                          Bip32Path{1});
         }},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto key = std::optional<Bip32Key>{};
        const auto log = logged([&] { key = c.call(); });
        EXPECT_NE(log.find(c.text), std::string::npos) << log;
        EXPECT_TRUE(std::get<0>(key.value()).empty());
        EXPECT_TRUE(std::get<1>(key.value()).empty());
        EXPECT_TRUE(std::get<2>(key.value()).empty());
    }

    // The highest normal index is derivable in public.
    const auto child = bip32.DerivePublicKey(Algorithm::Secp256k1, record, chainCode.Bytes(),
                                             publicKey.Bytes(), Bip32Path{H - 1});
    EXPECT_EQ(std::get<2>(child).size(), 33u);
    EXPECT_EQ(std::get<3>(child), Bip32Path{H - 1});
}

TEST_F(Bip32Derivation, SerializeRefusesBadSizes)
{
    const auto key32 = std::string(32, '\x01');
    const auto key33 = std::string("\x02") + key32;
    const auto code = std::string(32, '\x07');
    const struct
    {
        const char* text;
        std::function<bool(Writer&&)> call;
    } cases[] = {
        {"Invalid key size (33)",
         [&](Writer&& out) {
             return bip32_.SerializePrivate(xprv_version_, 1, 2, 3, code, key33, std::move(out));
         }},
        {"Invalid key size (0)",
         [&](Writer&& out) {
             return bip32_.SerializePrivate(xprv_version_, 1, 2, 3, code, {}, std::move(out));
         }},
        {"Invalid key size (32)",
         [&](Writer&& out) {
             return bip32_.SerializePublic(xpub_version_, 1, 2, 3, code, key32, std::move(out));
         }},
        {"Invalid chain code size (31)",
         [&](Writer&& out) {
             return bip32_.SerializePublic(xpub_version_, 1, 2, 3, code.substr(1), key33, std::move(out));
         }},
        {"Invalid chain code size (33)",
         [&](Writer&& out) {
             return bip32_.SerializePrivate(xprv_version_, 1, 2, 3, code + "x", key32, std::move(out));
         }},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto out = std::string{};
        auto result = true;
        const auto log = logged([&] { result = c.call(util::writer(out)); });
        EXPECT_FALSE(result);
        EXPECT_TRUE(out.empty());
        EXPECT_NE(log.find(c.text), std::string::npos) << log;
    }
}

TEST(Bip32Print, Paths)
{
    auto path = protobuf::HDPath{};
    path.set_version(1);
    path.mutable_seed()->set_hash(std::string("\x00\xab\x10", 3));
    EXPECT_EQ(Print(path), "00ab10");
    EXPECT_EQ(Print(path, false), "m");

    path.add_child(44 | H);
    path.add_child(0 | H);
    path.add_child(5);
    path.add_child(H - 1);
    EXPECT_EQ(Print(path, false), "m / 44' / 0' / 5 / 2147483647");
    EXPECT_EQ(Print(path), "00ab10 / 44' / 0' / 5 / 2147483647");
}

// Ed25519 keys against an independent model of the same derivation (tests/data/bip32/model.py).
TEST_F(Bip32Derivation, Ed25519MatchesModel)
{
    if (false == ::test::python_has("ecdsa")) {
        GTEST_SKIP() << "python3-ecdsa under /usr/bin/python3 is not installed";
    }

    const struct
    {
        std::string_view seed;
        Bip32Path path;
    } cases[] = {
        {seed1_, {}},
        // The first step hashes the root's Ed25519 point (and a zero byte) as its public key.
        {seed1_, {7, 0 | H}},
        {seed2_, {0xD6514E4D, 2 | H, 0 | H, 1 | H, 3 | H}},
        {seed3_, {0 | H, 1, 2}},
    };

    const auto folder = ::test::TempDir{};
    const auto model = folder.Path() / "model.py";
    std::ofstream{model} << kessal_bip32_test_data::get_embedded_file("tests/data/bip32/model.py");

    for (const auto& c : cases) {
        auto command = std::vector<std::string>{"/usr/bin/python3", model.string(), "2", std::string{c.seed}};

        for (const auto index : c.path) {
            command.emplace_back(std::to_string(index & ~H) + ((index & H) ? "h" : ""));
        }

        SCOPED_TRACE(::testing::PrintToString(command));
        const auto expected = ::test::run(command).output_;

        const auto key = derive(c.seed, c.path, EcdsaCurve::ed25519);
        const auto& [privateKey, chainCode, publicKey, path, parent] = key;
        char fingerprint[9];
        std::snprintf(fingerprint, sizeof(fingerprint), "%08x", parent);
        EXPECT_EQ(privateKey.size(), 64u);
        EXPECT_EQ(publicKey.size(), 32u);
        EXPECT_EQ(hex(privateKey.Bytes()) + " " + hex(chainCode.Bytes()) + " " + hex(publicKey.Bytes()) +
                      " " + fingerprint + "\n",
                  expected);
    }
}
} // namespace crypto_bip32_tests
} // namespace
} // namespace kessal::crypto
