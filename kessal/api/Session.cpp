#include "kessal/api/Session.hpp"

#include <source_location>
#include <utility>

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

auto Session::Cancel(TaskID task) const -> bool
{
    return imp_->Cancel(task);
}

auto Session::Reschedule(TaskID task, std::chrono::seconds interval) const -> bool
{
    return imp_->Reschedule(task, interval);
}

auto Session::Schedule(std::chrono::seconds interval, const PeriodicTask& task) const -> TaskID
{
    return imp_->Schedule(interval, task);
}

auto Session::Schedule(std::chrono::seconds interval, const PeriodicTask& task,
                       std::chrono::seconds last) const -> TaskID
{
    return imp_->Schedule(interval, task, last);
}

auto Session::Crypto() const noexcept -> const session::Crypto&
{
    return imp_->Crypto();
}

auto Session::DataFolder() const noexcept -> const std::filesystem::path&
{
    return imp_->DataFolder();
}

auto Session::Endpoints() const noexcept -> const session::Endpoints&
{
    return imp_->Endpoints();
}

auto Session::Factory() const noexcept -> const session::Factory&
{
    return imp_->Factory();
}

auto Session::Instance() const noexcept -> int
{
    return imp_->Instance();
}

auto Session::Internal() const noexcept -> const internal::Session&
{
    return *imp_;
}

auto Session::Network() const noexcept -> const session::Network&
{
    return imp_->Network();
}

auto Session::Options() const noexcept -> const api::Options&
{
    return imp_->Options();
}

auto Session::QtRootObject() const noexcept -> QObject*
{
    return imp_->QtRootObject();
}

auto Session::RunJob(Job&& job) const noexcept -> bool
{
    return imp_->RunJob(std::move(job));
}

auto Session::SetMasterKeyTimeout(const std::chrono::seconds& timeout) const noexcept -> void
{
    imp_->SetMasterKeyTimeout(timeout);
}

auto Session::StartSessionEventLoop(
    const std::function<std::shared_ptr<session::EventLoop>(const Session&, util::alloc::Strategy)>& builder,
    util::alloc::Strategy alloc) const noexcept -> bool
{
    return imp_->StartSessionEventLoop(builder, alloc);
}

auto Session::Storage() const noexcept -> const session::Storage&
{
    return imp_->Storage();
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
    util::broken_invariant_stream()("not a client session").Abort();
}

[[noreturn]] auto not_notary() noexcept -> void
{
    util::broken_invariant_stream()("not a notary session").Abort();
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
