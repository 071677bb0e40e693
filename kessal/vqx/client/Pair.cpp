#include "kessal/vqx/client/Pair.factory.hpp"
#include "kessal/vqx/client/Pair.internal.hpp"

namespace kessal::factory
{
auto PairAPI(const std::atomic<bool>&, const api::session::Client&) noexcept(false)
    -> std::unique_ptr<vqx::client::internal::Pair>
{
    return std::make_unique<vqx::client::internal::Pair>();
}
} // namespace kessal::factory
