#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <source_location>
#include <span>
#include <string_view>
#include <vector>

#include "kessal/network/zeromq/Envelope.hpp"
#include "kessal/network/zeromq/Frame.hpp"
#include "kessal/network/zeromq/Types.hpp"

namespace google::protobuf
{
class MessageLite;
} // namespace google::protobuf

namespace kessal
{
class Writer;
} // namespace kessal

namespace kessal::base
{
class Amount;
} // namespace kessal::base

namespace kessal::network::zeromq
{
/// A multipart message: frames in order and an optional delimiter, an empty frame that splits them into an
/// envelope (the routing frames before it) and a payload (the frames after it, or every frame when there is
/// no delimiter). While no delimiter is set, the first empty frame added becomes it; later empty frames are
/// ordinary frames. Built by one thread and handed on by moving. Not synchronised.
class Message
{
public:
    /// Every AddFrame appends one frame, applies the delimiter rule and returns the new frame.
    auto AddFrame() noexcept(false) -> Frame&;
    auto AddFrame(const void* bytes, std::size_t size) noexcept(false) -> Frame&;
    /// The text's characters without the terminating NUL; a null pointer is a caller error.
    auto AddFrame(const char* text) noexcept(false) -> Frame&;
    auto AddFrame(std::string_view bytes) noexcept(false) -> Frame&;
    /// The amount's serialised text.
    auto AddFrame(const base::Amount& amount) noexcept(false) -> Frame&;
    auto AddFrame(Frame&& frame) noexcept(false) -> Frame&;
    /// The serialised record.
    auto AddFrame(const google::protobuf::MessageLite& record) noexcept(false) -> Frame&;
    /// A writer whose one reservation of N bytes appends a frame of N bytes.
    [[nodiscard]] auto AppendBytes() noexcept(false) -> Writer;
    auto CopyFrames(std::span<const Frame> frames) noexcept(false) -> void;
    /// The source frames become empty frames.
    auto MoveFrames(std::span<Frame> frames) noexcept(false) -> void;
    /// Appends the delimiter unless the message has one.
    auto StartBody() noexcept(false) -> void;
    /// Makes sure the message has a delimiter: [] for no frames, [][a] for one, [a][][b...] for more.
    auto EnsureDelimiter() noexcept(false) -> void;
    /// Inserts `frame` at the front, giving [frame][] + old frames when there was no delimiter.
    auto Prepend(Frame&& frame) noexcept(false) -> Frame&;
    /// Prepends an 8-byte frame holding the socket id in host byte order.
    auto Prepend(socket::ID id) noexcept(false) -> Frame&;
    /// Removes and returns the first frame. Removing the delimiter leaves the message without one.
    [[nodiscard]] auto ExtractFront() noexcept(false) -> Frame;

    /// Every frame, delimiter included.
    [[nodiscard]] auto get() const noexcept -> std::span<const Frame>;
    [[nodiscard]] auto get() noexcept -> std::span<Frame>;
    [[nodiscard]] auto Delimiter() const noexcept -> std::optional<std::size_t> { return delimiter_; }
    /// A copy of the envelope frames.
    [[nodiscard]] auto Envelope() const& noexcept(false) -> zeromq::Envelope;
    /// The envelope frames moved out; the message keeps its frame count and delimiter.
    [[nodiscard]] auto Envelope() && noexcept(false) -> zeromq::Envelope;
    /// The routing frames in place.
    [[nodiscard]] auto EnvelopeFrames() const noexcept -> std::span<const Frame>;
    [[nodiscard]] auto Payload() const noexcept -> std::span<const Frame>;
    [[nodiscard]] auto Payload() noexcept -> std::span<Frame>;
    /// The total number of bytes in all frames.
    [[nodiscard]] auto size() const noexcept -> std::size_t;

    auto swap(Message& rhs) noexcept -> void;

    Message() noexcept;
    Message(const Message& rhs) noexcept(false);
    /// The source is left empty.
    Message(Message&& rhs) noexcept;
    auto operator=(const Message& rhs) noexcept(false) -> Message&;
    /// Exchanges the two messages' contents.
    auto operator=(Message&& rhs) noexcept -> Message&;

    ~Message();

private:
    std::vector<Frame> frames_;
    std::optional<std::size_t> delimiter_;

    auto added(Frame& frame) noexcept -> Frame&;
    [[nodiscard]] auto envelope_end() const noexcept -> std::size_t;
};

/// [] when `delimiter`, then one frame holding the tag bytes.
[[nodiscard]] auto tagged_message(const void* tag, std::size_t size, bool delimiter) noexcept(false)
    -> Message;
/// Copies or moves the routing frames, then a delimiter when asked and none is set yet.
[[nodiscard]] auto reply_to_message(const Envelope& envelope, bool delimiter) noexcept(false) -> Message;
[[nodiscard]] auto reply_to_message(Envelope&& envelope, bool delimiter) noexcept(false) -> Message;
[[nodiscard]] auto reply_to_message(const Envelope& envelope, const void* body, std::size_t size,
                                    bool delimiter) noexcept(false) -> Message;
[[nodiscard]] auto reply_to_message(Envelope&& envelope, const void* body, std::size_t size,
                                    bool delimiter) noexcept(false) -> Message;
/// The request's routing frames followed by a delimiter when it has any; an empty message otherwise.
[[nodiscard]] auto reply_to_message(const Message& request) noexcept(false) -> Message;
[[nodiscard]] auto reply_to_message(Message&& request) noexcept(false) -> Message;
[[nodiscard]] auto reply_to_message(const Message& request, const void* body,
                                    std::size_t size) noexcept(false) -> Message;

/// Sends every frame (SNDMORE on all but the last) and empties the message. The first failure stops the send;
/// frames already sent stay sent, and one line naming the calling site and the error goes to `log`. An empty
/// message is not sent and counts as success.
auto send_from_message(std::ostream& log, Message&& message, void* socket, int flags,
                       const std::source_location& location) noexcept -> bool;
/// As above, without any log output.
auto send_from_message(Message&& message, void* socket, int flags) noexcept -> bool;
/// Receives one whole multipart message and appends its frames. On failure the frames received so far stay,
/// one line goes to `log` and the result is false.
auto receive_to_message(std::ostream& log, void* socket, Message& message, int flags,
                        const std::source_location& location) noexcept -> bool;
} // namespace kessal::network::zeromq
