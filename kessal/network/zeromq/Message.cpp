#include "kessal/network/zeromq/Message.hpp"

#include <google/protobuf/message_lite.h>
#include <zmq.h>

#include <cstring>
#include <filesystem>
#include <ostream>
#include <utility>

#include "kessal/base/Amount.hpp"
#include "kessal/core/WriteBuffer.hpp"
#include "kessal/core/Writer.hpp"

#if defined(__SANITIZE_THREAD__)
#define KESSAL_ZMQ_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KESSAL_ZMQ_TSAN 1
#endif
#endif

#if defined(KESSAL_ZMQ_TSAN)
#include <sanitizer/tsan_interface.h>
#endif

namespace kessal::network::zeromq
{
Message::Message() noexcept = default;

Message::Message(const Message& rhs) noexcept(false)
    : frames_(rhs.frames_)
    , delimiter_(rhs.delimiter_)
{}

Message::Message(Message&& rhs) noexcept
    : frames_(std::move(rhs.frames_))
    , delimiter_(std::exchange(rhs.delimiter_, std::nullopt))
{
    rhs.frames_.clear();
}

auto Message::operator=(const Message& rhs) noexcept(false) -> Message&
{
    if (this != &rhs) {
        auto copy = Message{rhs};
        swap(copy);
    }

    return *this;
}

auto Message::operator=(Message&& rhs) noexcept -> Message&
{
    swap(rhs);

    return *this;
}

Message::~Message() = default;

auto Message::added(Frame& frame) noexcept -> Frame&
{
    if ((false == delimiter_.has_value()) && (0 == frame.size())) { delimiter_ = frames_.size() - 1u; }

    return frame;
}

auto Message::AddFrame() noexcept(false) -> Frame&
{
    return added(frames_.emplace_back());
}

auto Message::AddFrame(const void* bytes, std::size_t size) noexcept(false) -> Frame&
{
    return added(frames_.emplace_back(bytes, size));
}

auto Message::AddFrame(const char* text) noexcept(false) -> Frame&
{
    return AddFrame(std::string_view{text});
}

auto Message::AddFrame(std::string_view bytes) noexcept(false) -> Frame&
{
    return AddFrame(bytes.data(), bytes.size());
}

auto Message::AddFrame(const base::Amount& amount) noexcept(false) -> Frame&
{
    const auto before = frames_.size();

    if (false == amount.Serialize(AppendBytes())) { throw std::runtime_error{"failed to serialize amount"}; }

    if (frames_.size() == before) { return AddFrame(); }

    return frames_.back();
}

auto Message::AddFrame(Frame&& frame) noexcept(false) -> Frame&
{
    return added(frames_.emplace_back(std::move(frame)));
}

auto Message::AddFrame(const google::protobuf::MessageLite& record) noexcept(false) -> Frame&
{
    auto& frame = frames_.emplace_back(record.ByteSizeLong());

    if ((0 < frame.size()) &&
        (false == record.SerializeToArray(frame.data(), static_cast<int>(frame.size())))) {
        frames_.pop_back();

        throw std::runtime_error{"failed to serialize record"};
    }

    return added(frame);
}

auto Message::AppendBytes() noexcept(false) -> Writer
{
    return Writer{[this](std::size_t size) -> WriteBuffer {
                      auto& frame = added(frames_.emplace_back(size));

                      return WriteBuffer{std::span<std::byte>{static_cast<std::byte*>(frame.data()), size}};
                  },
                  {},
                  {}};
}

auto Message::CopyFrames(std::span<const Frame> frames) noexcept(false) -> void
{
    frames_.reserve(frames_.size() + frames.size());

    for (const auto& frame : frames) {
        added(frames_.emplace_back(frame));
    }
}

auto Message::MoveFrames(std::span<Frame> frames) noexcept(false) -> void
{
    frames_.reserve(frames_.size() + frames.size());

    for (auto& frame : frames) {
        added(frames_.emplace_back(std::move(frame)));
    }
}

auto Message::StartBody() noexcept(false) -> void
{
    if (false == delimiter_.has_value()) { AddFrame(); }
}

auto Message::EnsureDelimiter() noexcept(false) -> void
{
    if (frames_.empty()) {
        frames_.emplace_back();
        delimiter_ = 0u;
    } else if (false == delimiter_.has_value()) {
        if (1u == frames_.size()) {
            frames_.emplace(frames_.begin());
            delimiter_ = 0u;
        } else {
            // The first frame is taken as the routing frame.
            frames_.emplace(std::next(frames_.begin()));
            delimiter_ = 1u;
        }
    }
}

auto Message::Prepend(Frame&& frame) noexcept(false) -> Frame&
{
    if (frames_.empty()) {
        AddFrame(std::move(frame));

        if (false == delimiter_.has_value()) { AddFrame(); }
    } else if (delimiter_.has_value()) {
        frames_.emplace(frames_.begin(), std::move(frame));
        ++(*delimiter_);
    } else {
        frames_.emplace(frames_.begin());
        frames_.emplace(frames_.begin(), std::move(frame));
        delimiter_ = 1u;
    }

    return frames_.front();
}

auto Message::Prepend(socket::ID id) noexcept(false) -> Frame&
{
    return Prepend(Frame{&id, sizeof(id)});
}

auto Message::ExtractFront() noexcept(false) -> Frame
{
    if (frames_.empty()) { return {}; }

    auto out = Frame{std::move(frames_.front())};
    frames_.erase(frames_.begin());

    if (delimiter_.has_value()) {
        if (0u == *delimiter_) {
            delimiter_.reset();
        } else {
            --(*delimiter_);
        }
    }

    return out;
}

auto Message::get() const noexcept -> std::span<const Frame>
{
    return frames_;
}

auto Message::get() noexcept -> std::span<Frame>
{
    return frames_;
}

auto Message::envelope_end() const noexcept -> std::size_t
{
    return delimiter_.value_or(0u);
}

auto Message::Envelope() const& noexcept(false) -> zeromq::Envelope
{
    auto copy = std::vector<Frame>{frames_.begin(), std::next(frames_.begin(), envelope_end())};

    return zeromq::Envelope{std::span<Frame>{copy}};
}

auto Message::Envelope() && noexcept(false) -> zeromq::Envelope
{
    return zeromq::Envelope{std::span<Frame>{frames_.data(), envelope_end()}};
}

auto Message::EnvelopeFrames() const noexcept -> std::span<const Frame>
{
    return {frames_.data(), envelope_end()};
}

auto Message::Payload() const noexcept -> std::span<const Frame>
{
    if (delimiter_.has_value()) { return std::span<const Frame>{frames_}.subspan(*delimiter_ + 1u); }

    return frames_;
}

auto Message::Payload() noexcept -> std::span<Frame>
{
    if (delimiter_.has_value()) { return std::span<Frame>{frames_}.subspan(*delimiter_ + 1u); }

    return frames_;
}

auto Message::size() const noexcept -> std::size_t
{
    auto out = std::size_t{0};

    for (const auto& frame : frames_) {
        out += frame.size();
    }

    return out;
}

auto Message::swap(Message& rhs) noexcept -> void
{
    frames_.swap(rhs.frames_);
    delimiter_.swap(rhs.delimiter_);
}

auto tagged_message(const void* tag, std::size_t size, bool delimiter) noexcept(false) -> Message
{
    auto out = Message{};

    if (delimiter) { out.AddFrame(); }

    out.AddFrame(tag, size);

    return out;
}

namespace
{
auto reply(std::span<Frame> routing, bool delimiter) noexcept(false) -> Message
{
    auto out = Message{};
    out.MoveFrames(routing);

    if (delimiter) { out.StartBody(); }

    return out;
}
} // namespace

auto reply_to_message(const Envelope& envelope, bool delimiter) noexcept(false) -> Message
{
    auto copy = Envelope{envelope};

    return reply(copy.get(), delimiter);
}

auto reply_to_message(Envelope&& envelope, bool delimiter) noexcept(false) -> Message
{
    return reply(envelope.get(), delimiter);
}

auto reply_to_message(const Envelope& envelope, const void* body, std::size_t size,
                      bool delimiter) noexcept(false) -> Message
{
    auto out = reply_to_message(envelope, delimiter);
    out.AddFrame(body, size);

    return out;
}

auto reply_to_message(Envelope&& envelope, const void* body, std::size_t size, bool delimiter) noexcept(false)
    -> Message
{
    auto out = reply_to_message(std::move(envelope), delimiter);
    out.AddFrame(body, size);

    return out;
}

auto reply_to_message(const Message& request) noexcept(false) -> Message
{
    auto envelope = request.Envelope();
    const auto valid = envelope.IsValid();

    return reply_to_message(std::move(envelope), valid);
}

auto reply_to_message(Message&& request) noexcept(false) -> Message
{
    auto envelope = std::move(request).Envelope();
    const auto valid = envelope.IsValid();

    return reply_to_message(std::move(envelope), valid);
}

auto reply_to_message(const Message& request, const void* body, std::size_t size) noexcept(false) -> Message
{
    auto out = reply_to_message(request);
    out.AddFrame(body, size);

    return out;
}

namespace
{
#if defined(KESSAL_ZMQ_TSAN)
// libzmq is not built with the thread sanitizer, so the lock-free queue that hands a frame's buffer from the
// sending thread to the receiving one is invisible to it. Every frame's buffer is published as it goes into
// libzmq and taken up as it comes out, which is what the queue does; nothing else is hidden.
auto handed_over(zmq_msg_t* frame) noexcept -> void
{
    ::__tsan_release(::zmq_msg_data(frame));
}
auto taken_up(zmq_msg_t* frame) noexcept -> void
{
    ::__tsan_acquire(::zmq_msg_data(frame));
}
#else
auto handed_over(zmq_msg_t*) noexcept -> void {}
auto taken_up(zmq_msg_t*) noexcept -> void {}
#endif

auto report(std::ostream* log, const std::source_location& location) noexcept -> void
{
    if (nullptr == log) { return; }

    try {
        const auto file = std::filesystem::path{location.file_name()}.filename().string();
        *log << location.function_name() << " in " << file << ": " << ::zmq_strerror(::zmq_errno())
             << std::endl;
    } catch (...) {}
}

auto send(std::ostream* log, Message&& message, void* socket, int flags,
          const std::source_location& location) noexcept -> bool
{
    auto frames = message.get();
    const auto count = frames.size();

    for (auto i = std::size_t{0}; i < count; ++i) {
        const auto more = (i + 1u) < count;
        handed_over(frames[i]);

        if (-1 == ::zmq_msg_send(frames[i], socket, more ? (flags | ZMQ_SNDMORE) : flags)) {
            report(log, location);

            return false;
        }
    }

    return true;
}
} // namespace

auto send_from_message(std::ostream& log, Message&& message, void* socket, int flags,
                       const std::source_location& location) noexcept -> bool
{
    return send(&log, std::move(message), socket, flags, location);
}

auto send_from_message(Message&& message, void* socket, int flags) noexcept -> bool
{
    return send(nullptr, std::move(message), socket, flags, {});
}

auto receive_to_message(std::ostream& log, void* socket, Message& message, int flags,
                        const std::source_location& location) noexcept -> bool
{
    try {
        auto more = int{1};

        while (0 != more) {
            auto frame = Frame{};

            if (-1 == ::zmq_msg_recv(frame, socket, flags)) {
                report(&log, location);

                return false;
            }

            taken_up(frame);
            auto size = sizeof(more);

            if (-1 == ::zmq_getsockopt(socket, ZMQ_RCVMORE, &more, &size)) {
                report(&log, location);

                return false;
            }

            message.AddFrame(std::move(frame));
        }

        return true;
    } catch (...) {
        return false;
    }
}
} // namespace kessal::network::zeromq
