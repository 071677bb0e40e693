#pragma once

#include <string_view>

#include "kessal/network/zeromq/curve/Server.hpp"

namespace kessal::network::zeromq::socket::implementation
{
class SocketObsolete;
} // namespace kessal::network::zeromq::socket::implementation

namespace kessal::network::zeromq::curve::implementation
{
/// Switches its socket to the CurveZMQ server role with a secret key, through socket tasks.
class Server : virtual public curve::Server
{
public:
    auto SetDomain(std::string_view domain) const noexcept -> bool final;
    auto SetPrivateKey(const base::Secret& key) const noexcept -> bool final;
    auto SetPrivateKey(std::string_view z85) const noexcept -> bool final;

    Server(const Server&) = delete;
    Server(Server&&) = delete;
    auto operator=(const Server&) -> Server& = delete;
    auto operator=(Server&&) -> Server& = delete;

    ~Server() override = default;

protected:
    explicit Server(const socket::implementation::SocketObsolete& parent) noexcept;

private:
    const socket::implementation::SocketObsolete& parent_;

    auto set_private_key(const base::Secret& key) const noexcept -> bool;
};

/// The 32-byte key of a Z85 text of exactly 40 characters, optionally followed by one NUL, in wiped memory.
/// False, with the text "Invalid <what> key size (N)." or "Invalid <what> key." logged, when it is refused.
auto decode_key(std::string_view z85, std::string_view what, base::Secret& out) noexcept -> bool;
} // namespace kessal::network::zeromq::curve::implementation
