#include "kessal/network/zeromq/socket/Dealer.hpp"

#include <memory>
#include <source_location>
#include <string>
#include <utility>

#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/curve/Client.imp.hpp"
#include "kessal/network/zeromq/socket/Bidirectional.imp.hpp"
#include "kessal/network/zeromq/socket/SocketObsolete.factory.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::network::zeromq::socket::implementation
{
class Dealer final : virtual public socket::Dealer, public Bidirectional, public curve::implementation::Client
{
public:
    auto Send(Message&& message) const noexcept -> bool final { return send(std::move(message)); }
    auto SetSocksProxy(std::string_view proxy) const noexcept -> bool final { return set_socks_proxy(proxy); }
    [[nodiscard]] auto clone() const noexcept(false) -> std::unique_ptr<socket::Dealer> final
    {
        return std::make_unique<Dealer>(context_, direction_, callback_, "Dealer");
    }

    Dealer(const zeromq::internal::Context& context, Direction direction, ListenCallback& callback,
           std::string_view name) noexcept
        : Bidirectional(context, socket::Type::Dealer, direction, callback,
                        std::string{name}.append(" dealer"))
        , curve::implementation::Client(static_cast<const SocketObsolete&>(*this))
    {
        init();
    }
    Dealer(const Dealer&) = delete;
    Dealer(Dealer&&) = delete;
    auto operator=(const Dealer&) -> Dealer& = delete;
    auto operator=(Dealer&&) -> Dealer& = delete;

    ~Dealer() final { stop(); }

private:
    auto process_incoming(const Lock& lock, Message&& message) const noexcept -> void final
    {
        util::LogTrace()(std::source_location::current())("Incoming messaged received. Triggering callback.")
            .Flush();
        Bidirectional::process_incoming(lock, std::move(message));
        util::LogTrace()(std::source_location::current())("Done.").Flush();
    }
};
} // namespace kessal::network::zeromq::socket::implementation

namespace kessal::factory
{
auto DealerSocket(const network::zeromq::internal::Context& context, bool connect,
                  network::zeromq::ListenCallback& callback, std::string_view name) noexcept(false)
    -> std::unique_ptr<network::zeromq::socket::Dealer>
{
    using network::zeromq::socket::Direction;

    return std::make_unique<network::zeromq::socket::implementation::Dealer>(
        context, connect ? Direction::Connect : Direction::Bind, callback, name);
}
} // namespace kessal::factory
