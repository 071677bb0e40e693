#pragma once

#include <memory>
#include <string_view>

#include "kessal/network/zeromq/curve/Client.hpp"

namespace kessal::network::zeromq::socket
{
/// A subscriber to every message of the publishers it connects to, handed to its listen callback on its own
/// thread.
class Subscribe : virtual public curve::Client
{
public:
    virtual auto SetSocksProxy(std::string_view proxy) const noexcept -> bool = 0;
    [[nodiscard]] virtual auto clone() const noexcept(false) -> std::unique_ptr<Subscribe> = 0;
};
} // namespace kessal::network::zeromq::socket
