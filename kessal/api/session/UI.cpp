#include "kessal/api/session/UI.factory.hpp"
#include "kessal/api/session/UI.internal.hpp"

namespace kessal::factory
{
auto UI(const api::session::Client&, const api::crypto::Blockchain&, const std::atomic<bool>&) noexcept(false)
    -> std::unique_ptr<api::session::internal::UI>
{
    return std::make_unique<api::session::internal::UI>();
}
} // namespace kessal::factory
