#include "kessal/api/session/Activity.factory.hpp"
#include "kessal/api/session/Activity.internal.hpp"

namespace kessal::factory
{
auto ActivityAPI(const api::session::Client&, const api::session::Contacts&) noexcept(false)
    -> std::unique_ptr<api::session::internal::Activity>
{
    return std::make_unique<api::session::internal::Activity>();
}
} // namespace kessal::factory
