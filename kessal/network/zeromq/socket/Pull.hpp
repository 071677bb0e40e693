#pragma once

#include <memory>

#include "kessal/network/zeromq/curve/Server.hpp"

namespace kessal::network::zeromq::socket
{
/// A pull socket that hands what it receives to its listen callback on its own thread. Made without a
/// callback it has no thread and drops nothing: it never reads.
class Pull : virtual public curve::Server
{
public:
    [[nodiscard]] virtual auto clone() const noexcept(false) -> std::unique_ptr<Pull> = 0;
};
} // namespace kessal::network::zeromq::socket
