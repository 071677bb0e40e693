#include "kessal/util/AsyncInit.hpp"

#include <source_location>

#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::util
{
AsyncInit::AsyncInit() noexcept(false)
    : once_()
    , promise_()
    , future_(promise_.get_future())
{}

auto AsyncInit::init_is_finished() noexcept -> void
{
    try {
        promise_.set_value();
    } catch (...) {
        broken_invariant_stream()("initialization already performed").Abort();
    }
}

auto AsyncInit::wait_for_init() const noexcept -> void
{
    // The first caller waits; callers arriving meanwhile wait on the flag; later calls return at once.
    std::call_once(once_, [this] { future_.wait(); });
}

AsyncInit::~AsyncInit() = default;
} // namespace kessal::util
