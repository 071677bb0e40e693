#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "kessal/api/session/Crypto.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/core/Armored.hpp"
#include "kessal/core/Tag.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/crypto/asymmetric/Key.internal.hpp"
#include "kessal/identifier/Identifier.internal.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identity/Authority.internal.hpp"
#include "kessal/identity/Nym.internal.hpp"
#include "kessal/identity/Source.hpp"
#include "kessal/identity/Source.internal.hpp"
#include "kessal/identity/credential/Contact.internal.hpp"
#include "kessal/identity/credential/Primary.internal.hpp"
#include "kessal/identity/credential/Secondary.internal.hpp"
#include "kessal/identity/wot/Claim.factory.hpp"
#include "kessal/identity/wot/Claim.hpp"
#include "kessal/identity/wot/claim/Data.hpp"
#include "kessal/identity/wot/claim/Group.hpp"
#include "kessal/protobuf/AsymmetricKey.pb.h"
#include "kessal/protobuf/Authority.pb.h"
#include "kessal/protobuf/ContactData.pb.h"
#include "kessal/protobuf/ContactItem.pb.h"
#include "kessal/protobuf/ContactSection.pb.h"
#include "kessal/protobuf/Credential.pb.h"
#include "kessal/protobuf/Enums.pb.h"
#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/KeyCredential.pb.h"
#include "kessal/protobuf/Nym.pb.h"
#include "kessal/protobuf/Signature.pb.h"
#include "kessal/protobuf/syntax/Check.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/vqx/String.hpp"
#include "tests/kessal/doubles/Identity.hpp"
#include "tests/support/LogCapture.hpp"

namespace
{
namespace identity_nym_tests
{
namespace pb = kessal::protobuf;
namespace identity = kessal::identity;
using Role = kessal::crypto::asymmetric::Role;
using Algorithm = kessal::crypto::asymmetric::Algorithm;
using kessal::identity::wot::claim::ClaimType;
using kessal::identity::wot::claim::SectionType;

constexpr auto H = std::uint32_t{0x80000000};
constexpr auto purpose = std::uint32_t{0xD6514E4D};

auto children(const pb::HDPath& path) -> std::vector<std::uint32_t>
{
    return {path.child().begin(), path.child().end()};
}

auto key_path(const kessal::crypto::key::Keypair& pair) -> std::vector<std::uint32_t>
{
    auto path = pb::HDPath{};
    EXPECT_TRUE(pair.GetPrivateKey().Internal().Path(path));

    return children(path);
}

class Nyms : public test::Identity
{
protected:
    static std::optional<identity::Nym> alice_;

    static auto authority(const identity::Nym& nym) -> const identity::internal::Authority&
    {
        return nym.Internal().Authority(*nym.Authorities().begin()).Internal();
    }
    static auto record(const identity::Nym& nym, bool indexForm = false) -> pb::Nym
    {
        auto out = pb::Nym{};
        EXPECT_TRUE(nym.Internal().SerializeCredentialIndex(out, indexForm));

        return out;
    }
    /// Restores `serialized`; what the library logged goes to `log`.
    static auto restore(const pb::Nym& serialized, std::string* log = nullptr) -> bool
    {
        const auto out =
            test::capture([&] { return nullptr != kessal::factory::nym(api(), serialized, "restored"); });

        if (nullptr != log) { *log = out.all(); }

        return out.result;
    }

