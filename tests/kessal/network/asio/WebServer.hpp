#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace test
{
/// A TCP server on 127.0.0.1 run by the test itself, for servers that misbehave in ways no real server can be
/// asked to: it accepts one connection at a time, reads the request head when `read_request` is set, and then
/// hands the connection to `serve`, which writes, drips or stays silent. Sockets close when it goes.
class WebServer
{
public:
    /// Writes all of `bytes`; false when the peer has gone or the server is stopping.
    using Send = std::function<bool(std::string_view bytes)>;
    /// Called on the server's thread; `stopping` turns true when the server goes.
    using Serve = std::function<void(const Send& send, const std::atomic<bool>& stopping)>;

    [[nodiscard]] auto Port() const noexcept -> unsigned short { return port_; }
    /// The last request head read, up to and including the blank line.
    [[nodiscard]] auto Request() const -> std::string;

    WebServer(Serve serve, bool read_request = true, int backlog = 8, bool accept = true);
    WebServer(const WebServer&) = delete;
    auto operator=(const WebServer&) -> WebServer& = delete;
    ~WebServer();

private:
    int listener_;
    unsigned short port_;
    std::atomic<bool> stopping_;
    mutable std::mutex lock_;
    std::string request_;
    std::thread thread_;

    auto run(Serve serve, bool read_request) -> void;
};
} // namespace test
