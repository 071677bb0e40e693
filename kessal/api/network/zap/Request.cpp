#include "kessal/api/network/zap/Request.hpp"

#include <stdexcept>
#include <string>

#include "kessal/network/zeromq/Frame.hpp"
#include "kessal/network/zeromq/Message.hpp"

namespace kessal::api::network::zap
{
namespace
{
constexpr auto version_ = std::string_view{"1.0"};
constexpr auto minimum_frames_ = std::size_t{6};
} // namespace

auto read_request(std::span<const kessal::network::zeromq::Frame> payload) noexcept(false) -> Request
{
    if (payload.size() < minimum_frames_) { throw std::runtime_error{"received invalid ZAP message"}; }

    if (payload[0].Bytes() != version_) { throw std::runtime_error{"invalid ZAP version"}; }

    return {payload[0].Bytes(),
            payload[1].Bytes(),
            payload[2].Bytes(),
            payload[3].Bytes(),
            payload[4].Bytes(),
            payload[5].Bytes(),
            payload.subspan(minimum_frames_)};
}

auto make_reply(const kessal::network::zeromq::Message& message, const Request& request,
                Status status) noexcept(false) -> kessal::network::zeromq::Message
{
    auto out = kessal::network::zeromq::reply_to_message(message.Envelope(), true);
    out.AddFrame(request.version_);
    out.AddFrame(request.id_);
    out.AddFrame(std::to_string(static_cast<int>(status)));
    out.AddFrame();
    out.AddFrame();
    out.AddFrame();

    return out;
}
} // namespace kessal::api::network::zap