    static auto SetUpTestSuite() -> void
    {
        Identity::SetUpTestSuite();
        alice_.emplace(make_nym(parameters()));
    }
    static auto TearDownTestSuite() -> void
    {
        alice_.reset();
        Identity::TearDownTestSuite();
    }
};

std::optional<identity::Nym> Nyms::alice_{};

TEST_F(Nyms, NewNymFromSeed)
{
    const auto& nym = *alice_;
    ASSERT_TRUE(nym.IsValid());
    EXPECT_EQ(nym.Revision(), 1u);
    EXPECT_EQ(nym.Alias(), "Alice");
    EXPECT_EQ(nym.Name(), "Alice");
    EXPECT_EQ(nym.Claims().Type(), kessal::identity::wot::claim::ClaimType{1});
    EXPECT_TRUE(nym.VerifyPseudonym());
    EXPECT_EQ(nym.Source().Type(), identity::SourceType::PubKey);
    EXPECT_EQ(nym.ID(), nym.Source().NymID());

    const auto& authority = Nyms::authority(nym);
    ASSERT_EQ(authority.KeyCredentials().size(), 1u);
    EXPECT_EQ(authority.ContactCredentials().size(), 1u);

    // Keys sit at [VQNM, nym', credential set', credential index', role]: the master at index 0, its child
    // at 1; the master's signing key is the source key.
    const auto& master = authority.PrimaryCredential();
    const auto& child = *authority.KeyCredentials().begin()->second;
    auto path = pb::HDPath{};
    ASSERT_TRUE(nym.Internal().Path(path));
    const auto nymIndex = children(path).at(1);
    EXPECT_EQ(children(path), (std::vector<std::uint32_t>{purpose, nymIndex}));
    EXPECT_EQ(key_path(master.GetKeypair(Role::Sign)),
              (std::vector<std::uint32_t>{purpose, nymIndex, H, H, 0xD349474E}));
    EXPECT_EQ(key_path(child.GetKeypair(Role::Auth)),
              (std::vector<std::uint32_t>{purpose, nymIndex, H, 1 | H, 0xC1555448}));
    EXPECT_EQ(key_path(child.GetKeypair(Role::Encrypt)),
              (std::vector<std::uint32_t>{purpose, nymIndex, H, 1 | H, 0xC54E4352}));

    const auto full = record(nym);
    EXPECT_EQ(full.version(), 6u);
    EXPECT_EQ(full.mode(), pb::NYM_PUBLIC);
    EXPECT_FALSE(full.has_index());
    EXPECT_TRUE(pb::syntax::check(kessal::util::LogError(), full));

    const auto indexed = record(nym, true);
    EXPECT_EQ(indexed.mode(), pb::NYM_PRIVATE);
    EXPECT_EQ(indexed.index(), 1u);
    EXPECT_EQ(indexed.activecredentials(0).index(), 2u);
    EXPECT_TRUE(pb::syntax::check(kessal::util::LogError(), indexed));
}

TEST_F(Nyms, CredentialRecords)
{
    const auto& authority = Nyms::authority(*alice_);
    const auto& master = authority.PrimaryCredential().Internal();
    const auto& child = authority.KeyCredentials().begin()->second->Internal();
    const auto& contact = authority.ContactCredentials().begin()->second->Internal();
    const auto master_id = master.ID();
    const auto roles = [](const pb::Credential& record) {
        auto out = std::vector<int>{};

        for (const auto& s : record.signature()) {
            out.emplace_back(s.role());
        }

        return out;
    };
    const auto form = [](const auto& credential, bool asPrivate) {
        auto out = pb::Credential{};
        EXPECT_TRUE(credential.Serialize(out, asPrivate, true));

        return out;
    };

    // The three keys in the order authentication, encryption, signing.
    const auto masterPublic = form(master, false);
    ASSERT_EQ(masterPublic.publiccredential().key_size(), 3);
    EXPECT_EQ(masterPublic.publiccredential().key(0).role(), pb::KEYROLE_AUTH);
    EXPECT_EQ(masterPublic.publiccredential().key(1).role(), pb::KEYROLE_ENCRYPT);
    EXPECT_EQ(masterPublic.publiccredential().key(2).role(), pb::KEYROLE_SIGN);
    EXPECT_EQ(masterPublic.publiccredential().version(), 2u);
    EXPECT_EQ(masterPublic.masterdata().version(), 2u);
    EXPECT_FALSE(masterPublic.has_childdata());

    // Signatures: private self, public self, source, master, each present only where it belongs.
    struct Case
    {
        const identity::credential::internal::Base* credential;
        bool asPrivate;
        std::vector<int> roles;
        pb::CredentialRole role;
        pb::KeyMode mode;
    };
    const auto cases = std::vector<Case>{
        {&master, false, {pb::SIGROLE_PUBCREDENTIAL}, pb::CREDROLE_MASTERKEY, pb::KEYMODE_PUBLIC},
        {&master,
         true,
         {pb::SIGROLE_PRIVCREDENTIAL, pb::SIGROLE_PUBCREDENTIAL},
         pb::CREDROLE_MASTERKEY,
         pb::KEYMODE_PRIVATE},
        {&child,
         false,
         {pb::SIGROLE_PUBCREDENTIAL, pb::SIGROLE_PUBCREDENTIAL},
         pb::CREDROLE_CHILDKEY,
         pb::KEYMODE_PUBLIC},
        {&child,
         true,
         {pb::SIGROLE_PRIVCREDENTIAL, pb::SIGROLE_PUBCREDENTIAL, pb::SIGROLE_PUBCREDENTIAL},
         pb::CREDROLE_CHILDKEY,
         pb::KEYMODE_PRIVATE},
        {&contact, false, {pb::SIGROLE_PUBCREDENTIAL}, pb::CREDROLE_CONTACT, pb::KEYMODE_NULL},
    };

    for (const auto& test : cases) {
        const auto serialized = form(*test.credential, test.asPrivate);
        EXPECT_EQ(roles(serialized), test.roles);
        EXPECT_TRUE(pb::syntax::check(kessal::util::LogError(), serialized, test.mode, test.role));
        EXPECT_EQ(kessal::identifier::IdentifierFromProtobuf(serialized.id()), test.credential->ID());
    }

    // The child's and the contact credential's last signature is their master's.
    EXPECT_EQ(kessal::identifier::IdentifierFromProtobuf(form(child, true).signature(2).credentialid()),
              master_id);
    EXPECT_EQ(kessal::identifier::IdentifierFromProtobuf(form(contact, false).signature(0).credentialid()),
              master_id);
    // A public credential cannot give a private form.
    auto ignored = pb::Credential{};
    EXPECT_FALSE(contact.Serialize(ignored, true, true));
}

TEST_F(Nyms, CredentialsAreNamedAfterTheirIdentifiers)
{
    const auto names = [](const identity::internal::Authority& authority) {
        auto credentials = std::vector<const identity::credential::Base*>{&authority.PrimaryCredential()};

        for (const auto* map : {&authority.KeyCredentials()}) {
            for (const auto& [id, credential] : *map) {
                credentials.emplace_back(credential.get());
            }
        }

        for (const auto& [id, credential] : authority.ContactCredentials()) {
            credentials.emplace_back(credential.get());
        }

        EXPECT_EQ(credentials.size(), 3u);

        for (const auto* credential : credentials) {
            const auto text = credential->ID().asBase58(api().Crypto());
            ASSERT_FALSE(text.empty());
            EXPECT_EQ(credential->Name(), text) << static_cast<int>(credential->Role());
        }
    };

    // New credentials, and the same credentials read back from the nym's record.
    names(Nyms::authority(*alice_));
    const auto restored = kessal::factory::nym(api(), record(*alice_), "restored");
    ASSERT_NE(restored, nullptr);
    names(restored->Authority(*restored->Authorities().begin()).Internal());
}

TEST_F(Nyms, IdentifierAndKeysThroughTheNymAndItsAuthority)
{
    const auto& nym = alice_->Internal();
    auto text = std::string{"not cleared"};
    auto id = kessal::identifier::Nym{};
    nym.GetIdentifier(text);
    nym.GetIdentifier(id);
    EXPECT_EQ(text, alice_->ID().asBase58(api().Crypto()));
    EXPECT_EQ(id, alice_->ID());
    const auto blank = identity::Nym{};
    blank.Internal().GetIdentifier(text);
    blank.Internal().GetIdentifier(id);
    EXPECT_TRUE(text.empty());
    EXPECT_TRUE(id.empty());

    // Each key getter gives the key of the child's key pair of its role; the nym asks its authority.
    const auto& authority = Nyms::authority(*alice_);
    const auto& [childID, child] = *authority.KeyCredentials().begin();
    const auto& none = kessal::crypto::asymmetric::Key::Blank();
    const auto excluded = identity::internal::Authority::Excluded{childID.asBase58(api().Crypto())};
    using Getter = const kessal::crypto::asymmetric::Key& (
        identity::internal::Authority::*)(Algorithm, const identity::internal::Authority::Excluded*)
        const noexcept;
    struct Case
    {
        Getter getter;
        Role role;
        bool isPrivate;
        const kessal::crypto::asymmetric::Key& viaNym;
    };
    const auto cases = std::vector<Case>{
        {&identity::internal::Authority::GetPublicAuthKey, Role::Auth, false, nym.GetPublicAuthKey()},
        {&identity::internal::Authority::GetPublicEncrKey, Role::Encrypt, false, nym.GetPublicEncrKey()},
        {&identity::internal::Authority::GetPublicSignKey, Role::Sign, false, nym.GetPublicSignKey()},
        {&identity::internal::Authority::GetPrivateAuthKey, Role::Auth, true, nym.GetPrivateAuthKey()},
        {&identity::internal::Authority::GetPrivateEncrKey, Role::Encrypt, true, nym.GetPrivateEncrKey()},
        {&identity::internal::Authority::GetPrivateSignKey, Role::Sign, true, nym.GetPrivateSignKey()},
    };
    const auto& blankAuthority = nym.Authority(kessal::identifier::Generic{}).Internal();

    for (const auto& [getter, role, isPrivate, viaNym] : cases) {
        const auto& pair = child->GetKeypair(role);
        const auto* expected = isPrivate ? &pair.GetPrivateKey() : &pair.GetPublicKey();
        const auto why = testing::Message{} << static_cast<int>(role) << (isPrivate ? " private" : " public");
        EXPECT_NE(expected, &none) << why;
        EXPECT_EQ(&(authority.*getter)(Algorithm::Null, nullptr), expected) << why;
        EXPECT_EQ(&(authority.*getter)(Algorithm::Secp256k1, nullptr), expected) << why;
        EXPECT_EQ(&viaNym, expected) << why;
        // No key of another algorithm, none from an excluded child, none from the blank authority.
        EXPECT_EQ(&(authority.*getter)(Algorithm::ED25519, nullptr), &none) << why;
        EXPECT_EQ(&(authority.*getter)(Algorithm::Null, &excluded), &none) << why;
        EXPECT_EQ(&(blankAuthority.*getter)(Algorithm::Null, nullptr), &none) << why;
    }
}

TEST_F(Nyms, AuthorityKeepsTheMasterForCredentialsAndTheChildrenForEverythingElse)
{
    const auto& authority = Nyms::authority(*alice_);
    const auto& masterID = authority.PrimaryCredential().ID();
    const auto& [childID, child] = *authority.KeyCredentials().begin();
    const auto preimage = [] { return std::string{"signed bytes"}; };
    using SignatureRole = kessal::crypto::SignatureRole;
    const auto sign = [&](SignatureRole role, pb::Signature& out) {
        return authority.Sign(preimage, role, out, reason());
    };

    // Excluding every child leaves no key pair, though the master has a signing key.
    auto everyChild = identity::internal::Authority::Excluded{};

    for (const auto& [id, credential] : authority.KeyCredentials()) {
        everyChild.emplace_back(id.asBase58(api().Crypto()));
    }

    EXPECT_NO_THROW(static_cast<void>(authority.GetSignKeypair(Algorithm::Null, nullptr)));
    EXPECT_NO_THROW(static_cast<void>(authority.PrimaryCredential().GetKeypair(Role::Sign)));
    try {
        static_cast<void>(authority.GetSignKeypair(Algorithm::Null, &everyChild));
        ADD_FAILURE() << "a key pair of an excluded child was given";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "no matching keypair");
    }

