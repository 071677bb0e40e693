#pragma once

#include <cstdint>
#include <span>

#include "kessal/identifier/Generic.hpp"
#include "kessal/identity/wot/verification/Types.hpp"
#include "kessal/util/Types.hpp"
#include "kessal/util/alloc/Aware.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::identity::wot
{
class VerificationPrivate;

/// One nym's signed statement about a claim: affirmed, refuted or neutral, for a period, possibly replacing
/// earlier verifications. Immutable; any thread. A verification that could not be made or restored is blank:
/// IsValid() is false.
class Verification : public util::alloc::Aware
{
public:
    using Time = util::Time;

    [[nodiscard]] auto Claim() const noexcept -> const identifier::Generic&;
    [[nodiscard]] auto get_allocator() const noexcept -> allocator_type final;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;
    [[nodiscard]] auto ID() const noexcept -> const identifier::Generic&;
    [[nodiscard]] auto Internal() const noexcept -> const VerificationPrivate&;
    [[nodiscard]] auto IsValid() const noexcept -> bool;
    /// The signed Verification record, protobuf binary encoding.
    [[nodiscard]] auto Serialize(Writer&& destination) const noexcept -> bool;
    [[nodiscard]] auto Start() const noexcept -> Time;
    [[nodiscard]] auto Stop() const noexcept -> Time;
    [[nodiscard]] auto Superscedes() const noexcept -> std::span<const identifier::Generic>;
    [[nodiscard]] auto Value() const noexcept -> verification::Type;
    [[nodiscard]] auto Version() const noexcept -> std::uint32_t;

    /// Takes ownership; a null pointer is a broken invariant.
    explicit Verification(VerificationPrivate* imp) noexcept;
    Verification(const Verification& rhs, allocator_type alloc = {}) noexcept(false);
    Verification(Verification&& rhs) noexcept;
    auto operator=(const Verification&) -> Verification& = delete;
    auto operator=(Verification&&) -> Verification& = delete;

    ~Verification() override;

private:
    VerificationPrivate* imp_;
};
} // namespace kessal::identity::wot
