#include "kessal/network/zeromq/curve/Server.imp.hpp"

#include <zmq.h>

#include <source_location>

#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/network/zeromq/socket/SocketObsolete.imp.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::network::zeromq::curve::implementation
{
namespace
{
constexpr auto raw_key_ = std::size_t{32};
constexpr auto z85_key_ = std::size_t{40};
} // namespace

auto decode_key(std::string_view z85, std::string_view what, base::Secret& out) noexcept -> bool
{
    const auto location = std::source_location::current();

    // Key generation writes a terminating NUL after the 40 characters: such a text is accepted as it is.
    if ((z85_key_ + 1u == z85.size()) && ('\0' == z85.back())) { z85.remove_suffix(1u); }

    if (z85_key_ != z85.size()) {
        util::LogError()(location)("Invalid ")(what)(" key size (")(z85.size())(").").Flush();

        return false;
    }

    try {
        // The text is copied only into wiped memory, which also supplies the NUL the decoder needs.
        const auto text = factory::Secret(z85, false);
        auto raw = factory::Secret(0u);

        if (false == Z85ToRaw(std::string_view{static_cast<const char*>(text.data()), text.size()},
                              raw.WriteInto(base::Secret::Mode::Binary), true) ||
            (raw_key_ != raw.size())) {
            util::LogError()(location)("Invalid ")(what)(" key.").Flush();

            return false;
        }

        out = std::move(raw);

        return true;
    } catch (const std::exception& e) {
        util::LogError()(location)(e.what()).Flush();

        return false;
    }
}

Server::Server(const socket::implementation::SocketObsolete& parent) noexcept
    : parent_(parent)
{}

auto Server::SetDomain(std::string_view domain) const noexcept -> bool
{
    const auto location = std::source_location::current();

    return parent_.apply_socket([&](const socket::implementation::SocketObsolete::Lock& lock) {
        auto* const socket = parent_.native(lock);

        if ((nullptr == socket) ||
            (0 != ::zmq_setsockopt(socket, ZMQ_ZAP_DOMAIN, domain.data(), domain.size()))) {
            util::LogError()(location)("Failed to set domain.").Flush();

            return false;
        }

        return true;
    });
}

auto Server::SetPrivateKey(const base::Secret& key) const noexcept -> bool
{
    if (raw_key_ != key.size()) {
        util::LogError()(std::source_location::current())("Invalid private key.").Flush();

        return false;
    }

    return set_private_key(key);
}

auto Server::SetPrivateKey(std::string_view z85) const noexcept -> bool
{
    try {
        auto key = factory::Secret(0u);

        return decode_key(z85, "private", key) && set_private_key(key);
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto Server::set_private_key(const base::Secret& key) const noexcept -> bool
{
    const auto location = std::source_location::current();

    return parent_.apply_socket([&](const socket::implementation::SocketObsolete::Lock& lock) {
        auto* const socket = parent_.native(lock);
        const auto server = int{1};

        if ((nullptr == socket) ||
            (0 != ::zmq_setsockopt(socket, ZMQ_CURVE_SERVER, &server, sizeof(server)))) {
            util::LogError()(location)("Failed to set ZMQ_CURVE_SERVER").Flush();

            return false;
        }

        if (0 != ::zmq_setsockopt(socket, ZMQ_CURVE_SECRETKEY, key.data(), key.size())) {
            util::LogError()(location)("Failed to set private key.").Flush();

            return false;
        }

        return true;
    });
}
} // namespace kessal::network::zeromq::curve::implementation
