#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

namespace boost::system
{
class error_code;
} // namespace boost::system

namespace kessal
{
/// The library's one-shot timer: arm it with a delay, then wait on it with a callback that runs on a thread
/// of the timer's pool. A null timer (the default, or one made while no pool exists) completes every wait at
/// once, on the calling thread, with success, so callers must allow the callback to run inside Wait. A
/// callback may run after the timer is gone: it must own what it touches. No operation throws.
class Timer
{
public:
    using Callback = std::function<void(const boost::system::error_code&)>;

    /// The null timer; the base of real ones.
    class Imp
    {
    public:
        [[nodiscard]] virtual auto IsActive() const noexcept -> bool { return false; }
        /// The number of pending waits cancelled; each cancelled callback runs later with operation_aborted.
        virtual auto Cancel() noexcept -> std::size_t { return 0; }
        virtual auto
        SetAbsolute(std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>) noexcept
            -> std::size_t
        {
            return 0;
        }
        /// Cancels pending waits and sets the expiry; the number cancelled.
        virtual auto SetRelative(std::chrono::microseconds) noexcept -> std::size_t { return 0; }
        virtual auto Wait(Callback&& callback) noexcept -> void;
        virtual auto Wait() noexcept -> void {}

        Imp() = default;
        Imp(const Imp&) = delete;
        Imp(Imp&&) = delete;
        auto operator=(const Imp&) -> Imp& = delete;
        auto operator=(Imp&&) -> Imp& = delete;

        virtual ~Imp() = default;
    };

    [[nodiscard]] auto IsActive() const noexcept -> bool { return imp_->IsActive(); }
    auto Cancel() noexcept -> std::size_t { return imp_->Cancel(); }
    auto
    SetAbsolute(std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds> time) noexcept
        -> std::size_t
    {
        return imp_->SetAbsolute(time);
    }
    auto SetRelative(std::chrono::microseconds delay) noexcept -> std::size_t
    {
        return imp_->SetRelative(delay);
    }
    auto Wait(Callback&& callback) noexcept -> void { imp_->Wait(std::move(callback)); }
    auto Wait() noexcept -> void { imp_->Wait(); }

    /// A null timer.
    Timer() noexcept;
    /// A null pointer ends the process.
    explicit Timer(std::unique_ptr<Imp> imp) noexcept;
    Timer(const Timer&) = delete;
    /// The source becomes a null timer.
    Timer(Timer&& rhs) noexcept;
    auto operator=(const Timer&) -> Timer& = delete;
    auto operator=(Timer&& rhs) noexcept -> Timer&;

    ~Timer();

private:
    std::unique_ptr<Imp> imp_;
};
} // namespace kessal
