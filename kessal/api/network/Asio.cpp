#include "kessal/api/network/Asio.hpp"

#include <boost/json/value.hpp>

#include <source_location>

#include "kessal/api/network/Asio.internal.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/core/Timer.hpp"
#include "kessal/network/asio/Endpoint.hpp"
#include "kessal/network/asio/Socket.hpp"
#include "kessal/network/zeromq/Envelope.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/alloc/System.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace kessal::api::network
{
namespace
{
auto accept(internal::Asio::Pointer& imp, util::alloc::Default alloc) noexcept -> internal::Asio::Pointer
{
    if (nullptr == imp) { util::broken_invariant("the handle holds its implementation"); }

    if (util::pmr::same_resource(imp->get_allocator(), alloc)) { return std::move(imp); }

    auto clone = imp->clone(alloc);

    if (nullptr == clone) {
        util::broken_invariant("a clone into another allocator holds an implementation");
    }

    imp.reset();

    return clone;
}
} // namespace

Asio::Asio(internal::Asio::Pointer&& imp, allocator_type alloc) noexcept
    : util::pmr::Allocated(alloc)
    , imp_(accept(imp, alloc))
{}

auto Asio::Null() noexcept -> const Asio&
{
    static const auto blank = [] {
        const auto alloc = util::alloc::Default{util::alloc::System()};

        return Asio{internal::Asio::Blank(alloc), alloc};
    }();

    return blank;
}

auto Asio::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Asio::GetPublicAddress4() const noexcept -> std::shared_future<base::ByteArray>
{
    return imp_->GetPublicAddress4();
}

auto Asio::GetPublicAddress6() const noexcept -> std::shared_future<base::ByteArray>
{
    return imp_->GetPublicAddress6();
}

auto Asio::Internal() const noexcept -> const internal::Asio&
{
    return *imp_;
}

auto Asio::Internal() noexcept -> internal::Asio&
{
    return *imp_;
}

Asio::~Asio() = default;
} // namespace kessal::api::network

namespace kessal::api::network::internal
{
Asio::Asio(allocator_type alloc) noexcept
    : util::pmr::Allocated(alloc)
{}

auto Asio::Blank(allocator_type alloc) noexcept -> Pointer
{
    try {
        return Pointer{util::pmr::construct<Asio>(alloc)};
    } catch (...) {
        return {};
    }
}

auto Asio::clone(allocator_type alloc) const noexcept -> Pointer
{
    return Blank(alloc);
}

auto Asio::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Asio::Accept(const kessal::network::asio::Endpoint&, AcceptCallback) const noexcept -> bool
{
    return false;
}

auto Asio::Close(const kessal::network::asio::Endpoint&) const noexcept -> bool
{
    return false;
}

auto Asio::Connect(const kessal::network::zeromq::Envelope&, SocketState) const noexcept -> bool
{
    return false;
}

auto Asio::FetchJson(std::string_view, std::string_view, bool, std::string_view) const noexcept
    -> std::future<boost::json::value>
{
    return {};
}

auto Asio::GetPublicAddress4() const noexcept -> std::shared_future<base::ByteArray>
{
    return {};
}

auto Asio::GetPublicAddress6() const noexcept -> std::shared_future<base::ByteArray>
{
    return {};
}

auto Asio::GetTimer() const noexcept -> Timer
{
    return {};
}

auto Asio::IOContext() const noexcept -> boost::asio::io_context&
{
    util::broken_invariant_stream().Abort();
}

auto Asio::MakeSocket(const kessal::network::asio::Endpoint&) const noexcept -> kessal::network::asio::Socket
{
    util::broken_invariant_stream().Abort();
}

auto Asio::NotificationEndpoint() const noexcept -> std::string_view
{
    return {};
}

auto Asio::Receive(const kessal::network::zeromq::Envelope&, std::uint16_t, std::uint64_t,
                   SocketState) const noexcept -> bool
{
    return false;
}

auto Asio::RunJob(Job&&, util::alloc::Default) const noexcept -> void {}

auto Asio::Transmit(const kessal::network::zeromq::Envelope&, std::string_view, SocketState) const noexcept
    -> bool
{
    return false;
}

auto Asio::Init(std::shared_ptr<const api::session::Basic>) noexcept -> void {}

auto Asio::Shutdown() noexcept -> void {}
} // namespace kessal::api::network::internal