    // A claim is signed by the child, a child credential by the master; the private credential and nym
    // source roles are refused with their reasons.
    auto claim = pb::Signature{};
    ASSERT_TRUE(sign(SignatureRole::Claim, claim));
    EXPECT_EQ(kessal::identifier::IdentifierFromProtobuf(claim.credentialid()), childID);
    auto credential = pb::Signature{};
    ASSERT_TRUE(sign(SignatureRole::PublicCredential, credential));
    EXPECT_EQ(kessal::identifier::IdentifierFromProtobuf(credential.credentialid()), masterID);

    for (const auto& [role, text] :
         {std::pair{SignatureRole::PrivateCredential, ": Private credential can not use this method."},
          std::pair{SignatureRole::NymIDSource,
                    ": Credentials to be signed with a nym source can not use this "
                    "method."}}) {
        auto ignored = pb::Signature{};
        const auto refused = test::capture([&] { return sign(role, ignored); });
        EXPECT_FALSE(refused.result) << text;
        EXPECT_NE(refused.all().find(text), std::string::npos) << refused.all();
    }

    // The child's signature verifies; the same bytes claimed by the master, or by a stranger, do not.
    EXPECT_TRUE(authority.Verify(preimage(), claim));
    auto byMaster = claim;
    ASSERT_TRUE(masterID.Internal().Serialize(*byMaster.mutable_credentialid()));
    const auto master = test::capture([&] { return authority.Verify(preimage(), byMaster); });
    EXPECT_FALSE(master.result);
    EXPECT_NE(master.all().find("Master credentials are only allowed to sign other credentials."),
              std::string::npos);
    EXPECT_FALSE(authority.Verify(preimage(), credential));

