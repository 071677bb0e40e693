#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "kessal/base/Signable.hpp"
#include "kessal/contract/vqx/Endpoint.hpp"
#include "kessal/identifier/Notary.hpp"

namespace kessal::contract::vqx::internal
{
class Notary;
} // namespace kessal::contract::vqx::internal

namespace kessal::contract::vqx
{
/// A handle that observes a notary contract the wallet keeps: while the contract lives every call answers
/// from it, afterwards from the blank contract.
class Notary : virtual public base::Signable<identifier::Notary>
{
public:
    /// A handle on the blank contract.
    [[nodiscard]] static auto Null() noexcept -> const Notary&;

    [[nodiscard]] auto Alias() const noexcept -> std::string final;
    [[nodiscard]] auto Alias(util::alloc::Strategy alloc) const noexcept -> std::pmr::string final;
    [[nodiscard]] auto EffectiveName() const noexcept -> std::string;
    [[nodiscard]] auto Endpoints(std::optional<network::AddressType> type = std::nullopt) const noexcept
        -> std::vector<Endpoint>;
    [[nodiscard]] auto ID() const noexcept -> const identifier::Notary& final;
    /// A strong reference to the contract, the blank one when it is gone.
    [[nodiscard]] auto Internal() const noexcept -> std::shared_ptr<const internal::Notary>;
    [[nodiscard]] auto IsValid() const noexcept -> bool;
    [[nodiscard]] auto Name() const noexcept -> std::string_view final;
    [[nodiscard]] auto Serialize(Writer&& destination) const noexcept -> bool final;
    [[nodiscard]] auto Signer() const noexcept -> const identity::Nym& final;
    [[nodiscard]] auto Terms() const noexcept -> std::string_view final;
    [[nodiscard]] auto TransportKey() const noexcept -> std::string_view;
    [[nodiscard]] auto Validate() const noexcept -> bool final;
    [[nodiscard]] auto Version() const noexcept -> VersionNumber final;

    explicit Notary(std::weak_ptr<const internal::Notary> imp) noexcept;
    Notary(const Notary& rhs) noexcept;
    Notary(Notary&& rhs) noexcept;
    auto operator=(const Notary& rhs) noexcept -> Notary&;
    auto operator=(Notary&& rhs) noexcept -> Notary&;

    ~Notary() override;

private:
    std::weak_ptr<const internal::Notary> imp_;
};
} // namespace kessal::contract::vqx
