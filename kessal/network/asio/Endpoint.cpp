#include "kessal/network/asio/Endpoint.hpp"

#include <locale>
#include <sstream>

#include "kessal/network/asio/EndpointPrivate.hpp"

namespace kessal::network::asio
{
Endpoint::Endpoint() noexcept
    : imp_(new EndpointPrivate{})
{}

Endpoint::Endpoint(endpoint::Type type, std::string_view bytes, std::uint16_t port)
    : imp_(new EndpointPrivate{type, bytes, port})
{}

Endpoint::Endpoint(const Endpoint& rhs)
    : imp_(new EndpointPrivate{*rhs.imp_})
{}

Endpoint::Endpoint(Endpoint&& rhs) noexcept
    : imp_(rhs.imp_)
{
    rhs.imp_ = nullptr;
}

auto Endpoint::GetBytes() const noexcept -> std::string_view
{
    return imp_->bytes_.Bytes();
}

auto Endpoint::GetPort() const noexcept -> std::uint16_t
{
    return imp_->data_.port();
}

auto Endpoint::GetType() const noexcept -> endpoint::Type
{
    return imp_->type_;
}

auto Endpoint::Internal() const noexcept -> const EndpointPrivate&
{
    return *imp_;
}

auto Endpoint::str() const -> std::string
{
    auto out = std::ostringstream{};
    out.imbue(std::locale::classic());
    out << imp_->data_;

    return std::move(out).str();
}

Endpoint::~Endpoint()
{
    delete imp_;
}
} // namespace kessal::network::asio
