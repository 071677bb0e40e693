#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/base/Secret.factory.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/Bip32.hpp"
#include "kessal/crypto/Bip32.internal.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/util/Bytes.hpp"
#include "tests/kessal/crypto/Helpers.hpp"
#include "tests/kessal/crypto/library/Logged.hpp"
#include "tests/support/session/Session.hpp"

namespace kessal::crypto
{
namespace
{
using kessal::test::logged;
using ::test::bytes;
using ::test::hex;

constexpr auto H = bip32_hardened_;
constexpr auto xprv_version_ = Bip32Network{0x0488ADE4};
constexpr auto xpub_version_ = Bip32Network{0x0488B21E};

constexpr auto seed1_ = std::string_view{"000102030405060708090a0b0c0d0e0f"};
constexpr auto seed2_ = std::string_view{
    "fffcf9f6f3f0edeae7e4e1dedbd8d5d2cfccc9c6c3c0bdbab7b4b1aeaba8a5a29f9c999693908d8a8784817e7b7875726f6c6966"
    "63605d5a5754514e4b484542"};
// Its master private key begins with a zero byte, which the extended key must keep.
constexpr auto seed3_ = std::string_view{"4b381541583be4423346c643850da4b320e46a87ae3d2a4e6da11eba819cd4acba4"
                                         "5d239319ac14f863b8d5ab5a0d0c64d2e8a1e7d"
                                         "1457df2e5a3c51c73235be"};

struct Vector
{
    std::string_view seed;
    Bip32Path path;
    std::string_view xprv;
    std::string_view xpub;
};

// The published test vectors 1 to 3 of BIP-32.
// clang-format off
const auto vectors_ = std::vector<Vector>{
    {seed1_, {},
     "xprv9s21ZrQH143K3QTDL4LXw2F7HEK3wJUD2nW2nRk4stbPy6cq3jPPqjiChkVvvNKmPGJxWUtg6LnF5kejMRNNU3TGtRBeJgk33yuGBxrMPHi",
     "xpub661MyMwAqRbcFtXgS5sYJABqqG9YLmC4Q1Rdap9gSE8NqtwybGhePY2gZ29ESFjqJoCu1Rupje8YtGqsefD265TMg7usUDFdp6W1EGMcet8"},
    {seed1_, {0 | H},
     "xprv9uHRZZhk6KAJC1avXpDAp4MDc3sQKNxDiPvvkX8Br5ngLNv1TxvUxt4cV1rGL5hj6KCesnDYUhd7oWgT11eZG7XnxHrnYeSvkzY7d2bhkJ7",
     "xpub68Gmy5EdvgibQVfPdqkBBCHxA5htiqg55crXYuXoQRKfDBFA1WEjWgP6LHhwBZeNK1VTsfTFUHCdrfp1bgwQ9xv5ski8PX9rL2dZXvgGDnw"},
    {seed1_, {0 | H, 1},
     "xprv9wTYmMFdV23N2TdNG573QoEsfRrWKQgWeibmLntzniatZvR9BmLnvSxqu53Kw1UmYPxLgboyZQaXwTCg8MSY3H2EU4pWcQDnRnrVA1xe8fs",
     "xpub6ASuArnXKPbfEwhqN6e3mwBcDTgzisQN1wXN9BJcM47sSikHjJf3UFHKkNAWbWMiGj7Wf5uMash7SyYq527Hqck2AxYysAA7xmALppuCkwQ"},
    {seed1_, {0 | H, 1, 2 | H},
     "xprv9z4pot5VBttmtdRTWfWQmoH1taj2axGVzFqSb8C9xaxKymcFzXBDptWmT7FwuEzG3ryjH4ktypQSAewRiNMjANTtpgP4mLTj34bhnZX7UiM",
     "xpub6D4BDPcP2GT577Vvch3R8wDkScZWzQzMMUm3PWbmWvVJrZwQY4VUNgqFJPMM3No2dFDFGTsxxpG5uJh7n7epu4trkrX7x7DogT5Uv6fcLW5"},
    {seed1_, {0 | H, 1, 2 | H, 2},
     "xprvA2JDeKCSNNZky6uBCviVfJSKyQ1mDYahRjijr5idH2WwLsEd4Hsb2Tyh8RfQMuPh7f7RtyzTtdrbdqqsunu5Mm3wDvUAKRHSC34sJ7in334",
     "xpub6FHa3pjLCk84BayeJxFW2SP4XRrFd1JYnxeLeU8EqN3vDfZmbqBqaGJAyiLjTAwm6ZLRQUMv1ZACTj37sR62cfN7fe5JnJ7dh8zL4fiyLHV"},
    {seed1_, {0 | H, 1, 2 | H, 2, 1000000000},
     "xprvA41z7zogVVwxVSgdKUHDy1SKmdb533PjDz7J6N6mV6uS3ze1ai8FHa8kmHScGpWmj4WggLyQjgPie1rFSruoUihUZREPSL39UNdE3BBDu76",
     "xpub6H1LXWLaKsWFhvm6RVpEL9P4KfRZSW7abD2ttkWP3SSQvnyA8FSVqNTEcYFgJS2UaFcxupHiYkro49S8yGasTvXEYBVPamhGW6cFJodrTHy"},
    {seed2_, {},
     "xprv9s21ZrQH143K31xYSDQpPDxsXRTUcvj2iNHm5NUtrGiGG5e2DtALGdso3pGz6ssrdK4PFmM8NSpSBHNqPqm55Qn3LqFtT2emdEXVYsCzC2U",
     "xpub661MyMwAqRbcFW31YEwpkMuc5THy2PSt5bDMsktWQcFF8syAmRUapSCGu8ED9W6oDMSgv6Zz8idoc4a6mr8BDzTJY47LJhkJ8UB7WEGuduB"},
    {seed2_, {0},
     "xprv9vHkqa6EV4sPZHYqZznhT2NPtPCjKuDKGY38FBWLvgaDx45zo9WQRUT3dKYnjwih2yJD9mkrocEZXo1ex8G81dwSM1fwqWpWkeS3v86pgKt",
     "xpub69H7F5d8KSRgmmdJg2KhpAK8SR3DjMwAdkxj3ZuxV27CprR9LgpeyGmXUbC6wb7ERfvrnKZjXoUmmDznezpbZb7ap6r1D3tgFxHmwMkQTPH"},
    {seed2_, {0, 2147483647 | H},
     "xprv9wSp6B7kry3Vj9m1zSnLvN3xH8RdsPP1Mh7fAaR7aRLcQMKTR2vidYEeEg2mUCTAwCd6vnxVrcjfy2kRgVsFawNzmjuHc2YmYRmagcEPdU9",
     "xpub6ASAVgeehLbnwdqV6UKMHVzgqAG8Gr6riv3Fxxpj8ksbH9ebxaEyBLZ85ySDhKiLDBrQSARLq1uNRts8RuJiHjaDMBU4Zn9h8LZNnBC5y4a"},
    {seed2_, {0, 2147483647 | H, 1},
     "xprv9zFnWC6h2cLgpmSA46vutJzBcfJ8yaJGg8cX1e5StJh45BBciYTRXSd25UEPVuesF9yog62tGAQtHjXajPPdbRCHuWS6T8XA2ECKADdw4Ef",
     "xpub6DF8uhdarytz3FWdA8TvFSvvAh8dP3283MY7p2V4SeE2wyWmG5mg5EwVvmdMVCQcoNJxGoWaU9DCWh89LojfZ537wTfunKau47EL2dhHKon"},
    {seed2_, {0, 2147483647 | H, 1, 2147483646 | H},
     "xprvA1RpRA33e1JQ7ifknakTFpgNXPmW2YvmhqLQYMmrj4xJXXWYpDPS3xz7iAxn8L39njGVyuoseXzU6rcxFLJ8HFsTjSyQbLYnMpCqE2VbFWc",
     "xpub6ERApfZwUNrhLCkDtcHTcxd75RbzS1ed54G1LkBUHQVHQKqhMkhgbmJbZRkrgZw4koxb5JaHWkY4ALHY2grBGRjaDMzQLcgJvLJuZZvRcEL"},
    {seed2_, {0, 2147483647 | H, 1, 2147483646 | H, 2},
     "xprvA2nrNbFZABcdryreWet9Ea4LvTJcGsqrMzxHx98MMrotbir7yrKCEXw7nadnHM8Dq38EGfSh6dqA9QWTyefMLEcBYJUuekgW4BYPJcr9E7j",
     "xpub6FnCn6nSzZAw5Tw7cgR9bi15UV96gLZhjDstkXXxvCLsUXBGXPdSnLFbdpq8p9HmGsApME5hQTZ3emM2rnY5agb9rXpVGyy3bdW6EEgAtqt"},
    {seed3_, {},
     "xprv9s21ZrQH143K25QhxbucbDDuQ4naNntJRi4KUfWT7xo4EKsHt2QJDu7KXp1A3u7Bi1j8ph3EGsZ9Xvz9dGuVrtHHs7pXeTzjuxBrCmmhgC6",
     "xpub661MyMwAqRbcEZVB4dScxMAdx6d4nFc9nvyvH3v4gJL378CSRZiYmhRoP7mBy6gSPSCYk6SzXPTf3ND1cZAceL7SfJ1Z3GC8vBgp2epUt13"},
    {seed3_, {0 | H},
     "xprv9uPDJpEQgRQfDcW7BkF7eTya6RPxXeJCqCJGHuCJ4GiRVLzkTXBAJMu2qaMWPrS7AANYqdq6vcBcBUdJCVVFceUvJFjaPdGZ2y9WACViL4L",
     "xpub68NZiKmJWnxxS6aaHmn81bvJeTESw724CRDs6HbuccFQN9Ku14VQrADWgqbhhTHBaohPX4CjNLf9fq9MYo6oDaPPLPxSb7gwQN3ih19Zm4Y"},
};
// clang-format on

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
    if (false == std::filesystem::exists("/usr/bin/python3") ||
        0 != std::system("/usr/bin/python3 -c 'import ecdsa' > /dev/null 2>&1")) {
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

    for (const auto& c : cases) {
        auto command = std::string{"/usr/bin/python3 " KESSAL_BIP32_TEST_DATA "/model.py 2 "}.append(c.seed);

        for (const auto index : c.path) {
            command.append(" ").append(std::to_string(index & ~H)).append((index & H) ? "h" : "");
        }

        SCOPED_TRACE(command);
        auto pipe = std::unique_ptr<FILE, int (*)(FILE*)>{::popen(command.c_str(), "r"), ::pclose};
        ASSERT_TRUE(pipe);
        auto expected = std::string{};
        char buffer[512];

        while (nullptr != std::fgets(buffer, sizeof(buffer), pipe.get())) {
            expected.append(buffer);
        }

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
} // namespace
} // namespace kessal::crypto
