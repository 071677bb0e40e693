#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "kessal/api/session/Crypto.hpp"
#include "kessal/base/Signable.internal.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/identifier/Notary.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/protobuf/Signature.pb.h"
#include "tests/kessal/doubles/Identity.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace base_signable_tests
{
template <typename ID>
auto id_of(std::string_view content) -> ID
{
    if constexpr (std::is_same_v<ID, kessal::identifier::Notary>) {
        return kessal::identifier::NotaryIDFromPreimage(content);
    } else {
        return kessal::identifier::IdentifierFromPreimage(content);
    }
}

// The smallest signed object: its content is one text, its identifier the hash of that text (none for an
// empty text). The protected operations of the base are opened for the tests.
template <typename ID>
class Thing final : public kessal::base::internal::Signable<ID>
{
public:
    using Base = kessal::base::internal::Signable<ID>;
    using typename Base::Signatures;

    std::string content_;

    auto Serialize(kessal::Writer&&) const noexcept -> bool final { return false; }

    using Base::add_signatures;
    using Base::check_id;
    using Base::first_time_init;
    using Base::init_serialized;
    using Base::signatures;
    using Base::update_signature;
    using Base::verify_signature;

    Thing(const kessal::api::Session& api, kessal::identity::Nym signer, std::string content,
          Signatures signatures = {})
        : Base(api, std::move(signer), 3, "the terms", "an alias", std::move(signatures))
        , content_(std::move(content))
    {}
    // Read from a record: with a stored name, or named after the stored identifier.
    Thing(const kessal::api::Session& api, std::string content, std::string_view name, ID id)
        : Base(api, kessal::identity::Nym{}, 3, "the terms", "an alias", name, std::move(id), {})
        , content_(std::move(content))
    {}
    Thing(const kessal::api::Session& api, std::string content, ID id)
        : Base(api, kessal::identity::Nym{}, 3, "the terms", "an alias", std::move(id), {})
        , content_(std::move(content))
    {}
    Thing(const Thing&) = default;

private:
    auto calculate_id() const noexcept(false) -> ID final
    {
        return content_.empty() ? ID{} : id_of<ID>(content_);
    }
    auto validate() const noexcept -> bool final { return true; }
};

auto signatures(int count) -> std::vector<kessal::contract::Signature>
{
    auto out = std::vector<kessal::contract::Signature>{};

    for (auto i = 0; i < count; ++i) {
        out.emplace_back(std::make_shared<kessal::protobuf::Signature>());
    }

    return out;
}

class Signable : public test::Identity
{
protected:
    static std::optional<kessal::identity::Nym> signer_;

    static auto text(const auto& id) -> std::string { return id.asBase58(api().Crypto()); }

    static auto SetUpTestSuite() -> void
    {
        Identity::SetUpTestSuite();
        signer_.emplace(make_nym(parameters()));
    }
    static auto TearDownTestSuite() -> void
    {
        signer_.reset();
        Identity::TearDownTestSuite();
    }
};

std::optional<kessal::identity::Nym> Signable::signer_{};

template <typename ID>
class Names : public Signable
{};

using IdentifierTypes = ::testing::Types<kessal::identifier::Generic, kessal::identifier::Notary>;
TYPED_TEST_SUITE(Names, IdentifierTypes);

TYPED_TEST(Names, FollowTheWayTheObjectWasInitialised)
{
    using Object = Thing<TypeParam>;
    const auto expected = id_of<TypeParam>("content");

    auto plain = Object{this->api(), *this->signer_, "content"};
    plain.first_time_init();
    EXPECT_EQ(plain.ID(), expected);
    EXPECT_EQ(plain.Name(), "");

    auto named = Object{this->api(), *this->signer_, "content"};
    named.first_time_init(Object::SetNameFromID);
    EXPECT_EQ(named.ID(), expected);
    EXPECT_EQ(named.Name(), this->text(expected));
    ASSERT_FALSE(named.Name().empty());

    auto called = Object{this->api(), *this->signer_, "content"};
    called.first_time_init([&](const TypeParam& id) { return "named " + this->text(id); });
    EXPECT_EQ(called.Name(), "named " + this->text(expected));

    // Read from a record: the stored name, or the identifier's text.
    EXPECT_EQ(Object(this->api(), "content", "stored name", expected).Name(), "stored name");
    EXPECT_EQ(Object(this->api(), "content", expected).Name(), this->text(expected));
    EXPECT_EQ(Object(this->api(), "content", expected).ID(), expected);
}

TEST_F(Signable, FirstTimeInitRefusesAnEmptyIdentifierAndAnEmptyCallback)
{
    using Object = Thing<kessal::identifier::Generic>;
    auto empty = Object{api(), *signer_, ""};
    EXPECT_THROW(
        {
            try {
                empty.first_time_init();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Failed to calculate id");
                throw;
            }
        },
        std::runtime_error);

    auto uncalled = Object{api(), *signer_, "content"};
    EXPECT_THROW(
        {
            try {
                uncalled.first_time_init(Object::GetName{});
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "invalid name callback");
                throw;
            }
        },
        std::runtime_error);
    // Neither attempt set anything: a good one still can.
    uncalled.first_time_init();
    EXPECT_EQ(uncalled.ID(), id_of<kessal::identifier::Generic>("content"));
}

