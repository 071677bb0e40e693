#include "kessal/util/AsyncMonitor.hpp"

namespace kessal::util
{
auto AsyncMonitor::Start() noexcept -> void
{
    auto lock = std::lock_guard{lock_};
    running_ = true;
}

auto AsyncMonitor::Stop() noexcept -> void
{
    {
        auto lock = std::lock_guard{lock_};
        running_ = false;
    }

    cv_.notify_all();
}

auto AsyncMonitor::Wait() noexcept -> void
{
    auto lock = std::unique_lock{lock_};
    cv_.wait(lock, [this] { return false == running_; });
}
} // namespace kessal::util
