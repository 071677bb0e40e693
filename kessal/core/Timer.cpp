#include "kessal/core/Timer.hpp"

#include <boost/system/error_code.hpp>

#include <source_location>
#include <utility>

#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal
{
auto Timer::Imp::Wait(Callback&& callback) noexcept -> void
{
    if (callback) {
        try {
            callback(boost::system::error_code{});
        } catch (const std::exception& e) {
            util::LogError()(std::source_location::current())(e.what()).Flush();
        }
    }
}

Timer::Timer() noexcept
    : imp_(std::make_unique<Imp>())
{}

Timer::Timer(std::unique_ptr<Imp> imp) noexcept
    : imp_(std::move(imp))
{
    if (nullptr == imp_) { util::broken_invariant("a timer has its implementation"); }
}

Timer::Timer(Timer&& rhs) noexcept
    : Timer()
{
    imp_.swap(rhs.imp_);
}

auto Timer::operator=(Timer&& rhs) noexcept -> Timer&
{
    imp_.swap(rhs.imp_);

    return *this;
}

Timer::~Timer() = default;
} // namespace kessal
