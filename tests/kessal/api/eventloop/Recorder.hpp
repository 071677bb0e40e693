#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/network/zeromq/socket/Types.hpp"
#include "kessal/util/eventloop/Handles.hpp"
#include "tests/support/Eventually.hpp"

namespace test
{
// An event loop of a context or session (Base, whose hooks take an Owner) that binds one pull socket and
// writes down every hook it is called in, and which owner object each call was handed.
template <typename Base, typename Owner>
class Recorder final : public Base
{
public:
    using typename Base::Message;
    using typename Base::SocketType;
    using typename Base::Strategy;
    using typename Base::WorkType;

    const std::string endpoint_{kessal::network::zeromq::MakeArbitraryInproc()};
    bool preinit_result_{true};

    auto Description() const noexcept -> std::string_view final { return "recording loop"; }
    auto RequestedInternalSockets() const noexcept -> std::span<const SocketType> final { return sockets_; }

    auto Run(const Owner& owner, const kessal::util::eventloop::state::PreInit& state,
             kessal::util::eventloop::Socket, std::span<kessal::util::eventloop::Socket> internal,
             std::span<kessal::util::eventloop::Socket> external, Strategy alloc) noexcept(false)
        -> bool final
    {
        note(owner, "preinit " + std::to_string(internal.size()) + " " + std::to_string(external.size()));
        internal[0].Bind(state, endpoint_, alloc);

        return preinit_result_;
    }
    auto Run(const Owner& owner, const kessal::util::eventloop::state::Init&, Strategy) noexcept(false)
        -> bool final
    {
        note(owner, "init");

        return true;
    }
    auto Run(const Owner& owner, const kessal::util::eventloop::state::Prepare&, Strategy) noexcept(false)
        -> bool final
    {
        note(owner, "prepare");

        return true;
    }
    auto Run(const Owner& owner, const kessal::util::eventloop::state::ProcessMessage&,
             kessal::util::eventloop::SocketIndex index, WorkType type, Message&& message,
             Strategy) noexcept(false) -> bool final
    {
        const auto body = message.Payload();
        auto text = std::string{"message "} + std::to_string(index) + " " +
                    (type.has_value() ? std::to_string(*type) : std::string{"-"});

        if (1u < body.size()) { text.append(" ").append(body[1].Bytes()); }

        note(owner, text);

        return true;
    }
    auto Run(const Owner& owner, const kessal::util::eventloop::state::Finish&, Strategy) noexcept(false)
        -> bool final
    {
        note(owner, "finish");

        return true;
    }
    auto Run(const Owner& owner, const kessal::util::eventloop::state::Shutdown&, Strategy) noexcept(false)
        -> void final
    {
        note(owner, "shutdown");
    }

    // The hooks called so far, without the prepare and finish steps that frame each run.
    auto Calls() const -> std::vector<std::string>
    {
        auto lock = std::lock_guard{lock_};
        auto out = std::vector<std::string>{};

        for (const auto& call : calls_) {
            if ((call != "prepare") && (call != "finish")) { out.emplace_back(call); }
        }

        return out;
    }
    auto Ended() const -> bool
    {
        auto lock = std::lock_guard{lock_};

        return (false == calls_.empty()) && (calls_.back() == "shutdown");
    }
    // Every owner handed to a hook, in call order.
    auto Owners() const -> std::vector<const Owner*>
    {
        auto lock = std::lock_guard{lock_};

        return owners_;
    }
    // True once `count` messages have arrived; false after five seconds.
    auto WaitForMessages(std::size_t count) const -> bool
    {
        return eventually([&] { return messages() >= count; });
    }

private:
    static constexpr auto sockets_ = std::array{SocketType::Pull};

    mutable std::mutex lock_{};
    std::vector<std::string> calls_{};
    std::vector<const Owner*> owners_{};

    auto note(const Owner& owner, std::string call) -> void
    {
        auto lock = std::lock_guard{lock_};
        calls_.emplace_back(std::move(call));
        owners_.emplace_back(&owner);
    }
    auto messages() const -> std::size_t
    {
        auto lock = std::lock_guard{lock_};
        auto out = std::size_t{0};

        for (const auto& call : calls_) {
            if (call.starts_with("message")) { ++out; }
        }

        return out;
    }
};
} // namespace test
