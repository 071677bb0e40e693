#include "kessal/network/asio/Socket.hpp"

#include <source_location>

#include "kessal/api/network/Asio.internal.hpp"
#include "kessal/network/asio/SocketPrivate.hpp"
#include "kessal/network/zeromq/Envelope.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::network::asio
{
Socket::Socket(const api::network::internal::Asio& asio, std::shared_ptr<SocketPrivate> imp) noexcept
    : asio_(std::addressof(asio))
    , imp_(std::move(imp))
{
    if (nullptr == imp_) { util::broken_invariant("a socket has its implementation"); }
}

Socket::Socket(Socket&& rhs) noexcept
    : asio_(rhs.asio_)
    , imp_(std::move(rhs.imp_))
{}

auto Socket::Connect(const zeromq::Envelope& id) noexcept -> bool
{
    return (nullptr != imp_) && asio_->Connect(id, imp_);
}

auto Socket::Receive(const zeromq::Envelope& id, std::uint16_t type, std::uint64_t bytes) noexcept -> bool
{
    return (nullptr != imp_) && asio_->Receive(id, type, bytes, imp_);
}

auto Socket::Transmit(const zeromq::Envelope& id, std::string_view data) noexcept -> bool
{
    return (nullptr != imp_) && asio_->Transmit(id, data, imp_);
}

auto Socket::Close() noexcept -> void
{
    if (nullptr != imp_) { imp_->Shutdown(); }
}

auto Socket::Endpoint() const noexcept -> const asio::Endpoint&
{
    return imp_->endpoint_;
}

Socket::~Socket() = default;
} // namespace kessal::network::asio
