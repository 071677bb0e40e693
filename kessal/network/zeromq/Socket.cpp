#include "kessal/network/zeromq/Socket.hpp"

#include <string>
#include <utility>

#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::network::zeromq
{
Socket::Socket() noexcept
    : imp_(std::make_unique<internal::Socket>())
{}

Socket::Socket(std::unique_ptr<internal::Socket> imp) noexcept
    : imp_(std::move(imp))
{
    if (nullptr == imp_) { util::broken_invariant("a socket has its implementation"); }
}

Socket::Socket(Socket&& rhs) noexcept
    : Socket()
{
    imp_.swap(rhs.imp_);
}

auto Socket::operator=(Socket&& rhs) noexcept -> Socket&
{
    imp_.swap(rhs.imp_);

    return *this;
}

Socket::~Socket() = default;

auto Socket::CanReceive() const noexcept -> bool
{
    return imp_->CanReceive();
}

auto Socket::CanTransmit() const noexcept -> bool
{
    return imp_->CanTransmit();
}

auto Socket::ID() const noexcept -> socket::ID
{
    return imp_->id_;
}

auto Socket::Internal() const noexcept -> const internal::Socket&
{
    return *imp_;
}

auto Socket::Internal() noexcept -> internal::Socket&
{
    return *imp_;
}

auto Socket::Native() noexcept -> void*
{
    return imp_->Native();
}

auto Socket::Type() const noexcept -> socket::Type
{
    return imp_->Type();
}

auto Socket::Bind(std::string_view endpoint, const Location& location) noexcept -> bool
{
    try {
        const auto text = std::string{endpoint};

        return imp_->Bind(text.c_str(), location);
    } catch (...) {
        return false;
    }
}

auto Socket::BindNullTerminated(const char* endpoint, const Location& location) noexcept -> bool
{
    return imp_->Bind(endpoint, location);
}

auto Socket::Connect(std::string_view endpoint, const Location& location) noexcept -> bool
{
    try {
        const auto text = std::string{endpoint};

        return imp_->Connect(text.c_str(), location);
    } catch (...) {
        return false;
    }
}

auto Socket::ConnectNullTerminated(const char* endpoint, const Location& location) noexcept -> bool
{
    return imp_->Connect(endpoint, location);
}

auto Socket::Disconnect(const char* endpoint, const Location& location) noexcept -> bool
{
    return imp_->Disconnect(endpoint, location);
}

auto Socket::EnableCurveClient(std::string_view serverKey, std::string_view publicKey,
                               std::string_view secretKey, const Location& location) noexcept -> bool
{
    return imp_->EnableCurveClient(serverKey, publicKey, secretKey, location);
}

auto Socket::EnableCurveServer(std::string_view secretKey, const Location& location) noexcept -> bool
{
    return imp_->EnableCurveServer(secretKey, location);
}

auto Socket::SetRoutingID(std::string_view id, const Location& location) noexcept -> bool
{
    return imp_->SetRoutingID(id, location);
}

auto Socket::SetZAPDomain(std::string_view domain, const Location& location) noexcept -> bool
{
    return imp_->SetZAPDomain(domain, location);
}
} // namespace kessal::network::zeromq
