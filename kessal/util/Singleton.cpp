#include "kessal/util/Singleton.hpp"

#include <source_location>
#include <utility>

#include "kessal/util/Logger.hpp"

namespace kessal::util
{
namespace
{
[[noreturn]] auto
assertion_failure(const std::source_location& location = std::source_location::current()) noexcept -> void
{
    LogAbort()(location)("assertion failure").Abort();
}
} // namespace

Singleton::Singleton() noexcept
    : mutex_()
    , cv_()
    , locked_(false)
{}

Singleton::Handle::Handle(const std::unique_lock<std::mutex>& lock,
                          std::shared_ptr<Singleton> parent) noexcept
    : parent_(std::move(parent))
{
    if (false == static_cast<bool>(parent_)) { assertion_failure(); }
    if (false == lock.owns_lock()) { assertion_failure(); }
    if (lock.mutex() != &parent_->mutex_) { assertion_failure(); }
    if (parent_->locked_) { assertion_failure(); }

    parent_->locked_ = true;
}

auto Singleton::Factory() noexcept(false) -> std::shared_ptr<Singleton>
{
    return std::shared_ptr<Singleton>{new Singleton{}};
}

auto Singleton::lock() noexcept(false) -> Handle
{
    auto lock = std::unique_lock{mutex_};
    cv_.wait(lock, [this] { return false == locked_; });
    auto self = weak_from_this().lock();

    if (false == static_cast<bool>(self)) { throw std::bad_weak_ptr{}; }

    return Handle{lock, std::move(self)};
}

Singleton::Handle::~Handle()
{
    if (false == static_cast<bool>(parent_)) { return; }

    {
        auto lock = std::lock_guard{parent_->mutex_};

        if (false == parent_->locked_) { assertion_failure(); }

        parent_->locked_ = false;
    }

    parent_->cv_.notify_one();
    parent_.reset();
}

Singleton::~Singleton()
{
    if (locked_) { assertion_failure(); }
}
} // namespace kessal::util
