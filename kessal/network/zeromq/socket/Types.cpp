#include "kessal/network/zeromq/socket/Types.hpp"

#include <zmq.h>

#include <array>

namespace kessal::network::zeromq::socket
{
namespace
{
struct Row
{
    std::string_view text_;
    int native_;
};

constexpr auto rows_ = std::array<Row, 10>{{
    {"Error", 0},
    {"ZMQ_REQ", ZMQ_REQ},
    {"ZMQ_REP", ZMQ_REP},
    {"ZMQ_PUB", ZMQ_PUB},
    {"ZMQ_SUB", ZMQ_SUB},
    {"ZMQ_PUSH", ZMQ_PUSH},
    {"ZMQ_PULL", ZMQ_PULL},
    {"ZMQ_PAIR", ZMQ_PAIR},
    {"ZMQ_DEALER", ZMQ_DEALER},
    {"ZMQ_ROUTER", ZMQ_ROUTER},
}};
} // namespace

auto print(Type type) noexcept -> std::string_view
{
    const auto i = static_cast<std::size_t>(type);

    if (i < rows_.size()) { return rows_[i].text_; }

    return "unknown network::zeromq::socket::Type";
}

auto to_native(Type type) noexcept -> int
{
    const auto i = static_cast<std::size_t>(type);

    if (i < rows_.size()) { return rows_[i].native_; }

    return 0;
}
} // namespace kessal::network::zeromq::socket
