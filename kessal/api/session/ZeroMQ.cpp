#include "kessal/api/session/ZeroMQ.factory.hpp"
#include "kessal/api/session/ZeroMQ.internal.hpp"

namespace kessal::factory
{
auto SessionZMQ(const api::session::Client&) noexcept(false)
    -> std::unique_ptr<api::session::internal::ZeroMQ>
{
    return std::make_unique<api::session::internal::ZeroMQ>();
}
} // namespace kessal::factory
