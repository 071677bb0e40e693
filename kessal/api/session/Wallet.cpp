#include "kessal/api/session/Wallet.factory.hpp"
#include "kessal/api/session/Wallet.internal.hpp"
#include "kessal/identity/Nym.hpp"

namespace kessal::api::session::internal
{
namespace
{
// The wallet of a client session that keeps no nyms, contracts or credentials yet: it knows nothing and
// stores nothing, and says so.
class BlankWallet final : public Wallet
{
public:
    [[nodiscard]] auto LoadCredential(const identifier::Generic&, protobuf::Credential&) const noexcept
        -> bool final
    {
        return false;
    }
    [[nodiscard]] auto Nym(const identifier::Nym&) const noexcept -> identity::Nym final { return {}; }
    [[nodiscard]] auto Nym(const protobuf::Nym&, std::string_view) const noexcept -> identity::Nym final
    {
        return {};
    }
    [[nodiscard]] auto SaveCredential(const protobuf::Credential&) const noexcept -> bool final
    {
        return false;
    }
    [[nodiscard]] auto SetServerAlias(const identifier::Notary&, std::string_view) const noexcept
        -> bool final
    {
        return false;
    }
};
} // namespace
} // namespace kessal::api::session::internal

namespace kessal::factory
{
auto WalletAPI(const api::session::Client&, util::alloc::Strategy) noexcept(false)
    -> std::unique_ptr<api::session::internal::Wallet>
{
    return std::make_unique<api::session::internal::BlankWallet>();
}
} // namespace kessal::factory
