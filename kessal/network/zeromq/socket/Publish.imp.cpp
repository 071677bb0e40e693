#include "kessal/network/zeromq/socket/Publish.hpp"

#include <memory>
#include <utility>

#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/curve/Server.imp.hpp"
#include "kessal/network/zeromq/socket/SocketObsolete.factory.hpp"
#include "kessal/network/zeromq/socket/SocketObsolete.imp.hpp"

namespace kessal::network::zeromq::socket::implementation
{
class Publish final : virtual public socket::Publish,
                      public SocketObsolete,
                      public curve::implementation::Server
{
public:
    auto Send(Message&& message) const noexcept -> bool final { return send_locked(std::move(message)); }
    [[nodiscard]] auto clone() const noexcept(false) -> std::unique_ptr<socket::Publish> final
    {
        return std::make_unique<Publish>(context_);
    }

    explicit Publish(const zeromq::internal::Context& context) noexcept
        : SocketObsolete(context, socket::Type::Publish, Direction::Bind)
        , curve::implementation::Server(static_cast<const SocketObsolete&>(*this))
    {}
    Publish(const Publish&) = delete;
    Publish(Publish&&) = delete;
    auto operator=(const Publish&) -> Publish& = delete;
    auto operator=(Publish&&) -> Publish& = delete;

    ~Publish() final { stop(); }
};
} // namespace kessal::network::zeromq::socket::implementation

namespace kessal::factory
{
auto PublishSocket(const network::zeromq::internal::Context& context) noexcept(false)
    -> std::unique_ptr<network::zeromq::socket::Publish>
{
    return std::make_unique<network::zeromq::socket::implementation::Publish>(context);
}
} // namespace kessal::factory
