#pragma once

#include <memory>
#include <string_view>

#include "kessal/network/zeromq/curve/Client.hpp"
#include "kessal/network/zeromq/socket/Sender.hpp"

namespace kessal::network::zeromq::socket
{
/// A dealer that sends from any thread and hands what it receives to its listen callback on its own thread.
class Dealer : virtual public curve::Client, virtual public Sender
{
public:
    virtual auto SetSocksProxy(std::string_view proxy) const noexcept -> bool = 0;
    /// A new dealer on the same context, direction and callback, without endpoints, options or keys.
    [[nodiscard]] virtual auto clone() const noexcept(false) -> std::unique_ptr<Dealer> = 0;
};
} // namespace kessal::network::zeromq::socket
