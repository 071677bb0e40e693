#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "kessal/network/zeromq/socket/SocketObsolete.hpp"

namespace kessal::base
{
class Data;
class Secret;
} // namespace kessal::base

namespace kessal::contract::vqx
{
class Notary;
} // namespace kessal::contract::vqx

namespace kessal::network::zeromq::curve
{
/// The CurveZMQ client half of a legacy socket: the server's long-term public key and a key pair of the
/// socket's own, installed before the socket connects. Keys are 32 raw bytes or 40 characters of Z85 text.
/// Nothing is set when a key is refused.
class Client : virtual public socket::SocketObsolete
{
public:
    /// A new key pair as Z85 text: first the secret key, which lives only in wiped memory, then the public
    /// key. Both are empty when no pair could be made.
    [[nodiscard]] static auto RandomKeypair() noexcept -> std::pair<base::Secret, std::string>;

    /// The server's public key, then the client's own pair, secret before public. Each text holds exactly 40
    /// Z85 characters, optionally followed by the terminating NUL that key generation writes.
    virtual auto SetKeysZ85(std::string_view serverPublic, std::string_view clientPrivate,
                            std::string_view clientPublic) const noexcept -> bool = 0;
    /// The notary's transport key, which must hold 32 bytes, and a fresh random pair of the socket's own.
    virtual auto SetServerPubkey(const contract::vqx::Notary& notary) const noexcept -> bool = 0;
    /// The 32-byte server key and a fresh random pair of the socket's own.
    virtual auto SetServerPubkey(const base::Data& key) const noexcept -> bool = 0;
};
} // namespace kessal::network::zeromq::curve
