#include "kessal/core/Gatekeeper.hpp"

#include <sched.h>

#include <atomic>
#include <cstdint>
#include <future>

namespace kessal
{
struct Gatekeeper::Imp
{
    // The number of threads inside, or -1 minus the number that have left since the gate closed.
    std::atomic<std::int32_t> count_{0};
    std::promise<void> closed_{};
    std::shared_future<void> done_{closed_.get_future().share()};
};

struct Ticket::Imp
{
    std::atomic<std::int32_t>* count_;
    bool refused_;
};

Ticket::Ticket(std::unique_ptr<Imp> imp) noexcept
    : imp_(std::move(imp))
{}

Ticket::Ticket(Ticket&& rhs) noexcept = default;

Ticket::operator bool() const noexcept
{
    return (nullptr == imp_) || imp_->refused_;
}

Ticket::~Ticket()
{
    if (imp_ && (false == imp_->refused_)) { imp_->count_->fetch_sub(1); }
}

Gatekeeper::Gatekeeper() noexcept(false)
    : imp_(std::make_unique<Imp>())
{}

auto Gatekeeper::get() const noexcept(false) -> Ticket
{
    auto& count = imp_->count_;
    auto value = count.load();

    while (0 <= value) {
        if (count.compare_exchange_weak(value, value + 1)) {
            return Ticket{std::make_unique<Ticket::Imp>(Ticket::Imp{&count, false})};
        }
    }

    return Ticket{std::make_unique<Ticket::Imp>(Ticket::Imp{&count, true})};
}

auto Gatekeeper::shutdown() noexcept -> void
{
    auto& count = imp_->count_;
    auto inside = count.load();

    while (0 <= inside) {
        if (count.compare_exchange_weak(inside, -1)) {
            // Each of the `inside` tickets takes one off when it is released.
            while (count.load() > -(inside + 1)) {
                ::sched_yield();
            }

            imp_->closed_.set_value();

            return;
        }
    }

    // Another call closed the gate: wait until it has seen everyone leave.
    imp_->done_.wait();
}

Gatekeeper::~Gatekeeper()
{
    shutdown();
}
} // namespace kessal
