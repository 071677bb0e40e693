#include "kessal/network/asio/SocketPrivate.hpp"

#include <boost/asio/buffer.hpp>
#include <boost/asio/completion_condition.hpp>
#include <boost/asio/error.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <cstring>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/network/asio/EndpointPrivate.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::network::asio
{
namespace
{
auto as_frame(std::uint64_t value) -> std::string
{
    auto out = std::string(sizeof(value), '\0');
    std::memcpy(out.data(), &value, sizeof(value));

    return out;
}

/// A deadline for one operation on the strand: when it passes first, the connection is given up.
auto arm(boost::asio::steady_timer& timer, std::chrono::milliseconds after, std::function<void()> expired)
    -> void
{
    timer.expires_after(after);
    timer.async_wait([expired = std::move(expired)](const boost::system::error_code& ec) {
        if (false == static_cast<bool>(ec)) { expired(); }
    });
}
} // namespace

auto SocketPrivate::Buffer::Finish(std::uint64_t id) noexcept -> void
{
    receive_.erase(id);
    transmit_.erase(id);
    storage_.erase(id);
}

auto SocketPrivate::Buffer::Receive(Reply reply, std::uint16_t type, std::string endpoint,
                                    std::uint64_t count) -> ReceiveRecord&
{
    const auto id = next_id_++;
    auto [bytes, added] = storage_.try_emplace(id);

    if (false == added) { util::broken_invariant("a buffer number is used once"); }

    if (false == bytes->second.resize(static_cast<std::size_t>(count))) { throw std::bad_alloc{}; }

    auto [record, inserted] = receive_.try_emplace(
        id, ReceiveRecord{id, std::addressof(bytes->second), std::move(endpoint), type, std::move(reply)});

    if (false == inserted) { util::broken_invariant("a transfer number is used once"); }

    return record->second;
}

auto SocketPrivate::Buffer::Transmit(Reply reply, std::string_view bytes) -> TransmitRecord&
{
    const auto id = next_id_++;
    auto [copy, added] = storage_.try_emplace(id, bytes);

    if (false == added) { util::broken_invariant("a buffer number is used once"); }

    auto [record, inserted] =
        transmit_.try_emplace(id, TransmitRecord{id, copy->second.Bytes(), std::move(reply)});

    if (false == inserted) { util::broken_invariant("a transfer number is used once"); }

    return record->second;
}

SocketPrivate::SocketPrivate(boost::asio::io_context& asio, const Endpoint& endpoint, Timeouts timeouts)
    : endpoint_(endpoint)
    , timeouts_(timeouts)
    , strand_(boost::asio::make_strand(asio))
    , lock_()
    , buffer_()
    , socket_(strand_)
    , writes_()
{}

SocketPrivate::SocketPrivate(boost::asio::io_context& asio, Endpoint&& endpoint,
                             boost::asio::ip::tcp::socket&& socket, Timeouts timeouts)
    : endpoint_(std::move(endpoint))
    , timeouts_(timeouts)
    , strand_(boost::asio::make_strand(asio))
    , lock_()
    , buffer_()
    , socket_(strand_)
    , writes_()
{
    const auto protocol = socket.local_endpoint().protocol();
    socket_.assign(protocol, socket.release());
}

auto SocketPrivate::Connect(Reply reply) noexcept -> bool
{
    try {
        if (false == static_cast<bool>(reply)) { throw std::runtime_error{"invalid reply"}; }

        boost::asio::post(strand_, [me = shared_from_this(), reply = std::move(reply)]() mutable {
            const auto& target = me->endpoint_.Internal().data_;
            auto text = me->endpoint_.str();
            auto ec = boost::system::error_code{};

            if (false == me->socket_.is_open()) { me->socket_.open(target.protocol(), ec); }

            if (ec) {
                reply(disconnect_type_, {std::move(text), ec.message()});

                return;
            }

            auto timer = std::make_shared<boost::asio::steady_timer>(me->strand_);
            auto timed_out = std::make_shared<bool>(false);
            arm(*timer, me->timeouts_.connect_, [me, timed_out] {
                *timed_out = true;
                me->Close();
            });
            me->socket_.async_connect(
                target, [me, timer, timed_out, text = std::move(text),
                         reply = std::move(reply)](boost::system::error_code error) mutable {
                    timer->cancel();

                    if (*timed_out) { error = boost::asio::error::timed_out; }

                    if (error) {
                        util::LogVerbose()("asio connect error: ")(error.message()).Flush();
                        reply(disconnect_type_, {std::move(text), error.message()});
                    } else {
                        reply(connect_type_, {std::move(text)});
                    }
                });
        });

        return true;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto SocketPrivate::Receive(Reply reply, std::uint16_t type, std::uint64_t count) noexcept -> bool
{
    try {
        if (false == static_cast<bool>(reply)) { throw std::runtime_error{"invalid reply"}; }

        if (count > receive_limit_) {
            throw std::runtime_error{"refusing to receive " + std::to_string(count) + " bytes from " +
                                     endpoint_.str() + ": more than " + std::to_string(receive_limit_)};
        }

        auto* record = [&] {
            auto lock = std::lock_guard{lock_};

            return std::addressof(buffer_.Receive(std::move(reply), type, endpoint_.str(), count));
        }();
        boost::asio::post(strand_, [me = shared_from_this(), record] {
            auto timer = std::make_shared<boost::asio::steady_timer>(me->strand_);
            auto timed_out = std::make_shared<bool>(false);
            arm(*timer, me->timeouts_.receive_, [me, timed_out] {
                *timed_out = true;
                me->Close();
            });
            boost::asio::async_read(
                me->socket_, boost::asio::buffer(record->bytes_->data(), record->bytes_->size()),
                boost::asio::transfer_exactly(record->bytes_->size()),
                [me, record, timer, timed_out](boost::system::error_code error, std::size_t) {
                    timer->cancel();

                    if (*timed_out) { error = boost::asio::error::timed_out; }

                    if (error) {
                        record->reply_(disconnect_type_, {record->endpoint_, error.message()});
                    } else {
                        record->reply_(record->type_, {std::string{record->bytes_->Bytes()}});
                    }

                    me->finish(record->id_);
                });
        });

        return true;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto SocketPrivate::Transmit(Reply reply, std::string_view bytes) noexcept -> bool
{
    try {
        if (false == static_cast<bool>(reply)) { throw std::runtime_error{"invalid reply"}; }

        auto* record = [&] {
            auto lock = std::lock_guard{lock_};

            return std::addressof(buffer_.Transmit(std::move(reply), bytes));
        }();
        boost::asio::post(strand_, [me = shared_from_this(), record] {
            me->writes_.push_back(record);

            // A write is already in progress: this one follows it.
            if (1u == me->writes_.size()) { me->write_next(); }
        });

        return true;
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return false;
    }
}

auto SocketPrivate::write_next() noexcept -> void
{
    if (writes_.empty()) { return; }

    auto* record = writes_.front();
    boost::asio::async_write(
        socket_, boost::asio::buffer(record->bytes_.data(), record->bytes_.size()),
        [me = shared_from_this(), record](const boost::system::error_code& error, std::size_t written) {
            auto body = std::vector<std::string>{as_frame(written)};

            if (error) {
                body.emplace_back(1u, '\x00');
                body.emplace_back(error.message());
            } else {
                body.emplace_back(1u, '\x01');
            }

            record->reply_(send_result_type_, std::move(body));
            me->writes_.pop_front();
            me->finish(record->id_);
            me->write_next();
        });
}

auto SocketPrivate::finish(std::uint64_t id) noexcept -> void
{
    auto lock = std::lock_guard{lock_};
    buffer_.Finish(id);
}

auto SocketPrivate::Close() noexcept -> void
{
    auto ec = boost::system::error_code{};
    socket_.shutdown(boost::asio::ip::tcp::socket::shutdown_both, ec);
    socket_.close(ec);
}

auto SocketPrivate::Shutdown() noexcept -> void
{
    try {
        boost::asio::post(strand_, [me = shared_from_this()] { me->Close(); });
    } catch (...) {
        // Not owned by a shared pointer (being destroyed): the destructor closes the socket.
    }
}

SocketPrivate::~SocketPrivate()
{
    Close();
}
} // namespace kessal::network::asio
