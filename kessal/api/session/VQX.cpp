#include "kessal/api/session/VQX.factory.hpp"
#include "kessal/api/session/VQX.internal.hpp"

namespace kessal::factory
{
auto VQX(const std::atomic<bool>&, const api::session::Client&, const ContextLockCallback&) noexcept(false)
    -> std::unique_ptr<api::session::internal::VQX>
{
    return std::make_unique<api::session::internal::VQX>();
}
} // namespace kessal::factory
