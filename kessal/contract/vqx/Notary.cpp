#include "kessal/contract/vqx/Notary.hpp"

#include <utility>

#include "kessal/base/Secret.hpp"
#include "kessal/contract/vqx/Notary.internal.hpp"
#include "kessal/identity/Nym.hpp"

namespace kessal::contract::vqx::internal
{
namespace
{
/// The contract that holds nothing.
class Blank final : public Notary
{
public:
    [[nodiscard]] auto Alias() const noexcept -> std::string final { return {}; }
    [[nodiscard]] auto Alias(util::alloc::Strategy alloc) const noexcept -> std::pmr::string final
    {
        return std::pmr::string{alloc.result};
    }
    [[nodiscard]] auto EffectiveName() const noexcept -> std::string final { return {}; }
    [[nodiscard]] auto Endpoints(std::optional<network::AddressType>) const noexcept
        -> Notary::EndpointList final
    {
        return {};
    }
    [[nodiscard]] auto ID() const noexcept -> const identifier::Notary& final { return id_; }
    [[nodiscard]] auto IsValid() const noexcept -> bool final { return false; }
    [[nodiscard]] auto Name() const noexcept -> std::string_view final { return {}; }
    [[nodiscard]] auto Serialize(Writer&&) const noexcept -> bool final { return false; }
    [[nodiscard]] auto Serialize(protobuf::ServerContract&, bool) const noexcept -> bool final
    {
        return false;
    }
    [[nodiscard]] auto Serialize(Writer&&, bool) const noexcept -> bool final { return false; }
    [[nodiscard]] auto Signer() const noexcept -> const identity::Nym& final
    {
        return identity::Nym::Blank();
    }
    [[nodiscard]] auto Statistics(kessal::vqx::String&) const noexcept -> bool final { return false; }
    [[nodiscard]] auto Terms() const noexcept -> std::string_view final { return {}; }
    [[nodiscard]] auto TransportKey() const noexcept -> std::string_view final { return {}; }
    [[nodiscard]] auto TransportKey(base::Data&, const PasswordPrompt&) const noexcept -> base::Secret final
    {
        return base::Secret::Blank(base::Secret::Mode::Binary);
    }
    [[nodiscard]] auto Validate() const noexcept -> bool final { return false; }
    [[nodiscard]] auto Version() const noexcept -> VersionNumber final { return 0; }

    auto InitAlias(std::string_view) noexcept -> void final {}
    [[nodiscard]] auto SetAlias(std::string_view) noexcept -> bool final { return false; }

private:
    const identifier::Notary id_{};
};
} // namespace

auto Notary::Null() noexcept -> std::shared_ptr<Notary>
{
    static const auto blank = std::shared_ptr<Notary>{std::make_shared<Blank>()};

    return blank;
}
} // namespace kessal::contract::vqx::internal

namespace kessal::contract::vqx
{
Notary::Notary(std::weak_ptr<const internal::Notary> imp) noexcept
    : imp_(std::move(imp))
{}

Notary::Notary(const Notary& rhs) noexcept = default;

Notary::Notary(Notary&& rhs) noexcept
    : imp_(std::exchange(rhs.imp_, internal::Notary::Null()))
{}

auto Notary::operator=(const Notary& rhs) noexcept -> Notary& = default;

auto Notary::operator=(Notary&& rhs) noexcept -> Notary&
{
    imp_.swap(rhs.imp_);

    return *this;
}

auto Notary::Null() noexcept -> const Notary&
{
    static const auto blank = Notary{internal::Notary::Null()};

    return blank;
}

auto Notary::Internal() const noexcept -> std::shared_ptr<const internal::Notary>
{
    auto out = imp_.lock();

    return (nullptr == out) ? internal::Notary::Null() : out;
}

// The references these hand out point into the contract, which the wallet keeps alive.
auto Notary::Alias() const noexcept -> std::string
{
    return Internal()->Alias();
}
auto Notary::Alias(util::alloc::Strategy alloc) const noexcept -> std::pmr::string
{
    return Internal()->Alias(alloc);
}
auto Notary::EffectiveName() const noexcept -> std::string
{
    return Internal()->EffectiveName();
}
auto Notary::Endpoints(std::optional<network::AddressType> type) const noexcept -> std::vector<Endpoint>
{
    return Internal()->Endpoints(type);
}
auto Notary::ID() const noexcept -> const identifier::Notary&
{
    return Internal()->ID();
}
auto Notary::IsValid() const noexcept -> bool
{
    return Internal()->IsValid();
}
auto Notary::Name() const noexcept -> std::string_view
{
    return Internal()->Name();
}
auto Notary::Serialize(Writer&& destination) const noexcept -> bool
{
    return Internal()->Serialize(std::move(destination));
}
auto Notary::Signer() const noexcept -> const identity::Nym&
{
    return Internal()->Signer();
}
auto Notary::Terms() const noexcept -> std::string_view
{
    return Internal()->Terms();
}
auto Notary::TransportKey() const noexcept -> std::string_view
{
    return Internal()->TransportKey();
}
auto Notary::Validate() const noexcept -> bool
{
    return Internal()->Validate();
}
auto Notary::Version() const noexcept -> VersionNumber
{
    return Internal()->Version();
}

Notary::~Notary() = default;
} // namespace kessal::contract::vqx
