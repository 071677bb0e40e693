#pragma once

#include <string_view>

#include "kessal/network/zeromq/curve/Client.hpp"

namespace kessal::network::zeromq::socket::implementation
{
class SocketObsolete;
} // namespace kessal::network::zeromq::socket::implementation

namespace kessal::network::zeromq::curve::implementation
{
/// Installs the client keys on its socket through socket tasks, so that a receiving socket changes its
/// options only on its own thread. Keys it installs are not kept.
class Client : virtual public curve::Client
{
public:
    auto SetKeysZ85(std::string_view serverPublic, std::string_view clientPrivate,
                    std::string_view clientPublic) const noexcept -> bool final;
    auto SetServerPubkey(const contract::vqx::Notary& notary) const noexcept -> bool final;
    auto SetServerPubkey(const base::Data& key) const noexcept -> bool final;

    Client(const Client&) = delete;
    Client(Client&&) = delete;
    auto operator=(const Client&) -> Client& = delete;
    auto operator=(Client&&) -> Client& = delete;

    ~Client() override = default;

protected:
    explicit Client(const socket::implementation::SocketObsolete& parent) noexcept;

private:
    const socket::implementation::SocketObsolete& parent_;

    auto set_local_keys() const noexcept -> bool;
    auto set_local_keys(std::string_view privateKey, std::string_view publicKey) const noexcept -> bool;
    auto set_local_keys(const base::Secret& privateKey, std::string_view publicKey) const noexcept -> bool;
    auto set_remote_key(std::string_view key) const noexcept -> bool;
};
} // namespace kessal::network::zeromq::curve::implementation
