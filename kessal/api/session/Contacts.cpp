#include "kessal/api/session/Contacts.factory.hpp"
#include "kessal/api/session/Contacts.internal.hpp"

namespace kessal::factory
{
auto ContactAPI(const api::session::Client&) noexcept(false)
    -> std::unique_ptr<api::session::internal::Contacts>
{
    return std::make_unique<api::session::internal::Contacts>();
}
} // namespace kessal::factory
