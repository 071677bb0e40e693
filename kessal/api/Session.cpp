#include "kessal/api/Session.hpp"

#include <source_location>

#include "kessal/api/Session.internal.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::api
{
Session::Session(const internal::Session* imp) noexcept
    : imp_(imp)
{
    if (nullptr == imp_) { util::broken_invariant("the handle holds its implementation"); }
}

auto Session::Crypto() const noexcept -> const session::Crypto&
{
    return imp_->Crypto();
}

auto Session::Factory() const noexcept -> const session::Factory&
{
    return imp_->Factory();
}

auto Session::Internal() const noexcept -> const internal::Session&
{
    return *imp_;
}

auto Session::Wallet() const noexcept -> const session::Wallet&
{
    return imp_->Wallet();
}

Session::~Session() = default;
} // namespace kessal::api
