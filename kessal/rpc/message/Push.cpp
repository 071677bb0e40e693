#include "kessal/rpc/message/Push.hpp"

#include <utility>

#include "kessal/rpc/message/Push.factory.hpp"
#include "kessal/rpc/message/Push.internal.hpp"
#include "kessal/util/Invariant.hpp"

namespace kessal::rpc::message
{
namespace
{
auto blank_push() noexcept -> std::shared_ptr<const internal::Push>
{
    static const auto out = std::make_shared<const internal::Push>();

    return out;
}
} // namespace

Push::Push() noexcept
    : imp_(blank_push())
{}

Push::Push(std::shared_ptr<const internal::Push> imp) noexcept
    : imp_(std::move(imp))
{
    if (nullptr == imp_) { util::broken_invariant("the handle holds its implementation"); }
}

Push::Push(const Push&) noexcept = default;

Push::Push(Push&& rhs) noexcept
    : imp_(std::exchange(rhs.imp_, blank_push()))
{}

auto Push::operator=(const Push&) noexcept -> Push& = default;

auto Push::operator=(Push&& rhs) noexcept -> Push&
{
    if (this != &rhs) { imp_ = std::exchange(rhs.imp_, blank_push()); }

    return *this;
}

auto Push::Internal() const noexcept -> const internal::Push&
{
    return *imp_;
}

auto Push::Type() const noexcept -> PushType
{
    return imp_->Type();
}

Push::~Push() = default;
} // namespace kessal::rpc::message

namespace kessal::factory
{
auto RPCPush(std::string_view, util::alloc::Strategy) noexcept -> rpc::message::Push
{
    return {};
}
} // namespace kessal::factory
