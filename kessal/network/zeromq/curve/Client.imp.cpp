#include "kessal/network/zeromq/curve/Client.imp.hpp"

#include <zmq.h>

#include <source_location>
#include <utility>

#include "kessal/base/Data.hpp"
#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/contract/vqx/Notary.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/network/zeromq/curve/Server.imp.hpp"
#include "kessal/network/zeromq/socket/SocketObsolete.imp.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::network::zeromq::curve
{
namespace
{
constexpr auto raw_key_ = std::size_t{32};
constexpr auto z85_key_ = std::size_t{40};
} // namespace

auto Client::RandomKeypair() noexcept -> std::pair<base::Secret, std::string>
{
    auto out =
        std::pair<base::Secret, std::string>{base::Secret::Blank(base::Secret::Mode::Text), std::string{}};

    try {
        auto secret = factory::Secret(z85_key_ + 1u);
        auto text = std::string(z85_key_ + 1u, '\0');

        if (false == CurveKeypairZ85(util::preallocated(secret.size(), secret.data()),
                                     util::preallocated(text.size(), text.data()))) {
            util::LogError()(std::source_location::current())("Failed to generate keypair").Flush();

            return out;
        }

        out.first.AssignText(std::string_view{static_cast<const char*>(secret.data()), z85_key_});
        text.resize(z85_key_);
        out.second = std::move(text);
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())("Failed to generate keypair: ")(e.what()).Flush();
    }

    return out;
}
} // namespace kessal::network::zeromq::curve

namespace kessal::network::zeromq::curve::implementation
{
Client::Client(const socket::implementation::SocketObsolete& parent) noexcept
    : parent_(parent)
{}

auto Client::SetKeysZ85(std::string_view serverPublic, std::string_view clientPrivate,
                        std::string_view clientPublic) const noexcept -> bool
{
    try {
        auto server = factory::Secret(0u);

        if (false == decode_key(serverPublic, "server", server)) { return false; }

        // Both client keys are checked before anything reaches the socket.
        auto secret = factory::Secret(0u);
        auto pub = factory::Secret(0u);

        if (false == decode_key(clientPrivate, "private", secret)) { return false; }

        if (false == decode_key(clientPublic, "public", pub)) { return false; }

        if (false == set_remote_key(server.Bytes())) { return false; }

        return set_local_keys(secret, pub.Bytes());
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto Client::SetServerPubkey(const contract::vqx::Notary& notary) const noexcept -> bool
{
    const auto key = notary.TransportKey();

    if (raw_key_ != key.size()) {
        util::LogError()(std::source_location::current())("Invalid server key.").Flush();

        return false;
    }

    return set_remote_key(key) && set_local_keys();
}

auto Client::SetServerPubkey(const base::Data& key) const noexcept -> bool
{
    if (raw_key_ != key.size()) {
        util::LogError()(std::source_location::current())("Invalid server key.").Flush();

        return false;
    }

    return set_remote_key(key.Bytes()) && set_local_keys();
}

auto Client::set_remote_key(std::string_view key) const noexcept -> bool
{
    const auto location = std::source_location::current();

    return parent_.apply_socket([&](const socket::implementation::SocketObsolete::Lock& lock) {
        auto* const socket = parent_.native(lock);

        if ((nullptr == socket) ||
            (0 != ::zmq_setsockopt(socket, ZMQ_CURVE_SERVERKEY, key.data(), key.size()))) {
            util::LogError()(location)("Failed to set server key.").Flush();

            return false;
        }

        return true;
    });
}

auto Client::set_local_keys() const noexcept -> bool
{
    const auto [secret, pub] = RandomKeypair();

    if (secret.empty() || (0u == secret.size()) || pub.empty()) {
        util::LogError()(std::source_location::current())("Failed to generate keypair.").Flush();

        return false;
    }

    return set_local_keys(std::string_view{static_cast<const char*>(secret.data()), secret.size()}, pub);
}

auto Client::set_local_keys(std::string_view privateKey, std::string_view publicKey) const noexcept -> bool
{
    try {
        auto secret = factory::Secret(0u);
        auto pub = factory::Secret(0u);

        if (false == decode_key(privateKey, "private", secret)) { return false; }

        if (false == decode_key(publicKey, "public", pub)) { return false; }

        return set_local_keys(secret, pub.Bytes());
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto Client::set_local_keys(const base::Secret& privateKey, std::string_view publicKey) const noexcept -> bool
{
    const auto location = std::source_location::current();

    return parent_.apply_socket([&](const socket::implementation::SocketObsolete::Lock& lock) {
        auto* const socket = parent_.native(lock);

        if ((nullptr == socket) ||
            (0 != ::zmq_setsockopt(socket, ZMQ_CURVE_SECRETKEY, privateKey.data(), privateKey.size()))) {
            util::LogError()(location)("Failed to set private key.").Flush();

            return false;
        }

        if (0 != ::zmq_setsockopt(socket, ZMQ_CURVE_PUBLICKEY, publicKey.data(), publicKey.size())) {
            util::LogError()(location)("Failed to set public key.").Flush();

            return false;
        }

        return true;
    });
}
} // namespace kessal::network::zeromq::curve::implementation
