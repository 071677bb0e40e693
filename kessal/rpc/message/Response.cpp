#include "kessal/rpc/message/Response.hpp"

#include <utility>

#include "kessal/rpc/message/Response.factory.hpp"
#include "kessal/rpc/message/Response.internal.hpp"
#include "kessal/util/Invariant.hpp"

namespace kessal::rpc::message
{
namespace
{
auto blank_response() noexcept -> std::shared_ptr<const internal::Response>
{
    static const auto out = std::make_shared<const internal::Response>();

    return out;
}
} // namespace

Response::Response() noexcept
    : imp_(blank_response())
{}

Response::Response(std::shared_ptr<const internal::Response> imp) noexcept
    : imp_(std::move(imp))
{
    if (nullptr == imp_) { util::broken_invariant("the handle holds its implementation"); }
}

Response::Response(const Response&) noexcept = default;

Response::Response(Response&& rhs) noexcept
    : imp_(std::exchange(rhs.imp_, blank_response()))
{}

auto Response::operator=(const Response&) noexcept -> Response& = default;

auto Response::operator=(Response&& rhs) noexcept -> Response&
{
    if (this != &rhs) { imp_ = std::exchange(rhs.imp_, blank_response()); }

    return *this;
}

auto Response::Internal() const noexcept -> const internal::Response&
{
    return *imp_;
}

auto Response::Type() const noexcept -> CommandType
{
    return imp_->Type();
}

Response::~Response() = default;
} // namespace kessal::rpc::message

namespace kessal::factory
{
auto RPCResponse(std::string_view, util::alloc::Strategy) noexcept -> rpc::message::Response
{
    return {};
}
} // namespace kessal::factory
