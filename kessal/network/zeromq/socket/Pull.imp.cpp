#include "kessal/network/zeromq/socket/Pull.hpp"

#include <memory>
#include <string>
#include <utility>

#include "kessal/network/zeromq/ListenCallback.hpp"
#include "kessal/network/zeromq/curve/Server.imp.hpp"
#include "kessal/network/zeromq/socket/Receiver.imp.hpp"
#include "kessal/network/zeromq/socket/SocketObsolete.factory.hpp"

namespace kessal::network::zeromq::socket::implementation
{
class Pull final : virtual public socket::Pull, public Receiver, public curve::implementation::Server
{
public:
    /// A clone of a pull socket without a callback has none either: it would read and drop messages.
    [[nodiscard]] auto clone() const noexcept(false) -> std::unique_ptr<socket::Pull> final
    {
        if (nullptr != own_) {
            return std::make_unique<Pull>(context_, direction_, ListenCallback::Factory(), "Pull");
        }

        return std::make_unique<Pull>(context_, direction_, callback_, "Pull");
    }

    Pull(const zeromq::internal::Context& context, Direction direction, ListenCallback& callback,
         std::string_view name) noexcept
        : Receiver(context, socket::Type::Pull, direction, callback, name)
        , curve::implementation::Server(static_cast<const SocketObsolete&>(*this))
        , own_()
    {
        start_thread();
    }
    /// Holds a callback of its own that drops everything, and starts no thread.
    Pull(const zeromq::internal::Context& context, Direction direction, std::unique_ptr<ListenCallback> own,
         std::string_view name) noexcept
        : Receiver(context, socket::Type::Pull, direction, *own, name)
        , curve::implementation::Server(static_cast<const SocketObsolete&>(*this))
        , own_(std::move(own))
    {}
    Pull(const Pull&) = delete;
    Pull(Pull&&) = delete;
    auto operator=(const Pull&) -> Pull& = delete;
    auto operator=(Pull&&) -> Pull& = delete;

    ~Pull() final { stop(); }

private:
    const std::unique_ptr<ListenCallback> own_;
};
} // namespace kessal::network::zeromq::socket::implementation

namespace kessal::factory
{
auto PullSocket(const network::zeromq::internal::Context& context, bool connect,
                std::string_view name) noexcept(false) -> std::unique_ptr<network::zeromq::socket::Pull>
{
    using network::zeromq::socket::Direction;

    return std::make_unique<network::zeromq::socket::implementation::Pull>(
        context, connect ? Direction::Connect : Direction::Bind, network::zeromq::ListenCallback::Factory(),
        name);
}

auto PullSocket(const network::zeromq::internal::Context& context, bool connect,
                network::zeromq::ListenCallback& callback, std::string_view name) noexcept(false)
    -> std::unique_ptr<network::zeromq::socket::Pull>
{
    using network::zeromq::socket::Direction;

    return std::make_unique<network::zeromq::socket::implementation::Pull>(
        context, connect ? Direction::Connect : Direction::Bind, callback, name);
}
} // namespace kessal::factory
