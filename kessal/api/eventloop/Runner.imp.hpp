#pragma once

#include <exception>
#include <new>
#include <source_location>
#include <stdexcept>
#include <utility>

#include "kessal/api/eventloop/Runner.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/eventloop/Processor2.hpp"

namespace kessal::api::eventloop
{
namespace runner
{
template <typename Facade>
auto owner_of(const std::shared_ptr<const typename Owner<Facade>::Internal>& owner) noexcept(false) -> const
    typename Owner<Facade>::Internal&
{
    if (nullptr == owner) { throw std::runtime_error{std::string{Owner<Facade>::missing_}}; }

    return *owner;
}

template <typename Loop>
auto required(const std::shared_ptr<Loop>& loop) noexcept(false) -> Loop&
{
    if (nullptr == loop) { throw std::runtime_error{"failed to allocate event loop processor"}; }

    return *loop;
}
} // namespace runner

template <typename Facade>
Runner<Facade>::Runner(std::shared_ptr<const Internal> owner, std::shared_ptr<LoopType> loop) noexcept(false)
    : shutdown_endpoints_(Owner<Facade>::ShutdownEndpoints(runner::owner_of<Facade>(owner)))
    , owner_(std::move(owner))
    , loop_(std::move(loop))
    , public_(Owner<Facade>::Public(*owner_))
    , view_(runner::required(loop_))
{}

template <typename Facade>
auto Runner<Facade>::Start(std::shared_ptr<const Internal> owner, const Builder& builder,
                           util::alloc::Strategy alloc) noexcept
    -> std::shared_ptr<util::eventloop::Processor2>
{
    try {
        const auto& internal = runner::owner_of<Facade>(owner);

        if (false == static_cast<bool>(builder)) { throw std::runtime_error{"invalid builder"}; }

        auto processor = std::shared_ptr<Runner>{};

        try {
            processor = std::make_shared<Runner>(owner, builder(Owner<Facade>::Public(internal), alloc));
        } catch (const std::bad_alloc&) {
            throw std::runtime_error{"failed to allocate event loop processor"};
        }

        const auto endpoints = processor->shutdown_endpoints_;

        // The generic processor logs why a loop did not start.
        return util::eventloop::Processor2::Make(Owner<Facade>::Services(internal), std::move(processor),
                                                 endpoints);
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return {};
    }
}

template <typename Facade>
auto Runner<Facade>::Description() const noexcept -> std::string_view
{
    return view_.Description();
}

template <typename Facade>
auto Runner<Facade>::RequestedInternalSockets() const noexcept -> std::span<const SocketType>
{
    return view_.RequestedInternalSockets();
}

template <typename Facade>
auto Runner<Facade>::RequestedExternalSockets() const noexcept -> std::span<const SocketType>
{
    return view_.RequestedExternalSockets();
}

template <typename Facade>
auto Runner<Facade>::RequestedTimerCount() const noexcept -> std::size_t
{
    return view_.RequestedTimerCount();
}

template <typename Facade>
auto Runner<Facade>::Run(const Basic&, const util::eventloop::state::PreInit& state,
                         util::eventloop::Socket self, std::span<util::eventloop::Socket> internal,
                         std::span<util::eventloop::Socket> external, Strategy alloc) noexcept(false) -> bool
{
    return view_.Run(public_, state, self, internal, external, alloc);
}

template <typename Facade>
auto Runner<Facade>::Run(const Basic&, const util::eventloop::state::Init& state,
                         Strategy alloc) noexcept(false) -> bool
{
    return view_.Run(public_, state, alloc);
}

template <typename Facade>
auto Runner<Facade>::Run(const Basic&, const util::eventloop::state::Prepare& state,
                         Strategy alloc) noexcept(false) -> bool
{
    return view_.Run(public_, state, alloc);
}

template <typename Facade>
auto Runner<Facade>::Run(const Basic&, const util::eventloop::state::ProcessMessage& state,
                         util::eventloop::SocketIndex index, WorkType type, Message&& message,
                         Strategy alloc) noexcept(false) -> bool
{
    return view_.Run(public_, state, index, type, std::move(message), alloc);
}

template <typename Facade>
auto Runner<Facade>::Run(const Basic&, const util::eventloop::state::Finish& state,
                         Strategy alloc) noexcept(false) -> bool
{
    return view_.Run(public_, state, alloc);
}

template <typename Facade>
auto Runner<Facade>::Run(const Basic&, const util::eventloop::state::Reset& state,
                         Strategy alloc) noexcept(false) -> bool
{
    return view_.Run(public_, state, alloc);
}

template <typename Facade>
auto Runner<Facade>::Run(const Basic&, const util::eventloop::state::Shutdown& state,
                         Strategy alloc) noexcept(false) -> void
{
    // Whatever the loop does, the owner is let go once its loop has ended.
    auto owner = std::move(owner_);
    view_.Run(public_, state, alloc);
}

template <typename Facade>
Runner<Facade>::~Runner() = default;
} // namespace kessal::api::eventloop
