#pragma once

#include <vector>

#include "kessal/base/Signable.internal.hpp"
#include "kessal/identity/wot/VerificationPrivate.hpp"

namespace kessal::identity::wot::verification::implementation
{
/// A signed verification: identifier from its content, one signature by the verifier nym.
class Verification final : public VerificationPrivate, public base::internal::Signable<identifier::Generic>
{
public:
    using Signable = base::internal::Signable<identifier::Generic>;

    [[nodiscard]] auto Claim() const noexcept -> const identifier::Generic& final { return claim_; }
    [[nodiscard]] auto clone(allocator_type alloc) const noexcept(false) -> VerificationPrivate* final;
    /// Signs and checks a new verification; throws "failed to sign verification".
    auto Finish(const PasswordPrompt& reason) noexcept(false) -> void;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;
    [[nodiscard]] auto ID() const noexcept -> const identifier::Generic& final { return Signable::ID(); }
    [[nodiscard]] auto IsValid() const noexcept -> bool final { return true; }
    [[nodiscard]] auto Serialize(protobuf::Verification& output) const noexcept -> bool final;
    [[nodiscard]] auto Serialize(Writer&& destination) const noexcept -> bool final;
    [[nodiscard]] auto Start() const noexcept -> Time final { return start_; }
    [[nodiscard]] auto Stop() const noexcept -> Time final { return stop_; }
    [[nodiscard]] auto Superscedes() const noexcept -> internal::Verification::Superscedes final
    {
        return superscedes_;
    }
    [[nodiscard]] auto Value() const noexcept -> verification::Type final { return value_; }
    [[nodiscard]] auto Version() const noexcept -> std::uint32_t final { return Signable::Version(); }

    /// A new verification; the identifier is computed here, the signature comes with Finish().
    Verification(const api::Session& api, const identity::Nym& verifier, const identifier::Generic& claim,
                 verification::Type value, Time start, Time stop,
                 internal::Verification::Superscedes superscedes, allocator_type alloc) noexcept(false);
    /// A verification from its item; throws when the stored identifier is not the computed one.
    Verification(const api::Session& api, const identity::Nym& verifier,
                 const protobuf::VerificationItem& item, allocator_type alloc) noexcept(false);
    Verification(const Verification& rhs, allocator_type alloc) noexcept(false);

    ~Verification() final;

private:
    const identifier::Generic claim_;
    const verification::Type value_;
    const Time start_;
    const Time stop_;
    const std::vector<identifier::Generic> superscedes_;

    [[nodiscard]] auto calculate_id() const noexcept(false) -> identifier::Generic final;
    /// The record as signed: the item names the verification, its signature is left out.
    [[nodiscard]] auto signing_form() const noexcept(false) -> protobuf::Verification;
    [[nodiscard]] auto update_signature(const PasswordPrompt& reason) noexcept -> bool final;
    [[nodiscard]] auto validate() const noexcept -> bool final;
    [[nodiscard]] auto verify_signature(const protobuf::Signature& signature) const noexcept -> bool final;
};
} // namespace kessal::identity::wot::verification::implementation
