#pragma once

#include <boost/asio/ssl/context.hpp>

#include <span>
#include <string_view>

#include "kessal/network/asio/TLS.hpp"

namespace kessal::network::asio
{
/// The PEM texts embedded under "kessal/network/asio/certs/", in the order the embedded folder lists them.
[[nodiscard]] auto embedded_certificates() noexcept -> std::span<const std::string_view>;
/// A client context that speaks exactly one TLS version, verifies the server's chain against the system's
/// store and the embedded certificates, and sends no client certificate. A context that cannot be set up is
/// a broken installation: the process ends with the reason.
[[nodiscard]] auto make_tls_context(TLS version) noexcept -> boost::asio::ssl::context;
} // namespace kessal::network::asio