TEST_F(Signable, FixedFieldsAndTheAliasWorkBeforeInitialisation)
{
    auto object = Thing<kessal::identifier::Generic>{api(), *signer_, "content"};
    EXPECT_EQ(object.Terms(), "the terms");
    EXPECT_EQ(object.Version(), 3u);
    EXPECT_EQ(object.Signer().ID(), signer_->ID());
    EXPECT_EQ(object.Alias(), "an alias");

    EXPECT_TRUE(object.SetAlias("another"));
    EXPECT_EQ(object.Alias(), "another");
    EXPECT_EQ(object.Alias(kessal::util::alloc::Strategy{}), "another");
    EXPECT_TRUE(object.SetAlias(""));
    EXPECT_EQ(object.Alias(), "");
}

TEST_F(Signable, ACopyKeepsWhatWasSetWhenItWasTaken)
{
    using Object = Thing<kessal::identifier::Generic>;
    auto source = Object{api(), *signer_, "content"};
    const auto early = Object{source};
    source.first_time_init(Object::SetNameFromID);
    source.add_signatures(signatures(1));
    const auto late = Object{source};

    EXPECT_EQ(late.ID(), source.ID());
    EXPECT_EQ(late.Name(), source.Name());
    EXPECT_EQ(late.signatures().size(), 1u);
    EXPECT_EQ(late.Alias(), "an alias");

    EXPECT_DEATH(static_cast<void>(early.ID()), "assertion failure");
    EXPECT_DEATH(static_cast<void>(early.signatures()), "assertion failure");
}

TEST_F(Signable, IdentifierAndSignaturesAreSetOnce)
{
    using Object = Thing<kessal::identifier::Generic>;

    auto fresh = Object{api(), *signer_, "content"};
    EXPECT_DEATH(static_cast<void>(fresh.ID()), "assertion failure");
    EXPECT_DEATH(static_cast<void>(fresh.Name()), "assertion failure");
    fresh.first_time_init();
    EXPECT_DEATH(fresh.first_time_init(), "");

    // An empty list leaves the signatures open for exactly one call; a non-empty list closes them.
    fresh.add_signatures(signatures(2));
    EXPECT_EQ(fresh.signatures().size(), 2u);
    EXPECT_DEATH(fresh.add_signatures(signatures(1)), "assertion failure");
    auto signed_ = Object{api(), *signer_, "content", signatures(1)};
    EXPECT_EQ(signed_.signatures().size(), 1u);
    EXPECT_DEATH(signed_.add_signatures(signatures(1)), "assertion failure");
}

TEST_F(Signable, StoredIdentifierMustMatchTheContent)
{
    using Object = Thing<kessal::identifier::Generic>;
    const auto stored = id_of<kessal::identifier::Generic>("content");

    auto intact = Object{api(), "content", stored};
    EXPECT_NO_THROW(intact.init_serialized());
    EXPECT_TRUE(intact.check_id());
    EXPECT_EQ(intact.ID(), stored);

    auto changed = Object{api(), "changed", stored};
    const auto computed = id_of<kessal::identifier::Generic>("changed");

    try {
        changed.init_serialized();
        ADD_FAILURE() << "a changed content was taken";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string{e.what()}, "Calculated id (" + text(computed) +
                                             ") does not match serialized id (" + text(stored) + ")");
    }

    EXPECT_FALSE(changed.check_id());
    intact.content_ = "changed later";
    EXPECT_FALSE(intact.check_id());
}

TEST_F(Signable, SigningAndVerifyingNeedAValidSigner)
{
    using Object = Thing<kessal::identifier::Generic>;
    auto withSigner = Object{api(), *signer_, "content"};
    auto without = Object{api(), kessal::identity::Nym{}, "content"};
    const auto signature = kessal::protobuf::Signature{};

    EXPECT_TRUE(withSigner.verify_signature(signature));
    EXPECT_TRUE(withSigner.update_signature(reason()));

    for (const auto& check : {std::function<bool()>{[&] { return without.verify_signature(signature); }},
                              std::function<bool()>{[&] { return without.update_signature(reason()); }}}) {
        const auto refused = test::capture(check);
        EXPECT_FALSE(refused.result);
        EXPECT_NE(refused.all().find("Missing nym."), std::string::npos);
    }
}
} // namespace base_signable_tests
} // namespace
