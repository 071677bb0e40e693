#pragma once

#include <functional>
#include <memory_resource>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/base/Signable.hpp"
#include "kessal/contract/Types.hpp"
#include "kessal/identity/Nym.hpp"
#include "kessal/util/DeferredConstruction.hpp"

namespace google::protobuf
{
class Message;
} // namespace google::protobuf

namespace kessal
{
class PasswordPrompt;
} // namespace kessal

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::protobuf
{
class Signature;
} // namespace kessal::protobuf

namespace kessal::base::internal
{
/// What every signed object shares: session, signer, version, terms, alias, and the identifier and
/// signatures, each set exactly once after construction. A derived object computes its identifier from its
/// content (calculate_id), checks itself (validate) and writes its record (Serialize).
///
/// Reading the identifier or the signatures before they are set is a broken invariant that ends the
/// process. The alias may change from any thread; everything else is fixed once set.
template <typename IDType>
class Signable : virtual public base::Signable<IDType>
{
public:
    using VersionNumber = typename base::Signable<IDType>::VersionNumber;
    using Signatures = std::vector<contract::Signature>;
    using GetName = std::function<std::string(const IDType&)>;
    struct SetNameFromID_t
    {};

    static constexpr auto SetNameFromID = SetNameFromID_t{};

    [[nodiscard]] auto Alias() const noexcept -> std::string override;
    [[nodiscard]] auto Alias(util::alloc::Strategy alloc) const noexcept -> std::pmr::string override;
    [[nodiscard]] auto ID() const noexcept -> const IDType& override;
    [[nodiscard]] auto Name() const noexcept -> std::string_view override;
    [[nodiscard]] auto Signer() const noexcept -> const identity::Nym& override;
    [[nodiscard]] auto Terms() const noexcept -> std::string_view override;
    [[nodiscard]] auto Validate() const noexcept -> bool override;
    [[nodiscard]] auto Version() const noexcept -> VersionNumber override;

    virtual auto SetAlias(std::string_view alias) noexcept -> bool;

    ~Signable() override;

protected:
    const api::Session& api_;

    [[nodiscard]] virtual auto calculate_id() const noexcept(false) -> IDType = 0;
    [[nodiscard]] virtual auto signatures() const noexcept -> std::span<const contract::Signature>;
    [[nodiscard]] virtual auto validate() const noexcept -> bool = 0;
    /// Only checks that the signer is a valid nym ("Missing nym." otherwise); overrides check the signature.
    [[nodiscard]] virtual auto verify_signature(const protobuf::Signature& signature) const noexcept -> bool;
    /// Recomputes the identifier of an object read from its record; throws std::runtime_error "Calculated
    /// id (...) does not match serialized id (...)" when it differs from the stored one.
    virtual auto init_serialized() noexcept(false) -> void;
    /// Only checks that the signer is a valid nym ("Missing nym." otherwise); overrides sign.
    [[nodiscard]] virtual auto update_signature(const PasswordPrompt& reason) noexcept -> bool;

    /// Fixes the signature list; a second call is a broken invariant.
    auto add_signatures(Signatures signatures) noexcept -> void;
    [[nodiscard]] auto check_id() const noexcept -> bool;
    /// Computes the identifier and fixes it with the name `getName` gives (an empty one in the first form,
    /// the identifier's text in the second). Throws std::runtime_error "Failed to calculate id" when the
    /// identifier comes out empty.
    auto first_time_init() noexcept(false) -> void;
    auto first_time_init(SetNameFromID_t) noexcept(false) -> void;
    auto first_time_init(GetName getName) noexcept(false) -> void;
    [[nodiscard]] auto has_signatures() const noexcept -> bool;
    [[nodiscard]] auto serialize(const google::protobuf::Message& record, Writer&& destination) const noexcept
        -> bool;

    /// A new object: identifier and signatures come later; a non-empty list is fixed at once.
    Signable(const api::Session& api, identity::Nym signer, VersionNumber version, std::string_view terms,
             std::string_view alias, Signatures signatures = {}) noexcept(false);
    /// An object read from its record, named `name`.
    Signable(const api::Session& api, identity::Nym signer, VersionNumber version, std::string_view terms,
             std::string_view alias, std::string_view name, IDType id, Signatures signatures) noexcept(false);
    /// An object read from its record, named after its identifier.
    Signable(const api::Session& api, identity::Nym signer, VersionNumber version, std::string_view terms,
             std::string_view alias, IDType id, Signatures signatures) noexcept(false);
    Signable(const Signable& rhs) noexcept(false);
    Signable(Signable&&) = delete;
    auto operator=(const Signable&) -> Signable& = delete;
    auto operator=(Signable&&) -> Signable& = delete;

private:
    struct Calculated
    {
        IDType id_;
        std::string name_;
    };

    const identity::Nym signer_;
    const VersionNumber version_;
    const std::string terms_;
    mutable std::shared_mutex alias_lock_;
    std::string alias_;
    util::DeferredConstruction<Signatures> signatures_;
    util::DeferredConstruction<Calculated> calculated_;
};
} // namespace kessal::base::internal
