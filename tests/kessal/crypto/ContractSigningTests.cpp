#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "kessal/api/Crypto.internal.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/core/crypto/Signature.hpp"
#include "kessal/crypto/Secp256k1.hpp"
#include "kessal/crypto/Types.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/vqx/String.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/session/Session.hpp"

namespace kessal::crypto
{
namespace
{
namespace crypto_contract_signing_tests
{
using ::test::logged;

constexpr auto private_key_ =
    std::string_view{"\x1f\x2e\x3d\x4c\x5b\x6a\x79\x88\x97\xa6\xb5\xc4\xd3\xe2\xf1\x00"
                     "\x0f\x1e\x2d\x3c\x4b\x5a\x69\x78\x87\x96\xa5\xb4\xc3\xd2\xe1\xf0",
                     32u};

class ContractSignature : public ::testing::Test
{
protected:
    const ::test::Session session_{};
    const api::Session& api_{session_.Self()};
    const Secp256k1& provider_{session_.Crypto().Internal().Libsecp256k1()};
    std::string public_key_{};

    void SetUp() override
    {
        ASSERT_TRUE(provider_.ScalarMultiplyBase(private_key_, util::writer(public_key_)));
    }
};

TEST_F(ContractSignature, SignsTheTextAndOneZeroByte)
{
    auto long_text = std::string{};
    for (auto i = 0; i < 300; ++i) {
        long_text += "<line number=\"" + std::to_string(i) + "\"/>\n";
    }

    for (const auto& text : {std::string{}, std::string{"hello"}, long_text}) {
        SCOPED_TRACE(text.size());
        const auto contract = vqx::String::Factory(text);
        auto signature = Signature::Factory(api_);
        ASSERT_TRUE(provider_.SignContract(api_, contract, private_key_, HashType::Sha256, signature));
        EXPECT_FALSE(signature->empty());

        // The stored bytes are a plain signature over exactly text + '\0'.
        auto raw = base::ByteArray{};
        ASSERT_TRUE(signature->GetData(raw));
        EXPECT_TRUE(
            provider_.Verify(text + std::string(1u, '\0'), public_key_, raw.Bytes(), HashType::Sha256));
        EXPECT_FALSE(provider_.Verify(text, public_key_, raw.Bytes(), HashType::Sha256));

        EXPECT_TRUE(
            provider_.VerifyContractSignature(api_, contract, public_key_, signature, HashType::Sha256));
        const auto changed = vqx::String::Factory(text + " ");
        EXPECT_FALSE(
            provider_.VerifyContractSignature(api_, changed, public_key_, signature, HashType::Sha256));
    }
}

TEST_F(ContractSignature, RefusesWhatCannotBeSignedOrRead)
{
    const auto contract = vqx::String::Factory("terms");
    auto signature = Signature::Factory(api_);

    // A key that is no secp256k1 private key.
    const auto log = logged([&] {
        EXPECT_FALSE(
            provider_.SignContract(api_, contract, std::string(32u, '\0'), HashType::Sha256, signature));
    });
    EXPECT_NE(std::string::npos, log.find("Failed to sign contract")) << log;
    EXPECT_TRUE(signature->empty());

    // An empty signature, and one that is no base64, verify nothing.
    (void)logged([&] {
        EXPECT_FALSE(
            provider_.VerifyContractSignature(api_, contract, public_key_, signature, HashType::Sha256));
        signature->Set("!!!!\n");
        EXPECT_FALSE(
            provider_.VerifyContractSignature(api_, contract, public_key_, signature, HashType::Sha256));
    });
}
} // namespace crypto_contract_signing_tests
} // namespace
} // namespace kessal::crypto