    // Authorities of two nyms do not merge, and nothing changes.
    auto other = make_nym(parameters(), identity::Type::individual, "Grace");
    ASSERT_TRUE(other.IsValid());
    auto& mine = const_cast<identity::internal::Authority&>(Nyms::authority(other));
    const auto before = mine.KeyCredentials().size();
    const auto merged = test::capture([&] { return mine.Merge(authority); });
    EXPECT_FALSE(merged.result);
    EXPECT_NE(merged.all().find("Unable to merge unrelated authorities."), std::string::npos);
    EXPECT_EQ(mine.KeyCredentials().size(), before);
    EXPECT_TRUE(mine.RevokedCredentials().empty());
}

TEST_F(Nyms, RestoreGivesTheSameNym)
{
    auto restored = kessal::factory::nym(api(), record(*alice_), "restored");
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->ID(), alice_->ID());
    EXPECT_TRUE(restored->VerifyPseudonym());
    EXPECT_EQ(restored->Name(), "Alice");
    EXPECT_EQ(restored->Alias(), "restored");
    EXPECT_FALSE(restored->HasCapability(identity::NymCapability::SIGN_CHILDCRED));

    // The private index form reads its credentials back from the wallet and keeps the private keys.
    auto indexed = kessal::factory::nym(api(), record(*alice_, true), "indexed");
    ASSERT_NE(indexed, nullptr);
    EXPECT_EQ(indexed->ID(), alice_->ID());
    EXPECT_TRUE(indexed->HasCapability(identity::NymCapability::SIGN_CHILDCRED));
    EXPECT_TRUE(indexed->VerifyPseudonym());
}

