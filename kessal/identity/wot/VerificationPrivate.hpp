#pragma once

#include <cstdint>
#include <span>

#include "kessal/identity/wot/Verification.hpp"
#include "kessal/identity/wot/Verification.internal.hpp"
#include "kessal/util/pmr/Allocated.hpp"

namespace kessal::identity::wot
{
/// A verification as the library holds it; this class itself is the blank verification.
class VerificationPrivate : public internal::Verification, public util::pmr::Allocated
{
public:
    [[nodiscard]] virtual auto Claim() const noexcept -> const identifier::Generic&;
    [[nodiscard]] virtual auto clone(allocator_type alloc) const noexcept(false) -> VerificationPrivate*;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;
    [[nodiscard]] virtual auto ID() const noexcept -> const identifier::Generic&;
    [[nodiscard]] virtual auto IsValid() const noexcept -> bool { return false; }
    using internal::Verification::Serialize;
    [[nodiscard]] virtual auto Serialize(Writer&&) const noexcept -> bool { return false; }
    [[nodiscard]] virtual auto Start() const noexcept -> Time { return {}; }
    [[nodiscard]] virtual auto Stop() const noexcept -> Time { return {}; }
    [[nodiscard]] virtual auto Superscedes() const noexcept -> Superscedes { return {}; }
    [[nodiscard]] virtual auto Value() const noexcept -> verification::Type
    {
        return verification::Type::Error;
    }
    [[nodiscard]] virtual auto Version() const noexcept -> std::uint32_t { return 0; }

    explicit VerificationPrivate(allocator_type alloc) noexcept
        : util::pmr::Allocated(alloc)
    {}
    VerificationPrivate(const VerificationPrivate&) = delete;
    VerificationPrivate(VerificationPrivate&&) = delete;
    auto operator=(const VerificationPrivate&) -> VerificationPrivate& = delete;
    auto operator=(VerificationPrivate&&) -> VerificationPrivate& = delete;

    ~VerificationPrivate() override = default;
};
} // namespace kessal::identity::wot
