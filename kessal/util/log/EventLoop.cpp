#include "kessal/util/log/EventLoop.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "kessal/api/session/Endpoints.internal.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/WorkType.hpp"
#include "kessal/util/log/Backend.hpp"
#include "kessal/util/log/backend/Console.hpp"
#include "kessal/util/log/backend/ZeroMQ.hpp"

namespace kessal::util::log
{
namespace zmq = network::zeromq;

namespace
{
// The frames after the delimiter: work type, level, text, thread, to_stderr, terminate.
constexpr auto log_frames_ = std::size_t{6};

auto render(std::thread::id thread) noexcept(false) -> std::string
{
    auto out = std::ostringstream{};
    out << thread;

    return out.str();
}

// One thread's end of the log road.
class PushLogger final : public Backend
{
public:
    auto Print(std::thread::id thread, std::string_view text, int level, bool to_stderr,
               bool terminate) const noexcept -> void final
    {
        try {
            if (auto context = context_.lock(); nullptr != context) {
                const auto type = VQ_ZMQ_LOG_MESSAGE;
                const auto id = render(thread);
                const auto level32 = static_cast<std::int32_t>(level);
                const auto err = static_cast<std::uint8_t>(to_stderr);
                const auto fatal = static_cast<std::uint8_t>(terminate);
                auto message = zmq::tagged_message(&type, sizeof(type), true);
                message.AddFrame(&level32, sizeof(level32));
                message.AddFrame(text);
                message.AddFrame(id);
                message.AddFrame(&err, sizeof(err));
                message.AddFrame(&fatal, sizeof(fatal));
                socket_.Internal().SendDeferred(std::move(message), std::source_location::current(), true);

                return;
            }
        } catch (...) {}

        backend::Console::Get().Print(thread, text, level, to_stderr, terminate);
    }

    explicit PushLogger(std::shared_ptr<const zmq::internal::Context> context) noexcept(false)
        : context_(context)
        , socket_(context->MakeSocket(zmq::socket::Type::Push))
    {
        const auto here = std::source_location::current();

        if ((false == socket_.Internal().SetOutgoingHWM(0, here)) ||
            (false == socket_.Connect(LogEndpoint()))) {
            // Below the log road: the log streams would come back to this logger.
            util::startup_failure("the log socket of a thread cannot connect to the log road");
        }
    }

private:
    const std::weak_ptr<const zmq::internal::Context> context_;
    // Used only by the thread the logger belongs to.
    mutable zmq::Socket socket_;
};

auto make_push_logger(std::shared_ptr<const zmq::internal::Context> context) -> std::shared_ptr<const Backend>
{
    return std::make_shared<const PushLogger>(std::move(context));
}

// Printed straight to the console: logging it through the road would come back here.
auto drop(std::string_view why) noexcept -> void
{
    try {
        const auto text = std::string{"log event loop: dropped a malformed log message: "}.append(why);
        backend::Console::Get().Print(std::this_thread::get_id(), text, -1, true, false);
    } catch (...) {}
}

auto print(const zmq::Message& message) noexcept -> void
{
    const auto body = message.Payload();

    if (log_frames_ != body.size()) {
        drop("expected 6 frames, got " + std::to_string(body.size()));

        return;
    }

    try {
        const auto level = body[1].as<std::int32_t>();
        const auto to_stderr = body[4].as<std::uint8_t>();
        const auto terminate = body[5].as<std::uint8_t>();

        if ((1u < to_stderr) || (1u < terminate)) { throw std::runtime_error{"flag out of range"}; }

        backend::Console::Get().Print(body[3].Bytes(), body[2].Bytes(), level, 1u == to_stderr,
                                      1u == terminate);
    } catch (const std::exception& e) {
        drop(e.what());
    }
}
} // namespace

auto LogEndpoint() noexcept(false) -> std::string
{
    return std::string{api::session::internal::Endpoints::LogBackend()};
}

auto InstallLogRoad() noexcept -> void
{
    backend::ZeroMQ::InstallPushLoggerFactory(&make_push_logger);
}

auto EventLoop::Run(const api::Context&, const eventloop::state::PreInit& state, eventloop::Socket,
                    std::span<eventloop::Socket> internal, std::span<eventloop::Socket>,
                    Strategy alloc) noexcept(false) -> bool
{
    internal[0].Bind(state, LogEndpoint(), alloc);

    return true;
}

auto EventLoop::Run(const api::Context&, const eventloop::state::ProcessMessage&, eventloop::SocketIndex,
                    WorkType type, Message&& message, Strategy) noexcept(false) -> bool
{
    if (type.has_value() && (static_cast<std::uint16_t>(VQ_ZMQ_LOG_MESSAGE) == *type)) { print(message); }

    return true;
}
} // namespace kessal::util::log
