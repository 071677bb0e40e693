#include "kessal/network/zeromq/socket/Subscribe.hpp"

#include <zmq.h>

#include <memory>
#include <source_location>
#include <string>
#include <utility>

#include "kessal/network/zeromq/curve/Client.imp.hpp"
#include "kessal/network/zeromq/socket/Receiver.imp.hpp"
#include "kessal/network/zeromq/socket/SocketObsolete.factory.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::network::zeromq::socket::implementation
{
namespace
{
auto thread_name(std::string_view name) noexcept(false) -> std::string
{
    return name.empty() ? std::string{"Subscribe"} : std::string{name}.append(" subscribe");
}
} // namespace

class Subscribe final : virtual public socket::Subscribe,
                        public Receiver,
                        public curve::implementation::Client
{
public:
    auto SetSocksProxy(std::string_view proxy) const noexcept -> bool final { return set_socks_proxy(proxy); }
    [[nodiscard]] auto clone() const noexcept(false) -> std::unique_ptr<socket::Subscribe> final
    {
        return std::make_unique<Subscribe>(context_, callback_, "Subscribe");
    }

    Subscribe(const zeromq::internal::Context& context, ListenCallback& callback,
              std::string_view name) noexcept
        : Receiver(context, socket::Type::Subscribe, Direction::Connect, callback, thread_name(name))
        , curve::implementation::Client(static_cast<const SocketObsolete&>(*this))
    {
        init();
    }
    Subscribe(const Subscribe&) = delete;
    Subscribe(Subscribe&&) = delete;
    auto operator=(const Subscribe&) -> Subscribe& = delete;
    auto operator=(Subscribe&&) -> Subscribe& = delete;

    ~Subscribe() final { stop(); }

private:
    auto init() noexcept -> void
    {
        {
            auto lock = Lock{lock_};

            // An empty prefix: every message is taken.
            if (0 != ::zmq_setsockopt(native(lock), ZMQ_SUBSCRIBE, "", 0)) {
                util::broken_invariant("a subscriber subscribes to every message");
            }
        }

        start_thread();
    }
};
} // namespace kessal::network::zeromq::socket::implementation

namespace kessal::factory
{
auto SubscribeSocket(const network::zeromq::internal::Context& context,
                     network::zeromq::ListenCallback& callback, std::string_view name) noexcept(false)
    -> std::unique_ptr<network::zeromq::socket::Subscribe>
{
    return std::make_unique<network::zeromq::socket::implementation::Subscribe>(context, callback, name);
}
} // namespace kessal::factory