TEST_F(Nyms, RefusesTamperedRecords)
{
    const auto good = record(*alice_);
    const auto other = make_nym(parameters(), identity::Type::individual, "Bob");
    ASSERT_TRUE(other.IsValid());
    struct Case
    {
        const char* what;
        std::function<void(pb::Nym&)> change;
        std::string text;
    };
    const auto flip = [](std::string& bytes) { bytes[bytes.size() / 2] ^= 0x01; };
    const auto cases = std::vector<Case>{
        {"another nym's id",
         [&](pb::Nym& r) { ASSERT_TRUE(other.ID().Internal().Serialize(*r.mutable_id())); },
         "Calculated id ("},
        {"one byte of contact data",
         [&](pb::Nym& r) {
             for (auto& child : *r.mutable_activecredentials(0)->mutable_activechildren()) {
                 if (pb::CREDROLE_CONTACT == child.role()) {
                     flip(*child.mutable_contactdata()->mutable_section(0)->mutable_item(0)->mutable_value());
                 }
             }
         },
         "Calculated id ("},
        {"a child's signature",
         [&](pb::Nym& r) {
             for (auto& child : *r.mutable_activecredentials(0)->mutable_activechildren()) {
                 if (pb::CREDROLE_CHILDKEY == child.role()) {
                     flip(*child.mutable_signature(0)->mutable_signature());
                 }
             }
         },
         "Failed to instantiate credential"},
        {"the master's self-signature",
         [&](pb::Nym& r) {
             flip(*r.mutable_activecredentials(0)
                       ->mutable_mastercredential()
                       ->mutable_signature(0)
                       ->mutable_signature());
         },
         "Failed to instantiate master credential"},
        {"a missing revision", [&](pb::Nym& r) { r.clear_revision(); }, "Invalid serialized nym"},
    };

    for (const auto& test : cases) {
        auto changed = good;
        test.change(changed);
        auto log = std::string{};
        EXPECT_FALSE(restore(changed, &log)) << test.what;
        EXPECT_NE(log.find("Failed to instantiate nym: "), std::string::npos) << test.what;
        EXPECT_NE(log.find(test.text), std::string::npos) << test.what << ": " << log;
    }

    // A private authority never takes index 0: its checker refuses it.
    auto indexed = record(*alice_, true);
    indexed.mutable_activecredentials(0)->set_index(0);
    EXPECT_FALSE(pb::syntax::check(kessal::util::LogError(), indexed));
    EXPECT_FALSE(restore(indexed));
}

