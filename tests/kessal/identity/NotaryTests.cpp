#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kessal/contract/vqx/Notary.factory.hpp"
#include "kessal/contract/vqx/Notary.hpp"
#include "kessal/contract/vqx/Notary.internal.hpp"
#include "kessal/contract/vqx/NotaryPrivate.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/ListenAddress.pb.h"
#include "kessal/protobuf/ServerContract.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/util/Bytes.hpp"
#include "kessal/vqx/String.hpp"
#include "tests/kessal/doubles/Identity.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace identity_notary_tests
{
namespace pb = kessal::protobuf;
namespace vqx = kessal::contract::vqx;
using kessal::network::AddressType;

class NotaryContracts : public test::Identity
{
protected:
    static std::optional<kessal::identity::Nym> notary_;

    static auto endpoints() -> std::vector<vqx::Endpoint>
    {
        return {
            {AddressType::IPV4, vqx::ProtocolVersion::legacy, "127.0.0.1", 7000, 2},
            {AddressType::IPV6, vqx::ProtocolVersion::legacy, "::1", 7001, 2},
            {AddressType::IPV4, vqx::ProtocolVersion::notify, "10.0.0.1", 7002, 2},
        };
    }
    static auto create(const std::vector<vqx::Endpoint>& list) -> std::shared_ptr<vqx::internal::Notary>
    {
        return kessal::factory::ServerContract(api(), *notary_, list, "the terms", "notary name",
                                               vqx::internal::Notary::DefaultVersion(), reason());
    }
    static auto record(const vqx::internal::Notary& contract) -> pb::ServerContract
    {
        auto bytes = std::string{};
        EXPECT_TRUE(contract.Serialize(kessal::util::writer(bytes)));
        auto out = pb::ServerContract{};
        EXPECT_TRUE(out.ParseFromString(bytes));

        return out;
    }

    static auto SetUpTestSuite() -> void
    {
        Identity::SetUpTestSuite();
        notary_.emplace(make_nym(parameters(), kessal::identity::Type::server, "Notary"));
    }
    static auto TearDownTestSuite() -> void
    {
        notary_.reset();
        Identity::TearDownTestSuite();
    }
};

std::optional<kessal::identity::Nym> NotaryContracts::notary_{};

TEST_F(NotaryContracts, CreatedRestoredAndValidated)
{
    const auto contract = create(endpoints());
    ASSERT_TRUE(contract->IsValid());
    EXPECT_TRUE(contract->Validate());
    EXPECT_EQ(contract->Version(), 2u);
    EXPECT_EQ(contract->TransportKey().size(), 32u);
    EXPECT_EQ(contract->Alias(), "Notary");
    EXPECT_EQ(contract->EffectiveName(), "Notary");
    EXPECT_TRUE(contract->Name().empty());
    ASSERT_EQ(contract->Endpoints().size(), 3u);
    EXPECT_EQ(contract->Endpoints().at(2).Host(), "10.0.0.1");
    const auto ipv4 = contract->Endpoints(AddressType::IPV4);
    ASSERT_EQ(ipv4.size(), 2u);
    EXPECT_EQ(ipv4.at(1).Port(), 7002u);
    EXPECT_TRUE(contract->Endpoints(AddressType::Onion).empty());

    const auto serialized = record(*contract);
    EXPECT_EQ(serialized.address_size(), 3);
    EXPECT_EQ(serialized.signature().role(), pb::SIGROLE_SERVERCONTRACT);
    const auto restored = kessal::factory::ServerContract(api(), *notary_, serialized);
    ASSERT_TRUE(restored->IsValid());
    EXPECT_EQ(restored->ID(), contract->ID());
    EXPECT_EQ(restored->Terms(), "the terms");
    EXPECT_EQ(restored->TransportKey(), contract->TransportKey());
    EXPECT_EQ(restored->Alias(), "notary name");
    EXPECT_EQ(restored->Endpoints().at(1).AddressType(), AddressType::IPV6);

    auto statistics = kessal::vqx::String::Factory();
    ASSERT_TRUE(restored->Statistics(statistics.get()));
    EXPECT_EQ(std::string{statistics->Get()},
              " Notary Provider: Notary NotaryID: " + contract->ID().asBase58(api().Crypto()) + "\n\n");

    EXPECT_TRUE(restored->SetAlias("my notary"));
    EXPECT_EQ(wallet_->ServerAlias(restored->ID()), "my notary");

    // A handle answers as the blank contract once the contract is gone.
    auto kept = kessal::factory::ServerContract(api(), *notary_, serialized);
    const auto handle = vqx::Notary{kept};
    EXPECT_TRUE(handle.IsValid());
    EXPECT_EQ(handle.ID(), contract->ID());
    kept.reset();
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(handle.Version(), 0u);
    EXPECT_TRUE(handle.ID().empty());
}

TEST_F(NotaryContracts, RefusedRecords)
{
    const auto good = record(*create(endpoints()));
    const auto bob = make_nym(parameters(), kessal::identity::Type::individual, "Bob");
    struct Case
    {
        const char* what;
        std::function<void(pb::ServerContract&)> change;
        const kessal::identity::Nym* signer;
        std::string text;
    };
    const auto cases = std::vector<Case>{
        {"changed terms", [](pb::ServerContract& r) { r.set_terms("other terms"); }, &*notary_,
         "Calculated id ("},
        {"another signer", [](pb::ServerContract&) {}, &bob, "Calculated id ("},
        {"a port beyond 65535", [](pb::ServerContract& r) { r.mutable_address(0)->set_port(70000); },
         &*notary_, "invalid port"},
        {"a flipped signature",
         [](pb::ServerContract& r) { (*r.mutable_signature()->mutable_signature())[1] ^= 0x01; }, &*notary_,
         "invalid signature"},
    };

    for (const auto& test : cases) {
        auto changed = good;
        test.change(changed);
        const auto out = test::capture(
            [&] { return kessal::factory::ServerContract(api(), *test.signer, changed)->IsValid(); });
        EXPECT_FALSE(out.result) << test.what;
        EXPECT_NE(out.all().find(test.text), std::string::npos) << test.what << ": " << out.all();
    }

    // The contract read as it is, its signature tampered, does not validate.
    auto tampered = good;
    (*tampered.mutable_signature()->mutable_signature())[1] ^= 0x01;
    const auto contract = vqx::NotaryPrivate{api(), *notary_, tampered};
    EXPECT_FALSE(contract.Validate());

    const auto none = test::capture([&] { return create({})->IsValid(); });
    EXPECT_FALSE(none.result);
    EXPECT_NE(none.all().find("missing address"), std::string::npos);
    EXPECT_NE(none.all().find("Invalid contract"), std::string::npos);
    EXPECT_EQ(vqx::print(vqx::Type{4}), "unknown contract::vqx::Type");
}
} // namespace identity_notary_tests
} // namespace
