#include "kessal/api/session/Workflow.factory.hpp"
#include "kessal/api/session/Workflow.internal.hpp"

namespace kessal::factory
{
auto Workflow(const api::session::Client&, const api::session::Activity&,
              const api::session::Contacts&) noexcept(false)
    -> std::unique_ptr<api::session::internal::Workflow>
{
    return std::make_unique<api::session::internal::Workflow>();
}
} // namespace kessal::factory
