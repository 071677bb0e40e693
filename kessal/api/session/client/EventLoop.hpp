#pragma once

#include "kessal/api/eventloop/Loop.hpp"

namespace kessal::api::session
{
class Client;
} // namespace kessal::api::session

namespace kessal::api::session::client
{
/// An event loop of a client session that a host (or the UI models' update manager) runs on a socket batch of
/// its own. Every hook is handed the client session's facade. The loop ends when the session publishes its
/// shutdown notice, or when a hook returns false or throws. The session stays alive while the loop runs.
class EventLoop : public api::eventloop::Loop<api::session::Client>
{};
} // namespace kessal::api::session::client
