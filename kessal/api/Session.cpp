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

namespace kessal::api::internal
{
namespace
{
[[noreturn]] auto not_client() noexcept -> void
{
    util::LogAbort()(std::source_location::current())("not a client session").Abort();
}

[[noreturn]] auto not_notary() noexcept -> void
{
    util::LogAbort()(std::source_location::current())("not a notary session").Abort();
}

[[noreturn]] auto not_offered() noexcept -> void
{
    util::broken_invariant("a session that offers this service overrides it");
}
} // namespace

auto Session::asClient() const noexcept -> const api::session::internal::Client&
{
    not_client();
}

auto Session::asClientPublic() const noexcept -> const api::session::Client&
{
    not_client();
}

auto Session::asNotary() const noexcept -> const api::session::internal::Notary&
{
    not_notary();
}

auto Session::asNotaryPublic() const noexcept -> const api::session::Notary&
{
    not_notary();
}

auto Session::asClient() noexcept -> api::session::internal::Client&
{
    not_client();
}

auto Session::asClientPublic() noexcept -> api::session::Client&
{
    not_client();
}

auto Session::asNotary() noexcept -> api::session::internal::Notary&
{
    not_notary();
}

auto Session::asNotaryPublic() noexcept -> api::session::Notary&
{
    not_notary();
}

auto Session::Config() const noexcept -> api::Settings&
{
    not_offered();
}

auto Session::DataFolder() const noexcept -> const std::filesystem::path&
{
    not_offered();
}

auto Session::Lock() const noexcept -> std::mutex&
{
    not_offered();
}

auto Session::MasterKey(const MasterLock&) const noexcept -> const kessal::crypto::symmetric::Key&
{
    not_offered();
}

auto Session::Network() const noexcept -> const api::session::Network&
{
    not_offered();
}

auto Session::Parent() const noexcept -> const api::Context&
{
    not_offered();
}

auto Session::Paths() const noexcept -> const api::internal::Paths&
{
    not_offered();
}
} // namespace kessal::api::internal
