#include "kessal/util/Singleton.hpp"

#include <source_location>
#include <utility>

#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::util
{
Singleton::Singleton() noexcept
    : mutex_()
    , cv_()
    , locked_(false)
{}

Singleton::Handle::Handle(const std::unique_lock<std::mutex>& lock,
                          std::shared_ptr<Singleton> parent) noexcept
    : parent_(std::move(parent))
{
    if (false == static_cast<bool>(parent_)) { util::broken_invariant("the handle has its token"); }
    if (false == lock.owns_lock()) { util::broken_invariant("the handle is made under a held lock"); }
    if (lock.mutex() != &parent_->mutex_) { util::broken_invariant("the lock is the token's own"); }
    if (parent_->locked_) { util::broken_invariant("a token has one holder at a time"); }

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

        if (false == parent_->locked_) { util::broken_invariant("a released token was held"); }

        parent_->locked_ = false;
    }

    parent_->cv_.notify_one();
    parent_.reset();
}

Singleton::~Singleton()
{
    if (locked_) { util::broken_invariant("a token is not held when it is destroyed"); }
}
} // namespace kessal::util