TEST_F(Nyms, ContactChanges)
{
    auto nym = make_nym(parameters(), identity::Type::individual, "Carol");
    ASSERT_TRUE(nym.IsValid());
    auto& internal = nym.Internal();
    const auto before = Nyms::authority(nym).ContactCredentials().begin()->first;

    EXPECT_FALSE(internal.AddEmail("", true, true, reason()));
    EXPECT_TRUE(internal.AddEmail("carol@example.com", true, true, reason()));
    EXPECT_EQ(nym.Revision(), 2u);
    EXPECT_EQ(nym.BestEmail(), "carol@example.com");
    ASSERT_EQ(Nyms::authority(nym).ContactCredentials().size(), 1u);
    EXPECT_NE(Nyms::authority(nym).ContactCredentials().begin()->first, before);
    EXPECT_TRUE(nym.VerifyPseudonym());

    // The same change again writes nothing; a scope that exists only gets a new name.
    EXPECT_TRUE(internal.AddEmail("carol@example.com", true, true, reason()));
    EXPECT_EQ(nym.Revision(), 2u);
    EXPECT_TRUE(internal.SetScope(kessal::identity::wot::claim::ClaimType{2}, "Caroline", true, reason()));
    EXPECT_EQ(nym.Name(), "Caroline");
    EXPECT_EQ(nym.Claims().Type(), kessal::identity::wot::claim::ClaimType{1});
    EXPECT_EQ(nym.Revision(), 3u);

    // A restored public nym answers but cannot change.
    auto restored = kessal::factory::nym(api(), record(nym), "public");
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->BestEmail(), "carol@example.com");
    const auto refused =
        test::capture([&] { return restored->AddEmail("x@example.com", false, false, reason()); });
    EXPECT_FALSE(refused.result);
    EXPECT_NE(refused.all().find("This nym can not be modified."), std::string::npos);

    // Alias changes count as revisions, start-up aliases do not.
    EXPECT_TRUE(internal.SetAlias("Carol"));
    EXPECT_EQ(nym.Revision(), 3u);
    EXPECT_TRUE(internal.SetAlias("C"));
    EXPECT_EQ(nym.Revision(), 4u);
    EXPECT_TRUE(internal.SetAliasStartup("D"));
    EXPECT_EQ(nym.Revision(), 4u);
}

