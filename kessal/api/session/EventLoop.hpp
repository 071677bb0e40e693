#pragma once

#include "kessal/api/eventloop/Loop.hpp"

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::api::session
{
/// An event loop of a session, such as the wallet's. The session runs it on a socket batch of its own and
/// hands it the session's public object in every hook. The loop ends when the session publishes its shutdown
/// notice, or when a hook returns false or throws. The session stays alive while the loop runs.
class EventLoop : public api::eventloop::Loop<api::Session>
{};
} // namespace kessal::api::session
