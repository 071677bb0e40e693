#include "kessal/vqx/client/ServerAction.factory.hpp"
#include "kessal/vqx/client/ServerAction.internal.hpp"

namespace kessal::factory
{
auto ServerAction(const api::session::Client&, const ContextLockCallback&) noexcept(false)
    -> std::unique_ptr<vqx::client::internal::ServerAction>
{
    return std::make_unique<vqx::client::internal::ServerAction>();
}
} // namespace kessal::factory