TEST_F(Nyms, ClaimsAndProfilesAddedAndDeletedAtNymLevel)
{
    using kessal::contract::unittype::UnitType;
    auto nym = make_nym(parameters(), identity::Type::individual, "Erin");
    ASSERT_TRUE(nym.IsValid());
    auto& internal = nym.Internal();
    const auto twitter = ClaimType{45};
    const auto email = ClaimType{28};
    const auto notary = kessal::identifier::NotaryIDFromPreimage("erin's notary");
    const auto unit = kessal::identifier::UnitIDFromPreimage("erin's unit");

    // Empty input is refused before anything changes, without a word.
    const auto quiet = test::capture([&] {
        return internal.AddSocialMediaProfile("", twitter, true, true, reason()) ||
               internal.AddPreferredVQServer(kessal::identifier::Notary{}, true, reason()) ||
               internal.AddContract(kessal::identifier::UnitDefinition{}, UnitType::Btc, true, true,
                                    reason());
    });
    EXPECT_FALSE(quiet.result);
    EXPECT_EQ(quiet.all(), "");
    EXPECT_EQ(nym.Revision(), 1u);

    EXPECT_TRUE(internal.AddSocialMediaProfile("@erin", twitter, true, true, reason()));
    EXPECT_TRUE(internal.AddPreferredVQServer(notary, true, reason()));
    EXPECT_TRUE(internal.AddContract(unit, UnitType::Btc, true, true, reason()));
    EXPECT_EQ(nym.Revision(), 4u);
    EXPECT_EQ(internal.BestSocialMediaProfile(twitter), "@erin");
    EXPECT_EQ(nym.Claims().PreferredVQServer(), notary);
    EXPECT_EQ(internal.Contracts(UnitType::Btc, true).size(), 1u);
    EXPECT_TRUE(nym.VerifyPseudonym());

    // A claim of the nym's own, added and deleted again.
    const auto attributes = std::vector{kessal::identity::wot::claim::Attribute::Active};
    const auto claim =
        kessal::factory::Claim(kessal::identity::wot::Claimant{nym.ID()}, SectionType::Communication, email,
                               "erin@example.com", {}, attributes, {}, {}, 6);
    EXPECT_TRUE(internal.AddClaim(claim, reason()));
    EXPECT_EQ(nym.Revision(), 5u);
    const auto group = nym.Claims().Group(SectionType::Communication, email);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->Size(), 1u);
    const auto claimID = group->begin()->first;
    EXPECT_EQ(nym.BestEmail(), "erin@example.com");

    // A public copy answers but refuses changes, deletions included.
    const auto other =
        kessal::factory::Claim(kessal::identity::wot::Claimant{nym.ID()}, SectionType::Communication, email,
                               "other@example.com", {}, attributes, {}, {}, 6);
    auto restored = kessal::factory::nym(api(), record(nym), "public");
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->BestEmail(), "erin@example.com");

    for (const auto& change : std::vector<std::function<bool()>>{
             [&] { return restored->DeleteClaim(claimID, reason()); },
             [&] { return restored->AddClaim(other, reason()); },
             [&] { return restored->AddSocialMediaProfile("@other", twitter, true, true, reason()); }}) {
        const auto refused = test::capture(change);
        EXPECT_FALSE(refused.result);
        EXPECT_NE(refused.all().find("This nym can not be modified."), std::string::npos);
    }

    EXPECT_TRUE(internal.DeleteClaim(claimID, reason()));
    EXPECT_EQ(nym.Revision(), 6u);
    EXPECT_EQ(nym.Claims().Group(SectionType::Communication, email), nullptr);
    EXPECT_EQ(nym.BestEmail(), "");
    // Deleting what is not there changes nothing.
    EXPECT_TRUE(internal.DeleteClaim(claimID, reason()));
    EXPECT_EQ(nym.Revision(), 6u);
    EXPECT_TRUE(nym.VerifyPseudonym());
}

TEST_F(Nyms, ContactDataRecordsAreCheckedBeforeUse)
{
    auto nym = make_nym(parameters(), identity::Type::individual, "Frank");
    ASSERT_TRUE(nym.IsValid());
    auto& internal = nym.Internal();
    auto good = pb::ContactData{};
    ASSERT_TRUE(nym.Claims().AddEmail("frank@example.com", true, true).Serialize(good, false));

    auto unversioned = good;
    unversioned.clear_version();
    auto valueless = good;
    valueless.mutable_section(valueless.section_size() - 1)->mutable_item(0)->clear_value();

    for (const auto& bad : {unversioned, valueless}) {
        const auto refused = test::capture([&] { return internal.SetContactData(bad, reason()); });
        EXPECT_FALSE(refused.result);
        EXPECT_NE(refused.all().find("Invalid contact data."), std::string::npos);
    }

    const auto garbage = test::capture([&] { return internal.SetContactData("not a record", reason()); });
    EXPECT_FALSE(garbage.result);
    EXPECT_NE(garbage.all().find("Invalid contact data."), std::string::npos);
    EXPECT_EQ(nym.Revision(), 1u);
    EXPECT_EQ(nym.BestEmail(), "");

    auto bytes = std::string{};
    ASSERT_TRUE(good.SerializeToString(&bytes));
    EXPECT_TRUE(internal.SetContactData(bytes, reason()));
    EXPECT_EQ(nym.Revision(), 2u);
    EXPECT_EQ(nym.BestEmail(), "frank@example.com");
}

