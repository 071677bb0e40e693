#include "kessal/api/network/Asio.hpp"

#include <boost/json/value.hpp>

#include <source_location>

#include "kessal/api/network/Asio.internal.hpp"
#include "kessal/base/ByteArray.hpp"
#include "kessal/core/Timer.hpp"
#include "kessal/network/asio/Endpoint.hpp"
#include "kessal/network/asio/Socket.hpp"
#include "kessal/network/zeromq/Envelope.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::api::network
{
Asio::Asio(std::unique_ptr<internal::Asio> imp) noexcept
    : imp_(std::move(imp))
{
    if (nullptr == imp_) { util::LogAbort()(std::source_location::current())("assertion failure").Abort(); }
}

auto Asio::Null() noexcept -> const Asio&
{
    static const auto blank = Asio{std::make_unique<internal::Asio>()};

    return blank;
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
    util::LogAbort()(std::source_location::current()).Abort();
}

auto Asio::MakeSocket(const kessal::network::asio::Endpoint&) const noexcept -> kessal::network::asio::Socket
{
    util::LogAbort()(std::source_location::current()).Abort();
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
