#include "kessal/util/ShutdownSender.hpp"

#include <boost/system/error_code.hpp>

#include <chrono>
#include <cstdint>
#include <source_location>
#include <utility>

#include "kessal/api/Network.hpp"
#include "kessal/api/network/Asio.hpp"
#include "kessal/api/network/Asio.internal.hpp"
#include "kessal/api/network/ZeroMQ.hpp"
#include "kessal/network/zeromq/Context.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/network/zeromq/socket/Types.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/ShutdownSenderPrivate.hpp"
#include "kessal/util/WorkType.hpp"

namespace kessal::util
{
namespace zmq = network::zeromq;

namespace
{
auto make_socket(const api::Network& network, std::string_view endpoint) noexcept -> zmq::Socket
{
    try {
        auto socket = network.ZeroMQ().Context().Internal().MakeSocket(zmq::socket::Type::Publish);
        const auto here = std::source_location::current();
        auto& imp = socket.Internal();

        if (imp.SetLinger(std::chrono::milliseconds{1000}, here) &&
            imp.SetSendTimeout(std::chrono::milliseconds{10000}, here) && socket.Bind(endpoint)) {
            return socket;
        }
    } catch (...) {}

    util::broken_invariant("the shutdown sender binds its endpoint");
}

auto notice() noexcept(false) -> zmq::Message
{
    const auto type = static_cast<std::uint16_t>(WorkType::Shutdown);
    auto message = zmq::tagged_message(&type, sizeof(type), true);
    message.AddFrame(std::string_view{"shutdown"});

    return message;
}
} // namespace

ShutdownSenderPrivate::ShutdownSenderPrivate(const api::Network& network, std::string_view endpoint,
                                             std::string_view description) noexcept
    : description_(description)
    , activated_(false)
    , lock_()
    , socket_(std::in_place, make_socket(network, endpoint))
    , timer_(network.Asio().Internal().GetTimer())
{}

auto ShutdownSenderPrivate::Activate() noexcept -> void
{
    LogInsane()(std::source_location::current())(description_).Flush();
    activated_.store(true);
    // The timer is armed and cancelled from the caller's thread and from its own callback's thread, and a
    // timer object is not safe for concurrent use: every use happens under the lock.
    auto lock = RecursiveLock{lock_};

    // The sender is closing: no more repetitions. A timer without a pool completes its wait at once, on this
    // thread, inside the lock: that is no repetition either.
    if ((false == socket_.has_value()) || arming_) { return; }

    try {
        socket_->Internal().SendDeferred(notice(), std::source_location::current(), true);
    } catch (...) {
        // A notice that cannot be sent is dropped; the next repetition tries again.
    }

    timer_.SetRelative(std::chrono::seconds{1});
    arming_ = true;
    timer_.Wait([weak = weak_from_this()](const boost::system::error_code& error) {
        if (error) {
            LogInsane()(std::source_location::current())(error.message()).Flush();

            return;
        }

        if (auto me = weak.lock(); nullptr != me) { me->Activate(); }
    });
    arming_ = false;
}

auto ShutdownSenderPrivate::Close() noexcept -> void
{
    if (false == activated_.load()) { Activate(); }

    auto lock = RecursiveLock{lock_};
    timer_.Cancel();

    if (socket_.has_value()) {
        socket_->Internal().Close();
        socket_.reset();
    }
}

ShutdownSender::ShutdownSender(const api::Network& network, std::string_view endpoint,
                               std::string_view description) noexcept
    : endpoint_(endpoint)
    , imp_(std::make_shared<ShutdownSenderPrivate>(network, endpoint, description))
{}

auto ShutdownSender::Activate() noexcept -> void
{
    imp_->Activate();
}

auto ShutdownSender::Activated() const noexcept -> bool
{
    return imp_->Activated();
}

ShutdownSender::~ShutdownSender()
{
    imp_->Close();
}
} // namespace kessal::util