TEST_F(Nyms, UpdateVerifiedTakesOnlyNewerRevisions)
{
    auto nym = make_nym(parameters(), identity::Type::individual, "Dave");
    ASSERT_TRUE(nym.IsValid());
    auto copy = kessal::factory::nym(api(), record(nym), "copy");
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(nym.Internal().AddEmail("dave@example.com", true, true, reason()));
    const auto newer = record(nym);

    EXPECT_TRUE(copy->UpdateVerified(newer));
    EXPECT_EQ(copy->Revision(), 2u);
    EXPECT_EQ(copy->BestEmail(), "dave@example.com");
    EXPECT_TRUE(copy->VerifyPseudonym());
    // The replaced contact credential now counts as revoked.
    auto merged = pb::Nym{};
    ASSERT_TRUE(copy->Serialize(merged));
    EXPECT_EQ(merged.activecredentials(0).revokedchildren_size(), 1);

    const auto same = test::capture([&] { return copy->UpdateVerified(newer); });
    EXPECT_FALSE(same.result);
    EXPECT_NE(same.all().find("ignoring incoming revision 2 since it is not better than existing revision 2"),
              std::string::npos);
}

TEST_F(Nyms, SignAndVerify)
{
    auto message = pb::ContactData{};
    message.set_version(6);
    auto signature = pb::Signature{};
    ASSERT_TRUE(alice_->Internal().Sign(message, kessal::crypto::SignatureRole::Claim, signature, reason()));
    EXPECT_EQ(signature.role(), pb::SIGROLE_CLAIM);

    auto copy = signature;
    EXPECT_TRUE(alice_->Internal().Verify(message, copy));
    EXPECT_TRUE(copy.signature().empty());

    auto tampered = signature;
    (*tampered.mutable_signature())[3] ^= 0x01;
    EXPECT_FALSE(alice_->Internal().Verify(message, tampered));
    message.set_version(5);
    copy = signature;
    EXPECT_FALSE(alice_->Internal().Verify(message, copy));
}

TEST_F(Nyms, NymIDSourceInXML)
{
    const auto bip47 =
        make_nym(parameters(kessal::crypto::ParameterType::secp256k1, identity::SourceType::Bip47));
    ASSERT_TRUE(bip47.IsValid());

    for (const auto* nym : {&std::as_const(*alice_), &bip47}) {
        const auto& source = nym->Source().Internal();
        auto parent = kessal::Tag{"nymData"};
        nym->SerializeNymIDSource(parent);
        auto xml = std::string{};
        parent.output(xml);

        // The child's text is the source's armoured record; its one attribute the armoured description.
        const auto head = std::string{"<nymData>\n<nymIDSource\n Description=\""};
        const auto tail = "\">\n" + source.asString() + "\n</nymIDSource>\n\n</nymData>\n";
        ASSERT_FALSE(source.asString().empty());
        ASSERT_GT(xml.size(), head.size() + tail.size());
        EXPECT_EQ(xml.substr(0, head.size()), head);
        EXPECT_EQ(xml.substr(xml.size() - tail.size()), tail);

        const auto attribute = xml.substr(head.size(), xml.size() - head.size() - tail.size());
        auto armored = kessal::Armored::Factory(api().Crypto());
        armored->Set(attribute.c_str());
        auto description = kessal::vqx::String::Factory();
        ASSERT_TRUE(armored->GetString(description));
        ASSERT_FALSE(source.Description().empty());
        EXPECT_EQ(std::string{description->Get()}, source.Description());
    }
}

TEST_F(Nyms, ExhaustedSeedIndexIsRefused)
{
    auto params = parameters();
    params.SetNym(0x7FFFFFFE);
    const auto refused = test::capture([&] { return make_nym(params).IsValid(); });
    EXPECT_FALSE(refused.result);
    EXPECT_NE(refused.all().find("Requested seed has already generated maximum number of nyms"),
              std::string::npos);
}
} // namespace identity_nym_tests
} // namespace
