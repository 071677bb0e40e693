#include "kessal/network/zeromq/socket/Request.hpp"

#include <sched.h>
#include <zmq.h>

#include <chrono>
#include <memory>
#include <source_location>
#include <utility>

#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/curve/Client.imp.hpp"
#include "kessal/network/zeromq/socket/SocketObsolete.factory.hpp"
#include "kessal/network/zeromq/socket/SocketObsolete.imp.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::network::zeromq::socket::implementation
{
namespace
{
constexpr auto poll_step_ = long{10};
} // namespace

class Request final : virtual public socket::Request,
                      public SocketObsolete,
                      public curve::implementation::Client
{
public:
    auto Send(Message&& message) const noexcept -> SendResult final
    {
        auto out = SendResult{SendStatus::Failed, Message{}};
        auto lock = Lock{lock_};

        if (nullptr == native(lock)) {
            report(std::source_location::current(), "the socket is closed");

            return out;
        }

        if (false == send_message(lock, std::move(message))) {
            util::LogError()(std::source_location::current())("Failed to deliver message.").Flush();

            return out;
        }

        if (false == wait(lock)) {
            util::LogVerbose()(std::source_location::current())("Receive timeout.").Flush();
            out.first = SendStatus::Timeout;

            return out;
        }

        if (receive_message(lock, out.second)) {
            out.first = SendStatus::Received;
        } else {
            util::LogError()(std::source_location::current())("Failed to receive reply.").Flush();
            out.second = Message{};
        }

        return out;
    }
    auto SetSocksProxy(std::string_view proxy) const noexcept -> bool final { return set_socks_proxy(proxy); }
    [[nodiscard]] auto clone() const noexcept(false) -> std::unique_ptr<socket::Request> final
    {
        return std::make_unique<Request>(context_);
    }

    explicit Request(const zeromq::internal::Context& context) noexcept
        : SocketObsolete(context, socket::Type::Request, Direction::Connect)
        , curve::implementation::Client(static_cast<const SocketObsolete&>(*this))
    {}
    Request(const Request&) = delete;
    Request(Request&&) = delete;
    auto operator=(const Request&) -> Request& = delete;
    auto operator=(Request&&) -> Request& = delete;

    ~Request() final { stop(); }

private:
    // Polls in short steps so that a Close is noticed quickly; the timeout is tested after an empty poll.
    auto wait(const Lock& lock) const noexcept -> bool
    {
        using Clock = std::chrono::system_clock;
        const auto start = Clock::now();
        auto item = ::zmq_pollitem_t{native(lock), 0, ZMQ_POLLIN, 0};

        while (running_.load()) {
            ::sched_yield();
            const auto events = ::zmq_poll(&item, 1, poll_step_);

            if (0 < events) { return true; }

            if (0 > events) {
                util::LogError()(std::source_location::current())("Poll error: ")(last_error())(".").Flush();

                continue;
            }

            util::LogVerbose()(std::source_location::current())("No messages.").Flush();

            // A negative timeout waits until the socket is closed.
            const auto limit = receive_timeout_.load();

            if ((0 <= limit) && (std::chrono::milliseconds{limit} < (Clock::now() - start))) { return false; }
        }

        return false;
    }
};
} // namespace kessal::network::zeromq::socket::implementation

namespace kessal::factory
{
auto RequestSocket(const network::zeromq::internal::Context& context) noexcept(false)
    -> std::unique_ptr<network::zeromq::socket::Request>
{
    return std::make_unique<network::zeromq::socket::implementation::Request>(context);
}
} // namespace kessal::factory
