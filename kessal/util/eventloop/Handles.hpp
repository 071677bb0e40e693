#pragma once

#include <chrono>
#include <string_view>

#include "kessal/util/alloc/Strategy.hpp"
#include "kessal/util/eventloop/Types.hpp"

namespace kessal::network::zeromq
{
class Message;
} // namespace kessal::network::zeromq

namespace kessal::util::eventloop
{
class Processor2;

/// The proof that a hook of the given state is running. Only the processor makes them, when it calls the
/// hook; each capability of a socket or timer handle asks for the token of the states it is allowed in.
namespace state
{
#define KESSAL_EVENTLOOP_STATE(Name)                                                                         \
    class Name                                                                                               \
    {                                                                                                        \
    public:                                                                                                  \
        Processor2* const processor_;                                                                        \
                                                                                                             \
    private:                                                                                                 \
        friend Processor2;                                                                                   \
                                                                                                             \
        explicit Name(Processor2* processor) noexcept                                                        \
            : processor_(processor)                                                                          \
        {}                                                                                                   \
    }
KESSAL_EVENTLOOP_STATE(PreInit);
KESSAL_EVENTLOOP_STATE(Init);
KESSAL_EVENTLOOP_STATE(Prepare);
KESSAL_EVENTLOOP_STATE(ProcessMessage);
KESSAL_EVENTLOOP_STATE(Finish);
KESSAL_EVENTLOOP_STATE(Reset);
KESSAL_EVENTLOOP_STATE(Shutdown);
#undef KESSAL_EVENTLOOP_STATE
} // namespace state

/// One socket of an event loop, by index. Endpoint changes throw std::out_of_range for a socket that allows
/// none, std::invalid_argument for an internal socket outside "inproc://" or a refused change.
class Socket
{
public:
    SocketIndex index_;

    auto Bind(const state::PreInit& state, std::string_view endpoint, alloc::Strategy alloc) const
        noexcept(false) -> void;
    auto Bind(const state::Reset& state, std::string_view endpoint, alloc::Strategy alloc) const
        noexcept(false) -> void;
    auto Connect(const state::PreInit& state, std::string_view endpoint, alloc::Strategy alloc) const
        noexcept(false) -> void;
    auto Connect(const state::Reset& state, std::string_view endpoint, alloc::Strategy alloc) const
        noexcept(false) -> void;
    auto Disconnect(const state::PreInit& state, std::string_view endpoint) const noexcept(false) -> void;
    auto Disconnect(const state::Reset& state, std::string_view endpoint) const noexcept(false) -> void;
    [[nodiscard]] auto IsBound(const state::PreInit& state, std::string_view endpoint) const noexcept(false)
        -> bool;
    [[nodiscard]] auto IsBound(const state::Reset& state, std::string_view endpoint) const noexcept(false)
        -> bool;
    [[nodiscard]] auto IsConnected(const state::PreInit& state, std::string_view endpoint) const
        noexcept(false) -> bool;
    [[nodiscard]] auto IsConnected(const state::Reset& state, std::string_view endpoint) const noexcept(false)
        -> bool;
    /// A send-only socket sends at once; any other socket sends once the current run has ended. Throws
    /// std::out_of_range for a socket that cannot send.
    auto Send(const state::ProcessMessage& state, network::zeromq::Message&& message) const noexcept(false)
        -> void;
};

/// One timer of an event loop, by index. When it fires, its message comes back to the loop on index 3.
class Timer
{
public:
    TimerIndex index_;

    auto Activate(const state::ProcessMessage& state, std::chrono::microseconds delay,
                  network::zeromq::Message&& message) const noexcept(false) -> void;
    auto Cancel(const state::ProcessMessage& state) const noexcept(false) -> void;
};
} // namespace kessal::util::eventloop
