// Multipart messages as a peer sends them, and the readers of their frames. The input is a list of frames,
// each a length byte followed by that many bytes (the last one may be cut short). The frames travel through
// a real socket pair; what arrives is the same message, split at its first empty frame into envelope and
// payload. Each payload frame is then read as an amount, as an identifier and as a socket id: what reads
// writes back to a frame that reads the same.

#include <zmq.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzz/Common.hpp"
#include "kessal/base/Amount.factory.hpp"
#include "kessal/base/Amount.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/identifier/Generic.hpp"
#include "kessal/identifier/Readers.hpp"
#include "kessal/identifier/Types.hpp"
#include "kessal/network/zeromq/Frame.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Types.hpp"
#include "kessal/util/Bytes.hpp"

namespace
{
namespace zmq = kessal::network::zeromq;

// One connected pair over inproc, kept for the whole run.
struct Pair
{
    void* context_{::zmq_ctx_new()};
    void* out_{::zmq_socket(context_, ZMQ_PAIR)};
    void* in_{::zmq_socket(context_, ZMQ_PAIR)};

    Pair()
    {
        fuzz::require(0 == ::zmq_bind(in_, "inproc://fuzz"));
        fuzz::require(0 == ::zmq_connect(out_, "inproc://fuzz"));
    }
};

auto pair() -> Pair&
{
    static auto kept = Pair{};

    return kept;
}

auto frames_of(std::string_view input) -> std::vector<std::string_view>
{
    auto out = std::vector<std::string_view>{};

    while (false == input.empty()) {
        const auto size = std::min<std::size_t>(static_cast<unsigned char>(input[0]), input.size() - 1u);
        out.emplace_back(input.substr(1u, size));
        input.remove_prefix(1u + size);
    }

    return out;
}

auto check_split(const zmq::Message& message, const std::vector<std::string_view>& frames) -> void
{
    const auto all = message.get();
    fuzz::require(all.size() == frames.size());

    for (auto i = std::size_t{0}; i < frames.size(); ++i) {
        fuzz::require(all[i].Bytes() == frames[i]);
    }

    auto first_empty = std::optional<std::size_t>{};

    for (auto i = std::size_t{0}; i < frames.size(); ++i) {
        if (frames[i].empty()) {
            first_empty = i;
            break;
        }
    }

    fuzz::require(message.Delimiter() == first_empty);
    const auto envelope = message.EnvelopeFrames();
    const auto payload = message.Payload();

    if (first_empty.has_value()) {
        fuzz::require(envelope.size() == *first_empty);
        fuzz::require(envelope.size() + 1u + payload.size() == frames.size());
        fuzz::require((payload.empty()) || (payload.data() == all.data() + *first_empty + 1u));
    } else {
        fuzz::require(envelope.empty());
        fuzz::require(payload.size() == frames.size());
    }

    fuzz::require(message.Envelope().get() == envelope);
}

auto read_frame(const zmq::Frame& frame) -> void
{
    try {
        const auto amount = kessal::factory::Amount(frame);
        auto text = std::string{};
        fuzz::require(amount.Serialize(kessal::util::writer(text)));
        // Only the canonical text is read.
        fuzz::require(text == frame.Bytes());
    } catch (const std::exception&) {}

    // A record of the invalid type or algorithm is read with its hash but written without it: only the
    // others travel back and forth.
    if (const auto id = kessal::identifier::IdentifierFromZMQ(frame);
        (false == id.empty()) && (kessal::identifier::Type::invalid != id.Type()) &&
        (kessal::identifier::Algorithm::invalid != id.Algorithm())) {
        auto message = zmq::Message{};
        fuzz::require(id.Serialize(message));
        fuzz::require(1u == message.get().size());
        fuzz::require(kessal::identifier::IdentifierFromZMQ(message.get()[0]) == id);
    }

    try {
        const auto value = frame.as<zmq::socket::ID>();
        fuzz::require(sizeof(value) == frame.size());
        fuzz::require(0 == std::memcmp(&value, frame.data(), sizeof(value)));
    } catch (const std::runtime_error&) {
        fuzz::require(sizeof(zmq::socket::ID) != frame.size());
    }
}
} // namespace

extern "C" auto LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) -> int
{
    const auto frames = frames_of(fuzz::text(data, size));
    auto sent = zmq::Message{};

    for (const auto frame : frames) {
        sent.AddFrame(frame);
    }

    check_split(sent, frames);
    auto& sockets = pair();
    auto log = std::ostringstream{};
    fuzz::require(
        zmq::send_from_message(log, std::move(sent), sockets.out_, 0, std::source_location::current()));

    if (frames.empty()) { return 0; }

    auto received = zmq::Message{};
    fuzz::require(zmq::receive_to_message(log, sockets.in_, received, 0, std::source_location::current()));
    check_split(received, frames);

    for (const auto& frame : received.Payload()) {
        read_frame(frame);
    }

    return 0;
}
