// ZAP requests as libzmq (or a peer posing as it) hands them to the authentication handler. The input is a
// list of frames, each a length byte followed by that many bytes (the last one may be cut short), making a
// whole message: routing frames, the first empty frame, then the request. A request that reads gets an
// answer addressed to the same routing frames that repeats its version and id.

#include <stdexcept>
#include <string>

#include "fuzz/Common.hpp"
#include "kessal/api/network/zap/Request.hpp"
#include "kessal/network/zeromq/Frame.hpp"
#include "kessal/network/zeromq/Message.hpp"

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    namespace zap = kessal::api::network::zap;
    namespace zmq = kessal::network::zeromq;
    auto input = fuzz::text(data, size);
    auto message = zmq::Message{};

    while (false == input.empty()) {
        const auto length = std::min<std::size_t>(static_cast<unsigned char>(input[0]), input.size() - 1u);
        message.AddFrame(input.substr(1u, length));
        input.remove_prefix(1u + length);
    }

    const auto payload = message.Payload();
    auto request = zap::Request{};

    try {
        request = zap::read_request(payload);
    } catch (const std::runtime_error&) {
        fuzz::require((payload.size() < 6u) || (payload[0].Bytes() != "1.0"));

        return 0;
    }

    fuzz::require(payload.size() >= 6u);
    fuzz::require(request.credentials_.size() == payload.size() - 6u);
    fuzz::require(request.domain_ == payload[2].Bytes());
    fuzz::require(request.mechanism_ == payload[5].Bytes());

    const auto reply = zap::make_reply(message, request, zap::Status::AuthFailure);
    fuzz::require(reply.EnvelopeFrames() == message.EnvelopeFrames());
    const auto answer = reply.Payload();
    fuzz::require(6u == answer.size());
    fuzz::require(answer[0].Bytes() == "1.0");
    fuzz::require(answer[1].Bytes() == payload[1].Bytes());
    fuzz::require(answer[2].Bytes() == "400");

    for (auto i = std::size_t{3}; i < answer.size(); ++i) {
        fuzz::require(0u == answer[i].size());
    }

    return 0;
}
