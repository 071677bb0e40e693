#pragma once

#include <memory>

#include "kessal/core/Timer.hpp"

namespace boost::asio
{
class io_context;
} // namespace boost::asio

namespace kessal::factory
{
/// A deadline timer on `context`, whose threads run the callbacks. `owner` keeps whatever owns the context
/// alive as long as the timer; a null one is allowed.
[[nodiscard]] auto Timer(boost::asio::io_context& context, std::shared_ptr<const void> owner) noexcept(false)
    -> kessal::Timer;
} // namespace kessal::factory
