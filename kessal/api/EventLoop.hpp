#pragma once

#include "kessal/api/eventloop/Loop.hpp"

namespace kessal::api
{
class Context;

/// An event loop of the library context, such as the log printer. The context runs it on a socket batch of
/// its own and hands it the context's facade in every hook. The loop ends at the end of the context's
/// shutdown, after its sessions, or earlier when a hook returns false or throws.
class EventLoop : public eventloop::Loop<api::Context>
{};
} // namespace kessal::api
