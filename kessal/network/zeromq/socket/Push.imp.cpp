#include "kessal/network/zeromq/socket/Push.hpp"

#include <memory>
#include <utility>

#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/curve/Client.imp.hpp"
#include "kessal/network/zeromq/socket/SocketObsolete.factory.hpp"
#include "kessal/network/zeromq/socket/SocketObsolete.imp.hpp"

namespace kessal::network::zeromq::socket::implementation
{
class Push final : virtual public socket::Push, public SocketObsolete, public curve::implementation::Client
{
public:
    auto Send(Message&& message) const noexcept -> bool final { return send_locked(std::move(message)); }
    [[nodiscard]] auto clone() const noexcept(false) -> std::unique_ptr<socket::Push> final
    {
        return std::make_unique<Push>(context_, direction_);
    }

    Push(const zeromq::internal::Context& context, Direction direction) noexcept
        : SocketObsolete(context, socket::Type::Push, direction)
        , curve::implementation::Client(static_cast<const SocketObsolete&>(*this))
    {}
    Push(const Push&) = delete;
    Push(Push&&) = delete;
    auto operator=(const Push&) -> Push& = delete;
    auto operator=(Push&&) -> Push& = delete;

    ~Push() final { stop(); }
};
} // namespace kessal::network::zeromq::socket::implementation

namespace kessal::factory
{
auto PushSocket(const network::zeromq::internal::Context& context, bool connect) noexcept(false)
    -> std::unique_ptr<network::zeromq::socket::Push>
{
    using network::zeromq::socket::Direction;

    return std::make_unique<network::zeromq::socket::implementation::Push>(
        context, connect ? Direction::Connect : Direction::Bind);
}
} // namespace kessal::factory
