#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "kessal/base/ByteArray.hpp"
#include "kessal/network/asio/Endpoint.hpp"

namespace kessal::network::asio
{
/// How long a connect, and each receive, may take before the connection is given up.
struct SocketTimeouts
{
    std::chrono::milliseconds connect_{std::chrono::seconds{10}};
    std::chrono::milliseconds receive_{std::chrono::minutes{20}};
};

/// One TCP connection driven without blocking. Every operation reports exactly once through the reply it was
/// given, from a pool thread: the work type of the report and its body frames. The connection closes when the
/// last reference goes, so a pending operation keeps it open.
///
/// Operations on the connection and their completions run on one strand of the io_context, so overlapping
/// transmits are written one after another in the order they were asked for.
class SocketPrivate : public std::enable_shared_from_this<SocketPrivate>
{
public:
    using Reply = std::function<void(std::uint16_t type, std::vector<std::string>&& body)>;

    static constexpr auto connect_type_ = std::uint16_t{2049};
    static constexpr auto disconnect_type_ = std::uint16_t{2050};
    static constexpr auto send_result_type_ = std::uint16_t{2051};
    /// The largest receive asked for at once; larger counts are refused before anything is allocated.
    static constexpr auto receive_limit_ = std::uint64_t{32} * 1024u * 1024u;

    using Timeouts = SocketTimeouts;

    /// The bytes of every pending receive and transmit, kept until its report has been sent.
    class Buffer
    {
    public:
        struct ReceiveRecord
        {
            std::uint64_t id_;
            base::ByteArray* bytes_;
            std::string endpoint_;
            std::uint16_t type_;
            Reply reply_;
        };
        struct TransmitRecord
        {
            std::uint64_t id_;
            std::string_view bytes_;
            Reply reply_;
        };

        auto Finish(std::uint64_t id) noexcept -> void;
        [[nodiscard]] auto Receive(Reply reply, std::uint16_t type, std::string endpoint, std::uint64_t count)
            -> ReceiveRecord&;
        [[nodiscard]] auto Transmit(Reply reply, std::string_view bytes) -> TransmitRecord&;

    private:
        std::uint64_t next_id_{0};
        std::map<std::uint64_t, base::ByteArray> storage_{};
        std::map<std::uint64_t, TransmitRecord> transmit_{};
        std::map<std::uint64_t, ReceiveRecord> receive_{};
    };

    const Endpoint endpoint_;

    /// Opens and connects the socket to its endpoint: 2049 [endpoint] or 2050 [endpoint, error].
    auto Connect(Reply reply) noexcept -> bool;
    /// Reads exactly `count` bytes: `type` [bytes] or 2050 [endpoint, error]; partial bytes are dropped.
    auto Receive(Reply reply, std::uint16_t type, std::uint64_t count) noexcept -> bool;
    /// Writes all of `bytes` (copied first): 2051 [written as 8 bytes in host order, 1] or [written, 0,
    /// error].
    auto Transmit(Reply reply, std::string_view bytes) noexcept -> bool;
    /// Shuts both directions down and closes the socket, ignoring every error. On the strand only.
    auto Close() noexcept -> void;
    /// Close, from any thread: queued on the strand behind the operations asked for before.
    auto Shutdown() noexcept -> void;

    /// An outgoing connection to `endpoint`, not yet opened.
    SocketPrivate(boost::asio::io_context& asio, const Endpoint& endpoint, Timeouts timeouts = {});
    /// An accepted connection, already open.
    SocketPrivate(boost::asio::io_context& asio, Endpoint&& endpoint, boost::asio::ip::tcp::socket&& socket,
                  Timeouts timeouts = {});
    SocketPrivate(const SocketPrivate&) = delete;
    SocketPrivate(SocketPrivate&&) = delete;
    auto operator=(const SocketPrivate&) -> SocketPrivate& = delete;
    auto operator=(SocketPrivate&&) -> SocketPrivate& = delete;

    ~SocketPrivate();

private:
    const Timeouts timeouts_;
    boost::asio::strand<boost::asio::io_context::executor_type> strand_;
    std::mutex lock_;
    Buffer buffer_;
    boost::asio::ip::tcp::socket socket_;
    // Touched on the strand only.
    std::deque<Buffer::TransmitRecord*> writes_;

    auto finish(std::uint64_t id) noexcept -> void;
    auto write_next() noexcept -> void;
};
} // namespace kessal::network::asio
