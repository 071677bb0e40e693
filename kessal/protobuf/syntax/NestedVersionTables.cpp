#include "kessal/protobuf/syntax/NestedVersionTables.hpp"

#include <cstdint>

#include "kessal/util/ConstantMap.hpp"

// Nested-version tables of keys, credentials, contacts, verifications, contracts, notary contexts, peer
// objects and payment workflows.

namespace kessal::protobuf::syntax
{
// Keys, credentials, nyms and signatures

auto AsymmetricKeyAllowedCiphertext() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto AsymmetricKeyAllowedHDPath() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto AuthorityAllowedCredential() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 2}}, {3, {1, 3}}, {4, {1, 4}}, {5, {1, 5}}, {6, {1, 6}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto AuthorityAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}, {5, {1, 1}}, {6, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto ChildCredentialParametersAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto CiphertextAllowedSymmetricKey() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto CredentialAllowedChildParams() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}, {5, {1, 1}}, {6, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto CredentialAllowedContactData() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {2, 2}}, {3, {3, 3}}, {4, {4, 4}}, {5, {5, 5}}, {6, {6, 6}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto CredentialAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}, {5, {1, 1}}, {6, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto CredentialAllowedKeyCredential() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}, {5, {1, 1}}, {6, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto CredentialAllowedMasterParams() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}, {5, {1, 1}}, {6, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto CredentialAllowedSignatures() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}, {5, {1, 1}}, {6, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto CredentialAllowedVerificationItem() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}, {5, {1, 1}}, {6, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto EnvelopeAllowedAsymmetricKey() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto EnvelopeAllowedCiphertext() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto EnvelopeAllowedTaggedKey() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto KeyCredentialAllowedAsymmetricKey() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto MasterParamsAllowedNymIDSource() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto MasterParamsAllowedSourceProof() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto NymAllowedAuthority() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 2}}, {3, {1, 3}}, {4, {1, 4}}, {5, {1, 5}}, {6, {1, 6}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto NymAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}, {5, {1, 1}}, {6, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto NymAllowedNymIDSource() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}, {5, {1, 1}}, {6, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto NymIDSourceAllowedAsymmetricKey() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto NymIDSourceAllowedPaymentCode() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 3}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto SeedAllowedCiphertext() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto SeedAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto SymmetricKeyAllowedCiphertext() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto TaggedKeyAllowedSymmetricKey() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto HDPathAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto SignatureAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

// Contacts, claims and verifications

