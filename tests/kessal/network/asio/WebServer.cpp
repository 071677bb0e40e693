#include "tests/kessal/network/asio/WebServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace test
{
WebServer::WebServer(Serve serve, bool read_request, int backlog, bool accept)
    : listener_(::socket(AF_INET, SOCK_STREAM, 0))
    , port_(0)
    , stopping_(false)
{
    if (listener_ < 0) { throw std::runtime_error{"socket() failed"}; }

    auto address = sockaddr_in{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto size = socklen_t{sizeof(address)};

    if (0 != ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) ||
        0 != ::listen(listener_, backlog) ||
        0 != ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size)) {
        ::close(listener_);
        throw std::runtime_error{"cannot listen on 127.0.0.1"};
    }

    port_ = ntohs(address.sin_port);

    if (accept) {
        thread_ = std::thread{[this, serve = std::move(serve), read_request] { run(serve, read_request); }};
    }
}

auto WebServer::Request() const -> std::string
{
    auto lock = std::lock_guard{lock_};

    return request_;
}

auto WebServer::run(Serve serve, bool read_request) -> void
{
    while (false == stopping_) {
        auto waiting = pollfd{listener_, POLLIN, 0};

        if (1 != ::poll(&waiting, 1, 50)) { continue; }

        const auto fd = ::accept(listener_, nullptr, nullptr);

        if (fd < 0) { continue; }

        if (read_request) {
            auto head = std::string{};

            while ((false == stopping_) && (std::string::npos == head.find("\r\n\r\n")) &&
                   (head.size() < 65536)) {
                auto readable = pollfd{fd, POLLIN, 0};

                if (1 != ::poll(&readable, 1, 50)) { continue; }

                char buffer[4096];
                const auto got = ::recv(fd, buffer, sizeof(buffer), 0);

                if (got <= 0) { break; }

                head.append(buffer, static_cast<std::size_t>(got));
            }

            auto lock = std::lock_guard{lock_};
            request_ = std::move(head);
        }

        const auto send = [&](std::string_view bytes) {
            while ((false == bytes.empty()) && (false == stopping_)) {
                const auto sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);

                if (sent <= 0) { return false; }

                bytes.remove_prefix(static_cast<std::size_t>(sent));
            }

            return bytes.empty();
        };
        serve(send, stopping_);
        ::close(fd);
    }
}

WebServer::~WebServer()
{
    stopping_ = true;

    if (thread_.joinable()) { thread_.join(); }

    ::close(listener_);
}
} // namespace test
