#include "kessal/core/Timer.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/system_timer.hpp>
#include <boost/system/error_code.hpp>
#include <boost/system/system_error.hpp>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <source_location>

#include "kessal/core/Timer.factory.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::factory
{
namespace
{
class Deadline final : public kessal::Timer::Imp
{
public:
    [[nodiscard]] auto IsActive() const noexcept -> bool final { return active_->load(); }

    auto Cancel() noexcept -> std::size_t final
    {
        try {
            return timer_.cancel();
        } catch (const std::exception& e) {
            util::LogError()(std::source_location::current())(e.what()).Flush();

            return 0;
        }
    }

    auto
    SetAbsolute(std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds> time) noexcept
        -> std::size_t final
    {
        using std::chrono::microseconds;
        const auto now = std::chrono::time_point_cast<microseconds>(std::chrono::system_clock::now());
        const auto target = time.time_since_epoch().count();
        auto delay = std::int64_t{};

        // A deadline far in the past must not wrap round into the far future, nor the other way.
        if (__builtin_sub_overflow(target, now.time_since_epoch().count(), &delay)) {
            delay = (target < 0) ? std::numeric_limits<std::int64_t>::min()
                                 : std::numeric_limits<std::int64_t>::max();
        }

        return SetRelative(microseconds{delay});
    }

    auto SetRelative(std::chrono::microseconds delay) noexcept -> std::size_t final
    {
        using Clock = std::chrono::system_clock;
        using std::chrono::duration_cast;
        using std::chrono::microseconds;
        // Saturates at the clock's range instead of overflowing.
        const auto now = duration_cast<microseconds>(Clock::now().time_since_epoch()).count();
        const auto high = duration_cast<microseconds>(Clock::duration::max()).count();
        const auto low = duration_cast<microseconds>(Clock::duration::min()).count();
        auto target = std::int64_t{};

        if (__builtin_add_overflow(now, delay.count(), &target)) {
            target = (0 < delay.count()) ? high : low;
        }

        target = std::clamp(target, low, high);
        const auto expiry = Clock::time_point{duration_cast<Clock::duration>(microseconds{target})};

        try {
            return timer_.expires_at(expiry);
        } catch (const std::exception& e) {
            util::LogError()(std::source_location::current())(e.what()).Flush();

            return 0;
        }
    }

    auto Wait(kessal::Timer::Callback&& callback) noexcept -> void final
    {
        try {
            active_->store(true);
            timer_.async_wait(
                [active = active_, cb = std::move(callback)](const boost::system::error_code& ec) {
                    active->store(false);

                    if (cb) { cb(ec); }
                });
        } catch (const std::exception& e) {
            util::LogError()(std::source_location::current())(e.what()).Flush();
        }
    }

    auto Wait() noexcept -> void final
    {
        active_->store(true);

        try {
            auto ec = boost::system::error_code{};
            timer_.wait(ec);

            if (ec) { throw boost::system::system_error{ec, "wait"}; }
        } catch (const std::exception& e) {
            util::LogError()(std::source_location::current())(e.what()).Flush();
        }

        active_->store(false);
    }

    Deadline(boost::asio::io_context& context, std::shared_ptr<const void> owner) noexcept(false)
        : owner_(std::move(owner))
        , timer_(context)
        , active_(std::make_shared<std::atomic<bool>>(false))
    {}

    ~Deadline() final = default;

private:
    const std::shared_ptr<const void> owner_;
    boost::asio::system_timer timer_;
    const std::shared_ptr<std::atomic<bool>> active_;
};
} // namespace

auto Timer(boost::asio::io_context& context, std::shared_ptr<const void> owner) noexcept(false)
    -> kessal::Timer
{
    return kessal::Timer{std::make_unique<Deadline>(context, std::move(owner))};
}
} // namespace kessal::factory
