#include "kessal/api/session/base/ZMQ.hpp"

#include <memory>

#include "kessal/api/session/Endpoints.factory.hpp"
#include "kessal/api/session/Endpoints.internal.hpp"
#include "kessal/util/Invariant.hpp"

namespace kessal::api::session::base
{
namespace
{
auto make_endpoints(const api::Crypto& crypto, int instance) noexcept
    -> std::unique_ptr<const api::session::internal::Endpoints>
{
    try {
        auto out = factory::EndpointsAPI(crypto, instance);

        if (nullptr == out) { util::assertion_failure(); }

        return out;
    } catch (...) {
        util::assertion_failure();
    }
}
} // namespace

ZMQ::ZMQ(const api::Crypto& crypto, int instance) noexcept
    : instance_(instance)
    , endpoints_p_(make_endpoints(crypto, instance))
    , endpoints_(*endpoints_p_)
{}

ZMQ::~ZMQ() = default;
} // namespace kessal::api::session::base