auto ClaimAllowedContactItem() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 6}}, {2, {1, 6}}, {3, {1, 6}}, {4, {1, 6}}, {5, {1, 6}}, {6, {1, 6}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto ClaimAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}, {5, {1, 1}}, {6, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto ContactAllowedContactData() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 4}}, {2, {5, 5}}, {3, {6, 6}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto ContactDataAllowedContactSection() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 2}}, {3, {1, 3}}, {4, {4, 4}}, {5, {5, 5}}, {6, {6, 6}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto ContactItemAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}, {5, {1, 1}}, {6, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto ContactSectionAllowedItem() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 2}}, {3, {1, 3}}, {4, {4, 4}}, {5, {5, 5}}, {6, {6, 6}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto ContactEventAllowedAccountEvent() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto VerificationAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto VerificationIdentityAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto VerificationIdentityAllowedVerificationItem() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto VerificationItemAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto VerificationItemAllowedSignature() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto VerificationGroupAllowedIdentity() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto VerificationOfferAllowedClaim() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{3, {1, 6}}, {4, {1, 6}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto VerificationOfferAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{3, {1, 1}}, {4, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto VerificationOfferAllowedVerificationItem() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{3, {1, 1}}, {4, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto VerificationSetAllowedGroup() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto VerificationReplyAllowedVerification() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {0, 0}}, {2, {0, 0}}, {3, {0, 0}}, {4, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto VerificationRequestAllowedClaim() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {0, 0}}, {2, {0, 0}}, {3, {0, 0}}, {4, {1, 6}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

// Contracts and units

auto ServerContractAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto ServerContractAllowedListenAddress() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto ServerContractAllowedNym() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 5}}, {2, {1, 6}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto ServerContractAllowedSignature() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto UnitDefinitionAllowedBasketParams() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto UnitDefinitionAllowedCurrencyParams() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto UnitDefinitionAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto UnitDefinitionAllowedNym() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 6}}, {2, {1, 6}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto UnitDefinitionAllowedSecurityParams() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto UnitDefinitionAllowedSignature() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto BasketParamsAllowedBasketItem() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto CurrencyParamsAllowedDisplayScales() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto DisplayDefinitionAllowedDisplayScale() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto DisplayScaleAllowedScaleRatios() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

// Notary contexts, requests, replies and issuers

auto ContextAllowedServer() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {2, 2}}, {3, {3, 3}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto ContextAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto ContextAllowedSignature() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {2, 2}}, {2, {2, 2}}, {3, {2, 2}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto ServerContextAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto ServerContextAllowedPendingCommand() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{3, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto ServerReplyAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto ServerReplyAllowedVQXPush() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto ServerReplyAllowedSignature() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {3, 3}}, {2, {3, 3}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto ServerRequestAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto ServerRequestAllowedNym() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 5}}, {2, {1, 6}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto ServerRequestAllowedSignature() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {3, 3}}, {2, {3, 3}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto IssuerAllowedPeerRequestHistory() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto IssuerAllowedUnitAccountMap() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PeerRequestHistoryAllowedPeerRequestWorkflow() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

// Peer objects, requests and replies

auto BailmentAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto ConnectionInfoAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto FaucetReplyAllowedBlockchainTransaction() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto OutbailmentAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}, {5, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PendingBailmentAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}, {5, {1, 1}}, {6, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PeerObjectAllowedNym() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 6}}, {2, {1, 6}}, {3, {1, 6}}, {4, {1, 6}}, {5, {1, 6}}, {6, {1, 6}}, {7, {1, 6}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PeerObjectAllowedPeerReply() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {2, 2}}, {3, {3, 3}}, {4, {4, 4}}, {5, {4, 5}}, {6, {4, 5}}, {7, {4, 5}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PeerObjectAllowedPeerRequest() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 2}}, {2, {2, 2}}, {3, {3, 3}}, {4, {4, 4}}, {5, {4, 5}}, {6, {4, 6}}, {7, {4, 6}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PeerObjectAllowedPurse() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({{7, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PeerReplyAllowedBailment() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {2, 2}}, {3, {3, 3}}, {4, {4, 4}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PeerReplyAllowedConnectionInfo() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {2, 2}}, {3, {3, 3}}, {4, {4, 4}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PeerReplyAllowedFaucetReply() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {2, 2}}, {3, {3, 3}}, {4, {4, 4}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PeerReplyAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PeerReplyAllowedNotice() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {2, 2}}, {3, {3, 3}}, {4, {4, 4}}, {5, {4, 5}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PeerReplyAllowedOutBailment() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {2, 2}}, {3, {3, 3}}, {4, {4, 4}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PeerReplyAllowedSignature() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}, {5, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PeerReplyAllowedVerificationReply() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {0, 0}}, {2, {0, 0}}, {3, {0, 0}}, {4, {4, 4}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PeerRequestAllowedBailment() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {2, 2}}, {3, {3, 3}}, {4, {4, 4}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PeerRequestAllowedConnectionInfo() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {2, 2}}, {3, {3, 3}}, {4, {4, 4}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PeerRequestAllowedFaucet() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {0, 0}}, {2, {0, 0}}, {3, {0, 0}}, {4, {4, 4}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PeerRequestAllowedIdentifier() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}, {5, {1, 1}}, {6, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PeerRequestAllowedOutBailment() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {2, 2}}, {3, {3, 3}}, {4, {4, 4}}, {5, {5, 5}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PeerRequestAllowedPendingBailment() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {2, 2}}, {3, {3, 3}}, {4, {4, 4}}, {5, {5, 5}}, {6, {6, 6}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PeerRequestAllowedSignature() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}, {4, {1, 1}}, {5, {1, 1}}, {6, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PeerRequestAllowedStoreSecret() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {1, 1}}, {2, {2, 2}}, {3, {3, 3}}, {4, {4, 4}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PeerRequestAllowedVerificationOffer() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {0, 0}}, {2, {0, 0}}, {3, {3, 3}}, {4, {4, 4}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PeerRequestAllowedVerificationRequest() noexcept -> const VersionTable&
{
    static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>(
        {{1, {0, 0}}, {2, {0, 0}}, {3, {0, 0}}, {4, {4, 4}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

// Payment workflows

auto PaymentWorkflowAllowedInstrumentRevision() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 1}}, {3, {1, 1}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}

auto PaymentWorkflowAllowedPaymentEvent() noexcept -> const VersionTable&
{
    static constexpr auto rows =
        util::make_constant_map<std::uint32_t, VersionRange>({{1, {1, 1}}, {2, {1, 2}}, {3, {3, 3}}});
    static constexpr auto table = VersionTable{rows};
    static_assert(well_formed(table));

    return table;
}
} // namespace kessal::protobuf::syntax
