#pragma once

#include <string_view>

#include "kessal/base/ByteArrayPrivate.hpp"
#include "kessal/identifier/Identifier.internal.hpp"
#include "kessal/identifier/Types.hpp"

namespace kessal::identifier
{
/// The one implementation of every identifier class: the hash bytes plus algorithm, type and account
/// subtype. Nothing ties the number of hash bytes to the algorithm; a hash of the wrong size has no text
/// form.
class IdentifierPrivate final : public internal::Identifier, public base::ByteArrayPrivate
{
public:
    [[nodiscard]] auto Algorithm() const noexcept -> identifier::Algorithm { return algorithm_; }
    [[nodiscard]] auto Get() const noexcept -> const IdentifierPrivate& final { return *this; }
    [[nodiscard]] auto Subtype() const noexcept -> AccountSubtype { return subtype_; }
    [[nodiscard]] auto Type() const noexcept -> identifier::Type { return type_; }
    /// The bytes the text form encodes: algorithm, type (least significant byte first), hash, and for
    /// accounts a subtype that is not 0. Empty when the hash is missing or has the wrong size; a hash of the
    /// wrong size is logged.
    [[nodiscard]] auto Payload() const noexcept -> std::string;
    auto Serialize(protobuf::Identifier& out) const noexcept -> bool final;

    [[nodiscard]] auto clone(allocator_type alloc) const -> IdentifierPrivate* final;
    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;
    auto SetBytes(std::string_view bytes) noexcept -> void final;

    IdentifierPrivate(identifier::Algorithm algorithm, identifier::Type type, std::string_view hash,
                      AccountSubtype subtype, allocator_type alloc) noexcept(false);
    IdentifierPrivate(const IdentifierPrivate& rhs, allocator_type alloc) noexcept(false);
    IdentifierPrivate(const IdentifierPrivate&) = delete;
    IdentifierPrivate(IdentifierPrivate&&) = delete;
    auto operator=(const IdentifierPrivate&) -> IdentifierPrivate& = delete;
    auto operator=(IdentifierPrivate&&) -> IdentifierPrivate& = delete;

    ~IdentifierPrivate() final;

private:
    const identifier::Algorithm algorithm_;
    const identifier::Type type_;
    const AccountSubtype subtype_;
};
} // namespace kessal::identifier
