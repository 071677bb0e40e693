#pragma once

#include <cstdint>
#include <memory_resource>
#include <string>
#include <string_view>

#include "kessal/util/alloc/Strategy.hpp"

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::identity
{
class Nym;
} // namespace kessal::identity

namespace kessal::base
{
/// A signed object: an identifier computed from its own content, the nym that signed it, a version, terms,
/// a local alias and a display name. Notary contracts, credentials and claim verifications are such objects.
/// Apart from the alias nothing changes once the object is made; any thread may read it.
template <typename IDType>
class Signable
{
public:
    using VersionNumber = std::uint32_t;

    [[nodiscard]] virtual auto Alias() const noexcept -> std::string = 0;
    [[nodiscard]] virtual auto Alias(util::alloc::Strategy alloc) const noexcept -> std::pmr::string = 0;
    [[nodiscard]] virtual auto ID() const noexcept -> const IDType& = 0;
    [[nodiscard]] virtual auto Name() const noexcept -> std::string_view = 0;
    /// The object's record in protobuf binary encoding.
    [[nodiscard]] virtual auto Serialize(Writer&& destination) const noexcept -> bool = 0;
    [[nodiscard]] virtual auto Signer() const noexcept -> const identity::Nym& = 0;
    [[nodiscard]] virtual auto Terms() const noexcept -> std::string_view = 0;
    /// Checks the content, the identifier and the signatures.
    [[nodiscard]] virtual auto Validate() const noexcept -> bool = 0;
    [[nodiscard]] virtual auto Version() const noexcept -> VersionNumber = 0;

    virtual ~Signable() = default;

protected:
    Signable() noexcept = default;
    Signable(const Signable&) noexcept = default;
    Signable(Signable&&) noexcept = default;
    auto operator=(const Signable&) noexcept -> Signable& = default;
    auto operator=(Signable&&) noexcept -> Signable& = default;
};
} // namespace kessal::base
