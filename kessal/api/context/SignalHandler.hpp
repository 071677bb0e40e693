#pragma once

#include <functional>
#include <memory>

#include "kessal/util/Signals.hpp"

namespace kessal::api::context
{
/// The host's shutdown callback (not owned) and the signal thread, kept by the library context under a lock
/// of its own.
struct SignalHandler
{
    std::function<void()>* callback_{nullptr};
    std::unique_ptr<util::Signals> thread_{};
};
} // namespace kessal::api::context
